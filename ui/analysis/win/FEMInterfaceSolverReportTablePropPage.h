#pragma once

#include "FEMInterfaceSolverReportData.h"
#include "PellwickExport.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"

// One row per pass of the last solve: error estimate, elements, nodes and unknowns.
class PELLWICK_API CFEMInterfaceSolverReportTablePropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSolverReportTablePropPage)

public:
    CFEMInterfaceSolverReportTablePropPage();
    ~CFEMInterfaceSolverReportTablePropPage() override;

    // Not owned.
    CFEMInterfaceSolverReportData* m_pSolverReportData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CZeltListCtrl m_listPasses;
    CImageList m_Images;

    DECLARE_MESSAGE_MAP()
};
