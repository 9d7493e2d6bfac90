/*
 * Ties window handles to CWnd objects and carries each message from WindowProc to a handler.
 * OnWndMsg sends commands to OnCommand and notifications to OnNotify, offers a control's messages
 * back to the control, and otherwise searches the message map; what is left unhandled goes to the
 * window's earlier procedure. The handle map, the last message and the chain of running dispatches
 * belong to the thread state, so an object is found only on the thread that attached it.
 * OnNcDestroy ends the tie, after which the object may delete itself.
 */
#include "wnd/Wnd.h"

#include "app/ThreadState.h"
#include "app/WinApp.h"
#include "ctrl/Menu.h"
#include "doc/FrameWnd.h"
#include "gdi/DC.h"
#include "gdi/Font.h"
#include "wnd/HandleMap.h"
#include "wnd/TestCmdUI.h"

#include <algorithm>
#include <set>
#include <string>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

namespace {

// Made on first use, one per thread. The second function only writes m_hWnd and does not attach,
// so a temporary wrapper never counts as the owner of its window.
CHandleMap* WindowMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_pmapHWND)
        state->m_pmapHWND = new CHandleMap([]() -> CObject* { return new CWnd; },
                                           [](CObject* object, HANDLE handle) { static_cast<CWnd*>(object)->m_hWnd = static_cast<HWND>(handle); });
    return state->m_pmapHWND;
}

// Tells which messages OnWndMsg offers to the control they are about. WM_COMMAND and WM_NOTIFY are
// not listed because OnCommand and OnNotify reflect them themselves.
bool IsReflectedMessage(UINT message)
{
    switch (message)
    {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_PARENTNOTIFY:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
        return true;
    default:
        return false;
    }
}

// The control a parent's message is about, or null.
HWND ChildOfMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DRAWITEM:
        // wParam is the control's id and is 0 for a menu item, where hwndItem holds a menu handle
        // and not a window.
        return wParam ? reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem : nullptr;
    case WM_MEASUREITEM:
    {
        // This structure has no window handle, so the control is looked up by its id.
        const MEASUREITEMSTRUCT* item = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        return item->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(parent, item->CtlID);
    }
    case WM_DELETEITEM:
        return reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)->hwndItem;
    case WM_COMPAREITEM:
        return reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)->hwndItem;
    case WM_PARENTNOTIFY:
        // For the other events, such as mouse clicks, lParam holds coordinates and must not be
        // taken for a handle.
        if (LOWORD(wParam) == WM_CREATE || LOWORD(wParam) == WM_DESTROY)
            return reinterpret_cast<HWND>(lParam);
        return nullptr;
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
    default:
        // lParam is the control's handle. For a window's own scroll bar it is 0, so that message
        // is not reflected.
        return reinterpret_cast<HWND>(lParam);
    }
}

// Searches the class's own rows, then those of each base in turn, and returns the first that fits
// or null.
const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnThunk; ++entry)
        {
            if (entry->pRegistered)
            {
                // A variable that is not registered yet holds 0, which is also WM_NULL; the second
                // test keeps the two from matching.
                if (*entry->pRegistered == message && message != 0)
                    return entry;
                continue;
            }
            if (entry->nMessage != message)
                continue;
            if (message == WM_COMMAND + WM_REFLECT_BASE)
            {
                // The id is not compared: a reflected row has none, since the message is already
                // at its control.
                if (entry->nCode == HIWORD(wParam))
                    return entry;
                continue;
            }
            if (message == WM_NOTIFY + WM_REFLECT_BASE)
            {
                // The row holds the code cut to 16 bits, so the incoming one is cut as well: -2 is
                // 0xFFFE on both sides. Uncut, a negative code would match no row.
                if (entry->nCode == static_cast<WORD>(reinterpret_cast<NMHDR*>(lParam)->code))
                    return entry;
                continue;
            }
            if (message == WM_COMMAND || message == WM_NOTIFY)
                continue; // commands go through OnCmdMsg
            return entry;
        }
    }
    return nullptr;
}

} // namespace

// Searches this one table up to its end row and does not follow the base maps. The first match
// wins, so a row for a single id has to stand before a range that includes it.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* entry, UINT message, UINT code, UINT id)
{
    for (; entry->pfnThunk; ++entry)
        if (entry->nMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID)
            return entry;
    return nullptr;
}

