#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

#include <vector>

// Totals of the selected segments and, for one segment, its end points; nothing is edited.
class PELLWICK_API CFEMInterfaceBoundCommonPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceBoundCommonPropPage)

public:
    CFEMInterfaceBoundCommonPropPage();
    ~CFEMInterfaceBoundCommonPropPage() override;

    INT_PTR DoModal() override;

    CFEMInterfaceGlobalUnitsData m_units;
    std::vector<CFEMInterfaceBoundCondData*> m_SelectedBounds;
    double m_dStartX;
    double m_dStartY;
    double m_dEndX;
    double m_dEndY;
    // Task kind: only the axisymmetric task (1) sweeps a segment into an area.
    int m_nTaskType;

    // "%f" without trailing zeros and point: 12.5, 100.
    static CString FormatNumber(double value);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

    CZeltGroupBox m_Groups[4];
    CZeltStatic m_Texts[6];
};
