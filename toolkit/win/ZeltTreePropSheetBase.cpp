/*
 * Turns a property sheet into one steered by a tree. OnInitDialog hides the tab control but keeps
 * it as the list of pages: RefillPageTree reads captions and images from it and stores each page's
 * index in its tree item, or -1 in items that only group others. A selection in the tree activates
 * the page through OnPageTreeSelChanging, and a page change from elsewhere comes back through
 * WindowProc and moves the selection. m_nRefillingPageTreeContent, when not zero, stops these two
 * directions from triggering each other. OnDestroy removes the child objects again.
 */
#include "ZeltTreePropSheetBase.h"

#include "ZeltPageTreePath.h"
#include "ZeltSheetTools.h"
#include "ZeltStatic.h"
#include "ZeltTreeCtrl.h"
#include "treesheet/PropPageFrameEx.h"

IMPLEMENT_DYNAMIC(CZeltTreePropSheetBase, CPropertySheet)

BEGIN_MESSAGE_MAP(CZeltTreePropSheetBase, CPropertySheet)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT pageTreeId = 32494;
const UINT frameId = 0xFFFF;

} // namespace

CZeltTreePropSheetBase::CZeltTreePropSheetBase() : CPropertySheet() { CommonInit(); }

CZeltTreePropSheetBase::CZeltTreePropSheetBase(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    CommonInit();
}

CZeltTreePropSheetBase::CZeltTreePropSheetBase(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
    CommonInit();
}

// Runs in every constructor, so all pointers are null before a method or the destructor tests
// them.
void CZeltTreePropSheetBase::CommonInit()
{
    m_bTreeViewMode = FALSE;
    m_pwndPageTree = nullptr;
    m_pFrame = nullptr;
    m_pSeparatorLine = nullptr;
    m_bPageCaption = FALSE;
    m_bTreeImages = FALSE;
    // A counter and not a flag, so that nested sections can each raise and lower it. Tree
    // notifications are ignored while it is above zero.
    m_nRefillingPageTreeContent = 0;
    m_nPageTreeWidth = 150;
    m_nSeparatorWidth = 5;
    m_bSkipEmptyPages = false;
    m_bAutoExpandTree = false;
}

// After a normal close OnDestroy has already deleted the three windows and nulled the pointers, so
// these deletes then do nothing.
CZeltTreePropSheetBase::~CZeltTreePropSheetBase()
{
    delete m_pwndPageTree;
    delete m_pFrame;
    delete m_pSeparatorLine;
    m_Images.DeleteImageList();
    m_DefaultImages.DeleteImageList();
    m_TabImages.DeleteImageList();
}

BOOL CZeltTreePropSheetBase::SetTreeViewMode(BOOL bTreeViewMode, BOOL bPageCaption, BOOL bTreeImages)
{
    // The mode decides what OnInitDialog builds, so it can't change while the window exists.
    if (m_hWnd)
        return FALSE;
    m_bTreeViewMode = bTreeViewMode;
    if (bTreeViewMode) {
        // Single-line tabs: the tab control only lends its rectangle.
        EnableStackedTabs(FALSE);
        m_bPageCaption = bPageCaption;
        m_bTreeImages = bTreeImages;
    }
    return TRUE;
}

BOOL CZeltTreePropSheetBase::SetTreeWidth(int nWidth)
{
    if (m_hWnd)
        return FALSE;
    m_nPageTreeWidth = nWidth;
    return TRUE;
}

int CZeltTreePropSheetBase::GetTreeWidth() const
{
    // The live window gives the true width, which may differ from the stored one, for example
    // after a splitter was dragged.
    if (m_pwndPageTree && m_pwndPageTree->m_hWnd) {
        CRect rect;
        m_pwndPageTree->GetWindowRect(&rect);
        return rect.Width();
    }
    return m_nPageTreeWidth;
}

DWORD CZeltTreePropSheetBase::SetEmptyPageTextFormat(DWORD dwFormat)
{
    // The frame exists only between OnInitDialog and OnDestroy; outside that time the format is
    // not kept and 0 is returned.
    return m_pFrame ? m_pFrame->SetMsgFormat(dwFormat) : 0;
}

BOOL CZeltTreePropSheetBase::SetTreeDefaultImages(CImageList* pImages)
{
    // Exactly two images are needed: the first for items without a page, the second for pages
    // without an icon of their own.
    if (!pImages || pImages->GetImageCount() != 2)
        return FALSE;
    m_DefaultImages.DeleteImageList();
    // A duplicate is attached, so the caller keeps its own list and may delete it.
    m_DefaultImages.Attach(ImageList_Duplicate(AfxGetSafeHandle(pImages)));
    if (m_hWnd && m_pwndPageTree)
        RefillPageTree();
    return TRUE;
}

