/*
 * Lays out a property sheet's children by subclassing the sheet window. Hook records the client
 * size and the rectangle and anchor of the children present at that moment, then SubclassProc
 * calls ArrangeLayout on size changes. New positions are computed from the recorded rectangles and
 * not from the current ones, so repeated resizing adds no drift. Pages are handled apart:
 * PlacePages fits them to the page frame, also when the splitter reports that it has moved its
 * panes.
 */
#include "treesheet/TreePropSheetResizableLibHook.h"

#include "treesheet/TreePropSheetSplitter.h"

#include <commctrl.h>

namespace TreePropSheet {

namespace {

// Together with SubclassProc this identifies the subclass, so removal has to pass the same pair.
const UINT_PTR hookId = 0x7E5;
const UINT frameId = 0xFFFF;
const UINT splitterId = 0xE900;
const UINT treeId = 32494;

bool IsButtonId(UINT id)
{
    return id == IDOK || id == IDCANCEL || id == IDHELP || id == 0x3021 || id == 0x3023 || id == 0x3024 || id == 0x3025;
}

// Accepts the sheet's current page and also children of the dialog class, which takes in pages
// that are hidden at the moment.
bool IsPage(HWND hSheet, HWND hChild)
{
    for (HWND h = reinterpret_cast<HWND>(::SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); h;) {
        if (h == hChild)
            return true;
        break;
    }
    char className[16] = {};
    ::GetClassNameA(hChild, className, sizeof(className));
    // Pages are dialogs of the sheet.
    return lstrcmpA(className, "#32770") == 0;
}

// Gives the child's window rectangle in the parent's client coordinates, the form SetWindowPos
// expects for a child. The two points mapped are the rectangle's corners.
CRect ChildRect(HWND hParent, HWND hChild)
{
    CRect rect;
    ::GetWindowRect(hChild, &rect);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

} // namespace

CTreePropSheetResizableLibHook::CTreePropSheetResizableLibHook(CWnd*)
    : m_hSheet(nullptr), m_Original(0, 0), m_MinTrack(-1, -1), m_MaxTrack(-1, -1), m_PageMargins(0, 0, 0, 0)
{
}

CTreePropSheetResizableLibHook::~CTreePropSheetResizableLibHook() { Unhook(); }

// The order of the tests matters: buttons and pages are picked out first, because what is left
// over at the end is stretched. m_hSheet must be set before the call.
CTreePropSheetResizableLibHook::Anchor CTreePropSheetResizableLibHook::AnchorOf(HWND hChild) const
{
    const UINT id = (UINT)::GetDlgCtrlID(hChild);
    if (IsButtonId(id))
        return ANCHOR_MOVE;
    if (IsPage(m_hSheet, hChild))
        return ANCHOR_PAGE;
    const BOOL bSplitter = ::GetDlgItem(m_hSheet, splitterId) != nullptr;
    // With a splitter present, the page frame and the tree are its panes and it sizes them itself;
    // moving them here as well would work against it. A static control with the same id is no pane
    // and goes on to the tests below.
    if (bSplitter && (id == frameId || id == treeId)) {
        char className[32] = {};
        ::GetClassNameA(hChild, className, sizeof(className));
        if (lstrcmpiA(className, "Static") != 0)
            return ANCHOR_NONE;
    }
    char className[32] = {};
    ::GetClassNameA(hChild, className, sizeof(className));
    // An etched horizontal line is the separator above the buttons. It may widen but must not grow
    // in height.
    if (lstrcmpiA(className, "Static") == 0 && (::GetWindowLongA(hChild, GWL_STYLE) & SS_TYPEMASK) == SS_ETCHEDHORZ)
        return ANCHOR_BOTTOM;
    if (id == treeId)
        return ANCHOR_STRETCH;
    return ANCHOR_STRETCH;
}

void CTreePropSheetResizableLibHook::Record()
{
    CRect client;
    ::GetClientRect(m_hSheet, &client);
    // The size that later growth is measured from. It has to be taken together with the rectangles
    // below, or the offsets would not fit them.
    m_Original = CSize(client.Width(), client.Height());
    m_Children.clear();
    // AnchorOf looks for the splitter during this loop, so the splitter must exist before Hook is
    // called. Children created later are not in the list and ArrangeLayout won't move them.
    for (HWND h = ::GetWindow(m_hSheet, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        m_Children.push_back({h, ChildRect(m_hSheet, h), AnchorOf(h)});
    // The pages' margins inside the page frame.
    HWND hFrame = nullptr;
    for (HWND h = ::GetWindow(m_hSheet, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char className[32] = {};
        ::GetClassNameA(h, className, sizeof(className));
        // The id alone is not enough, since a static control may share it.
        if ((UINT)::GetDlgCtrlID(h) == frameId && lstrcmpiA(className, "Static") != 0)
            hFrame = h;
    }
    HWND hPage = reinterpret_cast<HWND>(::SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    // While the sheet is being made it may name no current page yet: any page will do.
    for (HWND h = ::GetWindow(m_hSheet, GW_CHILD); h && !hPage; h = ::GetWindow(h, GW_HWNDNEXT))
        if (IsPage(m_hSheet, h))
            hPage = h;
    if (hFrame && hPage) {
        const CRect frame = ChildRect(m_hSheet, hFrame);
        const CRect page = ChildRect(m_hSheet, hPage);
        // Four distances rather than a rectangle: a frame from 100 to 400 with a page from 104 to
        // 396 gives 4 on the left and 4 on the right. They stay zero if no frame or page is found.
        m_PageMargins = CRect(page.left - frame.left, page.top - frame.top, frame.right - page.right,
                              frame.bottom - page.bottom);
    }
}

BOOL CTreePropSheetResizableLibHook::Hook(CWnd* pSheet)
{
    m_hSheet = AfxGetSafeHwnd(pSheet);
    if (!m_hSheet)
        return FALSE;
    // Recorded before the subclass is installed, so that the first WM_SIZE finds a valid layout.
    // The raw this pointer is passed on, which is why the destructor has to unhook.
    Record();
    return ::SetWindowSubclass(m_hSheet, &SubclassProc, hookId, reinterpret_cast<DWORD_PTR>(this));
}

void CTreePropSheetResizableLibHook::Unhook()
{
    // The sheet may already be gone when the hook is destroyed.
    if (m_hSheet && ::IsWindow(m_hSheet))
        ::RemoveWindowSubclass(m_hSheet, &SubclassProc, hookId);
    m_hSheet = nullptr;
}

void CTreePropSheetResizableLibHook::ArrangeLayout()
{
    CRect client;
    ::GetClientRect(m_hSheet, &client);
    // Growth since Record, negative when the sheet has shrunk. If the client width went from 400
    // to 460, dx is 60 and a button at 300 moves to 360.
    const int dx = client.Width() - m_Original.cx;
    const int dy = client.Height() - m_Original.cy;
    for (const Layout& child : m_Children) {
        if (!::IsWindow(child.hWnd))
            continue;
        CRect r = child.rect;
        switch (child.anchor) {
        case ANCHOR_MOVE:
            r.OffsetRect(dx, dy);
            break;
        case ANCHOR_BOTTOM:
            r.OffsetRect(0, dy);
            r.right += dx;
            break;
        case ANCHOR_STRETCH:
            r.right += dx;
            r.bottom += dy;
            break;
        // Pages and splitter panes skip the SetWindowPos below.
        default:
            continue;
        }
        ::SetWindowPos(child.hWnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Comes after the loop because the pages depend on the frame's new rectangle.
    PlacePages();
    ::InvalidateRect(m_hSheet, nullptr, TRUE);
}

void CTreePropSheetResizableLibHook::PlacePages()
{
    HWND hFrame = nullptr;
    for (HWND h = ::GetWindow(m_hSheet, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char className[32] = {};
        ::GetClassNameA(h, className, sizeof(className));
        if ((UINT)::GetDlgCtrlID(h) == frameId && lstrcmpiA(className, "Static") != 0)
            hFrame = h;
    }
    if (!hFrame)
        return;
    const CRect frame = ChildRect(m_hSheet, hFrame);
    const CRect page(frame.left + m_PageMargins.left, frame.top + m_PageMargins.top, frame.right - m_PageMargins.right,
                     frame.bottom - m_PageMargins.bottom);
    // Hidden pages are placed too, so a page already has the right size when it is switched to.
    for (HWND h = ::GetWindow(m_hSheet, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
        if (IsPage(m_hSheet, h))
            ::SetWindowPos(h, nullptr, page.left, page.top, page.Width(), page.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CTreePropSheetResizableLibHook::SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                                              UINT_PTR, DWORD_PTR data)
{
    CTreePropSheetResizableLibHook* pHook = reinterpret_cast<CTreePropSheetResizableLibHook*>(data);
    if (message == WM_GETMINMAXINFO) {
        // The default handling runs first so that the limits set here win over its values. A size
        // with a negative part, such as the initial (-1, -1), leaves the default limit alone.
        const LRESULT result = ::DefSubclassProc(hWnd, message, wParam, lParam);
        MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        if (pHook->m_MinTrack.cx >= 0 && pHook->m_MinTrack.cy >= 0)
            pInfo->ptMinTrackSize = CPoint(pHook->m_MinTrack.cx, pHook->m_MinTrack.cy);
        if (pHook->m_MaxTrack.cx >= 0 && pHook->m_MaxTrack.cy >= 0)
            pInfo->ptMaxTrackSize = CPoint(pHook->m_MaxTrack.cx, pHook->m_MaxTrack.cy);
        return result;
    }
    if (message == WM_SIZE) {
        const LRESULT result = ::DefSubclassProc(hWnd, message, wParam, lParam);
        // A minimized sheet has no useful client size to lay children out in.
        if (wParam != SIZE_MINIMIZED)
            pHook->ArrangeLayout();
        return result;
    }
    // The splitter sends this to its parent after moving the panes. The number is registered at
    // run time, so it can't be a case label.
    if (message == CTreePropSheetSplitter::GetLayoutMessage()) {
        pHook->PlacePages();
        return 0;
    }
    // The last message the window gets. Clearing the handle turns a later Unhook into a harmless
    // call, and the message still goes on to the default handling.
    if (message == WM_NCDESTROY) {
        ::RemoveWindowSubclass(hWnd, &SubclassProc, hookId);
        pHook->m_hSheet = nullptr;
    }
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}

} // namespace TreePropSheet
