/*
 * Shows a list of CPropertyPage objects as one system property sheet, modeless through Create or
 * modal through DoModal. Both use CreateSheet, which prepares the pages and asks the system for a
 * modeless sheet, while SheetCallback adjusts the template's styles and attaches this object to
 * the window. DoModal disables the owner and runs the framework's loop until ContinueModal or
 * EndDialog stops it; the result comes from EndDialog or from the pages' answers in
 * OnPageNotified. The page list holds plain pointers and deletes nothing, so pages must outlive
 * their use here.
 */
#include "dlg/PropertySheet.h"

#include "app/ResourceChain.h"
#include "ctrl/TabCtrl.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// The sheet being made on this thread (the system's callback carries no context).
thread_local CPropertySheet* t_sheetInCreation = nullptr;

// Includes WS_VISIBLE because a modeless sheet has no modal loop that would show it later.
const DWORD kPopupStyle = WS_SYSMENU | WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_CONTEXTHELP | WS_VISIBLE;

} // namespace

CPropertySheet::CPropertySheet()
{
    CommonConstruct(nullptr, 0);
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

CPropertySheet::~CPropertySheet()
{
    // Destroyed while the object is still attached; a derived class's overrides are no longer
    // reached at this point.
    if (m_hWnd)
        DestroyWindow();
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption.LoadString(nIDCaption);
}

void CPropertySheet::Construct(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CommonConstruct(pParentWnd, iSelectPage);
    m_strCaption = pszCaption;
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    std::memset(&m_psh, 0, sizeof m_psh);
    m_psh.dwSize = sizeof m_psh;
    m_psh.dwFlags = PSH_PROPSHEETPAGE;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
    m_bStacked = TRUE;
    m_bModeless = FALSE;
    // The value -1 means that no style was given, and SheetCallback then leaves the template's
    // styles to the system. The page list is not touched here, so pages added earlier survive
    // Construct.
    m_dwCreateStyle = (DWORD)-1;
    m_dwCreateExStyle = 0;
    m_hWndTop = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    // Without a window the page only joins the list, and CreateSheet makes its handle later. A
    // running sheet needs the handle at once.
    if (!m_hWnd)
        return;
    pPage->PrepareTemplate();
    HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&pPage->m_psp);
    if (handle)
    {
        m_handles.push_back(handle);
        ::SendMessageA(m_hWnd, PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    const int index = GetPageIndex(pPage);
    if (index >= 0)
        RemovePage(index);
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    if (m_hWnd)
        ::SendMessageA(m_hWnd, PSM_REMOVEPAGE, nPage, 0);
    // Erased at the position the system sheet was given, so that list indexes and tab positions
    // stay in step.
    m_pages.erase(m_pages.begin() + nPage);
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i] == pPage)
            return i;
    // SetActivePage relies on this value: it rejects -1 as out of range and returns FALSE.
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    if (!m_hWnd)
        return GetPage(static_cast<int>(m_psh.nStartPage));
    HWND hPage = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
    // The system creates a page's window when it is first shown, so m_hWnd may be null. The first
    // test keeps a null answer from a closed sheet from matching such a page.
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd && page->m_hWnd == hPage)
            return page;
    return nullptr;
}

int CPropertySheet::GetActiveIndex() const
{
    if (!m_hWnd)
        return static_cast<int>(m_psh.nStartPage);
    HWND hTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    return hTab ? static_cast<int>(::SendMessageA(hTab, TCM_GETCURSEL, 0, 0)) : GetPageIndex(GetActivePage());
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!m_hWnd)
    {
        // Before creation the choice is only remembered as the start page, which GetActiveIndex
        // also reports.
        m_psh.nStartPage = nPage;
        return TRUE;
    }
    return static_cast<BOOL>(::SendMessageA(m_hWnd, PSM_SETCURSEL, nPage, 0));
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    // Only the PSH_PROPTITLE bit is taken from nStyle; wizard mode and the other flags keep their
    // values.
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd)
        ::SendMessageA(m_hWnd, PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    HWND hTab = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    return static_cast<CTabCtrl*>(CWnd::FromHandle(hTab));
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    ::SendMessageA(m_hWnd, PSM_SETWIZBUTTONS, 0, dwFlags);
}

