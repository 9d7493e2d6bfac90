#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

// The main page of a computation over a list of volumes (stressed volume, wedge): the
// project's boundaries on the left, the chosen ones on the right, each with an entry
// of type TEntry. The derived page names its entries, adds and edits them through its
// entry dialog and keeps the message map; this base holds the lists, removing, the
// command states and OK. Instantiated for the stressed-volume and the wedge entry.
template <class TEntry>
class CFEMInterfaceVolumeCompMainPropPage : public CPropertyPage
{
public:
    // The page's resources: template, tree icon, the five controls, the two column titles.
    struct SResources
    {
        UINT nTemplate;
        UINT nIcon;
        UINT nBoundsList;
        UINT nEntriesList;
        UINT nAddButton;
        UINT nRemoveButton;
        UINT nFrame;
        UINT nBoundsTitle;
        UINT nEntriesTitle;
    };

    explicit CFEMInterfaceVolumeCompMainPropPage(const SResources& resources);
    ~CFEMInterfaceVolumeCompMainPropPage() override;

    // The project's boundary records; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_BoundData;
    CFEMInterfaceGlobalUnitsData m_UnitsData;
    // Largest number of entries added; 0: no limit.
    int m_nMaxBounds;

protected:
    static const int kAddedImage = 3;
    static const int kEditedImage = 1;

    // The entries of the page's main data.
    virtual std::vector<TEntry>& Entries() = 0;
    virtual void OnAddBound() = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnDeleteBound();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnUpdateAddBound(CCmdUI* pCmdUI);
    void OnUpdateDeleteBound(CCmdUI* pCmdUI);
    void OnDblclkBoundsList(NMHDR* pNMHDR, LRESULT* pResult);
    void UpdateBoundListIcons();

    SResources m_Resources;
    CZeltListCtrl m_BoundsList;
    CZeltListCtrl m_EntriesList;
    CZeltButton m_AddButton;
    CZeltButton m_RemoveButton;
    CZeltGroupBox m_Frame;
    CImageList m_BoundsImages;
    CImageList m_EntriesImages;
};
