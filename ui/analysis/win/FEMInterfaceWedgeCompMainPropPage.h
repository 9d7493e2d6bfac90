#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceWedgeCompMainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

// The boundaries whose wedges are evaluated, each with an inner and an outer wedge:
// the project's boundaries on the left, the chosen ones on the right.
class PELLWICK_API CFEMInterfaceWedgeCompMainPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceWedgeCompMainPropPage)

public:
    CFEMInterfaceWedgeCompMainPropPage();
    ~CFEMInterfaceWedgeCompMainPropPage() override;

    CFEMInterfaceWedgeCompMainData m_MainData;
    // The project's boundary records; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_BoundData;
    CFEMInterfaceGlobalUnitsData m_UnitsData;
    // Largest number of entries added; 0: no limit.
    int m_nMaxBounds;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnAddBound();
    void OnDeleteBound();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnUpdateAddBound(CCmdUI* pCmdUI);
    void OnUpdateDeleteBound(CCmdUI* pCmdUI);
    void OnDblclkBoundsList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkBoundsWedgeList(NMHDR* pNMHDR, LRESULT* pResult);
    void UpdateBoundListIcons();

    CZeltListCtrl m_BoundsList;
    CZeltListCtrl m_WedgesList;
    CZeltButton m_AddButton;
    CZeltButton m_RemoveButton;
    CZeltGroupBox m_Frame;
    CImageList m_BoundsImages;
    CImageList m_WedgesImages;

    DECLARE_MESSAGE_MAP()
};