BOOL CZeltTreePropSheetBase::SetTreeDefaultImages(UINT unBitmapID, int cx, COLORREF crMask)
{
    m_DefaultImages.DeleteImageList();
    // On failure, or with a bitmap that doesn't hold two images, no default images are left.
    if (!m_DefaultImages.Create(unBitmapID, cx, 0, crMask) || m_DefaultImages.GetImageCount() != 2) {
        m_DefaultImages.DeleteImageList();
        return FALSE;
    }
    return TRUE;
}

BOOL CZeltTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, HICON hIcon)
{
    // The icon handle and the icon resource ID share a union in PROPSHEETPAGE, so just one of the
    // two flags may be set.
    pPage->m_psp.dwFlags &= ~PSP_USEICONID;
    pPage->m_psp.dwFlags |= PSP_USEHICON;
    pPage->m_psp.hIcon = hIcon;
    return TRUE;
}

BOOL CZeltTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, UINT unIconId)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEA(unIconId), RT_GROUP_ICON);
    // Loaded without LR_SHARED, so the icon belongs to the caller and can be released through
    // DestroyPageIcon.
    HICON hIcon = static_cast<HICON>(::LoadImageA(hInst, MAKEINTRESOURCEA(unIconId), IMAGE_ICON, 16, 16, 0));
    if (!hIcon)
        return FALSE;
    return SetPageIcon(pPage, hIcon);
}

BOOL CZeltTreePropSheetBase::SetPageIcon(CPropertyPage* pPage, CImageList& Images, int nImage)
{
    // ExtractIcon makes a new icon that is independent of the image list; DestroyPageIcon can
    // release it.
    HICON hIcon = Images.ExtractIcon(nImage);
    if (!hIcon)
        return FALSE;
    return SetPageIcon(pPage, hIcon);
}

BOOL CZeltTreePropSheetBase::DestroyPageIcon(CPropertyPage* pPage)
{
    // Only an icon given by handle is destroyed. Flag and handle are cleared afterwards, so a
    // second call returns FALSE.
    if (!(pPage->m_psp.dwFlags & PSP_USEHICON) || !pPage->m_psp.hIcon)
        return FALSE;
    ::DestroyIcon(pPage->m_psp.hIcon);
    pPage->m_psp.dwFlags &= ~PSP_USEHICON;
    pPage->m_psp.hIcon = nullptr;
    return TRUE;
}

CString CZeltTreePropSheetBase::GenerateEmptyPageMessage(LPCSTR lpszEmptyPageMessage, LPCSTR lpszCaption)
{
    CString message;
    // The message is a Format pattern that receives the caption as its one argument.
    message.Format(lpszEmptyPageMessage, lpszCaption);
    return message;
}

// This factory and the next two can be overridden; the sheet owns what they return and frees it
// with delete.
CTreeCtrl* CZeltTreePropSheetBase::CreatePageTreeObject() { return new CZeltTreeCtrl; }

TreePropSheet::CPropPageFrame* CZeltTreePropSheetBase::CreatePageFrame() { return new TreePropSheet::CPropPageFrameEx; }

CStatic* CZeltTreePropSheetBase::CreateStaticLine() { return new CZeltStatic; }

void CZeltTreePropSheetBase::MoveChildWindows(int nDx, int nDy) { ZeltMoveChildWindows(this, nDx, nDy, FALSE, 0); }

// Walks down the path one part at a time, reusing a child with the same text and inserting one
// where none exists. Pages whose paths begin alike thus share their parent items. Returns the item
// of the last part, or hParent for a path without parts.
HTREEITEM CZeltTreePropSheetBase::CreatePageTreeItem(LPCSTR lpszPath, HTREEITEM hParent)
{
    const std::vector<CString> parts = ZeltSplitPageTreePath(lpszPath);
    HTREEITEM hItem = hParent;
    for (size_t k = 0; k < parts.size(); ++k) {
        HTREEITEM hFound = nullptr;
        for (HTREEITEM h = m_pwndPageTree->GetChildItem(hItem); h; h = m_pwndPageTree->GetNextSiblingItem(h))
            if (m_pwndPageTree->GetItemText(h) == parts[k]) {
                hFound = h;
                break;
            }
        if (!hFound) {
            hFound = m_pwndPageTree->InsertItem(parts[k], hItem);
            // -1 marks an item without a page; RefillPageTree overwrites it when the item is the
            // end of a page's path.
            m_pwndPageTree->SetItemData(hFound, (DWORD_PTR)-1);
            if (k + 1 < parts.size() && m_bTreeImages && m_DefaultImages.GetSafeHandle()) {
                // RefillPageTree puts the two default images last, so count - 2 is the one for
                // items without a page. With 3 tab icons the list holds 5 images, and this gives
                // index 3.
                const int image = m_Images.GetImageCount() - 2;
                m_pwndPageTree->SetItemImage(hFound, image, image);
            }
        }
        hItem = hFound;
    }
    return hItem;
}

