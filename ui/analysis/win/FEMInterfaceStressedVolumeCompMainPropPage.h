#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceStressedVolumeCompMainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

// The boundaries whose stressed volume is evaluated, each with its trimming box:
// the project's boundaries on the left, the chosen ones on the right.
class PELLWICK_API CFEMInterfaceStressedVolumeCompMainPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceStressedVolumeCompMainPropPage)

public:
    CFEMInterfaceStressedVolumeCompMainPropPage();
    ~CFEMInterfaceStressedVolumeCompMainPropPage() override;

    CFEMInterfaceStressedVolumeCompMainData m_MainData;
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
    void OnDblclkVolumesList(NMHDR* pNMHDR, LRESULT* pResult);
    void UpdateBoundListIcons();

    CZeltListCtrl m_BoundsList;
    CZeltListCtrl m_VolumesList;
    CZeltButton m_AddButton;
    CZeltButton m_RemoveButton;
    CZeltGroupBox m_Frame;
    CImageList m_BoundsImages;
    CImageList m_VolumesImages;

    DECLARE_MESSAGE_MAP()
};
