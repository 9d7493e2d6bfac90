#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltBaseWnd.h"
#include "ZeltStatic.h"
#include "ZeltStatusBar.h"
#include "ZeltToolBar.h"
#include "ZeltTreeCtrl.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportWndSubject.h"

#include <string>

class CZeltPropertySheetCtrl;
class CFEMInterfaceReportMainPage;
class CFEMInterfaceReportItem;
class CFEMInterfaceProjectData;

// The report template editor: a tree of the template's items beside the page
// of the selected item. It asks its observer for the report through its subject.
class PELLWICK_API CFEMInterfaceReportWnd : public CZeltBaseWnd
{
public:
    CFEMInterfaceReportWnd();
    ~CFEMInterfaceReportWnd() override;

    // 1 when the window and all its parts were made; the window stays hidden.
    int Create(CWnd* pParent);

    void SetReportMode(unsigned nMode) { m_nReportMode = nMode; }
    unsigned GetReportMode() const { return m_nReportMode; }
    void SetProjectData(CFEMInterfaceProjectData* pProjectData);
    CFEMInterfaceProjectData* GetProjectData() const { return m_pProjectData; }
    CFEMInterfaceReportWndSubject* GetSubject() { return &m_Subject; }
    CFEMInterfaceReportItemList* GetItemList() { return &m_ItemList; }

    int AddChildItem(CFEMInterfaceReportItem* pGroup, CFEMInterfaceReportItem* pChild, int bSelect);
    int DeleteChildItems(CFEMInterfaceReportItem* pGroup);

    void Serialize(CArchive& ar) override;

    int IsModified() const { return m_bModified; }
    void SetModifiedFlag(int bModified) { m_bModified = bModified; }
    // Nonzero when the template may be discarded: saved, not wanted or unchanged.
    int SaveModified();

    int OnOpenReportItemList(const char* lpszPathName);
    int OnSaveReportItemList(const char* lpszPathName);

    void ResizeClient(int nWidth, int nHeight, int bRedraw);
    void SetMessageText(LPCSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();

    void OnIdleUpdateCmdUI() override;

    CString GetFileName() const { return m_strFileName; }
    CString GetPathName() const { return m_strPathName; }
    CZeltTreeCtrl& GetTree() { return m_Tree; }
    CZeltPropertySheetCtrl* GetPageHost() const { return m_pPageHost; }
    CPropertyPage* GetItemPage() const { return m_pItemPage; }

protected:
    // The file prompt of open and save; TRUE with the chosen path.
    virtual BOOL PromptForFileName(BOOL bOpen, CString& strPath);
    // After a dialog of its own the window is in front again (the system may have
    // activated the program's main window).
    void BringBackToFront();

    void RecalcLayout();
    HTREEITEM InsertTreeItem(CFEMInterfaceReportItem* pItem, HTREEITEM hParent, HTREEITEM hAfter);
    HTREEITEM MoveTreeItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hAfter);
    void DeleteTreeItems();
    void UpdateTreeItems();
    HTREEITEM FindTopLevelEntry(CFEMInterfaceReportItem* pItem) const;
    void SetEntryImages(HTREEITEM hItem);
    CFEMInterfaceReportItem* GetEntryItem(HTREEITEM hItem) const;
    void ReportSaveLoadException(const char* lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault);
    void TakeFileName(const CString& strPath);
    void SelectMainEntry();
    // Closes the item page, writing its values into its item.
    void CloseItemPage();
    void ShowPrompt(UINT nID);

    void OnReportOpen();
    void OnReportSave();
    void OnReportUp();
    void OnReportDown();
    void OnReportDelete();
    void OnReportEnable();
    void OnReportAdd();
    void OnReportCreate();
    void OnUpdateReportSave(CCmdUI* pCmdUI);
    void OnUpdateReportUp(CCmdUI* pCmdUI);
    void OnUpdateReportDown(CCmdUI* pCmdUI);
    void OnUpdateReportDelete(CCmdUI* pCmdUI);
    void OnUpdateReportEnable(CCmdUI* pCmdUI);
    void OnUpdateAlways(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    void OnSelchangedReportTree(NMHDR* pNMHDR, LRESULT* pResult);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectEntry(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CZeltToolBar m_ToolBar;
    CZeltStatusBar m_StatusBar;
    CZeltStatic m_Separator1;
    CZeltStatic m_Separator2;
    CZeltTreeCtrl m_Tree;
    CZeltPropertySheetCtrl* m_pPageHost;
    CImageList m_TreeImages;
    CImageList m_ToolBarImages;
    CImageList m_ToolBarDisabledImages;
    CString m_strFileName;
    CString m_strPathName;
    int m_bModified;
    int m_bToolBarShown;
    int m_bStatusBarShown;
    int m_nToolBarHeight;
    int m_nStatusBarHeight;
    unsigned m_nReportMode;
    UINT m_nPendingMessage;
    UINT m_nShownMessage;
    int m_nShownEnable;
    HTREEITEM m_hMainEntry;
    CFEMInterfaceReportMainPage* m_pMainPage;
    CPropertyPage* m_pItemPage;
    CFEMInterfaceReportWndSubject m_Subject;
    CFEMInterfaceReportItemList m_ItemList;
    CFEMInterfaceProjectData* m_pProjectData;

    // The report is being written; a close asked for meanwhile waits for it.
    int m_bCreatingReport;
    int m_bClosePending;
    // The item page's item as stored before the page was shown, to see whether the page changed it.
    std::string m_strItemPageBytes;
    BOOL m_bNoPopMessage;
};
