/*
 * Shows the progress of an operation that keeps the thread away from its normal message loop.
 * Create builds the popup, lets RecalcLayout size it from the measured font, centres it and shows
 * it; SetRange and SetPos then drive the bar and the percentage in the title. StepIt also runs
 * PumpMessages, through which Cancel and Esc get in. Cancelling merely sets m_bCancelled, so the
 * caller has to check IsCancelled between steps and stop by itself.
 */
#include "TaskProgressWnd.h"

namespace {

// The button sends its ID as the command, so the message map and the button's Create call must
// share this value.
const UINT kCancelID = 10;
const UINT kTextID = 11;
const UINT kBarID = 12;

} // namespace

BEGIN_MESSAGE_MAP(CTaskProgressWnd, CWnd)
    ON_COMMAND(kCancelID, OnCancel)
END_MESSAGE_MAP()

CTaskProgressWnd::CTaskProgressWnd()
    : m_bCancelAllowed(0), m_bCancelled(0), m_nPos(0), m_nStep(1), m_nLower(0), m_nUpper(100), m_nShownPercent(-1),
      m_strTitle("\xC2\xFB\xEF\xEE\xEB\xED\xE5\xED\xEE"), m_strButtonText("\xCE\xF2\xEC\xE5\xED\xE0")
{
}

CTaskProgressWnd::~CTaskProgressWnd()
{
    if (IsLive())
        DestroyWindow();
}

