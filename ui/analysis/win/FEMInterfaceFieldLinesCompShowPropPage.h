/*
 * Declares a property page with a combo box for the show mode and an edit with a spin button for a
 * count, next to an edit for a value. The settings and units are public members held by value, so
 * the opener fills them in the page object and its own originals do not follow by themselves.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompShowData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltSpinButtonCtrl.h"
#include "ZeltStatic.h"

// How many or which field lines the computation shows.
class PELLWICK_API CFEMInterfaceFieldLinesCompShowPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompShowPropPage)

public:
    CFEMInterfaceFieldLinesCompShowPropPage();
    ~CFEMInterfaceFieldLinesCompShowPropPage() override;

    CFEMInterfaceFieldLinesCompShowData m_Data;
    CFEMInterfaceGlobalUnitsData m_UnitsData;

    // Enable the value and count controls for show mode 0, 1, 2 and 3.
    void ShowPropShowMode();
    // The method names count from 1 but the modes from 0: this one stands for mode 1 and
    // ShowPropShowMode4 for mode 3.
    void ShowPropShowMode2();
    void ShowPropShowMode3();
    void ShowPropShowMode4();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeFieldlinesCompShowPropShowMode();

    DECLARE_MESSAGE_MAP()

private:
    void EnableForMode(int nMode);

    int m_nSwitch;
    int m_nCount;
    double m_dValue;
    CZeltComboBox m_comboShowMode;
    CZeltComboBox m_comboKind;
    CZeltCheckBox m_checkSwitch;
    CZeltEdit m_editValue;
    CZeltStatic m_labelValue;
    CZeltStatic m_unitValue;
    CZeltEdit m_editCount;
    CZeltSpinButtonCtrl m_spinCount;
    CZeltStatic m_labelCount;
    CZeltStatic m_label;
    CZeltGroupBox m_group;
};