CWnd* AfxWndFromHandle(HWND hWnd)
{
    return CWnd::FromHandle(hWnd);
}

// The CTLCOLOR_ numbers follow the order of the messages, counted from WM_CTLCOLORMSGBOX.
// WM_CTLCOLORBTN is 0x0135, and less 0x0132 that gives 3, which is CTLCOLOR_BTN. A reflected
// message loses its base first.
UINT AfxCtlColorType(UINT message)
{
    if (message >= WM_REFLECT_BASE)
        message -= WM_REFLECT_BASE;
    return message - WM_CTLCOLORMSGBOX;
}

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_nFlags(0), m_nModalResult(0)
{
}

// Marks the running dispatches of this object, so that WindowProc does not go on using it. A
// window still attached is destroyed as well, while a temporary wrapper fails the test against the
// permanent table and leaves its window open.
CWnd::~CWnd()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    for (AFX_DISPATCH_FRAME* frame = state->m_pDispatchFrame; frame; frame = frame->pPrev)
        if (frame->pWnd == this)
            frame->bDeleted = TRUE;
    if (state->m_pLastHit == this)
        state->m_pLastHit = nullptr;
    if (m_hWnd && state->m_pmapHWND && state->m_pmapHWND->LookupPermanent(m_hWnd) == this)
    {
        // Destroyed with its object: its messages no longer reach this object.
        HWND hWnd = m_hWnd;
        // Put back only while AfxWndProc is still the current procedure; if other code has
        // subclassed the window since, this would cut that code out.
        if (m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == AfxWndProc)
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        // Has to come before DestroyWindow, which sends messages at once: the derived part of the
        // object no longer exists by now.
        Detach();
        ::DestroyWindow(hWnd);
    }
}

// The result may be a temporary wrapper that DeleteTempMap deletes, so keep the handle and not the
// pointer from one message to the next.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    return static_cast<CWnd*>(WindowMap()->FromHandle(hWnd));
}

// Makes neither a wrapper nor a map; null means that no object on this thread is attached to the
// handle.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    return state->m_pmapHWND ? static_cast<CWnd*>(state->m_pmapHWND->LookupPermanent(hWnd)) : nullptr;
}

void PASCAL CWnd::DeleteTempMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pmapHWND)
        state->m_pmapHWND->DeleteTemp();
}

// Makes this the permanent object of the handle, in place of any earlier one. The window procedure
// stays as it is; SubclassWindow changes that.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (!hWndNew)
        return FALSE;
    WindowMap()->SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd)
    {
        CHandleMap* map = WindowMap();
        // Only the object's own entry is removed, so a wrapper letting go does not throw out
        // another object attached to the same handle.
        if (map->LookupPermanent(hWnd) == this)
            map->RemoveHandle(hWnd);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Attached before the procedure is changed, so that the object can be found from the first
    // message on.
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    // If AfxWndProc was already installed, storing it would make DefWindowProc call back into it
    // without end.
    if (old != AfxWndProc)
        m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND control = ::GetDlgItem(AfxGetSafeHwnd(pParent), nID);
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    // Comes last because it clears m_hWnd, which the restoring call needs.
    return Detach();
}

LPCSTR PASCAL CWnd::RegisterClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    return AfxRegisterWndClass(nClassStyle, hCursor, hbrBackground, hIcon);
}

