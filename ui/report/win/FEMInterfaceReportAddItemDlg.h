#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltTreeCtrl.h"

// Lets the user pick the kind of a new report item from a tree of kinds.
class PELLWICK_API CFEMInterfaceReportAddItemDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceReportAddItemDlg)

public:
    explicit CFEMInterfaceReportAddItemDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceReportAddItemDlg() override;

    // 0 top level, 1 insulation-strength group, 2 wedge group, 3 stressed-volume group.
    int m_nContext;
    unsigned m_nReportMode;
    // The chosen type code; 0 until OK.
    unsigned m_nType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDblclkTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateOK(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM Insert(UINT nText, int nImage, unsigned nType, HTREEITEM hParent);
    void InsertTopLevelEntries();
    void InsertGroupEntries();
    unsigned SelectedType() const;

    CZeltTreeCtrl m_Tree;
    CZeltButton m_btnOK;
    CZeltButton m_btnCancel;
    CZeltButton m_btnHelp;
    CImageList m_ImageList;
    HTREEITEM m_hFirstPicture;
    HTREEITEM m_hMeshPicture;
    HTREEITEM m_hFolders[3];
};
