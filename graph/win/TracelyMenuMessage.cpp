/*
 * Casts lParam to what each menu message carries, offers it to BCMenu, and falls back to the
 * window's default handling when the answer is zero.
 */
#include "TracelyMenuMessage.h"

#include "BCMenu.h"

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
        // WM_MENUCHAR packs the typed character in the low word and the menu flag in the high one.
        if (const LRESULT found = BCMenu::FindKeyboardShortcut(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)))
            return found;
        break;
    default:
        break;
    }
    return pWnd->Default();
}