// Builds the class name from all the arguments, so equal requests share one window class and a
// repeated call only returns the name.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::set<std::string> names;
    HINSTANCE instance = AfxGetInstanceHandle();
    // Long enough in a 64-bit build: 9 characters of prefix, 64 for four pointers, up to 8 for the
    // style and 4 colons make 85, plus the closing zero.
    char name[96];
    wsprintfA(name, "OrvFrame:%p:%x:%p:%p:%p", (void*)instance, nClassStyle, (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
    // The set is shared by all threads. One lock covers inserting, testing and registering, so two
    // threads do not register the same name.
    AfxLockGlobals(CRIT_REGCLASSLIST);
    // Elements of a std::set do not move and none is removed here, so callers may keep the
    // returned pointer.
    const char* stored = names.insert(name).first->c_str();
    WNDCLASSA existing;
    if (!::GetClassInfoA(instance, stored, &existing))
    {
        WNDCLASSA windowClass = {};
        windowClass.style = nClassStyle;
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hCursor = hCursor;
        windowClass.hbrBackground = hbrBackground;
        windowClass.hIcon = hIcon;
        windowClass.lpszClassName = stored;
        ::RegisterClassA(&windowClass);
    }
    AfxUnlockGlobals(CRIT_REGCLASSLIST);
    return stored;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class background can be a system colour index plus one, which keeps colour 0 apart from
    // having no brush.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

void CWnd::PreSubclassWindow()
{
}

void CWnd::PostNcDestroy()
{
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void*)
{
    // WS_CHILD is forced, so Windows reads the menu argument as the control id nID.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // A rect of left 10, top 20, right 110, bottom 70 becomes a window at 10, 20 that is 100 wide
    // and 50 high. For a window without WS_CHILD, nID would be read as a menu handle and should be
    // 0.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        // Gives a class that deletes itself in PostNcDestroy its chance although no window was
        // made. The object may be gone afterwards, so a caller must not count on it after FALSE.
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    AfxUnhookWindowCreate();
    // The handle is only tested, and no member is touched: a message during creation may already
    // have ended the object.
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    CHandleMap* map = WindowMap();
    // Has to be asked before the call, because destroying the window runs PostNcDestroy, which may
    // delete this object.
    const bool permanent = map->LookupPermanent(m_hWnd) == this;
    const BOOL result = ::DestroyWindow(m_hWnd);
    // A permanent object may be gone now; a temporary one lets go of the handle.
    if (!permanent)
        Detach();
    return result;
}

// Handles a window's last message, and the order matters. Default() needs both the handle and
// m_pfnSuper, then the earlier procedure is put back, then Detach forgets the handle.
// PostNcDestroy comes last because an override may delete the object.
void CWnd::OnNcDestroy()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pLastHit == this)
        CancelToolTips();
    Default();
    if (m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtr(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    Detach();
    AfxReleaseMainWnd(this);
    PostNcDestroy();
}

void AfxReleaseMainWnd(CWnd* pWnd)
{
    // The end of a thread's main window ends the thread's message loop.
    CWinThread* thread = AfxGetThread();
    if (thread && thread->m_pMainWnd == pWnd)
    {
        thread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    // Tested separately, as the main window can be the active window too.
    if (thread && thread->m_pActiveWnd == pWnd)
        thread->m_pActiveWnd = nullptr;
}

// Goes from the innermost dispatch outwards and takes the flag of the first frame for this window.
// It compares the pointer and reads no member, because the destructor may already have run.
BOOL CWnd::IsDeletedInDispatch() const
{
    for (AFX_DISPATCH_FRAME* frame = AfxGetThreadState()->m_pDispatchFrame; frame; frame = frame->pPrev)
        if (frame->pWnd == this)
            return frame->bDeleted;
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
    {
        // A handler can delete the object and still report the message as unhandled; DefWindowProc
        // would then read m_pfnSuper and m_hWnd from freed memory.
        if (IsDeletedInDispatch())
            return 0;
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // CallWindowProcA is needed instead of a direct call, since Windows may have returned a
    // special handle and not a plain function address.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Repeats the thread's last message with its original parameters. A handler that changed its
// arguments and wants the change to count calls DefWindowProc itself.
LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Returns TRUE if a handler took the message and then writes the result to pResult, which may be
// null. On FALSE, pResult is left alone and the caller turns to the default procedure.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        if (!OnNotify(wParam, lParam, &result))
            return FALSE;
        if (pResult)
            *pResult = result;
        return TRUE;
    }
    if (IsReflectedMessage(message))
    {
        HWND child = ChildOfMessage(m_hWnd, message, wParam, lParam);
        if (child && child != m_hWnd)
        {
            // Only attached objects are asked, because a temporary wrapper is a plain CWnd without
            // the control's own handlers.
            CWnd* control = FromHandlePermanent(child);
            if (control && control->OnChildNotify(message, wParam, lParam, &result))
            {
                if (pResult)
                    *pResult = result;
                return TRUE;
            }
        }
    }
    const AFX_MSGMAP_ENTRY* entry = FindEntry(GetMessageMap(), message, wParam, lParam);
    if (!entry)
        return FALSE;
    AFX_CALL call = {message, wParam, lParam, 0, nullptr, 0};
    // The v_nm and b_nm thunks look for the header in pExtra, not in lParam.
    if (message == WM_NOTIFY + WM_REFLECT_BASE)
        call.pExtra = reinterpret_cast<NMHDR*>(lParam);
    // The handler may delete this object, so only local variables are used from here on.
    const BOOL handled = entry->pfnThunk(this, entry->pfn, call);
    if (handled && pResult)
        *pResult = call.result;
    return handled;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // wParam packs two values: 0x030003E9 gives the id 1001 from the low word and the code 0x0300,
    // EN_CHANGE, from the high word.
    const UINT nID = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!control)
    {
        // Menu or accelerator: a command its update handler disables is dropped.
        CTestCmdUI state;
        // The test object starts out enabled, so a command without an update handler goes through.
        state.m_nID = nID;
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE counts the dropped command as handled, which keeps it from the default procedure.
        if (!state.m_bEnabled)
            return TRUE;
        // The high word is 0 for a menu and 1 for an accelerator; with one code, the same row
        // serves both.
        nCode = CN_COMMAND;
    }
    else
    {
        CWnd* child = FromHandlePermanent(control);
        // The control's reflected handler comes before the parent's map. No result is asked for,
        // as OnWndMsg sets its own for commands.
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        // Id 0 names no command, so the message is left to the default procedure.
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    HWND from = header->hwndFrom;
    if (from)
    {
        CWnd* child = FromHandlePermanent(from);
        if (child && child != this && child->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
            return TRUE;
    }
    // The window is asked for its id, and the header's idFrom counts only when the notification
    // names no window.
    const UINT nID = from ? static_cast<UINT>(::GetDlgCtrlID(from)) : static_cast<UINT>(header->idFrom);
    // Lives on the stack of this call, so a handler must not keep a pointer to it.
    AFX_NOTIFY notify = {pResult, header};
    return OnCmdMsg(nID, CN_NOTIFY(header->code), &notify, nullptr);
}

// Runs on the control, called for a message its parent received. TRUE means the control dealt with
// it and the parent's own handlers are skipped.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND || message == WM_NOTIFY || IsReflectedMessage(message))
    {
        // Never reaches the control's map; the parent goes on to search its own.
        if (message == WM_PARENTNOTIFY)
            return FALSE;
        // The added base sets the message apart from the control's own: a reflected WM_HSCROLL
        // finds the HScroll row and not OnHScroll.
        const BOOL handled = OnWndMsg(message + WM_REFLECT_BASE, wParam, lParam, &result);
        if (handled && pResult)
            *pResult = result;
        return handled;
    }
    return FALSE;
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* child = FromHandlePermanent(hWndChild);
    if (!child)
        return FALSE;
    // Holds the message the thread is handling now, so the call makes sense only from within that
    // message.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return child->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_nFlags & WF_TOOLTIPS)
        FilterToolTipMessage(pMsg);
    // The tooltip code only watches the message, so it is still dispatched.
    return FALSE;
}

// Asks the window the message is meant for and then each parent outwards. The first TRUE ends the
// walk and means the message is used up. For a popup, ::GetParent gives the owner, so the walk can
// go from a dialog on to its owner.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd))
    {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the window had its turn, so hWndStop itself is asked as well.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (bOnlyPerm)
        {
            // Attached objects are called directly, and other children are skipped, though their
            // own children are still visited when bDeep is set.
            if (CWnd* wnd = FromHandlePermanent(child))
                AfxCallWndProc(wnd, child, message, wParam, lParam);
        }
        else
        {
            ::SendMessageA(child, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(child))
        {
            // Lends an object to the bare handle for the next level. The handle is taken out again
            // before the destructor runs, as the window is only borrowed.
            CWnd descendant;
            descendant.m_hWnd = child;
            descendant.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            descendant.m_hWnd = nullptr;
        }
    }
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    CWnd wndTemp;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        // One wrapper serves all children in turn, so an update handler must not keep m_pOther.
        wndTemp.m_hWnd = child;
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(child));
        state.m_pOther = &wndTemp;
        // Buttons that check themselves work without a handler.
        BOOL disable = bDisableIfNoHndler;
        if (disable && (::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
        {
            // The low four bits are a number and not flags: BS_AUTORADIOBUTTON is 9, so the kinds
            // are compared as whole values.
            const DWORD type = static_cast<DWORD>(::GetWindowLongPtr(child, GWL_STYLE)) & 0x0F;
            if (type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_GROUPBOX || type == BS_AUTORADIOBUTTON)
                disable = FALSE;
        }
        // Controls with id 0 or 0xFFFF, as labels often have, are passed over inside DoUpdate.
        state.DoUpdate(pTarget, disable);
    }
    wndTemp.m_hWnd = nullptr;
}

// Runs a message loop of its own until EndModalLoop clears WF_CONTINUEMODAL, the window is gone or
// the thread is told to quit. Each round does idle work while the queue is empty and then pumps at
// least one message. Returns the value given to EndModalLoop, or -1 on quit.
int CWnd::RunModalLoop(DWORD dwFlags)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    BOOL idle = TRUE;
    LONG idleCount = 0;
    const BOOL showWhenIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND parent = ::GetParent(m_hWnd);
    // A copy, because m_hWnd is cleared when the window is destroyed and ::IsWindow below needs
    // the old value.
    HWND self = m_hWnd;
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    MSG* msg = &state->m_msgCur;
    for (;;)
    {
        while (idle && !::PeekMessageA(msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!(dwFlags & MLF_NOIDLEMSG) && parent && idleCount == 0)
                ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
            // A window that answers WM_KICKIDLE with nonzero is asked again with the next count,
            // 0, 1, 2 and so on; zero ends the idle phase. WM_ENTERIDLE goes out only at count 0.
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                idle = FALSE;
            // An idle handler may have ended the loop, and the pump below would then wait for a
            // message for nothing.
            if (!ContinueModal())
                goto ExitModal;
        }
        do
        {
            if (showWhenIdle && !::IsWindowVisible(self))
                ::ShowWindow(self, SW_SHOWNORMAL);
            // The pump has taken WM_QUIT out of the queue. It is posted again so that the outer
            // loop sees it too and the thread really ends.
            if (!AfxPumpMessage())
            {
                ::PostQuitMessage(0);
                return -1;
            }
            if (!::IsWindow(self) || !ContinueModal())
                goto ExitModal;
            if (AfxIsIdleMessage(msg))
            {
                // Starts a new idle phase from count 0 once the queue is empty.
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(msg, nullptr, 0, 0, PM_NOREMOVE));
    }
ExitModal:
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

// Only records the result and clears the flag; RunModalLoop returns when it next tests it. The
// WM_NULL wakes a loop that is waiting on an empty queue.
void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND top = m_hWnd;
    // Goes up only from windows with WS_CHILD, because for a popup ::GetParent would give the
    // owner.
    for (HWND parent = top; parent; parent = (::GetWindowLongPtr(parent, GWL_STYLE) & WS_CHILD) ? ::GetParent(parent) : nullptr)
        top = parent;
    return FromHandle(top);
}

// Returns the window itself if it is not a child.
CWnd* CWnd::GetParentOwner() const
{
    HWND hWnd = m_hWnd;
    while (hWnd && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame does not find itself. Owners count as parents here, which
    // lets a dialog find the frame that owns it.
    for (HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr; parent; parent = ::GetParent(parent))
    {
        CWnd* window = FromHandlePermanent(parent);
        if (window && window->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(window);
    }
    return nullptr;
}

// Picks the owner for a modal box: the given window, else the main window if it belongs to this
// thread, else the active window, each traced up to its top level. If pWndTop is given, it
// receives the window disabled here, which the caller has to enable again, or null.
HWND PASCAL CWnd::GetSafeOwner_(HWND hParent, HWND* pWndTop)
{
    HWND hWnd = hParent;
    if (!hWnd)
    {
        CWnd* main = AfxGetMainWnd();
        hWnd = main ? main->m_hWnd : nullptr;
        if (hWnd && ::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId())
            hWnd = nullptr;
    }
    if (!hWnd)
        hWnd = ::GetActiveWindow();
    // The owner is a top-level window of this thread.
    while (hWnd && (::GetWindowLongPtr(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    if (hWnd && !::IsWindow(hWnd))
        hWnd = nullptr;
    HWND top = hWnd;
    // Disable the top level while the box is up unless it is disabled already.
    if (pWndTop)
    {
        if (top && ::IsWindowEnabled(top) && top != hParent)
        {
            *pWndTop = top;
            ::EnableWindow(top, FALSE);
        }
        else
        {
            *pWndTop = nullptr;
        }
    }
    // With no parent given, a popup already open over the chosen window becomes the owner, so the
    // new box appears above it. The disabled window stays the one chosen before.
    if (hWnd && hParent == nullptr)
    {
        HWND popup = ::GetLastActivePopup(hWnd);
        if (popup && ::IsWindowVisible(popup))
            hWnd = popup;
    }
    return hWnd;
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    return FromHandle(GetSafeOwner_(AfxGetSafeHwnd(pParent), pWndTop));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD style = GetStyle();
    // A bit in both masks ends up set: style 0x5 with 0x4 removed and 0x2 added gives 0x3. FALSE
    // from this method means that nothing changed.
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, newStyle);
    // Windows keeps frame data of its own, so a changed border shows only after a call with
    // SWP_FRAMECHANGED in nFlags.
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const DWORD style = GetExStyle();
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, newStyle);
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::GetWindowText(CString& rString) const
{
    const int length = ::GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(length + 1), length + 1);
    // The length reported earlier can be more than the text copied, so the string is measured
    // again.
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item)
    {
        CWnd temp;
        temp.m_hWnd = item;
        temp.GetWindowText(rString);
        temp.m_hWnd = nullptr;
    }
    return rString.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

// A RECT has the layout of two POINTs, so adding 1 to the pointer reaches right and bottom.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    HWND after = nullptr;
    // The four constants are recognised by their address, as none of them has a window handle of
    // its own.
    if (pWndInsertAfter == &wndTop) after = HWND_TOP;
    else if (pWndInsertAfter == &wndBottom) after = HWND_BOTTOM;
    else if (pWndInsertAfter == &wndTopMost) after = HWND_TOPMOST;
    else if (pWndInsertAfter == &wndNoTopMost) after = HWND_NOTOPMOST;
    else after = AfxGetSafeHwnd(pWndInsertAfter);
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

// Works in screen coordinates. A child is centred in its parent's client area, another window over
// its visible owner or the given one, and failing that on the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT self;
    ::GetWindowRect(m_hWnd, &self);
    RECT area;
    HWND center = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    if (GetStyle() & WS_CHILD)
    {
        HWND parent = ::GetParent(m_hWnd);
        ::GetClientRect(parent, &area);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<LPPOINT>(&area), 2);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&self), 2);
        ::MapWindowPoints(parent, nullptr, reinterpret_cast<LPPOINT>(&self), 2);
    }
    else if (center && ::IsWindowVisible(center) && !::IsIconic(center))
    {
        ::GetWindowRect(center, &area);
    }
    else
    {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    const int width = self.right - self.left;
    const int height = self.bottom - self.top;
    // In an area from 0 to 1000, a window 300 wide goes to (0 + 1000 - 300) / 2 = 350.
    int x = (area.left + area.right - width) / 2;
    int y = (area.top + area.bottom - height) / 2;
    if (!(GetStyle() & WS_CHILD))
    {
        // Kept on the work area of the screen.
        RECT work;
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        // The lower bound is applied last, so an oversized window keeps its left edge visible:
        // with a work area of 0 to 1000 and a width of 1200, -100 becomes -200 and then 0.
        x = std::max(static_cast<int>(work.left), std::min(x, static_cast<int>(work.right) - width));
        y = std::max(static_cast<int>(work.top), std::min(y, static_cast<int>(work.bottom) - height));
    }
    if (GetStyle() & WS_CHILD)
    {
        // ::SetWindowPos takes a child's position relative to its parent, so the screen point is
        // converted back.
        POINT origin = {x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &origin);
        x = origin.x;
        y = origin.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

// Gives back what GetDC or GetWindowDC returned; it has to be called on the same window.
int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, AfxGetSafeHdc(pDC));
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    // Must be paired with EndPaint on the same PAINTSTRUCT, or Windows keeps the area marked as
    // being painted.
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    if (!lpszCaption)
        lpszCaption = AfxGetAppName();
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

// Markers for SetWindowPos, known by address alone.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;
