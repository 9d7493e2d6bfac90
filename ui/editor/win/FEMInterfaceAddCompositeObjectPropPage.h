#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"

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
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Choose(int kind);

private:
    CButton m_buttons[7];
    CBitmap m_plainImages[7];
    CBitmap m_chosenImages[7];
    CZeltGroupBox m_groups[2];
};
