/*
 * A property sheet that can hide its tabs behind a caption strip and fits its pages to the window.
 * OnInitDialog measures the margins between tab control and page once, and RecalcLayout applies
 * them after size changes and page switches. The hidden tab control stays in use as the source of
 * the selection. UpdateCaption copies the active page's title and icon to the strip.
 */
#include "ZeltPropertySheetCtrl.h"

#include "ZeltSheetTools.h"

IMPLEMENT_DYNAMIC(CZeltPropertySheetCtrl, CPropertySheet)

BEGIN_MESSAGE_MAP(CZeltPropertySheetCtrl, CPropertySheet)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CZeltPropertySheetCtrl::CZeltPropertySheetCtrl(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage, BOOL bShowTabs,
                                               BOOL bEraseBackground)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_bShowTabs(bShowTabs), m_bEraseBackground(bEraseBackground),
      m_pFrame(nullptr), m_rcMargins(0, 0, 0, 0)
{
}

CZeltPropertySheetCtrl::CZeltPropertySheetCtrl(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage, BOOL bShowTabs,
                                               BOOL bEraseBackground)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_bShowTabs(bShowTabs),
      m_bEraseBackground(bEraseBackground), m_pFrame(nullptr), m_rcMargins(0, 0, 0, 0)
{
}

// The frame object belongs to the sheet; with visible tabs the pointer is still null and delete
// does nothing.
CZeltPropertySheetCtrl::~CZeltPropertySheetCtrl() { delete m_pFrame; }

BOOL CZeltPropertySheetCtrl::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    ZeltFillTabImages(this, m_TabImages, m_ImageList);
    CTabCtrl* pTab = GetTabControl();
    if (!m_bShowTabs && pTab) {
        // Hidden and disabled rather than destroyed, because the selection, the images and the
        // page handling still depend on it.
        pTab->ShowWindow(SW_HIDE);
        pTab->EnableWindow(FALSE);
        CRect tabRect;
        pTab->GetWindowRect(&tabRect);
        ScreenToClient(&tabRect);
        CPropertyPage* pPage = GetActivePage();
        if (pPage && pPage->m_hWnd) {
            CRect pageRect;
            pPage->GetWindowRect(&pageRect);
            ScreenToClient(&pageRect);
            // A tab control at (10, 10, 310, 210) with a page at (14, 32, 306, 206) gives margins
            // of 4, 22, 4 and 4.
            m_rcMargins = CRect(pageRect.left - tabRect.left, pageRect.top - tabRect.top,
                                tabRect.right - pageRect.right, tabRect.bottom - pageRect.bottom);
        }
        const int h = ZeltMeasureTabItemHeight(this, tabRect);
        // Still all zero when there was no page window to measure, so the margins are estimated
        // from the tab height and the system edges. A height of 20 with edges of 2 gives 4, 22, 4
        // and 4.
        if (m_rcMargins.IsRectNull())
            m_rcMargins = CRect(2 * ::GetSystemMetrics(SM_CXEDGE), h + ::GetSystemMetrics(SM_CYEDGE),
                                2 * ::GetSystemMetrics(SM_CXEDGE), 2 * ::GetSystemMetrics(SM_CYEDGE));
        m_pFrame = new TreePropSheet::CPropPageFrameEx;
        // The strip takes the place of one row of tabs and is exactly as high.
        CRect frameRect(tabRect.left, tabRect.top, tabRect.right, tabRect.top + h);
        m_pFrame->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, frameRect, this, 0xFFFF);
        m_pFrame->ShowCaption(TRUE);
        m_pFrame->SetCaptionHeight(h);
        const int current = (int)::SendMessageA(pTab->m_hWnd, TCM_GETCURSEL, 0, 0);
        if (current >= 0)
            SetActivePage(current);
        UpdateCaption();
    }
    // Lets the Tab key move into the controls of the page.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    RecalcLayout();
    return TRUE;
}

void CZeltPropertySheetCtrl::RecalcLayout()
{
    // Null margins mean nothing was measured, and the standard layout is left alone. OnInitDialog
    // fills them only when the tabs are hidden.
    if (m_rcMargins.IsRectNull() || !m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    CTabCtrl* pTab = GetTabControl();
    if (pTab)
        pTab->MoveWindow(client, FALSE);
    if (!m_bShowTabs && m_pFrame && m_pFrame->m_hWnd) {
        CRect frame;
        m_pFrame->GetWindowRect(&frame);
        // Only the width follows the window; the caption keeps its height.
        m_pFrame->MoveWindow(client.left, client.top, client.Width(), frame.Height());
    }
    // A client area of 300 by 200 with margins 4, 22, 4 and 4 puts the page at (4, 22, 296, 196).
    CRect pageRect(client.left + m_rcMargins.left, client.top + m_rcMargins.top, client.right - m_rcMargins.right,
                   client.bottom - m_rcMargins.bottom);
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* pPage = GetPage(i);
        // A page gets its window when first shown, so unopened pages are skipped and placed by a
        // later call.
        if (pPage->m_hWnd)
            pPage->MoveWindow(pageRect);
    }
}

