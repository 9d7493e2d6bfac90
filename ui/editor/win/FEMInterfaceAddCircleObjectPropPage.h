/*
 * Changes the shared shape page only in what it writes and which shapes it refuses.
 */
#pragma once

#include "FEMInterfaceAddShapePropPage.h"

// Wizard page of the circle: centre and radius.
class PELLWICK_API CFEMInterfaceAddCircleObjectPropPage : public CFEMInterfaceAddShapePropPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddCircleObjectPropPage)

public:
    CFEMInterfaceAddCircleObjectPropPage();
    ~CFEMInterfaceAddCircleObjectPropPage() override;

protected:
    void WriteResult(CFEMInterfaceAddCompositeObjectData& result) override;
    // Returns 0 for a usable radius, otherwise a message's string id.
    UINT RefusedShapeMessage() const override;
};
