#pragma once

#include "FEMInterfaceSolverReportData.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"

// Summary of the last solve: time, refinement, passes, result and peak memory.
class PELLWICK_API CFEMInterfaceSolverReportMainPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSolverReportMainPropPage)

public:
    CFEMInterfaceSolverReportMainPropPage();
    ~CFEMInterfaceSolverReportMainPropPage() override;

    // Not owned.
    CFEMInterfaceSolverReportData* m_pSolverReportData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;

    DECLARE_MESSAGE_MAP()
};