CString CZeltPropertySheetCtrl::GetActivePageTitle()
{
    CString title;
    CPropertyPage* pPage = GetActivePage();
    if (pPage && pPage->m_hWnd)
        pPage->GetWindowText(title);
    return title;
}

void CZeltPropertySheetCtrl::UpdateCaption()
{
    if (m_bShowTabs || !m_pFrame)
        return;
    const int index = GetActiveIndex();
    // A page without a matching image gets a caption without an icon.
    HICON hIcon = index >= 0 && index < m_ImageList.GetImageCount() ? m_ImageList.ExtractIcon(index) : nullptr;
    m_pFrame->SetCaption(GetActivePageTitle(), hIcon);
}

BOOL CZeltPropertySheetCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CPropertySheet::OnNotify(wParam, lParam, pResult);
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    CTabCtrl* pTab = GetTabControl();
    // The message is posted so that OnSize runs after the system's own placement. Its zero size
    // does no harm to the layout, which reads the client rectangle itself.
    if (pTab && pHeader->hwndFrom == pTab->m_hWnd && pHeader->code == TCN_SELCHANGE) {
        // The system places the new page itself once this returns.
        PostMessage(WM_SIZE, 0, 0);
    }
    return handled;
}

LRESULT CZeltPropertySheetCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KICKIDLE:
        // Idle processing is handed to the direct children and ends here; the base class does not
        // see the message.
        ZeltSendToDirectChildren(this, WM_KICKIDLE, wParam, lParam);
        return 0;
    case PSM_SETCURSEL:
    case PSM_SETCURSELID: {
        // The base class switches first, so that layout and caption work with the new page.
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        RecalcLayout();
        UpdateCaption();
        return result;
    }
    case PSM_ADDPAGE: {
        // The page must have been added before the tab images are copied.
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        ZeltCopyTabImages(this, m_ImageList);
        return result;
    }
    case PSM_REMOVEPAGE: {
        CTabCtrl* pTab = GetTabControl();
        HIMAGELIST hList = pTab ? reinterpret_cast<HIMAGELIST>(pTab->SendMessage(TCM_GETIMAGELIST)) : nullptr;
        // The page index serves as the image index, so the images have to stay in page order.
        if (hList)
            ImageList_Remove(hList, (int)wParam);
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
    default:
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
}

void CZeltPropertySheetCtrl::OnSize(UINT, int, int)
{
    // The base class handles the new size first; the page positions set afterwards then prevail.
    Default();
    RecalcLayout();
}

BOOL CZeltPropertySheetCtrl::OnEraseBkgnd(CDC*)
{
    // TRUE without painting tells Windows that the background needs no erasing.
    if (!m_bEraseBackground)
        return TRUE;
    return (BOOL)Default();
}

void CZeltPropertySheetCtrl::OnDestroy()
{
    m_ImageList.DeleteImageList();
    Default();
}

void CZeltPropertySheetCtrl::PostNcDestroy()
{
    CPropertySheet::PostNcDestroy();
    // A modeless sheet must come from new, as it deletes itself here; a modal one stays with its
    // caller. The base class call has to come before this.
    if (m_bModeless)
        delete this;
}

// Works out the window size at which the active page would have its template size. A window of 400
// by 300 whose page is 280 by 180 against a template of 260 by 170 is 20 and 10 too large; margins
// of 4, 22, 4 and 4 then give 388 by 316. Without a measurable page the result is (0, 0), which
// callers must check for.
CSize CZeltPropertySheetCtrl::GetSheetExtent()
{
    CPropertyPage* pPage = GetActivePage();
    CRect templ;
    if (!pPage || !pPage->m_hWnd || !ZeltGetPageTemplateRect(pPage, templ))
        return CSize(0, 0);
    CRect pageClient;
    pPage->GetClientRect(&pageClient);
    const int dw = pageClient.Width() - templ.Width();
    const int dh = pageClient.Height() - templ.Height();
    CRect window;
    GetWindowRect(&window);
    return CSize(window.Width() - dw + m_rcMargins.left + m_rcMargins.right,
                 window.Height() - dh + m_rcMargins.top + m_rcMargins.bottom);
}
