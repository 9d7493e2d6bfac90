#pragma once

#include "FEMInterfaceAddShapePropPage.h"

// Wizard page of the rounded rectangle: the rectangle and four corner radii.
class PELLWICK_API CFEMInterfaceAddRoundRectObjectPropPage : public CFEMInterfaceAddShapePropPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddRoundRectObjectPropPage)

public:
    CFEMInterfaceAddRoundRectObjectPropPage();
    ~CFEMInterfaceAddRoundRectObjectPropPage() override;

protected:
    void WriteResult(CFEMInterfaceAddCompositeObjectData& result) override;
};
