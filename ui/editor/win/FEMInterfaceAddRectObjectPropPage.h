#pragma once

#include "FEMInterfaceAddShapePropPage.h"

// Wizard page of the rectangle: two corners, or a corner and the size.
class PELLWICK_API CFEMInterfaceAddRectObjectPropPage : public CFEMInterfaceAddShapePropPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddRectObjectPropPage)

public:
    CFEMInterfaceAddRectObjectPropPage();
    ~CFEMInterfaceAddRectObjectPropPage() override;

};