// Rebuilds the tree from the tab control. The images must be in place before the items, because
// CreatePageTreeItem works out its default image from the count.
void CZeltTreePropSheetBase::RefillPageTree()
{
    if (!m_hWnd || !m_pwndPageTree)
        return;
    // Deleting items can send selection changes, which must not switch pages here.
    ++m_nRefillingPageTreeContent;
    m_pwndPageTree->DeleteAllItems();
    CTabCtrl* pTab = GetTabControl();
    if (m_bTreeImages) {
        // The list is emptied but not replaced, since the tree control holds its handle.
        while (m_Images.GetImageCount() > 0)
            m_Images.Remove(0);
        HIMAGELIST hTabList = pTab ? reinterpret_cast<HIMAGELIST>(pTab->SendMessage(TCM_GETIMAGELIST)) : nullptr;
        // Tab images are copied first and in order, so a tab's image index is valid in m_Images
        // too.
        if (hTabList)
            for (int i = 0; i < ImageList_GetImageCount(hTabList); ++i) {
                HICON hIcon = ImageList_GetIcon(hTabList, i, ILD_NORMAL);
                // The image list keeps its own copy, so the temporary icon is destroyed straight
                // away.
                m_Images.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
        if (m_DefaultImages.GetSafeHandle())
            for (int i = 0; i < 2; ++i) {
                HICON hIcon = m_DefaultImages.ExtractIcon(i);
                m_Images.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
    }
    const int count = pTab ? (int)pTab->SendMessage(TCM_GETITEMCOUNT) : 0;
    for (int i = 0; i < count; ++i) {
        char text[261] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT | TCIF_IMAGE;
        item.pszText = text;
        // One less than the buffer, which starts zeroed, so the text stays terminated.
        item.cchTextMax = 260;
        pTab->SendMessage(TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
        HTREEITEM hItem = CreatePageTreeItem(text);
        // An item made earlier as a mere parent gets its page here, when a later page's path ends
        // at it.
        m_pwndPageTree->SetItemData(hItem, (DWORD_PTR)i);
        if (m_bTreeImages) {
            // The tab's own image is preferred, then the last image in the list, which is the
            // default for pages. -1 remains when neither exists.
            int image = -1;
            if (item.iImage >= 0 && item.iImage < m_Images.GetImageCount())
                image = item.iImage;
            else if (m_DefaultImages.GetSafeHandle())
                image = m_Images.GetImageCount() - 1;
            m_pwndPageTree->SetItemImage(hItem, image, image);
        }
    }
    --m_nRefillingPageTreeContent;
}

// Searches depth first: each item, then everything below it, then its next sibling. Returns null
// when no item carries the page number.
HTREEITEM CZeltTreePropSheetBase::GetPageTreeItem(int nPage, HTREEITEM hRoot)
{
    if (!m_pwndPageTree)
        return nullptr;
    HTREEITEM hItem = hRoot == TVI_ROOT ? m_pwndPageTree->GetRootItem() : m_pwndPageTree->GetChildItem(hRoot);
    for (; hItem; hItem = m_pwndPageTree->GetNextSiblingItem(hItem)) {
        if ((int)m_pwndPageTree->GetItemData(hItem) == nPage)
            return hItem;
        HTREEITEM hFound = GetPageTreeItem(nPage, hItem);
        if (hFound)
            return hFound;
    }
    return nullptr;
}

BOOL CZeltTreePropSheetBase::SelectPageTreeItem(int nPage)
{
    // Negative numbers must be refused here, because -1 would match the first item without a page.
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    HTREEITEM hItem = GetPageTreeItem(nPage);
    if (!hItem)
        return FALSE;
    // Selecting sends the tree's notifications, so the page is activated as well unless the caller
    // has raised the counter.
    return m_pwndPageTree->SelectItem(hItem);
}

BOOL CZeltTreePropSheetBase::SelectCurrentPageTreeItem()
{
    CTabCtrl* pTab = GetTabControl();
    if (!pTab)
        return FALSE;
    // The page on show decides; the tab's selection may not have caught up yet.
    const int shown = GetPageIndex(GetActivePage());
    return SelectPageTreeItem(shown >= 0 ? shown : (int)pTab->SendMessage(TCM_GETCURSEL));
}

void CZeltTreePropSheetBase::UpdateCaption()
{
    if (!m_pFrame || !m_pwndPageTree)
        return;
    HWND hPage = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    // A page hidden by KillActiveCurrentPage is still the current one, so its visible style tells
    // whether the frame is empty.
    const BOOL bPageVisible = hPage && (::GetWindowLongA(hPage, GWL_STYLE) & WS_VISIBLE);
    HTREEITEM hItem = m_pwndPageTree->GetSelectedItem();
    const CString caption = hItem ? m_pwndPageTree->GetItemText(hItem) : CString();
    if (!bPageVisible)
        m_pFrame->SetMsgText(GenerateEmptyPageMessage(m_strEmptyPageMessage, caption));
    else
        m_pFrame->SetMsgText("");
    CTabCtrl* pTab = GetTabControl();
    // The message text above is needed even without a caption bar; only the caption and icon stop
    // here.
    if (!m_pFrame->GetShowCaption() || !pTab)
        return;
    HICON hIcon = nullptr;
    // With tree images the caption shows the selected item's icon. Otherwise the icon comes from
    // the page's tab, and only while a page is visible.
    if (m_bTreeImages && hItem) {
        int image = -1;
        int selected = -1;
        m_pwndPageTree->GetItemImage(hItem, image, selected);
        if (image >= 0)
            hIcon = m_Images.ExtractIcon(image);
    } else if (bPageVisible && hItem) {
        HIMAGELIST hTabList = reinterpret_cast<HIMAGELIST>(pTab->SendMessage(TCM_GETIMAGELIST));
        const int page = (int)m_pwndPageTree->GetItemData(hItem);
        // An item without a page carries -1 and has no tab to ask.
        if (hTabList && page >= 0) {
            TCITEMA item = {};
            item.mask = TCIF_IMAGE;
            pTab->SendMessage(TCM_GETITEMA, page, reinterpret_cast<LPARAM>(&item));
            if (item.iImage >= 0)
                hIcon = ImageList_GetIcon(hTabList, item.iImage, ILD_NORMAL);
        }
    }
    m_pFrame->SetCaption(caption, hIcon);
}

// Hides the current page so that the frame can show the message for an item without a page. The
// sheet has no page change here, so the page is asked for permission by hand. Returns FALSE when
// it refuses, and TRUE when no page is visible.
BOOL CZeltTreePropSheetBase::KillActiveCurrentPage()
{
    HWND hPage = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
    if (!hPage || !(::GetWindowLongA(hPage, GWL_STYLE) & WS_VISIBLE))
        return TRUE;
    PSHNOTIFY notify = {};
    notify.hdr.code = PSN_KILLACTIVE;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    // A nonzero answer to PSN_KILLACTIVE means that the page wants to stay, for example because
    // its input is not valid.
    if (::SendMessageA(hPage, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)))
        return FALSE;
    ::ShowWindow(hPage, SW_HIDE);
    return TRUE;
}

BOOL CZeltTreePropSheetBase::HasValidPropertyPageAssociated(HTREEITEM hItem) const
{
    return hItem && (int)m_pwndPageTree->GetItemData(hItem) != -1;
}

// Goes to the last child again and again until an item has no children. An item without children
// is returned itself.
HTREEITEM CZeltTreePropSheetBase::GetLastItem(HTREEITEM hItem) const
{
    HTREEITEM hLast = hItem;
    for (HTREEITEM h = m_pwndPageTree->GetChildItem(hLast); h; h = m_pwndPageTree->GetChildItem(hLast)) {
        hLast = h;
        for (HTREEITEM s = m_pwndPageTree->GetNextSiblingItem(hLast); s; s = m_pwndPageTree->GetNextSiblingItem(s))
            hLast = s;
    }
    return hLast;
}

// One step back in the order of a fully expanded tree. With A holding A1 and A2, followed by B,
// the step from B gives A2, from A1 gives A, and from A wraps to the end.
HTREEITEM CZeltTreePropSheetBase::GetPreviousItem(HTREEITEM hItem) const
{
    HTREEITEM hPrev = m_pwndPageTree->GetPrevSiblingItem(hItem);
    if (hPrev)
        return GetLastItem(hPrev);
    HTREEITEM hParent = m_pwndPageTree->GetParentItem(hItem);
    if (hParent)
        return hParent;
    // From the first root item to the tree's last item.
    HTREEITEM hLastRoot = m_pwndPageTree->GetRootItem();
    for (HTREEITEM s = hLastRoot; s; s = m_pwndPageTree->GetNextSiblingItem(s))
        hLastRoot = s;
    return GetLastItem(hLastRoot);
}

// The reverse of GetPreviousItem: first child, else the next sibling of the item or of its nearest
// ancestor that has one. After the last item it wraps to the first root item.
HTREEITEM CZeltTreePropSheetBase::GetNextItem(HTREEITEM hItem) const
{
    HTREEITEM hChild = m_pwndPageTree->GetChildItem(hItem);
    if (hChild)
        return hChild;
    for (HTREEITEM h = hItem; h; h = m_pwndPageTree->GetParentItem(h)) {
        HTREEITEM hNext = m_pwndPageTree->GetNextSiblingItem(h);
        if (hNext)
            return hNext;
    }
    return m_pwndPageTree->GetRootItem();
}

void CZeltTreePropSheetBase::ActivatePreviousPage()
{
    if (!m_hWnd || GetPageCount() == 0)
        return;
    if (m_pwndPageTree && m_pwndPageTree->m_hWnd) {
        ActivatePreviousPage(m_pwndPageTree->GetSelectedItem());
        return;
    }
    // Without a tree the pages are stepped by index, from the first one round to the last.
    const int index = GetActiveIndex();
    SetActivePage(index > 0 ? index - 1 : GetPageCount() - 1);
}

void CZeltTreePropSheetBase::ActivatePreviousPage(HTREEITEM hItem)
{
    if (!m_hWnd || GetPageCount() == 0 || !m_pwndPageTree)
        return;
    // With no selection, the step is taken from the first root item.
    if (!hItem)
        hItem = m_pwndPageTree->GetRootItem();
    if (!hItem)
        return;
    HTREEITEM hStart = hItem;
    // Items without a page are passed over only when m_bSkipEmptyPages is set. Coming back to the
    // start ends the loop, so a tree without another page can't hang it.
    do {
        hItem = GetPreviousItem(hItem);
    } while (m_bSkipEmptyPages && !HasValidPropertyPageAssociated(hItem) && hItem != hStart);
    m_pwndPageTree->SelectItem(hItem);
}

void CZeltTreePropSheetBase::ActivateNextPage()
{
    if (!m_hWnd || GetPageCount() == 0)
        return;
    if (m_pwndPageTree && m_pwndPageTree->m_hWnd) {
        ActivateNextPage(m_pwndPageTree->GetSelectedItem());
        return;
    }
    // Without a tree the index wraps from the last page to 0.
    const int index = GetActiveIndex();
    SetActivePage(index + 1 < GetPageCount() ? index + 1 : 0);
}

void CZeltTreePropSheetBase::ActivateNextPage(HTREEITEM hItem)
{
    if (!m_hWnd || GetPageCount() == 0 || !m_pwndPageTree)
        return;
    if (!hItem)
        hItem = m_pwndPageTree->GetRootItem();
    if (!hItem)
        return;
    HTREEITEM hStart = hItem;
    // Same loop as in ActivatePreviousPage, with the start item as the stop.
    do {
        hItem = GetNextItem(hItem);
    } while (m_bSkipEmptyPages && !HasValidPropertyPageAssociated(hItem) && hItem != hStart);
    m_pwndPageTree->SelectItem(hItem);
}

// Looks for the first item with a page after hItem: among its children if it has some, otherwise
// among its later siblings. It doesn't climb to the parent, and hItem itself is not a candidate.
HTREEITEM CZeltTreePropSheetBase::GetNextValidPageTreeItem(HTREEITEM hItem)
{
    if (!m_pwndPageTree || !hItem)
        return nullptr;
    HTREEITEM hStart = m_pwndPageTree->ItemHasChildren(hItem) ? m_pwndPageTree->GetChildItem(hItem)
                                                              : m_pwndPageTree->GetNextSiblingItem(hItem);
    for (HTREEITEM h = hStart; h; h = m_pwndPageTree->GetNextSiblingItem(h)) {
        if (HasValidPropertyPageAssociated(h))
            return h;
        if (m_pwndPageTree->ItemHasChildren(h)) {
            HTREEITEM hChild = m_pwndPageTree->GetChildItem(h);
            // The recursive call starts beyond the item it is given, so the first child has to be
            // tested here.
            if (HasValidPropertyPageAssociated(hChild))
                return hChild;
            HTREEITEM hFound = GetNextValidPageTreeItem(hChild);
            if (hFound)
                return hFound;
        }
    }
    return nullptr;
}

int CZeltTreePropSheetBase::GetNextValidPageIndex(HTREEITEM hItem)
{
    HTREEITEM hFound = GetNextValidPageTreeItem(hItem);
    // Falls back to the first page when no item is found.
    return hFound ? (int)m_pwndPageTree->GetItemData(hFound) : 0;
}

// Runs before the selection moves; setting the result to 1 makes the tree keep the old item. An
// item with a page activates that page. One without a page is either skipped or shown as an empty
// frame, depending on m_bSkipEmptyPages.
BOOL CZeltTreePropSheetBase::OnPageTreeSelChanging(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    *pResult = 0;
    // The selection is being set by the sheet itself, so no page may be activated.
    if (m_nRefillingPageTreeContent)
        return TRUE;
    const NMTREEVIEWA* pView = reinterpret_cast<const NMTREEVIEWA*>(pNotifyStruct);
    HTREEITEM hNew = pView->itemNew.hItem;
    const int page = (int)m_pwndPageTree->GetItemData(hNew);
    if (page < 0 || page >= (int)m_pwndPageTree->GetCount()) {
        if (m_bSkipEmptyPages) {
            *pResult = 1;
            HTREEITEM hValid = GetNextValidPageTreeItem(hNew);
            // Posted, not sent, so the new selection begins after the tree has finished the change
            // that is being refused.
            if (hValid)
                m_pwndPageTree->PostMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hValid));
        } else if (!KillActiveCurrentPage()) {
            *pResult = 1;
        }
    } else {
        // SetActivePage comes back through PSM_SETCURSEL in WindowProc, which would otherwise
        // select an item while the tree is still changing its selection.
        ++m_nRefillingPageTreeContent;
        // The page on show may refuse to be left; the tree then stays on its item.
        if (!SetActivePage(page))
            *pResult = 1;
        --m_nRefillingPageTreeContent;
    }
    m_pwndPageTree->SetFocus();
    return TRUE;
}