void CPropertySheet::SetFinishText(LPCSTR lpszText)
{
    ::SendMessageA(m_hWnd, PSM_SETFINISHTEXTA, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CPropertySheet::PressButton(int nButton)
{
    ::SendMessageA(m_hWnd, PSM_PRESSBUTTON, nButton, 0);
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_nModalResult = nEndID;
    // WF_CONTINUEMODAL is set before the loop starts, so a call made while DoModal is still
    // creating the sheet takes this path too.
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nEndID);
    else if (m_bModeless)
        DestroyWindow();
}

int CALLBACK CPropertySheet::SheetCallback(HWND hWnd, UINT message, LPARAM lParam)
{
    // Set only during PropertySheetA in CreateSheet; callbacks that arrive later find null and
    // change nothing.
    CPropertySheet* sheet = t_sheetInCreation;
    if (!sheet)
        return 0;
    if (message == PSCB_PRECREATE && lParam && !sheet->m_bModeless)
    {
        // A modal sheet shows once its loop first idles, like a modal dialog.
        WORD* words = reinterpret_cast<WORD*>(lParam);
        // An extended template has 0xFFFF as its second word and keeps its style at byte 12, which
        // is words + 6. A plain template begins with the style.
        DWORD* style = reinterpret_cast<DWORD*>(words[1] == 0xFFFF ? words + 6 : words);
        *style &= ~WS_VISIBLE;
    }
    else if (message == PSCB_PRECREATE && lParam && sheet->m_dwCreateStyle != (DWORD)-1)
    {
        // The template's own window styles give way to the caller's; its font stays.
        WORD* words = reinterpret_cast<WORD*>(lParam);
        const BOOL extended = words[1] == 0xFFFF;
        DWORD* style = reinterpret_cast<DWORD*>(extended ? words + 6 : words);
        // The extended style lies at byte 8 in an extended template and at byte 4 in a plain one.
        DWORD* exStyle = reinterpret_cast<DWORD*>(extended ? words + 4 : words + 2);
        // The font bits must survive, because they tell the system that font data follows in the
        // template.
        DWORD newStyle = (*style & (DS_SETFONT | DS_FIXEDSYS | DS_3DLOOK)) | sheet->m_dwCreateStyle;
        // A child sheet, for instance from WS_CHILD | WS_VISIBLE, gains DS_CONTROL and loses its
        // popup frame. WS_EX_CONTROLPARENT below lets the Tab key move into its controls from the
        // parent.
        if (newStyle & WS_CHILD)
            newStyle = (newStyle | DS_CONTROL) & ~(DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION);
        *style = newStyle;
        *exStyle = sheet->m_dwCreateExStyle | ((newStyle & WS_CHILD) ? WS_EX_CONTROLPARENT : 0);
    }
    else if (message == PSCB_INITIALIZED && hWnd)
    {
        sheet->OnSheetInitialized(hWnd);
    }
    return 0;
}

BOOL CPropertySheet::OnInitDialog()
{
    return TRUE;
}

void CPropertySheet::OnSheetInitialized(HWND hWnd)
{
    // Both SheetCallback and CreateSheet can get here; the second call must not attach the window
    // or run OnInitDialog again.
    if (m_hWnd)
        return;
    SubclassWindow(hWnd);
    if (!m_bStacked)
    {
        HWND hTab = reinterpret_cast<HWND>(::SendMessageA(hWnd, PSM_GETTABCONTROL, 0, 0));
        if (hTab)
        {
            const LONG_PTR style = ::GetWindowLongPtr(hTab, GWL_STYLE);
            ::SetWindowLongPtr(hTab, GWL_STYLE, (style & ~TCS_MULTILINE) | TCS_SINGLELINE);
        }
    }
    // A modal sheet opens centred on its owner, as a modal dialog does; what the sheet's
    // own initialisation resizes keeps that corner.
    if (!m_bModeless && !(GetStyle() & WS_CHILD))
        CenterWindow();
    // Comes last so that an override finds the window attached, its tabs styled and a modal sheet
    // centred. Its return value is not used.
    OnInitDialog();
}

BOOL CPropertySheet::CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle)
{
    // The system destroys page handles together with their sheet, so each creation starts with new
    // ones.
    m_handles.clear();
    for (CPropertyPage* page : m_pages)
    {
        page->PrepareTemplate();
        page->m_bFirstSetActive = TRUE;
        HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&page->m_psp);
        if (!handle)
            return FALSE;
        m_handles.push_back(handle);
    }
    // The pages are passed as handles in phpage, not as an array of records, which this flag would
    // announce.
    m_psh.dwFlags &= ~PSH_PROPSHEETPAGE;
    // Modal sheets are created modeless too: PropertySheetA then returns the window at once and
    // DoModal can run its own loop.
    m_psh.dwFlags |= PSH_MODELESS | PSH_USECALLBACK;
    m_psh.pfnCallback = &CPropertySheet::SheetCallback;
    m_psh.hwndParent = hWndParent;
    m_psh.hInstance = AfxGetResourceHandle();
    m_psh.pszCaption = m_strCaption;
    m_psh.nPages = static_cast<UINT>(m_handles.size());
    m_psh.phpage = m_handles.empty() ? nullptr : m_handles.data();
    // A start page of 4 with three pages falls back to 0.
    if (m_psh.nStartPage >= m_psh.nPages)
        m_psh.nStartPage = 0;
    m_dwCreateStyle = dwStyle;
    m_dwCreateExStyle = dwExStyle;

    // Saved and restored because a page's initialisation may open another sheet on this thread.
    CPropertySheet* previous = t_sheetInCreation;
    t_sheetInCreation = this;
    HWND hWnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
    t_sheetInCreation = previous;
    if (!hWnd || hWnd == reinterpret_cast<HWND>(-1))
        return FALSE;
    // Covers the case that the callback has not attached the window.
    if (!m_hWnd)
        OnSheetInitialized(hWnd);
    return TRUE;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (dwStyle == (DWORD)-1)
        dwStyle = kPopupStyle;
    // Must be set before CreateSheet, since SheetCallback decides by it whether the sheet starts
    // hidden.
    m_bModeless = TRUE;
    HWND hWndParent = pParentWnd ? AfxGetSafeHwnd(pParentWnd) : AfxGetSafeHwnd(m_pParentWnd);
    // A child sheet needs exactly the parent it was given; otherwise an owner is looked up.
    if (!(dwStyle & WS_CHILD))
        hWndParent = CWnd::GetSafeOwner_(hWndParent, nullptr);
    return CreateSheet(hWndParent, dwStyle, dwExStyle);
}

