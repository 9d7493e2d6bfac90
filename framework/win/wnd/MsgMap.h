/*
 * Builds the static tables that tie a class's handlers to messages, commands and notifications,
 * and defines the types used to call them. BEGIN_MESSAGE_MAP opens a function holding the table,
 * the ON_ macros add rows, and END_MESSAGE_MAP closes it with an end row and a link to the base
 * class's map. A search goes through one class's rows and then follows pfnGetBaseMap, so a derived
 * class's row wins over its base's. The thunk of the row found takes its arguments from an
 * AFX_CALL and leaves the result there.
 */
#pragma once
// Message maps: tables of (message, code, id range) -> member function, with a
// thunk per entry that cracks the message parameters into the handler's arguments.
#include "app/AfxDefs.h"
#include "Rect.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;

// Storage type for handlers in a map row. It says nothing about the real signature, so the call
// has to go through the row's thunk.
typedef void (CCmdTarget::*AFX_PMSG)();

// Handlers of every signature share the entry's AFX_PMSG slot; the entry's thunk
// turns it back into the exact type. Member pointers of one class hierarchy have
// one representation, so the bits are carried over unchanged.
template <class To, class From> inline To AfxPmsgCast(From fn) noexcept
{
    // Some compilers give member pointers different sizes depending on the inheritance of the
    // class; such a pair stops the build here.
    static_assert(sizeof(To) == sizeof(From), "member function pointers of one size");
    return __builtin_bit_cast(To, fn);
}

// One call of a handler: what arrived and where the result goes.
struct AFX_CALL
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // The id for handlers that take one; CWnd::OnWndMsg leaves it 0.
    UINT nID;
    // A CCmdUI for v_ui and an NMHDR for the _nm thunks. Nothing checks the type, so it must suit
    // the thunk of the row.
    void* pExtra;
    // CWnd::OnWndMsg starts it at 0 and hands it on only if the thunk returned TRUE.
    LRESULT result;
};

// FALSE means the handler declined, and for a window message CWnd::WindowProc then goes on to the
// default procedure.
typedef BOOL (*AFX_PTHUNK)(CCmdTarget* target, AFX_PMSG pfn, AFX_CALL& call);

// One row of a map. A null pfnThunk marks the end of the table, so a row meant to be found must
// have one.
struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;          // WM_*, WM_COMMAND, WM_NOTIFY, reflected + WM_REFLECT_BASE
    UINT nCode;             // control or notification code, CN_UPDATE_COMMAND_UI
    UINT nID;               // first control or command id
    UINT nLastID;           // last id of a range
    // When this is set, nMessage is not compared. A registered number is known only at run time,
    // so the static row can hold just its address.
    const UINT* pRegistered; // registered message number, read at dispatch
    AFX_PTHUNK pfnThunk;
    AFX_PMSG pfn;
};

// The rows of one class and the way to its base's map; a null pfnGetBaseMap ends the search.
struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the first entry of a map chain for a window message.
ORVFRAME_API const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entry, UINT message, UINT code, UINT id);
// Temporary wrapper of a window handle (defined with CWnd).
ORVFRAME_API CWnd* AfxWndFromHandle(HWND hWnd);
ORVFRAME_API CDC* AfxDCFromHandle(HDC hDC);
ORVFRAME_API CMenu* AfxMenuFromHandle(HMENU hMenu);

// Leaves the access at protected, so members declared after it are protected until another label
// follows. The static function gives the map of the class itself, the virtual one that of the
// object's actual class.
#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* GetThisMessageMap(); \
    virtual const AFX_MSGMAP* GetMessageMap() const;

// The typedefs let the row macros write ThisClass::fn and let END_MESSAGE_MAP reach the base, so
// rows compile only between the two macros. The text breaks off inside an open array initializer,
// which END_MESSAGE_MAP must close.
#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        (void)sizeof(ThisClass*); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The row of zeros has the null pfnThunk at which searches stop; without it they would run past
// the array.
#define END_MESSAGE_MAP() \
            {0, 0, 0, 0, nullptr, nullptr, nullptr} \
        }; \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap; \
    }


