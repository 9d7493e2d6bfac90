/*
 * Shows a popup in one of two ways. Given a menu, Create copies it, asks the kit frame, updates
 * the items, tracks the menu, deletes the popup and sends the chosen command, all before it
 * returns. Without a menu it makes a window around m_wndMenuBar that stays open after Create and
 * deletes the object in PostNcDestroy. The shared activeMenu points at the open window popup, and
 * trackSeam at the function that tracks menus.
 */
#include "kit/BCGPPopupMenu.h"

#include "app/WinApp.h"
#include "ctrl/Menu.h"
#include "kit/BCGPFrameWnd.h"
#include "kit/BCGPToolbarMenuButton.h"
#include "wnd/CmdUI.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBCGPPopupMenu, CWnd)

BEGIN_MESSAGE_MAP(CBCGPPopupMenu, CWnd)
    ON_WM_ACTIVATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

UINT SystemTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)
{
    // A click outside closes the menu only while its window is in the foreground.
    if (hWndOwner)
        ::SetForegroundWindow(::GetAncestor(hWndOwner, GA_ROOT));
    // TPM_RETURNCMD hands the chosen id back instead of sending WM_COMMAND, so ShowMenu can delete
    // the popup before the command runs.
    return static_cast<UINT>(::TrackPopupMenu(hMenu, nFlags | TPM_RETURNCMD, x, y, 0, hWndOwner, nullptr));
}

BCGP_TRACKPOPUPMENU_SEAM trackSeam = &SystemTrackPopupMenu;
CBCGPPopupMenu* activeMenu = nullptr;

// The kit frame that may look at a popup of pWnd before it shows.
CBCGPFrameWnd* FrameOf(CWnd* pWnd)
{
    // GA_ROOTOWNER follows owners as well as parents, so a control in an owned dialog or popup
    // still leads to the frame.
    CWnd* top = pWnd && pWnd->m_hWnd ? CWnd::FromHandlePermanent(::GetAncestor(pWnd->m_hWnd, GA_ROOTOWNER)) : nullptr;
    CBCGPFrameWnd* frame = dynamic_cast<CBCGPFrameWnd*>(top);
    return frame ? frame : dynamic_cast<CBCGPFrameWnd*>(AfxGetMainWnd());
}

} // namespace

// Null stands for the system's tracking both as argument and as result, so a caller can restore
// the earlier state by passing back what it got.
BCGP_TRACKPOPUPMENU_SEAM BCGPSetTrackPopupMenuSeam(BCGP_TRACKPOPUPMENU_SEAM pfnSeam)
{
    BCGP_TRACKPOPUPMENU_SEAM previous = trackSeam;
    trackSeam = pfnSeam ? pfnSeam : &SystemTrackPopupMenu;
    return previous == &SystemTrackPopupMenu ? nullptr : previous;
}

UINT BCGPTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner)
{
    return trackSeam(hMenu, nFlags, x, y, hWndOwner);
}

CBCGPPopupMenu::CBCGPPopupMenu()
    : m_hMenu(nullptr), m_pMessageWnd(nullptr), m_pParentBtn(nullptr), m_bRightAlign(FALSE)
{
}

CBCGPPopupMenu::~CBCGPPopupMenu()
{
    if (activeMenu == this)
        activeMenu = nullptr;
    // DestroyMenu takes the submenus along, so no handle into this copy may be used after the
    // popup is gone.
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
}

CBCGPPopupMenu* PASCAL CBCGPPopupMenu::GetActiveMenu()
{
    return activeMenu;
}

// Returns null for a handle that is no menu; otherwise the caller owns the copy and must destroy
// it.
HMENU PASCAL CBCGPPopupMenu::CopyMenu(HMENU hMenu)
{
    if (!hMenu || !::IsMenu(hMenu))
        return nullptr;
    HMENU copy = ::CreatePopupMenu();
    const int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        MENUITEMINFOA item = {};
        item.cbSize = sizeof item;
        // Id, state, type, text and submenu are copied; item bitmaps and item data are not. The
        // buffer holds at most 255 characters of text.
        item.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        if (!::GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &item))
            continue;
        // A submenu is copied too: if both menus shared it, destroying the copy would destroy the
        // original's submenu.
        if (item.hSubMenu)
            item.hSubMenu = CopyMenu(item.hSubMenu);
        item.dwTypeData = text;
        ::InsertMenuItemA(copy, static_cast<UINT>(i), TRUE, &item);
    }
    return copy;
}

void PASCAL CBCGPPopupMenu::UpdateMenuItems(HMENU hMenu, CWnd* pTarget)
{
    if (!hMenu || !pTarget)
        return;
    CMenu* menu = CMenu::FromHandle(hMenu);
    CCmdUI state;
    state.m_pMenu = menu;
    state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        HMENU sub = ::GetSubMenu(hMenu, static_cast<int>(state.m_nIndex));
        if (sub)
        {
            // The whole tree is updated before the menu is shown, not level by level as submenus
            // open.
            UpdateMenuItems(sub, pTarget);
            continue;
        }
        state.m_nID = ::GetMenuItemID(hMenu, static_cast<int>(state.m_nIndex));
        // Separators have id 0, and -1 means that the item has no command id.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue;
        state.m_pSubMenu = nullptr;
        // Ids from 0xF000 up are not disabled for want of a handler.
        state.DoUpdate(pTarget, state.m_nID < 0xF000);
        // A handler may add or remove items, so the count is read again after each update.
        state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(hMenu));
    }
}

