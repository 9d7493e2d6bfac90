#pragma once

#include "FEMInterfaceFieldLinesCompCoefData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// The class, the assessment method and three coefficients of the field-line computation;
// the caller's mode flags choose what is shown.
class PELLWICK_API CFEMInterfaceFieldLinesCompCoefPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompCoefPropPage)

public:
    CFEMInterfaceFieldLinesCompCoefPropPage();
    ~CFEMInterfaceFieldLinesCompCoefPropPage() override;

    CFEMInterfaceFieldLinesCompCoefData m_Data;
    // Coefficient mode: the coefficients are shown and the class is fixed.
    int m_bShowCoefs;
    // The method list offers the first or the second optional method.
    int m_bMethod1;
    int m_bMethod2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nClass;
    int m_nMethodPosition;
    double m_dCoef1;
    double m_dCoef2;
    double m_dCoef3;
    CZeltRadioButton m_radioClasses[5];
    CZeltGroupBox m_groupClass;
    CZeltComboBox m_comboMethod;
    CZeltEdit m_editCoefs[3];
    CZeltGroupBox m_groupCoefs;
};