// The comma at the end lets rows follow each other without separators. The static_cast makes the
// compiler check the handler's signature and pick the right overload before the type is lost in
// the AFX_PMSG slot, so a handler with wrong parameters fails to compile.
#define AFX_ENTRY(msg, code, id, last, thunk, type, fn) \
    {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(last), nullptr, &AfxThunks::thunk, \
     AfxPmsgCast<AFX_PMSG>(static_cast<type>(fn))},
// Code and ids are 0 because a window message is matched by its number alone. Thunk and type must
// be a matching pair, as the thunk casts back without a check.
#define AFX_WM(msg, thunk, type, fn) AFX_ENTRY(msg, 0, 0, 0, thunk, AfxThunks::type, &ThisClass::fn)

// Messages of any kind.
#define ON_MESSAGE(message, memberFxn) AFX_ENTRY(message, 0, 0, 0, l_wl, AfxThunks::W_l_wl, &ThisClass::memberFxn)
// The 0xC000 is not compared, as pRegistered is set. The table keeps the variable's address, so
// the variable must live as long as the program uses the map.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    {0xC000, 0, 0, 0, &nMessageVariable, &AfxThunks::l_wl, \
     AfxPmsgCast<AFX_PMSG>(static_cast<AfxThunks::W_l_wl>(&ThisClass::memberFxn))},

// Commands and their update handlers.
#define ON_COMMAND(id, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, v_v, AfxThunks::P_v_v, &ThisClass::memberFxn)
// The handler gets the id and may return FALSE to leave the command unhandled, which a handler of
// ON_COMMAND cannot do.
#define ON_COMMAND_EX(id, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, b_u, AfxThunks::P_b_u, &ThisClass::memberFxn)
// Both ends belong to the range: with 100 and 109, the ids 100 to 109 reach one handler, which
// tells them apart by its argument.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, v_u, AfxThunks::P_v_u, &ThisClass::memberFxn)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, b_u, AfxThunks::P_b_u, &ThisClass::memberFxn)
// Differs from a command row only in its code, so a command and its update handler can use the
// same id.
#define ON_UPDATE_COMMAND_UI(id, memberFxn) AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, v_ui, AfxThunks::P_v_ui, &ThisClass::memberFxn)
// The handler is not passed the id as an argument; it reads m_nID of the CCmdUI.
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, v_ui, AfxThunks::P_v_ui, &ThisClass::memberFxn)

// Control notifications through WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn) AFX_ENTRY(WM_COMMAND, (WORD)(wNotifyCode), id, id, v_v, AfxThunks::P_v_v, &ThisClass::memberFxn)
// The code is cut to 16 bits because WM_COMMAND carries it in the high word of wParam.
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) AFX_ENTRY(WM_COMMAND, (WORD)(wNotifyCode), id, idLast, v_u, AfxThunks::P_v_u, &ThisClass::memberFxn)
// Placed in the control's own map. The id is 0 because the control handles its own notification,
// and only the code is compared.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) AFX_ENTRY(WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, v_v, AfxThunks::P_v_v, &ThisClass::memberFxn)
// A handler that returns FALSE lets the notification go on to the parent's map.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) AFX_ENTRY(WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, b_v, AfxThunks::P_b_v, &ThisClass::memberFxn)

