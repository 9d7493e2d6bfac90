#pragma once

#include "FEMInterfaceSolverReportData.h"
#include "PellwickExport.h"
#include "Tracely.h"
#include "ZeltComboBox.h"
#include "ZeltPropertyPage.h"

// Convergence of the last solve: one per-pass quantity against the pass number.
class PELLWICK_API CFEMInterfaceSolverReportGraphPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSolverReportGraphPropPage)

public:
    CFEMInterfaceSolverReportGraphPropPage();
    ~CFEMInterfaceSolverReportGraphPropPage() override;

    // Not owned.
    CFEMInterfaceSolverReportData* m_pSolverReportData;
    WORD m_wLangID;

    // 0 error estimate, 1 elements, 2 nodes, 3 unknowns.
    void PlotGraph(int nType);
    CTracely* GetGraph() { return &m_Graph; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSelchangeGraphType();

    CZeltComboBox m_comboType;
    CTracely m_Graph;

    DECLARE_MESSAGE_MAP()
};
