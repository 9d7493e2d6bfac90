#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

#include <vector>

// Named conditions for a group of boundary sides in one step: kind, label prefix,
// variation (0 left and right, 1 top and bottom) and up to four values. The caller
// makes the conditions after OK; the dialog only refuses a prefix whose labels exist.
class PELLWICK_API CFEMInterfaceBoundGroupDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceBoundGroupDlg)

public:
    explicit CFEMInterfaceBoundGroupDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceBoundGroupDlg() override;

    int m_nBoundCondType;
    CString m_strPrefix;
    int m_nVariation;
    double m_dValue1;
    double m_dValue2;
    double m_dValue3;
    double m_dValue4;
    CFEMInterfaceGlobalUnitsData* m_pGlobalUnitsData;
    std::vector<CFEMInterfaceBoundCondData*>* m_pBoundCondData;
    CString m_strPotentialCaption;
    CString m_strDensityCaption;

    void UpdateGroup2Label();
    void UpdateDialogControls();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnBoundCondType1();
    void OnBoundCondType2();
    void OnSelchangeVariation();
    DECLARE_MESSAGE_MAP()

private:
    CZeltRadioButton m_radioType1;
    CZeltRadioButton m_radioType2;
    CZeltEdit m_editPrefix;
    CZeltComboBox m_comboVariation;
    CZeltEdit m_editValues[4];
    CZeltStatic m_staticLabels[4];
    CZeltStatic m_staticNote;
    CZeltGroupBox m_groupType;
    CZeltGroupBox m_groupValues;
};