void CZeltTreePropSheetBase::OnPageTreeSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_nRefillingPageTreeContent)
        return;
    // Only now does the tree report the new item as selected, so caption and message are taken
    // from it here.
    UpdateCaption();
}

BOOL CZeltTreePropSheetBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Only the tree's notifications are handled here, in both the ANSI and the Unicode form; the
    // rest goes to the base class.
    if (m_pwndPageTree && pHeader->hwndFrom == m_pwndPageTree->m_hWnd) {
        switch (pHeader->code) {
        case TVN_SELCHANGINGA:
        case TVN_SELCHANGINGW:
            return OnPageTreeSelChanging(pHeader, pResult);
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW:
            OnPageTreeSelChanged(pHeader, pResult);
            return TRUE;
        default:
            break;
        }
    }
    return CPropertySheet::OnNotify(wParam, lParam, pResult);
}

BOOL CZeltTreePropSheetBase::OnIsDialogMessage(MSG* pMsg, LRESULT& result)
{
    // A negative GetKeyState means that the key is down. Ctrl+Tab and Ctrl+Page Down go forward,
    // Ctrl+Shift+Tab and Ctrl+Page Up go back, so the order follows the tree and not the tabs.
    if (pMsg && pMsg->message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0) {
        const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
        if (pMsg->wParam == VK_TAB) {
            if (bShift)
                ActivatePreviousPage();
            else
                ActivateNextPage();
        } else if (pMsg->wParam == VK_PRIOR) {
            ActivatePreviousPage();
        } else if (pMsg->wParam == VK_NEXT) {
            ActivateNextPage();
        } else {
            // Other Ctrl keys reach the page's controls (copy, paste, cut, select all, undo).
            return FALSE;
        }
        // A result of 1 reports the key as handled, so it is not dispatched again.
        result = 1;
        return TRUE;
    }
    return FALSE;
}

