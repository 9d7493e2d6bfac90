/*
 * Shows a small topmost window with two texts, two progress bars and a cancel button. Create
 * resets the state, builds the controls, has RecalcLayout size the window from the font and then
 * puts it where it last stood. The setters pass values to the controls and mostly do nothing while
 * there is no window. Cancelling only raises a flag, which PumpMessages also takes as its sign to
 * stop. DestroyWindow stores the position for the next time before the window goes.
 */
#include "ProgressWnd.h"

#include "OrvantaResource.h"

namespace {

// The gap in pixels around and between the controls.
const int kMargin = 5;
// The client width is fixed in pixels; the height comes from the layout.
const int kClientWidth = 350;
// The profile section under which SavePosition and RestorePosition share the entries X and Y.
const char kSection[] = "Settings";

} // namespace

BEGIN_MESSAGE_MAP(CProgressWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOMMAND()
    ON_COMMAND(IDC_SOLVE_PROGRESS_CANCEL, OnCancel)
END_MESSAGE_MAP()

CProgressWnd::CProgressWnd()
{
    ResetFields();
}

CProgressWnd::~CProgressWnd()
{
    // Called here so that this class's version runs and saves the position; the base destructor
    // could no longer reach it.
    DestroyWindow();
}

// Runs in the constructor and again at the start of Create, so an object used a second time does
// not begin cancelled or with an old range.
void CProgressWnd::ResetFields()
{
    m_bCancelEnabled = 0;
    m_bCancelled = 0;
    m_bSavePosition = 1;
    m_nPos = 0;
    m_nPercent = 0;
    m_nSecondPos = 0;
    m_nStep = 1;
    m_nUpper = 100;
    m_nLower = 0;
    m_nTextLines = 1;
    m_nSecondTextLines = 2;
    m_strTitle = "Progress";
    m_strButtonText = " Cancel ";
}

int CProgressWnd::Create(CWnd* pParent, LPCSTR lpszTitle, BOOL bSmooth, BOOL bEnableCancel)
{
    ResetFields();
    m_strTitle = lpszTitle ? lpszTitle : "";
    m_bCancelEnabled = bEnableCancel ? 1 : 0;

    // The framework derives the class name from these arguments, so creating the window again
    // reuses the registered class.
    LPCSTR className = AfxRegisterWndClass(CS_OWNDC | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_APPSTARTING),
                                           ::GetSysColorBrush(COLOR_BTNFACE));
    // The font is made once and kept for later windows. If the metrics can't be read, there is no
    // font object and the controls keep their default font.
    if (!m_font.GetSafeHandle())
    {
        NONCLIENTMETRICSA metrics = {};
        metrics.cbSize = sizeof metrics;
        if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
            m_font.CreateFontIndirect(&metrics.lfMessageFont);
    }
    // The window starts hidden, and 390 by 130 is only a provisional size that RecalcLayout
    // replaces.
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_DLGMODALFRAME, className, m_strTitle,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME | WS_MINIMIZEBOX, 0, 0, 390, 130,
                  pParent ? AfxGetSafeHwnd(pParent) : nullptr, nullptr))
        return 0;
    const CRect none(0, 0, 0, 0);
    const DWORD textStyle = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
    const DWORD barStyle = WS_CHILD | WS_VISIBLE | (bSmooth ? PBS_SMOOTH : 0);
    // The first control that fails ends the chain, and destroying the window takes the controls
    // made so far with it. The button alone needs an ID of its own, because its command is routed
    // to OnCancel.
    if (!m_wndText.Create(textStyle, none, this, 0xFFFF) || !m_wndSecondText.Create(textStyle, none, this, 0xFFFF) ||
        !m_wndProgress.Create(barStyle, none, this, 0xFFFF) ||
        !m_wndSecondProgress.Create(barStyle, none, this, 0xFFFF) ||
        !m_wndButton.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, this,
                            IDC_SOLVE_PROGRESS_CANCEL))
    {
        DestroyWindow();
        return 0;
    }
    m_wndButton.SetWindowText(m_strButtonText);
    if (m_font.GetSafeHandle())
    {
        m_wndButton.SetFont(&m_font);
        m_wndText.SetFont(&m_font);
        m_wndSecondText.SetFont(&m_font);
    }
    // The window is closed by its thread only.
    if (CMenu* menu = GetSystemMenu(FALSE))
        menu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    // Must come before the placing, since centring uses the final window size.
    RecalcLayout();
    if (m_bSavePosition)
        RestorePosition();
    else
    {
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, (::GetSystemMetrics(SM_CXSCREEN) - window.Width()) / 2,
                     (::GetSystemMetrics(SM_CYSCREEN) - window.Height()) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Shown without being activated; taking the keyboard is a separate step in TakeKeyboard.
    ShowWindow(SW_SHOWNOACTIVATE);
    return 1;
}

