/*
 * Declares the page for the linear solver's settings. The public m_SolverMainData must be filled
 * before the page opens, because OnInitDialog reads it once; OnOK writes the accepted values back.
 */
#pragma once

#include "FEMInterfaceSolverMainData.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// The linear solver's settings: the method, the iteration limit and the precision.
class PELLWICK_API CFEMInterfaceSolverMainPropertyPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSolverMainPropertyPropPage)

public:
    CFEMInterfaceSolverMainPropertyPropPage();
    ~CFEMInterfaceSolverMainPropertyPropPage() override;

    CFEMInterfaceSolverMainData m_SolverMainData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;

    // Working copies of the three settings, kept apart from m_SolverMainData until OnOK. The
    // method is 0 for direct and 1 for iterative.
    int m_nMethod;
    int m_nMaxIterations;
    double m_dPrecision;
    CZeltRadioButton m_radioDirect;
    CZeltRadioButton m_radioIterative;
    CZeltEdit m_editIterations;
    CZeltEdit m_editPrecision;
    CZeltGroupBox m_group;
    CZeltStatic m_label1;
    CZeltStatic m_label2;

    DECLARE_MESSAGE_MAP()
};