BOOL CZeltTreePropSheetBase::PreTranslateMessage(MSG* pMsg)
{
    // With empty items skipped, the arrow keys are handled here, since the tree's own handling
    // would stop at items without a page.
    if (m_bSkipEmptyPages && m_pwndPageTree && pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_pwndPageTree->m_hWnd) {
        HTREEITEM hItem = m_pwndPageTree->GetSelectedItem();
        if (!hItem)
            return TRUE;
        switch (pMsg->wParam) {
        case VK_LEFT:
            if (m_pwndPageTree->GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) {
                m_pwndPageTree->Expand(hItem, TVE_COLLAPSE);
            } else {
                // On a collapsed item, Left goes to the nearest ancestor that has a page; with no
                // such ancestor the selection stays.
                for (HTREEITEM h = m_pwndPageTree->GetParentItem(hItem); h; h = m_pwndPageTree->GetParentItem(h))
                    if (HasValidPropertyPageAssociated(h)) {
                        m_pwndPageTree->SelectItem(h);
                        break;
                    }
            }
            return TRUE;
        case VK_RIGHT:
            if (m_pwndPageTree->GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) {
                // On an expanded item, Right follows the first children downwards until one has a
                // page.
                for (HTREEITEM h = m_pwndPageTree->GetChildItem(hItem); h; h = m_pwndPageTree->GetChildItem(h))
                    if (HasValidPropertyPageAssociated(h)) {
                        m_pwndPageTree->SelectItem(h);
                        break;
                    }
            } else {
                m_pwndPageTree->Expand(hItem, TVE_EXPAND);
            }
            return TRUE;
        case VK_UP:
            ActivatePreviousPage(hItem);
            return TRUE;
        case VK_DOWN:
            ActivateNextPage(hItem);
            return TRUE;
        default:
            break;
        }
    }
    return CPropertySheet::PreTranslateMessage(pMsg);
}