void CProgressWnd::TakeKeyboard()
{
    HWND wnd = GetSafeHwnd();
    if (!wnd)
        return;
    // Each call only posts to other threads: none waits on the busy main thread.
    ::SetForegroundWindow(wnd);
    ::SetActiveWindow(wnd);
    ::SetFocus(wnd);
}

// Stacks the controls from the top, moving y down by each height plus a margin. With a line height
// of 16 and an edge of 2, the first text is at 5, the first bar at 26, the second text of two
// lines at 47, and the button row at 84 is 24 high, so the client height is 113.
void CProgressWnd::RecalcLayout()
{
    if (!GetSafeHwnd())
        return;
    int lineHeight = 16;
    CSize buttonText(60, 16);
    {
        // The block gives the device context back before the controls are moved. The window class
        // has a context of its own that keeps its settings, so the former font is selected again
        // first.
        CClientDC dc(this);
        CFont* old = m_font.GetSafeHandle() ? dc.SelectObject(&m_font) : nullptr;
        lineHeight = dc.GetTextExtent(CString("M")).cy;
        buttonText = dc.GetTextExtent(m_strButtonText + "  ");
        if (old)
            dc.SelectObject(old);
    }
    const int edge = ::GetSystemMetrics(SM_CXEDGE);
    const int barHeight = lineHeight;
    const int buttonWidth = buttonText.cx + 4 * edge;
    const int buttonHeight = lineHeight + 4 * edge;
    int y = kMargin;
    m_wndText.MoveWindow(kMargin, y, kClientWidth - 2 * kMargin, lineHeight * m_nTextLines);
    y += lineHeight * m_nTextLines + kMargin;
    m_wndProgress.MoveWindow(kMargin, y, kClientWidth - 2 * kMargin, barHeight);
    y += barHeight + kMargin;
    m_wndSecondText.MoveWindow(kMargin, y, kClientWidth - 2 * kMargin, lineHeight * m_nSecondTextLines);
    y += lineHeight * m_nSecondTextLines + kMargin;
    // Three margins frame the bar and the button. A button 68 wide leaves 350 - 15 - 68 = 267 for
    // the bar, and the button then runs from 277 to 345, one margin short of the edge.
    const int barWidth = kClientWidth - 3 * kMargin - buttonWidth;
    const int rowHeight = buttonHeight > barHeight ? buttonHeight : barHeight;
    // The lower bar is centred on the taller button: a bar of 16 in a row of 24 starts 4 pixels
    // down.
    m_wndSecondProgress.MoveWindow(kMargin, y + (rowHeight - barHeight) / 2, barWidth, barHeight);
    m_wndButton.MoveWindow(2 * kMargin + barWidth, y, buttonWidth, buttonHeight);
    y += rowHeight + kMargin;

    // Turns the wanted client size into the full window size, with caption and frame but no menu.
    CRect window(0, 0, kClientWidth, y);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Also how the setting passed to Create first reaches the button.
    m_wndButton.EnableWindow(m_bCancelEnabled);
}

// The range applies to the first bar only. The second gets just the step and keeps the control's
// default range of 0 to 100, which SetSecondPos has to use.
void CProgressWnd::SetRange(int nLower, int nUpper, int nStep)
{
    if (!GetSafeHwnd())
        return;
    m_wndProgress.SetRange32(nLower, nUpper);
    m_nLower = nLower;
    m_nUpper = nUpper;
    m_nStep = nStep;
    m_wndProgress.SetStep(nStep);
    m_wndSecondProgress.SetStep(nStep);
}

