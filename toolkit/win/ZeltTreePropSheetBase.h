/*
 * Extends CPropertySheet with a page tree, a frame around the pages and a separator, each made by
 * a virtual creator function and kept as a plain pointer. The setters with inline bodies only
 * store a value, so calling one does not by itself refresh a window. Messages can be met at three
 * points: before dispatch in PreTranslateMessage, on arrival in WindowProc, and as notifications
 * in OnNotify.
 */
#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"
#include "treesheet/PropPageFrame.h"

// A property sheet whose tabs are replaced by a tree of page captions on the
// left and a caption band above the pages; a caption A::B puts page B under a
// node A. Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Page Up and Ctrl+Page Down step through
// the pages in tree order.
class FENWRIGHT_API CZeltTreePropSheetBase : public CPropertySheet
{
    DECLARE_DYNAMIC(CZeltTreePropSheetBase)
public:
    CZeltTreePropSheetBase();
    // A literal 0 as caption matches this overload and the text one equally well and does not
    // compile; 0u selects the resource id.
    CZeltTreePropSheetBase(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    CZeltTreePropSheetBase(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CZeltTreePropSheetBase() override;

    BOOL SetTreeViewMode(BOOL bTreeViewMode = TRUE, BOOL bPageCaption = FALSE, BOOL bTreeImages = FALSE);
    virtual BOOL SetTreeWidth(int nWidth);
    int GetTreeWidth() const;
    // CString copies the characters, so the caller's buffer need not outlive the call.
    void SetEmptyPageText(LPCSTR lpszEmptyPageText) { m_strEmptyPageMessage = lpszEmptyPageText; }
    DWORD SetEmptyPageTextFormat(DWORD dwFormat);
    BOOL SetTreeDefaultImages(CImageList* pImages);
    BOOL SetTreeDefaultImages(UINT unBitmapID, int cx, COLORREF crMask);
    CTreeCtrl* GetPageTreeControl() const { return m_pwndPageTree; }
    // Null outside tree mode even when m_pFrame is set, so callers must test the result.
    // GetPageTreeControl, in contrast, returns its pointer in either mode.
    TreePropSheet::CPropPageFrame* GetFrameControl() const { return m_bTreeViewMode ? m_pFrame : nullptr; }
    BOOL IsTreeViewMode() const { return m_bTreeViewMode; }
    void SetAutoExpandTree(bool bAutoExpand) { m_bAutoExpandTree = bAutoExpand; }
    bool IsAutoExpandTree() const { return m_bAutoExpandTree; }
    void SetSkipEmptyPages(bool bSkip) { m_bSkipEmptyPages = bSkip; }
    bool IsSkippingEmptyPages() const { return m_bSkipEmptyPages; }

    static BOOL SetPageIcon(CPropertyPage* pPage, HICON hIcon);
    static BOOL SetPageIcon(CPropertyPage* pPage, UINT unIconId);
    static BOOL SetPageIcon(CPropertyPage* pPage, CImageList& Images, int nImage);
    static BOOL DestroyPageIcon(CPropertyPage* pPage);

    void ActivatePreviousPage();
    void ActivatePreviousPage(HTREEITEM hItem);
    void ActivateNextPage();
    void ActivateNextPage(HTREEITEM hItem);
    HTREEITEM GetPageTreeItem(int nPage, HTREEITEM hRoot = TVI_ROOT);
    HTREEITEM GetNextValidPageTreeItem(HTREEITEM hItem);
    int GetNextValidPageIndex(HTREEITEM hItem);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    virtual CString GenerateEmptyPageMessage(LPCSTR lpszEmptyPageMessage, LPCSTR lpszCaption);
    // Virtual so that a derived sheet can supply its own control. An override is not reached while
    // this class's constructor runs, so the creators must be called later than that for a derived
    // version to take part.
    virtual CTreeCtrl* CreatePageTreeObject();
    virtual TreePropSheet::CPropPageFrame* CreatePageFrame();
    virtual CStatic* CreateStaticLine();

    void MoveChildWindows(int nDx, int nDy);
    void RefillPageTree();
    HTREEITEM CreatePageTreeItem(LPCSTR lpszPath, HTREEITEM hParent = TVI_ROOT);
    BOOL SelectPageTreeItem(int nPage);
    BOOL SelectCurrentPageTreeItem();
    void UpdateCaption();
    BOOL KillActiveCurrentPage();
    BOOL HasValidPropertyPageAssociated(HTREEITEM hItem) const;
    HTREEITEM GetPreviousItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem) const;
    HTREEITEM GetLastItem(HTREEITEM hItem) const;
    BOOL OnPageTreeSelChanging(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnPageTreeSelChanged(NMHDR* pNotifyStruct, LRESULT* pResult);
    BOOL OnIsDialogMessage(MSG* pMsg, LRESULT& result);
    void OnDestroy();
    void CommonInit();
    // Reads the sheet's header structure, not a window, so it can be asked before the sheet is
    // created.
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }

    BOOL m_bTreeViewMode;
    CTreeCtrl* m_pwndPageTree;
    TreePropSheet::CPropPageFrame* m_pFrame;
    CStatic* m_pSeparatorLine;
    BOOL m_bPageCaption;
    BOOL m_bTreeImages;
    // The image lists are held by value and end with the sheet object. Tree and tab controls only
    // borrow an image list and do not destroy it, so these must outlive the controls that use
    // them.
    CImageList m_Images;
    CImageList m_DefaultImages;
    CImageList m_TabImages; // given to the hidden tab control
    CString m_strEmptyPageMessage;
    int m_nRefillingPageTreeContent;
    int m_nPageTreeWidth;
    int m_nSeparatorWidth;
    bool m_bSkipEmptyPages;
    bool m_bAutoExpandTree;

    DECLARE_MESSAGE_MAP()
};
