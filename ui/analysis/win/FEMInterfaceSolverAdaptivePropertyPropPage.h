/*
 * Declares the page for the adaptive refinement settings. The public m_SolverAdaptiveData is both
 * input and output: it must be filled before the page opens, and it holds the accepted limits
 * after OnOK.
 */
#pragma once

#include "FEMInterfaceSolverAdaptiveData.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

// The adaptive refinement's settings: on or off, element and pass limits and the
// largest error estimate in per cent.
class PELLWICK_API CFEMInterfaceSolverAdaptivePropertyPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSolverAdaptivePropertyPropPage)

public:
    CFEMInterfaceSolverAdaptivePropertyPropPage();
    ~CFEMInterfaceSolverAdaptivePropertyPropPage() override;

    CFEMInterfaceSolverAdaptiveData m_SolverAdaptiveData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnAdaptive();
    void EnableAdaptive();

    // Working copies behind the edits; the data's own limits stay unchanged until OnOK.
    int m_nMaxElements;
    int m_nMaxIterations;
    float m_fMaxError;
    // Bound to a check box that OnInitDialog hides; its value is not copied into the data.
    int m_nHidden;
    CZeltCheckBox m_checkAdaptive;
    CZeltEdit m_editElements;
    CZeltEdit m_editError;
    CZeltEdit m_editPasses;
    CZeltGroupBox m_group;
    CZeltStatic m_label1;
    CZeltStatic m_label2;
    CZeltStatic m_label3;

    DECLARE_MESSAGE_MAP()
};