// Shorthands of ON_CONTROL with the code filled in. They belong in the parent's map, and the
// handler takes no arguments.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
// Codes of different control classes overlap, for example CBN_SELCHANGE and LBN_SELCHANGE are both
// 1, so only the id tells the controls apart.
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
// A static control sends its notifications only if it has the SS_NOTIFY style.
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Notifications through WM_NOTIFY.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) AFX_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, id, v_nm, AfxThunks::P_v_nm, &ThisClass::memberFxn)
// Notification codes are negative numbers held in a UINT, and the cast keeps their low 16 bits:
// NM_CLICK, which is -2, is stored as 0xFFFE. Code that compares with nCode has to cut the
// incoming code in the same way.
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) AFX_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, idLast, v_u_nm, AfxThunks::P_v_u_nm, &ThisClass::memberFxn)
// Takes the id as first argument even for a single id, so one handler can serve this row and a
// range row.
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) AFX_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, id, b_u_nm, AfxThunks::P_b_u_nm, &ThisClass::memberFxn)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) AFX_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, idLast, b_u_nm, AfxThunks::P_b_u_nm, &ThisClass::memberFxn)
// Counts as handled once the handler returns, so the parent's map is not asked.
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) AFX_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, v_nm, AfxThunks::P_v_nm, &ThisClass::memberFxn)
// Returning FALSE passes the notification on to the parent.
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) AFX_ENTRY(WM_NOTIFY + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, b_nm, AfxThunks::P_b_nm, &ThisClass::memberFxn)

