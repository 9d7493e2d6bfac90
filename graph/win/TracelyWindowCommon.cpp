/*
 * Shares window class registration, owner-drawn menu messages and menu state updates between graph
 * windows. The functions keep no state of their own and work on the window, menu or command target
 * passed in. TracelyUpdateMenu walks a menu as the framework's frame windows do, so the usual
 * ON_UPDATE_COMMAND_UI handlers work in windows that are not frames.
 */
#include "TracelyWindowCommon.h"

#include "BCMenu.h"

void TracelyRegisterClass(LPCSTR lpszClassName, UINT nStyle)
{
    const HINSTANCE hInstance = AfxGetInstanceHandle();
    WNDCLASSA existing;
    // Registering the same name twice would fail, so a class that already exists is kept, whatever
    // its style.
    if (::GetClassInfoA(hInstance, lpszClassName, &existing))
        return;
    WNDCLASSA wc = {};
    wc.style = nStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursorA(nullptr, (LPCSTR)IDC_ARROW);
    // A system colour number plus one stands for its brush in a window class.
    wc.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    wc.lpszClassName = lpszClassName;
    ::RegisterClassA(&wc);
}

LRESULT TracelyMenuMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MEASUREITEM:
        if (BCMenu::MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)))
            return TRUE;
        break;
    case WM_DRAWITEM:
        if (BCMenu::DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)))
            return TRUE;
        break;
    case WM_MENUCHAR:
        // Zero means no item matched the key, and the window's default handling answers instead.
        if (const LRESULT found = BCMenu::FindKeyboardShortcut(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)))
            return found;
        break;
    default:
        break;
    }
    return pWnd->Default();
}

void TracelyUpdateMenu(CCmdTarget* pTarget, CMenu* pMenu, BOOL bPopupsByFirstItem)
{
    if (!pMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = pMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = pMenu->GetMenuItemID(state.m_nIndex);
        // Separators have id 0 and no state to update.
        if (id == 0)
            continue;
        state.m_pSubMenu = nullptr;
        // GetMenuItemID gives -1 for an entry that opens a popup.
        if (id == (UINT)-1) {
            CMenu* pSub = pMenu->GetSubMenu(state.m_nIndex);
            if (!bPopupsByFirstItem) {
                TracelyUpdateMenu(pTarget, pSub, FALSE);
                continue;
            }
            // The popup entry borrows the id of its first item, so a separator, a nested popup or
            // an empty menu there gives nothing to ask for.
            if (!pSub || (id = pSub->GetMenuItemID(0)) == 0 || id == (UINT)-1)
                continue;
            state.m_pSubMenu = pSub;
        }
        state.m_nID = id;
        // Items without a command handler are greyed, except ids from 0xF000 up, the range of
        // system commands, which Windows handles itself.
        state.DoUpdate(pTarget, id < 0xF000);
        // A handler may have added or removed items, so the end of the loop is read anew.
        if (bPopupsByFirstItem)
            state.m_nIndexMax = pMenu->GetMenuItemCount();
    }
}
