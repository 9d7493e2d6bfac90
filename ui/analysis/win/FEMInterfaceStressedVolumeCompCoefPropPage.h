#pragma once

#include "FEMInterfaceStressedVolumeCompCoefData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// The class of the stressed-volume analysis or, in coefficient mode, its four coefficients.
class PELLWICK_API CFEMInterfaceStressedVolumeCompCoefPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceStressedVolumeCompCoefPropPage)

public:
    CFEMInterfaceStressedVolumeCompCoefPropPage();
    ~CFEMInterfaceStressedVolumeCompCoefPropPage() override;

    CFEMInterfaceStressedVolumeCompCoefData m_Data;
    // Coefficient mode: the coefficients shown and editable, the class fixed.
    int m_bShowCoefs;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void SetDefaultCoefs();

    int m_nClass;
    double m_dCoefs[4];
    CZeltRadioButton m_ClassButtons[5];
    CZeltGroupBox m_ClassFrame;
    CZeltEdit m_CoefEdits[4];
    CZeltStatic m_CoefLabels[5];
    CZeltGroupBox m_CoefFrames[2];
};
