#pragma once

#include "OrvWin.h"

// The owner-drawn menu messages (WM_MEASUREITEM, WM_DRAWITEM, WM_MENUCHAR) of a graph
// window whose menus hold BCMenu items: BCMenu's answer, or the window's default one
// when the message is not for a BCMenu item.
LRESULT TracelyMenuMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
