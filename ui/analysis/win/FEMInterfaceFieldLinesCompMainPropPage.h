#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFieldLinesCompMainData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltStatic.h"

#include <vector>

// The boundaries from which field lines start: the project's boundaries on one side,
// the chosen ones with their side and step on the other.
class PELLWICK_API CFEMInterfaceFieldLinesCompMainPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompMainPropPage)

public:
    CFEMInterfaceFieldLinesCompMainPropPage();
    ~CFEMInterfaceFieldLinesCompMainPropPage() override;

    CFEMInterfaceFieldLinesCompMainData m_MainData;
    // The project's boundary records in project order; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_BoundData;
    CFEMInterfaceGlobalUnitsData m_UnitsData;
    // Largest number of start rows; 0 for no limit.
    int m_nMaxBounds;
    // Non-zero: the side cannot be chosen.
    int m_bFixedSide;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnAddBound();
    void OnDeleteBound();
    void OnShowIns();
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void OnUpdateAddBound(CCmdUI* pCmdUI);
    void OnUpdateDeleteBound(CCmdUI* pCmdUI);
    void OnDblclkBoundsList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblclkFieldlinesList(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void FillBoundList();
    void UpdateBoundListIcons();
    int FindStartRow(const CString& text) const;
    void FitColumn(CZeltListCtrl& list);

    CZeltListCtrl m_listBounds;
    CZeltListCtrl m_listStarts;
    CZeltButton m_btnAdd;
    CZeltButton m_btnRemove;
    CZeltCheckBox m_checkOnlyNone;
    CZeltGroupBox m_group;
    CZeltStatic m_label;
    CImageList m_imagesBounds;
    CImageList m_imagesSides;
};
