#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltRadioButton.h"

// The interface language, the flat look of the controls and the splash window.
// Only the flat look is applied here, to the toolkit's settings, at once.
class PELLWICK_API CFEMInterfaceProgramPropPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceProgramPropPage)

public:
    CFEMInterfaceProgramPropPage();
    ~CFEMInterfaceProgramPropPage() override;

    // 0 Russian (1049), 1 English (1033).
    int m_nLanguage;
    int m_bFlatLook;
    int m_bSplashScreen;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFlatLook();

    CZeltRadioButton m_RussianButton;
    CZeltRadioButton m_EnglishButton;
    CZeltCheckBox m_FlatCheck;
    CZeltCheckBox m_SplashCheck;
    CZeltGroupBox m_Frames[2];

    DECLARE_MESSAGE_MAP()
};