// Window messages with cracked parameters.
#define ON_WM_CREATE() AFX_WM(WM_CREATE, i_cs, W_i_cs, OnCreate)
// The macro fixes the handler's name and signature. A handler without arguments that wants the
// standard treatment calls CWnd::Default(), as CWnd::OnNcDestroy does.
#define ON_WM_DESTROY() AFX_WM(WM_DESTROY, wv_v, W_v_v, OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM(WM_NCDESTROY, wv_v, W_v_v, OnNcDestroy)
#define ON_WM_PAINT() AFX_WM(WM_PAINT, wv_v, W_v_v, OnPaint)
#define ON_WM_NCPAINT() AFX_WM(WM_NCPAINT, wv_v, W_v_v, OnNcPaint)
#define ON_WM_CLOSE() AFX_WM(WM_CLOSE, wv_v, W_v_v, OnClose)
#define ON_WM_CANCELMODE() AFX_WM(WM_CANCELMODE, wv_v, W_v_v, OnCancelMode)
#define ON_WM_SYSCOLORCHANGE() AFX_WM(WM_SYSCOLORCHANGE, wv_v, W_v_v, OnSysColorChange)
#define ON_WM_MOUSELEAVE() AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseLeave)
#define ON_WM_ERASEBKGND() AFX_WM(WM_ERASEBKGND, b_dc, W_b_dc, OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WM(WM_SIZE, v_size, W_v_uii, OnSize)
#define ON_WM_MOVE() AFX_WM(WM_MOVE, v_move, W_v_ii, OnMove)
#define ON_WM_TIMER() AFX_WM(WM_TIMER, v_timer, W_v_ut, OnTimer)
#define ON_WM_LBUTTONDOWN() AFX_WM(WM_LBUTTONDOWN, v_up, W_v_up, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM(WM_LBUTTONUP, v_up, W_v_up, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WM(WM_LBUTTONDBLCLK, v_up, W_v_up, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WM(WM_RBUTTONDOWN, v_up, W_v_up, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WM(WM_RBUTTONUP, v_up, W_v_up, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_WM(WM_RBUTTONDBLCLK, v_up, W_v_up, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_WM(WM_MBUTTONDOWN, v_up, W_v_up, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_WM(WM_MBUTTONUP, v_up, W_v_up, OnMButtonUp)
#define ON_WM_MOUSEMOVE() AFX_WM(WM_MOUSEMOVE, v_up, W_v_up, OnMouseMove)
// Non-client mouse messages use the same thunk as the client ones, but Windows puts a hit-test
// code in wParam instead of key flags, and the point is in screen coordinates.
#define ON_WM_NCMOUSEMOVE() AFX_WM(WM_NCMOUSEMOVE, v_up, W_v_up, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() AFX_WM(WM_NCLBUTTONDOWN, v_up, W_v_up, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() AFX_WM(WM_NCLBUTTONUP, v_up, W_v_up, OnNcLButtonUp)
#define ON_WM_MOUSEWHEEL() AFX_WM(WM_MOUSEWHEEL, b_wheel, W_b_usp, OnMouseWheel)
#define ON_WM_KEYDOWN() AFX_WM(WM_KEYDOWN, v_key, W_v_uuu, OnKeyDown)
#define ON_WM_KEYUP() AFX_WM(WM_KEYUP, v_key, W_v_uuu, OnKeyUp)
#define ON_WM_CHAR() AFX_WM(WM_CHAR, v_key, W_v_uuu, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_WM(WM_SYSKEYDOWN, v_key, W_v_uuu, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_WM(WM_SYSKEYUP, v_key, W_v_uuu, OnSysKeyUp)
#define ON_WM_SETFOCUS() AFX_WM(WM_SETFOCUS, v_wnd, W_v_w, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WM(WM_KILLFOCUS, v_wnd, W_v_w, OnKillFocus)
// Needs another thunk than the focus rows: WM_CAPTURECHANGED carries its window in lParam, the
// focus messages in wParam.
#define ON_WM_CAPTURECHANGED() AFX_WM(WM_CAPTURECHANGED, v_wndl, W_v_w, OnCaptureChanged)
#define ON_WM_SETCURSOR() AFX_WM(WM_SETCURSOR, b_setcursor, W_b_wuu, OnSetCursor)
#define ON_WM_CONTEXTMENU() AFX_WM(WM_CONTEXTMENU, v_context, W_v_wp, OnContextMenu)
#define ON_WM_HSCROLL() AFX_WM(WM_HSCROLL, v_scroll, W_v_uus, OnHScroll)
#define ON_WM_VSCROLL() AFX_WM(WM_VSCROLL, v_scroll, W_v_uus, OnVScroll)
// Calls HScroll, not OnHScroll, so a class can treat its own bar and those of its children
// separately.
#define ON_WM_HSCROLL_REFLECT() AFX_WM(WM_HSCROLL + WM_REFLECT_BASE, v_scroll_r, W_v_uu, HScroll)
#define ON_WM_VSCROLL_REFLECT() AFX_WM(WM_VSCROLL + WM_REFLECT_BASE, v_scroll_r, W_v_uu, VScroll)
#define ON_WM_DRAWITEM() AFX_WM(WM_DRAWITEM, v_drawitem, W_v_i_dis, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_WM(WM_MEASUREITEM, v_measureitem, W_v_i_mis, OnMeasureItem)
// CWnd::OnWndMsg offers the message to the control's reflected row first; the parent's
// ON_WM_DRAWITEM row is searched only if the control declines.
#define ON_WM_DRAWITEM_REFLECT() AFX_WM(WM_DRAWITEM + WM_REFLECT_BASE, v_drawitem_r, W_v_dis, DrawItem)
#define ON_WM_MEASUREITEM_REFLECT() AFX_WM(WM_MEASUREITEM + WM_REFLECT_BASE, v_measureitem_r, W_v_mis, MeasureItem)
// One handler serves seven messages, so this macro adds seven rows.
#define ON_WM_CTLCOLOR() AFX_WM(WM_CTLCOLORBTN, h_ctlcolor, W_h_dwu, OnCtlColor) \
    AFX_WM(WM_CTLCOLORDLG, h_ctlcolor, W_h_dwu, OnCtlColor) AFX_WM(WM_CTLCOLOREDIT, h_ctlcolor, W_h_dwu, OnCtlColor) \
    AFX_WM(WM_CTLCOLORLISTBOX, h_ctlcolor, W_h_dwu, OnCtlColor) AFX_WM(WM_CTLCOLORMSGBOX, h_ctlcolor, W_h_dwu, OnCtlColor) \
    AFX_WM(WM_CTLCOLORSCROLLBAR, h_ctlcolor, W_h_dwu, OnCtlColor) AFX_WM(WM_CTLCOLORSTATIC, h_ctlcolor, W_h_dwu, OnCtlColor)
