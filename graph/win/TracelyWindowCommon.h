#pragma once

#include "OrvWin.h"

// What the graph control and the graph window share.

// Registers the window class of the module's instance once (the arrow cursor, the
// button-face background, the default window procedure).
void TracelyRegisterClass(LPCSTR lpszClassName, UINT nStyle);

// The owner-drawn menu messages (WM_MEASUREITEM, WM_DRAWITEM, WM_MENUCHAR) of a graph
// window whose menus hold BCMenu items: BCMenu's answer, or the window's default one
// when the message is not for a BCMenu item.
LRESULT TracelyMenuMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The command states of a menu's items through the target's update handlers. With
// bPopupsByFirstItem a popup entry takes the state of its first item and the count is
// read again after each item (a handler may change the menu); otherwise the popup's
// own items are updated.
void TracelyUpdateMenu(CCmdTarget* pTarget, CMenu* pMenu, BOOL bPopupsByFirstItem);