// The order matters: the image list is made first, the base class creates the tab control, the
// frame takes the tab's place, and the tree gets the space won by widening the sheet. The tree is
// filled last, when the frame exists and can show the caption.
BOOL CZeltTreePropSheetBase::OnInitDialog()
{
    if (m_bTreeViewMode && !IsWizard()) {
        EnableStackedTabs(FALSE);
        // Tree images have the size of the default images, or 16 by 16 when there are none.
        int cx = 16;
        int cy = 16;
        if (m_DefaultImages.GetSafeHandle()) {
            IMAGEINFO info = {};
            m_DefaultImages.GetImageInfo(0, &info);
            cx = info.rcImage.right - info.rcImage.left;
            cy = info.rcImage.bottom - info.rcImage.top;
        }
        m_Images.DeleteImageList();
        m_Images.Create(cx, cy, ILC_COLOR32 | ILC_MASK, 0, 1);
    }
    CPropertySheet::OnInitDialog();
    CTabCtrl* pTab = GetTabControl();
    // A wizard, or a sheet without a tab control, is left as the base class built it.
    if (IsWizard() || !pTab)
        return TRUE;
    CImageList unused;
    ZeltFillTabImages(this, m_TabImages, unused);
    if (!m_bTreeViewMode)
        return TRUE;

    // Hidden and disabled, the tab control can't be used directly, but it still holds the captions
    // and images that RefillPageTree reads.
    pTab->ShowWindow(SW_HIDE);
    pTab->EnableWindow(FALSE);
    CRect tabRect;
    pTab->GetWindowRect(&tabRect);
    ScreenToClient(&tabRect);

    m_pFrame = CreatePageFrame();
    if (!m_pFrame)
        AfxThrowMemoryException();
    // The frame first covers the tab control's rectangle. It is then put at the bottom of the Z
    // order, so that it stays behind the pages, which are its siblings.
    m_pFrame->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, tabRect, this, frameId);
    ::SetWindowPos(m_pFrame->GetWnd()->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pFrame->ShowCaption(m_bPageCaption);

    // The sheet grows by w and its children move right by w. With w = 150, a tab edge at 7 and a
    // separator of 5, the tree runs from 7 to 152 and the frame starts at 157.
    const int w = m_nPageTreeWidth;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + w, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    MoveChildWindows(w, 0);
    // tabRect was measured before the move, so its left edge is now the start of the free strip.
    CRect treeRect(tabRect.left, tabRect.top, tabRect.left + w - m_nSeparatorWidth, tabRect.bottom);

    const int h = ZeltMeasureTabItemHeight(this, tabRect);
    m_pFrame->SetCaptionHeight(h);
    // Without a caption the height of the tab strip is saved. With h = 20, a frame from 10 to 300
    // is cut to 30 to 300, then moved up to 10 to 280, and the sheet loses 20 at the bottom.
    if (!m_bPageCaption) {
        CWnd* pFrameWnd = m_pFrame->GetWnd();
        CRect frame;
        pFrameWnd->GetWindowRect(&frame);
        ScreenToClient(&frame);
        frame.top += h;
        pFrameWnd->MoveWindow(frame);
        MoveChildWindows(0, -h);
        // The tree window doesn't exist yet, so MoveChildWindows can't reach it and its rectangle
        // is corrected by hand.
        treeRect.bottom -= h;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow();
    }

    m_pwndPageTree = CreatePageTreeObject();
    if (!m_pwndPageTree)
        AfxThrowMemoryException();
    // TVS_SHOWSELALWAYS keeps the current page marked in the tree while the focus is in the page.
    m_pwndPageTree->CreateEx(WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY, "SysTreeView32", "PageTree",
                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_TRACKSELECT | TVS_SHOWSELALWAYS |
                                 TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS,
                             treeRect, this, pageTreeId);
    if (m_bTreeImages) {
        m_pwndPageTree->SetImageList(&m_Images, TVSIL_NORMAL);
        m_pwndPageTree->SetImageList(&m_Images, TVSIL_STATE);
    }

    m_pSeparatorLine = CreateStaticLine();
    CRect frame;
    m_pFrame->GetWnd()->GetWindowRect(&frame);
    ScreenToClient(&frame);
    // An etched line two pixels high, level with the bottom of the tree and as wide as the frame.
    CRect lineRect(frame.left, treeRect.bottom - 2, frame.right, treeRect.bottom);
    m_pSeparatorLine->Create(WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, lineRect, this, frameId);

    // Drawing stays off until the tree is filled, expanded and selected, so the steps between are
    // not seen.
    m_pwndPageTree->SendMessage(WM_SETREDRAW, FALSE);
    RefillPageTree();
    if (m_bAutoExpandTree) {
        // The lambda is passed to itself as an argument, because it can't refer to itself by name
        // while its type is being deduced.
        const auto expandAll = [this](HTREEITEM hItem, auto& self) -> void {
            for (; hItem; hItem = m_pwndPageTree->GetNextSiblingItem(hItem)) {
                m_pwndPageTree->Expand(hItem, TVE_EXPAND);
                self(m_pwndPageTree->GetChildItem(hItem), self);
            }
        };
        expandAll(m_pwndPageTree->GetRootItem(), expandAll);
    }
    // The system may not have shown its start page yet.
    ++m_nRefillingPageTreeContent;
    const int shown = GetPageIndex(GetActivePage());
    // The counter is raised, so this only marks the item and doesn't activate the page again.
    SelectPageTreeItem(shown >= 0 ? shown : (int)m_psh.nStartPage);
    --m_nRefillingPageTreeContent;
    m_pwndPageTree->SendMessage(WM_SETREDRAW, TRUE);
    m_pwndPageTree->Invalidate();
    // Called by hand, because the selection change above was ignored while the counter was raised.
    UpdateCaption();
    return TRUE;
}