void CProgressWnd::SetPos(int nPos)
{
    if (!GetSafeHwnd())
        return;
    if (!IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    // An empty or reversed range gives 0 and so avoids a division by zero.
    const int percent = m_nLower < m_nUpper ? nPos * 100 / (m_nUpper - m_nLower) : 0;
    // The title is rewritten only when the whole percentage changes: with a range of 0 to 200,
    // positions 50 and 51 both give 25. As the stored value starts at 0, the plain title stays
    // until the first other percentage.
    if (percent != m_nPercent)
    {
        m_nPercent = percent;
        CString title;
        title.Format("%s [%d%%]", static_cast<LPCSTR>(m_strTitle), percent);
        SetWindowText(title);
    }
    m_nPos = nPos;
    m_wndProgress.SetPos(nPos);
}

void CProgressWnd::SetSecondPos(int nPos)
{
    if (!GetSafeHwnd())
        return;
    if (!IsWindowVisible())
        ShowWindow(SW_SHOWNOACTIVATE);
    m_nSecondPos = nPos;
    m_wndSecondProgress.SetPos(nPos);
}

void CProgressWnd::EnableCancel(BOOL bEnable)
{
    // The flag also decides whether Esc cancels in PumpMessages. Create overwrites it with its own
    // argument.
    m_bCancelEnabled = bEnable ? 1 : 0;
    if (GetSafeHwnd())
        m_wndButton.EnableWindow(m_bCancelEnabled);
}

void CProgressWnd::SetButtonText(LPCSTR lpszText)
{
    if (!GetSafeHwnd())
        return;
    m_strButtonText = lpszText ? lpszText : "";
    m_wndButton.SetWindowText(m_strButtonText);
    // The button's width follows its text, and the second bar gives up or gains the difference.
    RecalcLayout();
}

void CProgressWnd::SetText(LPCSTR lpszText)
{
    if (GetSafeHwnd())
        m_wndText.SetWindowText(lpszText ? lpszText : "");
}

void CProgressWnd::SetSecondText(LPCSTR lpszText)
{
    if (GetSafeHwnd())
        m_wndSecondText.SetWindowText(lpszText ? lpszText : "");
}

// Handles the messages waiting for the calling thread and returns once the queue is empty, so a
// busy loop can call it between steps. It also stops as soon as the cancel flag is set.
void CProgressWnd::PumpMessages(BOOL bEscCancels)
{
    MSG msg;
    while (!m_bCancelled && ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        // The message is only looked at here and still goes through the pump below. Esc counts
        // only while cancelling is enabled.
        if (bEscCancels && m_bCancelEnabled && msg.message == WM_CHAR && msg.wParam == VK_ESCAPE)
            OnCancel();
        // The pump reports a quit message by returning FALSE. Having taken it from the queue, this
        // loop posts it again for the outer message loop.
        if (!AfxPumpMessage())
        {
            ::PostQuitMessage(0);
            return;
        }
    }
}

void CProgressWnd::OnCancel()
{
    // The window stays open and no work is stopped here; the flag has to be read by whoever does
    // the work.
    m_bCancelled = 1;
}

void CProgressWnd::RestorePosition()
{
    if (!GetSafeHwnd())
        return;
    CWinApp* app = AfxGetApp();
    // The default -1 marks an entry that was never saved, and the range test below then rejects
    // it.
    const int x = app ? static_cast<int>(app->GetProfileInt(kSection, "X", -1)) : -1;
    const int y = app ? static_cast<int>(app->GetProfileInt(kSection, "Y", -1)) : -1;
    CRect window;
    GetWindowRect(&window);
    int left = x;
    int top = y;
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // If either coordinate is off the primary screen, both are replaced and the window is centred:
    // 356 wide on a screen of 1920, it starts at 782.
    if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight)
    {
        left = (screenWidth - window.Width()) / 2;
        top = (screenHeight - window.Height()) / 2;
    }
    SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CProgressWnd::SavePosition()
{
    CWinApp* app = AfxGetApp();
    if (!GetSafeHwnd() || !app)
        return;
    CRect window;
    GetWindowRect(&window);
    app->WriteProfileInt(kSection, "X", window.left);
    app->WriteProfileInt(kSection, "Y", window.top);
}

BOOL CProgressWnd::DestroyWindow()
{
    if (!GetSafeHwnd())
        return FALSE;
    // The position has to be read while the window still exists. A second call finds no window and
    // returns before this, so the stored values are kept.
    if (m_bSavePosition)
        SavePosition();
    return CWnd::DestroyWindow();
}

BOOL CProgressWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    // Tells Windows that the background is already painted.
    return TRUE;
}

void CProgressWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Windows uses the low four bits of the command itself, so they are masked off: 0xF062 still
    // counts as SC_CLOSE, 0xF060. Swallowing the command here also covers Alt+F4.
    if ((nID & 0xFFF0) == SC_CLOSE)
        return;
    CWnd::OnSysCommand(nID, lParam);
}
