/*
 * Lays out the bars and the view of a frame window and links it to the workspace's stored state.
 * Docking calls go to m_dockManager, and RecalcLayout then lets it place the bars and gives the
 * view the rectangle that remains. LoadFrame has the workspace load its state once the window
 * exists, and OnClose has it saved before the base class closes the frame. Keyboard and mouse
 * messages pass the menu bar first in PreTranslateMessage.
 */
#include "kit/BCGPFrameWnd.h"

#include "kit/BCGPMenuBar.h"
#include "wnd/CmdUI.h"
#include "kit/BCGPWorkspace.h"

IMPLEMENT_DYNCREATE(CBCGPFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CBCGPFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_ACTIVATE()
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CBCGPFrameWnd::CBCGPFrameWnd() = default;

CBCGPFrameWnd::~CBCGPFrameWnd() = default;

BOOL CBCGPFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext))
        return FALSE;
    if (CBCGPWorkspace* workspace = BCGPGetWorkspace())
        workspace->LoadState(this);
    // Runs after the state is loaded, so the layout uses the visibility the bars have by then.
    RecalcLayout();
    return TRUE;
}

void CBCGPFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dockManager.EnableDocking(dwDockStyle);
}

BOOL CBCGPFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    if (!m_dockManager.DockControlBar(pBar, nDockBarID))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CBCGPFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    CFrameWnd::ShowControlBar(pBar, bShow, bDelay);
    // The focus goes to the bar's first child window, or to the bar itself when it has none.
    if (bShow && bActivate)
    {
        HWND child = ::GetWindow(pBar->m_hWnd, GW_CHILD);
        ::SetFocus(child ? child : pBar->m_hWnd);
    }
}

void CBCGPFrameWnd::RecalcLayout(BOOL)
{
    // Moving the bars or the view can lead back here; such a nested call is dropped, not queued.
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    CRect rect;
    GetClientRect(&rect);
    rect.left += m_rectBorder.left;
    rect.top += m_rectBorder.top;
    rect.right -= m_rectBorder.right;
    rect.bottom -= m_rectBorder.bottom;
    m_dockManager.LayoutBars(this, rect);
    // Borders wider than the client area would turn the rectangle inside out, so the view gets
    // size zero instead. Normally a client area of 800 by 600 with a toolbar of 30 and a status
    // bar of 20 leaves the view 800 by 550 at top 30.
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    if (HWND view = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST))
        ::MoveWindow(view, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    m_bInRecalcLayout = FALSE;
}

CBCGPMenuBar* CBCGPFrameWnd::GetMenuBar() const
{
    // The bar is looked up on each call, so no pointer to a destroyed menu bar is kept.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (CBCGPMenuBar* bar = dynamic_cast<CBCGPMenuBar*>(FromHandlePermanent(child)))
            return bar;
    return nullptr;
}

BOOL CBCGPFrameWnd::OnShowPopupMenu(CBCGPPopupMenu*)
{
    return TRUE;
}

BOOL CBCGPFrameWnd::LoadBarState(LPCSTR lpszProfileName)
{
    const BOOL loaded = m_dockManager.LoadState(this, lpszProfileName);
    // LoadState only shows or hides bars, so their places are worked out again here.
    RecalcLayout();
    return loaded;
}

BOOL CBCGPFrameWnd::SaveBarState(LPCSTR lpszProfileName)
{
    return m_dockManager.SaveState(this, lpszProfileName);
}

BOOL CBCGPFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    // The mouse range starts at WM_LBUTTONDOWN and so leaves out WM_MOUSEMOVE: moving the pointer
    // does not end the menu bar's keyboard mode.
    const bool input = (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
                       (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
                       (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
    CBCGPMenuBar* menuBar = input ? GetMenuBar() : nullptr;
    if (menuBar && menuBar->IsVisible())
    {
        // The keys of the frame's own windows; those of its dialogs and popups stay theirs.
        const bool own = pMsg->hwnd && ::GetAncestor(pMsg->hwnd, GA_ROOT) == m_hWnd;
        if (!own)
            menuBar->LeaveKeyboardMode();
        else if (menuBar->TranslateMenuKeys(pMsg))
            return TRUE;
        // Alt with a letter opens the menu bar's submenu of that mnemonic.
        if (own && pMsg->message == WM_SYSCHAR && pMsg->wParam < 0x100 && !(pMsg->lParam & 0x40000000) &&
            menuBar->OpenMenuByMnemonic(static_cast<char>(pMsg->wParam)))
            return TRUE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CBCGPFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    // Another window has the keys now: the menu bar gives up its highlight.
    if (nState == WA_INACTIVE)
        if (CBCGPMenuBar* menuBar = GetMenuBar())
            menuBar->LeaveKeyboardMode();
    CFrameWnd::OnActivate(nState, pWndOther, bMinimized);
}

void CBCGPFrameWnd::OnClose()
{
    if (CBCGPWorkspace* workspace = BCGPGetWorkspace())
        workspace->SaveState(this);
    CFrameWnd::OnClose();
}

// A menu still attached to the window is destroyed by the system along with it, so m_hMenuDefault
// is freed here only when it is detached. Clear just forgets the docked bars and does not delete
// them.
void CBCGPFrameWnd::OnDestroy()
{
    CFrameWnd::OnDestroy();
    // The menu bar took the frame's menu off the window; it goes with the frame.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault)
    {
        ::DestroyMenu(m_hMenuDefault);
        m_hMenuDefault = nullptr;
    }
    m_dockManager.Clear();
}

void CBCGPFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const int key = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK : VK_SCROLL;
    // The low bit of GetKeyState is the toggle state, not whether the key is held down.
    pCmdUI->Enable(::GetKeyState(key) & 1);
}