LRESULT CZeltTreePropSheetBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PSM_ISDIALOGMESSAGE: {
        LRESULT result = 0;
        if (OnIsDialogMessage(reinterpret_cast<MSG*>(lParam), result))
            return result;
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
    case PSM_ADDPAGE:
    case PSM_REMOVEPAGE: {
        // The base class goes first, so the tab control already has the new set of pages when the
        // tree is rebuilt from it.
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        if (m_bTreeViewMode && m_pwndPageTree) {
            m_pwndPageTree->SendMessage(WM_SETREDRAW, FALSE);
            RefillPageTree();
            SelectCurrentPageTreeItem();
            m_pwndPageTree->SendMessage(WM_SETREDRAW, TRUE);
            m_pwndPageTree->Invalidate();
        }
        return result;
    }
    case PSM_SETCURSEL:
    case PSM_SETCURSELID: {
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        if (m_bTreeViewMode && m_pwndPageTree) {
            // A raised counter means that the tree itself started this page change and will move
            // its own selection. Otherwise the tree is brought into line, with the counter raised
            // so that the page isn't activated twice.
            if (!m_nRefillingPageTreeContent) {
                ++m_nRefillingPageTreeContent;
                SelectCurrentPageTreeItem();
                --m_nRefillingPageTreeContent;
            }
            UpdateCaption();
        }
        return result;
    }
    default:
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
}

// Takes down what OnInitDialog built and nulls the pointers, so later calls see a sheet without a
// tree and the destructor has nothing left to delete.
void CZeltTreePropSheetBase::OnDestroy()
{
    CTabCtrl* pTab = GetTabControl();
    if (pTab && pTab->m_hWnd) {
        const int current = (int)pTab->SendMessage(TCM_GETCURSEL);
        // The current page becomes the start page, so the same sheet object opens there when it is
        // shown again.
        if (current >= 0)
            m_psh.nStartPage = (UINT)current;
    }
    if (m_pwndPageTree && m_pwndPageTree->m_hWnd)
        m_pwndPageTree->DestroyWindow();
    if (m_pFrame && m_pFrame->GetWnd()->m_hWnd)
        m_pFrame->GetWnd()->DestroyWindow();
    // Freed after the tree window is gone, since the tree was using the list.
    m_Images.DeleteImageList();
    delete m_pwndPageTree;
    m_pwndPageTree = nullptr;
    delete m_pFrame;
    m_pFrame = nullptr;
    delete m_pSeparatorLine;
    m_pSeparatorLine = nullptr;
    Default();
}