// Dialog and message box colours have no row here, so those two messages do not reach CtlColor
// through this macro.
#define ON_WM_CTLCOLOR_REFLECT() AFX_WM(WM_CTLCOLORBTN + WM_REFLECT_BASE, h_ctlcolor_r, W_h_du, CtlColor) \
    AFX_WM(WM_CTLCOLOREDIT + WM_REFLECT_BASE, h_ctlcolor_r, W_h_du, CtlColor) \
    AFX_WM(WM_CTLCOLORLISTBOX + WM_REFLECT_BASE, h_ctlcolor_r, W_h_du, CtlColor) \
    AFX_WM(WM_CTLCOLORSCROLLBAR + WM_REFLECT_BASE, h_ctlcolor_r, W_h_du, CtlColor) \
    AFX_WM(WM_CTLCOLORSTATIC + WM_REFLECT_BASE, h_ctlcolor_r, W_h_du, CtlColor)
#define ON_WM_INITMENU() AFX_WM(WM_INITMENU, v_menu, W_v_m, OnInitMenu)
#define ON_WM_INITMENUPOPUP() AFX_WM(WM_INITMENUPOPUP, v_menupopup, W_v_mub, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_WM(WM_MENUSELECT, v_menuselect, W_v_uuh, OnMenuSelect)
#define ON_WM_NCHITTEST() AFX_WM(WM_NCHITTEST, l_p, W_l_p, OnNcHitTest)
#define ON_WM_GETMINMAXINFO() AFX_WM(WM_GETMINMAXINFO, v_mmi, W_v_mmi, OnGetMinMaxInfo)
#define ON_WM_SHOWWINDOW() AFX_WM(WM_SHOWWINDOW, v_show, W_v_bu, OnShowWindow)
#define ON_WM_ACTIVATE() AFX_WM(WM_ACTIVATE, v_activate, W_v_uwb, OnActivate)
#define ON_WM_ENABLE() AFX_WM(WM_ENABLE, v_b, W_v_b, OnEnable)
// WM_NCACTIVATE expects an answer from the handler, which WM_ENABLE does not, hence the BOOL form.
#define ON_WM_NCACTIVATE() AFX_WM(WM_NCACTIVATE, b_b, W_b_b, OnNcActivate)
#define ON_WM_DROPFILES() AFX_WM(WM_DROPFILES, v_drop, W_v_hd, OnDropFiles)
#define ON_WM_SYSCOMMAND() AFX_WM(WM_SYSCOMMAND, v_ul, W_v_ul, OnSysCommand)
#define ON_WM_PARENTNOTIFY() AFX_WM(WM_PARENTNOTIFY, v_ul, W_v_ul, OnParentNotify)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM(WM_WINDOWPOSCHANGED, v_wpos, W_v_wpos, OnWindowPosChanged)
// Here the handler may still alter the WINDOWPOS; in the CHANGED message the move has already
// happened.
#define ON_WM_WINDOWPOSCHANGING() AFX_WM(WM_WINDOWPOSCHANGING, v_wpos, W_v_wpos, OnWindowPosChanging)
#define ON_WM_GETDLGCODE() AFX_WM(WM_GETDLGCODE, u_v, W_u_v, OnGetDlgCode)
#define ON_WM_MOUSEACTIVATE() AFX_WM(WM_MOUSEACTIVATE, i_mouseactivate, W_i_wuu, OnMouseActivate)
#define ON_WM_NCCALCSIZE() AFX_WM(WM_NCCALCSIZE, v_nccalc, W_v_bnc, OnNcCalcSize)
#define ON_WM_ENTERIDLE() AFX_WM(WM_ENTERIDLE, v_enteridle, W_v_uw, OnEnterIdle)
// WM_WININICHANGE has the same number, so this row receives it too.
#define ON_WM_SETTINGCHANGE() AFX_WM(WM_SETTINGCHANGE, v_setting, W_v_us, OnSettingChange)
