#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceSubdomainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

#include <vector>

// Read-only totals of the selected regions: area and volume.
class PELLWICK_API CFEMInterfaceSubdomainCommonPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainCommonPropPage)

public:
    CFEMInterfaceSubdomainCommonPropPage();
    ~CFEMInterfaceSubdomainCommonPropPage() override;
    INT_PTR DoModal() override;

    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    std::vector<CFEMInterfaceSubdomainData*> m_SelectedSubdomains;
    // Task kind: only the axisymmetric task (1) sweeps a region into a volume.
    int m_nTaskType;

    // "%g" between 0.001 and 1000, else the exponent form with six decimals and a three-digit exponent.
    static CString FormatSum(double value);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CZeltGroupBox m_groupTotals;
    CZeltStatic m_staticArea;
    CZeltStatic m_staticVolume;
};
