#pragma once

#include "FEMInterfaceAddShapePropPage.h"

// Wizard page of the angle shapes: the rectangle and the two leg widths; the kind is the wizard's choice.
class PELLWICK_API CFEMInterfaceAddAngleObjectPropPage : public CFEMInterfaceAddShapePropPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddAngleObjectPropPage)

public:
    CFEMInterfaceAddAngleObjectPropPage();
    ~CFEMInterfaceAddAngleObjectPropPage() override;

protected:
    BOOL OnSetActive() override;
    void GetPictures(UINT& nPlane, UINT& nAxial) const override;
    void WriteResult(CFEMInterfaceAddCompositeObjectData& result) override;
};
