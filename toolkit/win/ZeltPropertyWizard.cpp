/*
 * Reshapes a standard Windows wizard around its first page: the sheet is sized to that page's
 * template, then widened and deepened to make room for a picture on the left and a caption band
 * above the pages. OnInitDialog measures once and stores the result in m_rcPicture, m_ChildOffset
 * and m_PageOffset, which painting and page moves read later. Page changes arrive in WindowProc as
 * PSM_SETCURSEL, where the base class switches the page before the caption and the page position
 * are updated. The first page gets the same treatment through a message posted at the end of
 * OnInitDialog.
 */
#include "ZeltPropertyWizard.h"

#include "ZeltSheetTools.h"

IMPLEMENT_DYNAMIC(CZeltPropertyWizard, CPropertySheet)

BEGIN_MESSAGE_MAP(CZeltPropertyWizard, CPropertySheet)
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT separatorID = 12326;
// Posted to itself once the system has made and shown the first page.
const UINT kFirstPageShown = WM_APP + 1;

} // namespace

// m_nLastActive starts at -1 so that page 0 counts as a new page, and the zero m_PageOffset keeps
// UpdatePage idle until OnInitDialog has measured the layout.
CZeltPropertyWizard::CZeltPropertyWizard(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_nLeftImageID(0), m_rcPicture(0, 0, 0, 0),
      m_nLastActive(-1), m_bButtonsAutoMode(1), m_ChildOffset(0, 0), m_PageOffset(0, 0), m_pFrame(nullptr)
{
    m_psh.dwFlags |= PSH_WIZARD | PSH_NOAPPLYNOW;
}

CZeltPropertyWizard::CZeltPropertyWizard(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_nLeftImageID(0), m_rcPicture(0, 0, 0, 0),
      m_nLastActive(-1), m_bButtonsAutoMode(1), m_ChildOffset(0, 0), m_PageOffset(0, 0), m_pFrame(nullptr)
{
    m_psh.dwFlags |= PSH_WIZARD | PSH_NOAPPLYNOW;
}

// After OnDestroy m_pFrame is null, so the delete here does work only if the window was never
// destroyed through that handler.
CZeltPropertyWizard::~CZeltPropertyWizard()
{
    delete m_pFrame;
    m_LeftBitmap.DeleteObject();
}

// Works before and after creation: the text is stored first, because UpdateCaption writes
// m_strCaption to the title bar again on each page change.
void CZeltPropertyWizard::SetTitle(CString strTitle)
{
    m_strCaption = strTitle;
    if (m_hWnd)
        SetWindowText(strTitle);
}

// Fits the sheet to the first page. If the page's client area is 300 wide and its template 250, dw
// is 50: page, tab control and sheet each become 50 narrower, and the button helper gets -50 as
// its offset. A template larger than the page gives negative differences, so the same subtraction
// enlarges the windows.
void CZeltPropertyWizard::InitializeWizard()
{
    CPropertyPage* pPage = GetActivePage();
    CRect templ;
    if (!pPage || !pPage->m_hWnd || !ZeltGetPageTemplateRect(pPage, templ))
        return;
    CRect pageClient;
    pPage->GetClientRect(&pageClient);
    const int dw = pageClient.Width() - templ.Width();
    const int dh = pageClient.Height() - templ.Height();
    if (dw == 0 && dh == 0)
        return;
    const auto shrink = [&](CWnd* pWnd) {
        if (!pWnd || !pWnd->m_hWnd)
            return;
        CRect r;
        pWnd->GetWindowRect(&r);
        pWnd->SetWindowPos(nullptr, 0, 0, r.Width() - dw, r.Height() - dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    shrink(pPage);
    shrink(GetTabControl());
    shrink(this);
    ZeltSetButtonTexts(this, -dw, -dh);
}

void CZeltPropertyWizard::CreatePageFrame(const CRect& rect, int nCaptionHeight)
{
    TreePropSheet::CPropPageFrameEx* pFrame = new TreePropSheet::CPropPageFrameEx;
    m_pFrame = pFrame;
    pFrame->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, this, 0xFFFF);
    pFrame->ShowCaption(TRUE);
    pFrame->SetCaptionHeight(nCaptionHeight);
}

BOOL CZeltPropertyWizard::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    InitializeWizard();
    ZeltFillTabImages(this, m_TabImages, m_ImageList);
    // Stays zeroed when there is no picture or it fails to load; the layout below then uses a
    // picture of no width and height, leaving only the 5 pixel gap.
    BITMAP info = {};
    if (m_nLeftImageID && m_LeftBitmap.LoadBitmap(m_nLeftImageID))
        ::GetObjectA(m_LeftBitmap.GetSafeHandle(), sizeof(info), &info);

    CTabCtrl* pTab = GetTabControl();
    CRect tabRect(0, 0, 0, 0);
    if (pTab) {
        // The tab control is hidden and disabled but not destroyed, since its rectangle anchors
        // the picture, the band and the pages, and later the right end of the separator line.
        pTab->ShowWindow(SW_HIDE);
        pTab->EnableWindow(FALSE);
        pTab->GetWindowRect(&tabRect);
        ScreenToClient(&tabRect);
    }
    m_rcPicture = CRect(tabRect.left, tabRect.top, tabRect.left + info.bmWidth, tabRect.top + info.bmHeight);
    const int h = ZeltMeasureTabItemHeight(this, tabRect);
    // The band starts 5 pixels right of the picture and keeps the tab control's width. With the
    // tab control at 10 to 310 and a picture 100 wide, it runs from 115 to 415, and
    // m_PageOffset.cx is 105.
    CreatePageFrame(CRect(tabRect.left + info.bmWidth + 5, tabRect.top, tabRect.right + info.bmWidth + 5, tabRect.top + h),
                    h);
    m_PageOffset = CSize(info.bmWidth + 5, h);
    m_ChildOffset = m_PageOffset;
    HWND hLine = ::GetDlgItem(m_hWnd, separatorID);
    if (hLine) {
        CRect line;
        ::GetWindowRect(hLine, &line);
        ScreenToClient(&line);
        // Extra depth needed when the picture reaches below the pages. With tabRect.top 10, a
        // picture 300 high, h 20 and the line's bottom at 250, e is 45: the line ends at 250 + 20
        // + 45 = 315, 5 below the picture's bottom at 310. A zero or negative e means that the
        // picture already fits.
        const int e = tabRect.top + info.bmHeight - h - line.bottom + 5;
        if (e > 0)
            m_ChildOffset.cy += e;
    }
    CRect window;
    GetWindowRect(&window);
    // The window grows by the same offset that UpdateChildWindow applies to the children, so
    // m_ChildOffset must be final before either step.
    SetWindowPos(nullptr, 0, 0, window.Width() + m_ChildOffset.cx, window.Height() + m_ChildOffset.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    UpdateChildWindow();

    ::EnableWindow(::GetDlgItem(m_hWnd, ID_WIZBACK), FALSE);
    SetActivePage(0);
    PostMessage(kFirstPageShown);
    return TRUE;
}

// Moves the children first and measures afterwards, because the line is stretched from the
// picture's left edge to the right edge of the tab control in its new place.
void CZeltPropertyWizard::UpdateChildWindow()
{
    ZeltMoveChildWindows(this, m_ChildOffset.cx, m_ChildOffset.cy, TRUE, 0xFFFF);
    HWND hLine = ::GetDlgItem(m_hWnd, separatorID);
    CTabCtrl* pTab = GetTabControl();
    if (hLine && pTab) {
        CRect line;
        ::GetWindowRect(hLine, &line);
        ScreenToClient(&line);
        CRect tab;
        pTab->GetWindowRect(&tab);
        ScreenToClient(&tab);
        ::SetWindowPos(hLine, nullptr, m_rcPicture.left, line.top, tab.right - m_rcPicture.left, line.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CString CZeltPropertyWizard::GetActivePageTitle()
{
    CString title;
    CPropertyPage* pPage = GetActivePage();
    if (pPage && pPage->m_hWnd)
        pPage->GetWindowText(title);
    return title;
}

void CZeltPropertyWizard::UpdateCaption()
{
    // In wizard mode Windows puts the active page's title in the title bar, so the wizard's own
    // caption is written back; the page title goes to the band instead.
    SetWindowText(m_strCaption);
    if (!m_pFrame)
        return;
    const int index = GetActiveIndex();
    HICON hIcon = index >= 0 && index < m_ImageList.GetImageCount() ? m_ImageList.ExtractIcon(index) : nullptr;
    m_pFrame->SetCaption(GetActivePageTitle(), hIcon);
}

void CZeltPropertyWizard::UpdatePage()
{
    CPropertyPage* pPage = GetActivePage();
    const int index = GetActiveIndex();
    // The offset is added to the page's present position, so running twice for one placement would
    // shift the page twice: 10 becomes 115, then 220 with an offset of 105. Remembering the last
    // index prevents that, and a zero offset means that the layout is not measured yet.
    if (!pPage || !pPage->m_hWnd || index == m_nLastActive || (m_PageOffset.cx == 0 && m_PageOffset.cy == 0))
        return;
    m_nLastActive = index;
    CRect rect;
    pPage->GetWindowRect(&rect);
    ScreenToClient(&rect);
    pPage->SetWindowPos(nullptr, rect.left + m_PageOffset.cx, rect.top + m_PageOffset.cy, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CZeltPropertyWizard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KICKIDLE:
        ZeltSendToDirectChildren(this, WM_KICKIDLE, wParam, lParam);
        return 0;
    case kFirstPageShown:
        // The first page exists only now: its image, caption and place as the later pages get them.
        if (m_ImageList.GetImageCount() == 0)
            ZeltCopyTabImages(this, m_ImageList);
        // The system placed the first page when it showed it, after any earlier move.
        m_nLastActive = -1;
        UpdatePage();
        UpdateCaption();
        return 0;
    case PSM_SETCURSEL:
    case PSM_SETCURSELID: {
        // The base class must switch the page first, since the caption and position code asks for
        // the active page.
        const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
        UpdateCaption();
        UpdatePage();
        return result;
    }
    default:
        return CPropertySheet::WindowProc(message, wParam, lParam);
    }
}

BOOL CZeltPropertyWizard::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // In automatic mode a Back or Next click ends here, so the sheet's built-in handling of these
    // buttons does not run. Other commands, Finish and Cancel among them, go to the base class.
    if (m_bButtonsAutoMode && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == ID_WIZBACK) {
            OnWizBack();
            return TRUE;
        }
        if (LOWORD(wParam) == ID_WIZNEXT) {
            OnWizNext();
            return TRUE;
        }
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

// Posted button states are handled in order, so the last one wins: going from page 1 to page 0 of
// three posts Back and Next, then Next alone, which leaves Back disabled. On page 0 nothing
// happens.
void CZeltPropertyWizard::OnWizBack()
{
    const int i = GetActiveIndex();
    if (i - 1 < 0)
        return;
    SetActivePage(i - 1);
    if (i - 1 < GetPageCount() - 1)
        PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
    if (i == 1)
        PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT);
}

void CZeltPropertyWizard::OnWizNext()
{
    const int i = GetActiveIndex();
    if (i + 1 >= GetPageCount())
        return;
    SetActivePage(i + 1);
    if (i + 1 < GetPageCount() - 1)
        PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_NEXT);
    if (i == -1)
        PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT);
    // On the last page Finish takes the place of Next: in a wizard of three pages, leaving page 1
    // gives i + 1 = 2 and this branch.
    if (i + 1 == GetPageCount() - 1)
        PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_BACK | PSWIZB_FINISH);
}

void CZeltPropertyWizard::OnPaint()
{
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even without a picture; they validate the window, and without
    // them Windows would keep sending WM_PAINT.
    CDC* pDC = BeginPaint(&ps);
    if (m_LeftBitmap.GetSafeHandle()) {
        HDC hMem = ::CreateCompatibleDC(pDC->m_hDC);
        HGDIOBJ hOld = ::SelectObject(hMem, m_LeftBitmap.GetSafeHandle());
        BITMAP info = {};
        ::GetObjectA(m_LeftBitmap.GetSafeHandle(), sizeof(info), &info);
        ::BitBlt(pDC->m_hDC, m_rcPicture.left, m_rcPicture.top, info.bmWidth, info.bmHeight, hMem, 0, 0, SRCCOPY);
        ::SelectObject(hMem, hOld);
        ::DeleteDC(hMem);
    }
    EndPaint(&ps);
}

// Frees the frame while the sheet's window still exists. Clearing the pointer stops the destructor
// from deleting it again and makes UpdateCaption skip the band.
void CZeltPropertyWizard::OnDestroy()
{
    delete m_pFrame;
    m_pFrame = nullptr;
    m_ImageList.DeleteImageList();
    Default();
}
