/*
 * Serves property sheets with helpers that measure page templates and tab items, put page icons on
 * the tabs, and move, rename or message child windows. The functions keep no state between calls,
 * so the caller passes in the window and owns the image lists. ZeltFillTabImages ends in
 * ZeltCopyTabImages, so one call both sets the tab control's list and refreshes the caller's copy.
 * The functions that move windows take offsets relative to where each child stands now, so calling
 * them twice moves the child twice.
 */
#include "ZeltSheetTools.h"

#include "ZeltGlobalData.h"
#include "ZeltResource.h"

// Reads the position and size straight from the template's words, from memory if the page was
// built that way and otherwise from the dialog resource. Template values are dialog units; they
// become pixels only if the page already has a window, and TRUE is returned in both cases.
BOOL ZeltGetPageTemplateRect(CPropertyPage* pPage, CRect& rect)
{
    const void* pTemplate = nullptr;
    if ((pPage->m_psp.dwFlags & PSP_DLGINDIRECT) && pPage->m_psp.pResource) {
        pTemplate = pPage->m_psp.pResource;
    } else {
        LPCSTR name = pPage->m_psp.pszTemplate;
        if (!name)
            return FALSE;
        HINSTANCE hInst = AfxFindResourceHandle(name, RT_DIALOG);
        HRSRC hRes = ::FindResourceA(hInst, name, RT_DIALOG);
        HGLOBAL hGlobal = hRes ? ::LoadResource(hInst, hRes) : nullptr;
        pTemplate = hGlobal ? ::LockResource(hGlobal) : nullptr;
    }
    if (!pTemplate)
        return FALSE;
    const WORD* words = static_cast<const WORD*>(pTemplate);
    const short* geometry;
    // The extended template has 0xFFFF in its second word, where the plain one has the high half
    // of its style. This decides where x, y, cx and cy start.
    if (words[1] == 0xFFFF)
        geometry = reinterpret_cast<const short*>(words + 9); // DLGTEMPLATEEX: after cDlgItems
    else
        geometry = reinterpret_cast<const short*>(words + 5); // DLGTEMPLATE: after cdit
    // The template stores a size, not a far corner: x 10 and cx 200 give a right edge of 210.
    rect = CRect(geometry[0], geometry[1], geometry[0] + geometry[2], geometry[1] + geometry[3]);
    if (pPage->m_hWnd)
        ::MapDialogRect(pPage->m_hWnd, &rect);
    return TRUE;
}

// The item height depends on the font, so the temporary control gets the sheet's font before it is
// measured. It is destroyed before returning; 0 means that it could not be created.
int ZeltMeasureTabItemHeight(CWnd* pSheet, const CRect& tabRect)
{
    HWND hTab = ::CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, tabRect.left,
                                  tabRect.top, tabRect.Width(), tabRect.Height(), pSheet->m_hWnd,
                                  reinterpret_cast<HMENU>(4660), nullptr, nullptr);
    if (!hTab)
        return 0;
    ::SendMessageA(hTab, WM_SETFONT, ::SendMessageA(pSheet->m_hWnd, WM_GETFONT, 0, 0), FALSE);
    // A tab control without items has no item rectangle to report, so one with an empty text is
    // inserted. The zeroed rectangle makes the result 0 if the query fails.
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>("");
    ::SendMessageA(hTab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    RECT itemRect = {};
    ::SendMessageA(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&itemRect));
    ::DestroyWindow(hTab);
    return itemRect.bottom - itemRect.top;
}

// Works on an all-or-nothing basis: one page without a usable icon ends the loop and the new list
// is thrown away. Images are added in page order, so image i belongs to page i.
void ZeltFillTabImages(CPropertySheet* pSheet, CImageList& tabList, CImageList& ownList)
{
    CTabCtrl* pTab = pSheet->GetTabControl();
    if (!pTab || !pTab->m_hWnd)
        return;
    HIMAGELIST hList = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    BOOL bAll = TRUE;
    for (int i = 0; i < pSheet->GetPageCount() && bAll; ++i) {
        const PROPSHEETPAGEA& psp = pSheet->GetPage(i)->m_psp;
        if (psp.dwFlags & PSP_USEHICON) {
            bAll = psp.hIcon && ImageList_AddIcon(hList, psp.hIcon) >= 0;
        } else if ((psp.dwFlags & PSP_USEICONID) && psp.pszIcon) {
            // Loaded without LR_SHARED, this icon is ours to destroy. The image list keeps its own
            // copy, while an hIcon given by the page is left alone.
            HICON hIcon = static_cast<HICON>(::LoadImageA(psp.hInstance, psp.pszIcon, IMAGE_ICON, 16, 16, 0));
            bAll = hIcon && ImageList_AddIcon(hList, hIcon) >= 0;
            if (hIcon)
                ::DestroyIcon(hIcon);
        } else {
            bAll = FALSE;
        }
    }
    // With no pages the loop never runs and bAll stays TRUE, hence the extra count check.
    if (bAll && pSheet->GetPageCount() > 0) {
        // The list the system made stays the system's, which frees it when the sheet closes;
        // the new one is the caller's until after the tab control is gone.
        ::SendMessageA(pTab->m_hWnd, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(hList));
        // The tab control already points to the new list here, so deleting the one tabList held
        // before cannot pull images from under it.
        tabList.DeleteImageList();
        tabList.Attach(hList);
    } else {
        ImageList_Destroy(hList);
    }
    ZeltCopyTabImages(pSheet, ownList);
}