INT_PTR CPropertySheet::DoModal()
{
    HWND hWndParent = CWnd::GetSafeOwner_(AfxGetSafeHwnd(m_pParentWnd), &m_hWndTop);
    BOOL enableParent = FALSE;
    // An owner that was already disabled is left alone here and is not enabled by this flag
    // afterwards.
    if (hWndParent && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        enableParent = TRUE;
    }
    m_bModeless = FALSE;
    // Stands as the result when the sheet closes without an accepted notification or an EndDialog
    // call.
    m_nModalResult = IDCANCEL;
    m_nFlags |= WF_CONTINUEMODAL;
    if (CreateSheet(hWndParent, (DWORD)-1, 0))
    {
        if (ContinueModal())
            AfxCallModalSeam(this);
        // Asked again because the call above may have ended the sheet. MLF_SHOWONIDLE shows the
        // window that SheetCallback kept hidden.
        if (ContinueModal())
            RunModalLoop(MLF_SHOWONIDLE);
    }
    else
    {
        // Tells a sheet that could not be created from one that was cancelled.
        m_nModalResult = -1;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;
    if (enableParent)
        ::EnableWindow(hWndParent, TRUE);
    // The owner is active again before the window goes (hiding it first would
    // only wait for the display).
    if (hWndParent && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);
    if (m_hWnd)
        DestroyWindow();
    // GetSafeOwner_ may have stored a top-level window here, which is enabled again once the sheet
    // is gone.
    if (m_hWndTop)
    {
        ::EnableWindow(m_hWndTop, TRUE);
        m_hWndTop = nullptr;
    }
    return m_nModalResult;
}

BOOL CPropertySheet::ContinueModal()
{
    // A modeless system sheet does not destroy itself on OK or Cancel; it only loses its current
    // page. The loop ends on that sign, and DoModal destroys the window.
    if (!CWnd::ContinueModal())
        return FALSE;
    // The system sheet has no current page once it has been closed.
    return !m_hWnd || ::SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}

void CPropertySheet::OnPageNotified(UINT nCode, BOOL bAccepted)
{
    // The pages hear how the sheet was closed, by button or by key alike.
    if (!bAccepted)
        return;
    // The last accepted notification wins: Apply sets IDOK, and Cancel after it sets IDCANCEL
    // again. In a PSH_WIZARD sheet an apply does not change the result.
    if (nCode == (UINT)PSN_RESET)
        m_nModalResult = IDCANCEL;
    else if (nCode == (UINT)PSN_WIZFINISH)
        m_nModalResult = ID_WIZFINISH;
    else if (nCode == (UINT)PSN_APPLY && !(m_psh.dwFlags & PSH_WIZARD))
        m_nModalResult = IDOK;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Gives the system sheet its keys, such as Ctrl+Tab between pages; pages leave this step out
    // in their own PreTranslateMessage.
    return static_cast<BOOL>(::SendMessageA(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KICKIDLE)
    {
        // A derived sheet's own handler comes first; otherwise idle goes to the page on show.
        LRESULT handled = 0;
        if (OnWndMsg(message, wParam, lParam, &handled))
            return handled;
        CPropertyPage* page = GetActivePage();
        // Returns 0 when no page is active, as after closing, so no further idle work is
        // requested.
        return page && page->m_hWnd ? page->SendMessage(WM_KICKIDLE, wParam, lParam) : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
