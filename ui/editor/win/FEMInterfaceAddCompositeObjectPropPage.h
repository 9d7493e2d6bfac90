#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"

// First page of the add-shape wizard: seven buttons choose the shape.
class PELLWICK_API CFEMInterfaceAddCompositeObjectPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceAddCompositeObjectPropPage)

public:
    CFEMInterfaceAddCompositeObjectPropPage();
    ~CFEMInterfaceAddCompositeObjectPropPage() override;

    // 1 rectangle, 2 circle, 3 rounded rectangle, 4 to 7 the angle shapes.
    int m_nKind;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Choose(int kind);
};
