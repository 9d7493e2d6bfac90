/*
 * Unpacks the wParam and lParam of a window message into the typed arguments a CWnd handler takes,
 * and calls it through a member pointer. Each thunk receives the target, a type-erased handler and
 * the call record, recovers the signature with Fn and one of the typedefs, and stores a handler's
 * return value in c.result where there is one. TRUE tells the caller that the message was handled;
 * h_ctlcolor_r alone can answer FALSE. The thunk chosen for a handler must match its declared
 * signature, as nothing here checks it.
 */
#pragma once
// Calls of window-message handlers with cracked parameters (included by Wnd.h).

ORVFRAME_API UINT AfxCtlColorType(UINT message);

namespace AfxThunks {

// The downcast is unchecked, so the target must really be a CWnd.
inline CWnd* W(CCmdTarget* t) { return static_cast<CWnd*>(t); }
// The casts to short keep the sign, as points can lie left of or above the origin: a low word of
// 0xFFF6 is -10, not 65526.
inline CPoint Pt(LPARAM l) { return CPoint((short)LOWORD(l), (short)HIWORD(l)); }

// Window messages (handlers of CWnd).
typedef LRESULT (CWnd::*W_l_wl)(WPARAM, LPARAM);
// Calling a handler through a pointer type other than its own is undefined, so a changed handler
// signature needs a different typedef and thunk.
typedef void (CWnd::*W_v_v)();
typedef int (CWnd::*W_i_cs)(LPCREATESTRUCT);
typedef BOOL (CWnd::*W_b_dc)(CDC*);
typedef void (CWnd::*W_v_uii)(UINT, int, int);
typedef void (CWnd::*W_v_ii)(int, int);
typedef void (CWnd::*W_v_up)(UINT, CPoint);
typedef void (CWnd::*W_v_ut)(UINT_PTR);
typedef BOOL (CWnd::*W_b_usp)(UINT, short, CPoint);
typedef void (CWnd::*W_v_uuu)(UINT, UINT, UINT);
typedef void (CWnd::*W_v_w)(CWnd*);
typedef BOOL (CWnd::*W_b_wuu)(CWnd*, UINT, UINT);
typedef void (CWnd::*W_v_wp)(CWnd*, CPoint);
typedef void (CWnd::*W_v_uus)(UINT, UINT, CScrollBar*);
typedef void (CWnd::*W_v_uu)(UINT, UINT);
typedef void (CWnd::*W_v_i_dis)(int, LPDRAWITEMSTRUCT);
typedef void (CWnd::*W_v_i_mis)(int, LPMEASUREITEMSTRUCT);
typedef void (CWnd::*W_v_dis)(LPDRAWITEMSTRUCT);
typedef void (CWnd::*W_v_mis)(LPMEASUREITEMSTRUCT);
typedef HBRUSH (CWnd::*W_h_dwu)(CDC*, CWnd*, UINT);
typedef HBRUSH (CWnd::*W_h_du)(CDC*, UINT);
typedef void (CWnd::*W_v_m)(CMenu*);
typedef void (CWnd::*W_v_mub)(CMenu*, UINT, BOOL);
typedef void (CWnd::*W_v_uuh)(UINT, UINT, HMENU);
typedef LRESULT (CWnd::*W_l_p)(CPoint);
typedef void (CWnd::*W_v_mmi)(MINMAXINFO*);
typedef void (CWnd::*W_v_bu)(BOOL, UINT);
typedef void (CWnd::*W_v_uwb)(UINT, CWnd*, BOOL);
typedef void (CWnd::*W_v_b)(BOOL);
typedef BOOL (CWnd::*W_b_b)(BOOL);
typedef void (CWnd::*W_v_hd)(HDROP);
typedef void (CWnd::*W_v_ul)(UINT, LPARAM);
typedef void (CWnd::*W_v_wpos)(WINDOWPOS*);
typedef UINT (CWnd::*W_u_v)();
typedef int (CWnd::*W_i_wuu)(CWnd*, UINT, UINT);
typedef void (CWnd::*W_v_bnc)(BOOL, NCCALCSIZE_PARAMS*);
typedef void (CWnd::*W_v_uw)(UINT, CWnd*);
typedef void (CWnd::*W_v_us)(UINT, LPCSTR);
typedef BOOL (CWnd::*W_b_v)();

inline BOOL l_wl(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_l_wl>(f))(c.wParam, c.lParam); return TRUE; }
// Leaves c.result untouched, as do the other thunks for void handlers, except those for draw and
// measure items.
inline BOOL wv_v(CCmdTarget* t, AFX_PMSG f, AFX_CALL&) { (W(t)->*Fn<W_v_v>(f))(); return TRUE; }
inline BOOL i_cs(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_i_cs>(f))(reinterpret_cast<LPCREATESTRUCT>(c.lParam)); return TRUE; }
inline BOOL b_dc(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_b_dc>(f))(AfxDCFromHandle(reinterpret_cast<HDC>(c.wParam))); return TRUE; }
inline BOOL v_size(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uii>(f))((UINT)c.wParam, (short)LOWORD(c.lParam), (short)HIWORD(c.lParam)); return TRUE; }
inline BOOL v_move(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_ii>(f))((short)LOWORD(c.lParam), (short)HIWORD(c.lParam)); return TRUE; }
inline BOOL v_up(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_up>(f))((UINT)c.wParam, Pt(c.lParam)); return TRUE; }
// The id stays pointer-sized, so a timer id made from an address survives on 64-bit Windows.
inline BOOL v_timer(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_ut>(f))((UINT_PTR)c.wParam); return TRUE; }
// The high word of wParam is a signed wheel distance: 0xFF88 arrives as -120, a turn towards the
// user.
inline BOOL b_wheel(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_b_usp>(f))(LOWORD(c.wParam), (short)HIWORD(c.wParam), Pt(c.lParam)); return TRUE; }
// The low word of lParam is the repeat count; the high word holds the scan code and key flags.
inline BOOL v_key(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uuu>(f))((UINT)c.wParam, LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE; }
inline BOOL v_wnd(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_w>(f))(AfxWndFromHandle(reinterpret_cast<HWND>(c.wParam))); return TRUE; }
// Takes the window from lParam, where v_wnd takes it from wParam; WM_CAPTURECHANGED is a message
// of this shape.
inline BOOL v_wndl(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_w>(f))(AfxWndFromHandle(reinterpret_cast<HWND>(c.lParam))); return TRUE; }
// The low word of lParam is the hit-test code and the high word the mouse message. The handler's
// BOOL becomes the message result.
inline BOOL b_setcursor(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_b_wuu>(f))(AfxWndFromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE; }
// A context menu opened from the keyboard has lParam -1, which reaches the handler as the point
// (-1, -1).
inline BOOL v_context(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_wp>(f))(AfxWndFromHandle(reinterpret_cast<HWND>(c.wParam)), Pt(c.lParam)); return TRUE; }
// The position is sign-extended before it becomes a UINT, so 0xFFFF arrives as 0xFFFFFFFF and
// reads as -1 once cast to int. For a window's own scroll bars lParam is null.
inline BOOL v_scroll(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uus>(f))(LOWORD(c.wParam), (short)HIWORD(c.wParam), reinterpret_cast<CScrollBar*>(AfxWndFromHandle(reinterpret_cast<HWND>(c.lParam)))); return TRUE; }
inline BOOL v_scroll_r(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uu>(f))(LOWORD(c.wParam), (short)HIWORD(c.wParam)); return TRUE; }
// The handler returns nothing, but Windows expects TRUE for a processed item message, so the
// result is set here.
inline BOOL v_drawitem(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_i_dis>(f))((int)c.wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE; }
inline BOOL v_measureitem(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_i_mis>(f))((int)c.wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE; }
// The control id in wParam is not passed on; the structure carries it as CtlID.
inline BOOL v_drawitem_r(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_dis>(f))(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE; }
inline BOOL v_measureitem_r(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_mis>(f))(reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE; }
// A null brush still counts as handled here, unlike in h_ctlcolor_r. AfxCtlColorType turns the
// message number into the type argument, since Win32 has a separate colour message for each kind
// of control.
inline BOOL h_ctlcolor(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c)
{
    c.result = reinterpret_cast<LRESULT>((W(t)->*Fn<W_h_dwu>(f))(AfxDCFromHandle(reinterpret_cast<HDC>(c.wParam)),
        AfxWndFromHandle(reinterpret_cast<HWND>(c.lParam)), AfxCtlColorType(c.message)));
    return TRUE;
}
inline BOOL h_ctlcolor_r(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c)
{
    HBRUSH brush = (W(t)->*Fn<W_h_du>(f))(AfxDCFromHandle(reinterpret_cast<HDC>(c.wParam)), AfxCtlColorType(c.message));
    c.result = reinterpret_cast<LRESULT>(brush);
    // Without a brush the message is reported as not handled, which leaves the caller free to look
    // elsewhere for one.
    return brush != nullptr;
}
inline BOOL v_menu(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_m>(f))(AfxMenuFromHandle(reinterpret_cast<HMENU>(c.wParam))); return TRUE; }
// The low word is the position of the popup in its parent menu; the high word is nonzero for the
// window menu.
inline BOOL v_menupopup(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_mub>(f))(AfxMenuFromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE; }
// The menu is passed as a raw handle, not wrapped as in v_menu. When a menu closes, the flags are
// 0xFFFF and the handle is null.
inline BOOL v_menuselect(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uuh>(f))(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam)); return TRUE; }
inline BOOL l_p(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_l_p>(f))(Pt(c.lParam)); return TRUE; }
// The handler edits the system's own structure in place, so its changes take effect without a
// result.
inline BOOL v_mmi(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_mmi>(f))(reinterpret_cast<MINMAXINFO*>(c.lParam)); return TRUE; }
inline BOOL v_show(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_bu>(f))((BOOL)c.wParam, (UINT)c.lParam); return TRUE; }
// The low word of wParam is the activation state, and a nonzero high word means the window is
// minimized.
inline BOOL v_activate(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uwb>(f))(LOWORD(c.wParam), AfxWndFromHandle(reinterpret_cast<HWND>(c.lParam)), HIWORD(c.wParam)); return TRUE; }
inline BOOL v_b(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_b>(f))((BOOL)c.wParam); return TRUE; }
inline BOOL b_b(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_b_b>(f))((BOOL)c.wParam); return TRUE; }
// DragFinish is not called here, so releasing the drop handle is left to the handler.
inline BOOL v_drop(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_hd>(f))(reinterpret_cast<HDROP>(c.wParam)); return TRUE; }
inline BOOL v_ul(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_ul>(f))((UINT)c.wParam, c.lParam); return TRUE; }
inline BOOL v_wpos(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_wpos>(f))(reinterpret_cast<WINDOWPOS*>(c.lParam)); return TRUE; }
inline BOOL u_v(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_u_v>(f))(); return TRUE; }
inline BOOL i_mouseactivate(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { c.result = (W(t)->*Fn<W_i_wuu>(f))(AfxWndFromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE; }
// When wParam is FALSE, lParam points to a single RECT, so the handler may then use only the first
// rectangle of the structure.
inline BOOL v_nccalc(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_bnc>(f))((BOOL)c.wParam, reinterpret_cast<NCCALCSIZE_PARAMS*>(c.lParam)); return TRUE; }
inline BOOL v_enteridle(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_uw>(f))((UINT)c.wParam, AfxWndFromHandle(reinterpret_cast<HWND>(c.lParam))); return TRUE; }
// The string can be null, since WM_SETTINGCHANGE does not always name a section.
inline BOOL v_setting(CCmdTarget* t, AFX_PMSG f, AFX_CALL& c) { (W(t)->*Fn<W_v_us>(f))((UINT)c.wParam, reinterpret_cast<LPCSTR>(c.lParam)); return TRUE; }

} // namespace AfxThunks