int CTaskProgressWnd::Create(CWnd* pParent, LPCSTR lpszTitle, int bCancelAllowed)
{
    // Kept separately from the window text because SetPos appends the percentage to it.
    m_strTitle = lpszTitle ? lpszTitle : "";
    m_bCancelAllowed = bCancelAllowed;
    LPCSTR className = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_APPSTARTING),
                                           ::GetSysColorBrush(COLOR_BTNFACE));
    if (!m_font.GetSafeHandle())
    {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof metrics;
        if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            m_font.CreateFontIndirect(&metrics.lfMessageFont);
    }
    if (!pParent)
        pParent = AfxGetMainWnd();
    // The size is provisional; RecalcLayout replaces it once the children exist.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_DLGMODALFRAME, className, m_strTitle, WS_POPUP | WS_CAPTION, 0, 0, 390, 130,
                  pParent ? AfxGetSafeHwnd(pParent) : nullptr, nullptr))
        return 0;
    const CRect none(0, 0, 0, 0);
    if (!m_wndText.Create(WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP, none, this, kTextID) ||
        !m_wndProgress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, none, this, kBarID) ||
        !m_wndButton.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, this, kCancelID))
        return 0;
    m_wndButton.SetWindowText(m_strButtonText);
    if (m_font.GetSafeHandle())
    {
        m_wndButton.SetFont(&m_font);
        m_wndText.SetFont(&m_font);
    }
    RecalcLayout();
    // Centred over the owner (the screen without one).
    CRect owner(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    if (pParent && AfxGetSafeHwnd(pParent))
        pParent->GetWindowRect(&owner);
    CRect window;
    GetWindowRect(&window);
    // An owner from 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350 as the left
    // edge.
    SetWindowPos(nullptr, owner.left + (owner.Width() - window.Width()) / 2,
                 owner.top + (owner.Height() - window.Height()) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetRange(0, 100, 1);
    Show();
    return 1;
}

void CTaskProgressWnd::RecalcLayout()
{
    if (!IsLive())
        return;
    int lineHeight = 16;
    int captionWidth = 60;
    {
        CClientDC dc(this);
        CFont* old = m_font.GetSafeHandle() ? dc.SelectObject(&m_font) : nullptr;
        lineHeight = dc.GetTextExtent(CString(" ")).cy;
        captionWidth = dc.GetTextExtent(m_strButtonText + "  ").cx;
        if (old)
            dc.SelectObject(old);
    }
    const int edgeX = ::GetSystemMetrics(SM_CXEDGE);
    const int edgeY = ::GetSystemMetrics(SM_CYEDGE);
    CRect text(10, 10, 280, 20);
    text.bottom = text.top + lineHeight;
    text.right = text.left + 290;
    const int buttonWidth = captionWidth + 4 * edgeX;
    const int buttonHeight = lineHeight + 3 * edgeY;
    CRect button(text.right - buttonWidth, text.bottom + 10, text.right, text.bottom + 10 + buttonHeight);
    CRect bar(text.left, button.top + edgeY, button.left - 10, button.bottom - edgeY);
    m_wndText.MoveWindow(&text);
    m_wndButton.MoveWindow(&button);
    m_wndProgress.MoveWindow(&bar);
    // Margins of 10 above, between and below make the client area 16 + 22 + 30 = 68 high in that
    // example. SetWindowPos needs the outer size, hence the adjustment for caption and borders.
    CRect window(0, 0, text.Width() + 20, text.Height() + buttonHeight + 30);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndButton.EnableWindow(m_bCancelAllowed ? TRUE : FALSE);
}

void CTaskProgressWnd::Show()
{
    if (!IsLive() || IsWindowVisible())
        return;
    ModifyStyle(0, WS_VISIBLE);
    ShowWindow(SW_SHOWNOACTIVATE);
    // Painted at once, as the busy thread may not get to its paint messages for a while.
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CTaskProgressWnd::SetRange(int nLower, int nUpper, int nStep)
{
    if (!IsLive())
        return;
    m_wndProgress.SetRange32(nLower, nUpper);
    m_wndProgress.SetStep(nStep);
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nStep = nStep;
}

int CTaskProgressWnd::SetPos(int nPos)
{
    if (!IsLive())
        return m_nPos;
    Show();
    m_nPos = nPos;
    // Multiplying first keeps the integer division from dropping to 0: position 50 in a range of 0
    // to 200 gives 5000 / 200 = 25. An empty or reversed range counts as 0 percent.
    const int percent = m_nLower < m_nUpper ? m_nPos * 100 / (m_nUpper - m_nLower) : 0;
    if (percent != m_nShownPercent)
    {
        m_nShownPercent = percent;
        CString title;
        title.Format("%s [%d%%]", static_cast<LPCSTR>(m_strTitle), percent);
        SetWindowText(title);
    }
    return m_wndProgress.SetPos(nPos);
}

int CTaskProgressWnd::StepIt()
{
    if (!IsLive())
        return m_nPos;
    Show();
    const int previous = SetPos(m_nPos + m_nStep);
    PumpMessages(1);
    return previous;
}

void CTaskProgressWnd::SetText(LPCSTR lpszText)
{
    if (IsLive())
        m_wndText.SetWindowText(lpszText ? lpszText : "");
}

void CTaskProgressWnd::SetButtonText(LPCSTR lpszText)
{
    m_strButtonText = lpszText ? lpszText : "";
    if (IsLive())
        m_wndButton.SetWindowText(m_strButtonText);
}

void CTaskProgressWnd::PumpMessages(int bEscHandling)
{
    if (!IsLive())
        return;
    MSG msg;
    // The message is peeked without removal so that AfxPumpMessage can still fetch and dispatch
    // it. The null window covers all windows of this thread. After a cancel the remaining messages
    // stay queued.
    while (!m_bCancelled && ::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        if (bEscHandling && m_bCancelAllowed && msg.message == WM_CHAR && msg.wParam == VK_ESCAPE)
            m_bCancelled = 1;
        // AfxPumpMessage has already taken WM_QUIT off the queue; it is posted again so that the
        // outer loop ends too.
        if (!AfxPumpMessage())
        {
            ::PostQuitMessage(0);
            return;
        }
    }
}

void CTaskProgressWnd::OnCancel()
{
    m_bCancelled = 1;
}