BOOL CBCGPPopupMenu::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL, BOOL)
{
    m_pMessageWnd = pWndParent ? pWndParent : AfxGetMainWnd();
    if (hMenu)
    {
        m_hMenu = CopyMenu(hMenu);
        if (!m_hMenu)
        {
            // The popup deletes itself on failure as well, so the caller must not use the pointer
            // after FALSE.
            delete this;
            return FALSE;
        }
        return ShowMenu(pWndParent, x, y);
    }
    return ShowWindowPopup(pWndParent, x, y);
}

BOOL CBCGPPopupMenu::ShowMenu(CWnd* pWndParent, int x, int y)
{
    // The frame is asked before the update, so items it adds to the menu are updated too.
    CBCGPFrameWnd* frame = FrameOf(m_pMessageWnd);
    if (frame && !frame->OnShowPopupMenu(this))
    {
        delete this;
        return FALSE;
    }
    CWnd* owner = m_pMessageWnd;
    HWND hOwner = owner ? owner->m_hWnd : nullptr;
    UpdateMenuItems(m_hMenu, owner);
    const UINT flags = TPM_RIGHTBUTTON | (m_bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    const UINT command = BCGPTrackPopupMenu(m_hMenu, flags, x, y, hOwner);
    // The popup goes before the command runs, since the command may open another popup or close
    // the frame. From here on only locals may be used, and the owner is checked again because it
    // may have gone during tracking.
    delete this;
    if (command && hOwner && ::IsWindow(hOwner))
        ::SendMessageA(hOwner, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    (void)pWndParent;
    return TRUE;
}

BOOL CBCGPPopupMenu::ShowWindowPopup(CWnd* pWndParent, int x, int y)
{
    // At most one window popup is open. The close is sent, not posted, so OnDestroy has cleared
    // activeMenu before the new window is made.
    if (activeMenu)
        activeMenu->SendMessage(WM_CLOSE);
    CBCGPFrameWnd* frame = FrameOf(m_pMessageWnd);
    if (frame && !frame->OnShowPopupMenu(this))
    {
        delete this;
        return FALSE;
    }
    HWND hOwner = m_pMessageWnd ? ::GetAncestor(m_pMessageWnd->m_hWnd, GA_ROOT) : nullptr;
    const DWORD style = WS_POPUP | WS_BORDER | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    if (!CWnd::CreateEx(exStyle, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW)), "", style, x, y,
                        10, 10, hOwner, nullptr))
    {
        delete this;
        return FALSE;
    }
    CBCGPPopupMenuBar* bar = GetMenuBar();
    if (!bar || !bar->Create(this, 1))
    {
        // No delete here: destroying the window leads to PostNcDestroy, which deletes the object.
        DestroyWindow();
        return FALSE;
    }
    const CSize size = bar->CalcSize(TRUE);
    // Grows the bar's size to that of the whole window. With a border of one pixel, 100 by 50
    // becomes {-1, -1, 101, 51}, so the window is 102 by 52.
    RECT frameRect = {0, 0, size.cx, size.cy};
    ::AdjustWindowRectEx(&frameRect, style, FALSE, exStyle);
    const int width = frameRect.right - frameRect.left;
    const int height = frameRect.bottom - frameRect.top;
    // When aligned right, x names the popup's right edge.
    if (m_bRightAlign)
        x -= width;
    // Kept on the screen of the point.
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    POINT at = {x, y};
    if (::GetMonitorInfoA(::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor))
    {
        const RECT& area = monitor.rcWork;
        // Right and bottom are corrected first, left and top last, so a popup larger than the work
        // area keeps its top-left corner visible. With a right edge of 1920 and a width of 102, x
        // = 1900 becomes 1818.
        if (x + width > area.right)
            x = area.right - width;
        if (y + height > area.bottom)
            y = area.bottom - height;
        if (x < area.left)
            x = area.left;
        if (y < area.top)
            y = area.top;
    }
    // Set only now, so that a loss of activation while the window was being built could not close
    // it in OnActivate.
    activeMenu = this;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, x, y, width, height, SWP_SHOWWINDOW);
    ::SetActiveWindow(m_hWnd);
    // The keys go to the bar's first control.
    HWND first = ::GetWindow(bar->m_hWnd, GW_CHILD);
    ::SetFocus(first ? first : bar->m_hWnd);
    (void)pWndParent;
    return TRUE;
}

void CBCGPPopupMenu::OnSize(UINT, int cx, int cy)
{
    CBCGPPopupMenuBar* bar = GetMenuBar();
    // WM_SIZE can come while the popup's window is being made, before the bar has one.
    if (bar && bar->m_hWnd)
        bar->MoveWindow(0, 0, cx, cy);
}

void CBCGPPopupMenu::OnActivate(UINT nState, CWnd*, BOOL)
{
    // Posted, so the window is not destroyed in the middle of the activation change.
    if (nState == WA_INACTIVE && activeMenu == this)
        PostMessage(WM_CLOSE);
}

BOOL CBCGPPopupMenu::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    {
        // The object is deleted by the time this returns, so no member may be touched after it.
        SendMessage(WM_CLOSE);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CBCGPPopupMenu::OnDestroy()
{
    // Cleared before the button is told, so GetActiveMenu no longer gives this popup while
    // OnPopupMenuClosed runs.
    if (activeMenu == this)
        activeMenu = nullptr;
    if (m_pParentBtn)
        m_pParentBtn->OnPopupMenuClosed(this);
    m_pParentBtn = nullptr;
    Default();
}

void CBCGPPopupMenu::PostNcDestroy()
{
    // Only window popups get here; a menu popup has deleted itself after tracking.
    delete this;
}