// Without a tab control or a selected tab, ownList stays as it was. Past that check it is always
// emptied first, so a tab control with no image list leaves it empty.
void ZeltCopyTabImages(CPropertySheet* pSheet, CImageList& ownList)
{
    CTabCtrl* pTab = pSheet->GetTabControl();
    if (!pTab || !pTab->m_hWnd || ::SendMessageA(pTab->m_hWnd, TCM_GETCURSEL, 0, 0) < 0)
        return;
    ownList.DeleteImageList();
    ownList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    HIMAGELIST hTabList = reinterpret_cast<HIMAGELIST>(::SendMessageA(pTab->m_hWnd, TCM_GETIMAGELIST, 0, 0));
    if (!hTabList)
        return;
    for (int i = 0; i < ImageList_GetImageCount(hTabList); ++i) {
        // ImageList_GetIcon creates a new icon on each pass; it has to be destroyed once ownList
        // has copied it.
        HICON hIcon = ImageList_GetIcon(hTabList, i, ILD_NORMAL);
        ownList.Add(hIcon);
        ::DestroyIcon(hIcon);
    }
}

// Pages are skipped only if the parent really is a property sheet, and an nSkipID of 0 skips no
// control. SWP_NOZORDER also matters to the loop, which walks the siblings in Z order while moving
// them.
void ZeltMoveChildWindows(CWnd* pParent, int dx, int dy, BOOL bSkipPages, UINT nSkipID)
{
    CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(pParent);
    for (HWND h = ::GetWindow(pParent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (nSkipID && (UINT)::GetDlgCtrlID(h) == nSkipID)
            continue;
        if (bSkipPages && pSheet) {
            BOOL bPage = FALSE;
            for (int i = 0; i < pSheet->GetPageCount() && !bPage; ++i)
                bPage = pSheet->GetPage(i)->m_hWnd == h;
            if (bPage)
                continue;
        }
        // SetWindowPos expects parent client coordinates for a child. A child at screen x 110 in a
        // parent whose client area starts at 100 maps to 10, and a dx of 5 puts it at 15.
        RECT rect;
        ::GetWindowRect(h, &rect);
        ::MapWindowPoints(nullptr, pParent->m_hWnd, reinterpret_cast<LPPOINT>(&rect), 2);
        ::SetWindowPos(h, nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Buttons the sheet doesn't have are skipped, and one whose string can't be loaded keeps its
// current text but is still moved.
void ZeltSetButtonTexts(CWnd* pSheet, int dx, int dy)
{
    static const UINT ids[] = {IDOK, IDCANCEL, IDHELP, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH};
    const WORD lang = CZeltGlobalData::GetInstance()->m_wLangID;
    for (UINT id : ids) {
        HWND h = ::GetDlgItem(pSheet->m_hWnd, id);
        if (!h)
            continue;
        CString text;
        if (ZeltLoadString(text, id, lang))
            ::SetWindowTextA(h, text);
        if (dx || dy) {
            RECT rect;
            ::GetWindowRect(h, &rect);
            ::MapWindowPoints(nullptr, pSheet->m_hWnd, reinterpret_cast<LPPOINT>(&rect), 2);
            ::SetWindowPos(h, nullptr, rect.left + dx, rect.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

// The next sibling is looked up after the send, so a child must still exist when its handler
// returns for the walk to go on.
void ZeltSendToDirectChildren(CWnd* pParent, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (HWND h = ::GetWindow(pParent->m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        ::SendMessageA(h, message, wParam, lParam);
}
