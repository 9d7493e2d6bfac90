/*
 * Runs a frame window: it loads title, icon, menu and accelerators under one resource id, creates
 * a view, docks control bars around it, and handles commands, prompts, closing and shell requests.
 * LoadFrame leads through Create to OnCreate, which builds the view while the window is still
 * being created; InitialUpdateFrame then makes a view active, has it fill itself and shows the
 * frame. Commands, focus, title and closing all depend on m_pViewActive. Layout runs at once
 * through RecalcLayout or waits in m_nIdleFlags for the idle message. The object deletes itself
 * with its window, so it must live on the heap.
 */
#include "doc/FrameWnd.h"

#include "app/ThreadState.h"
#include "app/WinApp.h"
#include "bars/ControlBar.h"
#include "bars/StatusBar.h"
#include "ctrl/Menu.h"
#include "doc/Document.h"
#include "doc/View.h"
#include "wnd/CmdUI.h"

#include <dde.h>

#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_DDE_INITIATE, OnDDEInitiate)
    ON_MESSAGE(WM_DDE_EXECUTE, OnDDEExecute)
    ON_MESSAGE(WM_DDE_TERMINATE, OnDDETerminate)
    ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
    ON_COMMAND_EX_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_FIRST + 31, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_FIRST + 31, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {

// Checks all direct children before going into any of them, so a pane of the frame wins over a
// control with the same id nested inside a bar or view.
HWND FindDescendant(HWND parent, UINT nID)
{
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (static_cast<UINT>(::GetDlgCtrlID(child)) == nID)
            return child;
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (HWND found = FindDescendant(child, nID))
            return found;
    return nullptr;
}

} // namespace

CFrameWnd::CFrameWnd()
    : m_pViewActive(nullptr), m_bAutoMenuEnable(TRUE), m_nIDHelp(0), m_nIDTracking(0), m_nIDLastMessage(0),
      m_nIdleFlags(0), m_hAccelTable(nullptr), m_hMenuDefault(nullptr), m_rectBorder(0, 0, 0, 0),
      m_bInRecalcLayout(FALSE), m_bInDestroy(FALSE), m_pCreateContext(nullptr)
{
}

CFrameWnd::~CFrameWnd()
{
    // The frame owns its accelerator table: LoadAccelTable frees the one it replaces, and the last
    // one goes here.
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU menu = nullptr;
    if (lpszMenuName)
    {
        HINSTANCE instance = AfxFindResourceHandle(lpszMenuName, RT_MENU);
        menu = ::LoadMenuA(instance, lpszMenuName);
        if (!menu)
            return FALSE;
    }
    // Stored before CreateEx because WM_CREATE is handled inside that call, and code run from
    // there may already read the title.
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    // With rectDefault the subtraction relies on 32-bit wraparound: 0 minus CW_USEDEFAULT
    // (0x80000000) is 0x80000000 again, so the size is left to Windows just like the position.
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd), menu, pContext))
    {
        // Windows frees a menu only together with a window that holds it, so a failed creation has
        // to free it here. PostNcDestroy may already have deleted this frame by now, so use
        // nothing but locals from here on.
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

// Builds the whole window from one id, under which the title string, icon, menu and accelerators
// are looked up. On FALSE the frame may already have deleted itself, so the caller must not use or
// delete it without knowing how far creation got.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strings;
    AfxLoadString(nIDResource, strings);
    // Only the first line of the string is the title: "Editor\nText\nFiles" gives "Editor", and a
    // string without a line feed is taken whole.
    const int feed = strings.Find('\n');
    m_strTitle = feed >= 0 ? strings.Left(feed) : strings;

    HINSTANCE iconModule = AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), RT_GROUP_ICON);
    HICON icon = ::LoadIconA(iconModule, MAKEINTRESOURCEA(nIDResource));
    // A class background may be a system colour index plus one in place of a brush handle; the
    // added one keeps index 0 distinct from a null brush.
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
    LPCSTR menuName = nullptr;
    // The menu is optional here, but Create fails when a menu it was given by name cannot be
    // loaded, so the name is passed only if the resource exists.
    HINSTANCE menuModule = AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), RT_MENU);
    if (menuModule && ::FindResourceA(menuModule, MAKEINTRESOURCEA(nIDResource), RT_MENU))
        menuName = MAKEINTRESOURCEA(nIDResource);
    // Create assigns its window name to m_strTitle, so it gets a separate copy rather than a
    // pointer into the very string it overwrites.
    const CString title = m_strTitle;
    if (!Create(windowClass, title, dwDefaultStyle, rectDefault, pParentWnd, menuName, 0, pContext))
        return FALSE;
    // Create stored this title already; setting it again overrides a change made by code that ran
    // during creation.
    m_strTitle = title;
    m_hMenuDefault = ::GetMenu(m_hWnd);
    LoadAccelTable(MAKEINTRESOURCEA(nIDResource));
    // With a context, the first update is left to the caller, normally through InitialUpdateFrame,
    // which sends the same message. Sending it here as well would initialise the views twice.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR lpszResourceName)
{
    // The new resource is looked up before the old table is destroyed, so asking for one that does
    // not exist leaves the current accelerators working.
    HINSTANCE module = AfxFindResourceHandle(lpszResourceName, RT_ACCELERATOR);
    if (!module || !::FindResourceA(module, lpszResourceName, RT_ACCELERATOR))
        return FALSE;
    if (m_hAccelTable)
        ::DestroyAcceleratorTable(m_hAccelTable);
    m_hAccelTable = ::LoadAcceleratorsA(module, lpszResourceName);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Applies only to frames created without a class name; LoadFrame brings its own class, which
    // also carries the icon.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // A frame that shows its document's name puts it first.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // The context belongs to the caller of Create and is reachable through the member only while
    // OnCreateClient runs; clearing it afterwards avoids a dangling pointer.
    m_pCreateContext = context;
    const BOOL ok = OnCreateClient(lpcs, context);
    m_pCreateContext = nullptr;
    // Returning -1 from WM_CREATE makes Windows destroy the window, and CreateEx then reports
    // failure to Create.
    if (!ok)
        return -1;
    // The status line starts with the idle prompt.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
    // Gives the new view its real size, since CreateView makes it with an empty rectangle.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A missing view class is no error: the frame simply opens without a view.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

// Creates a child window from the runtime class in the context. The layout later sizes the child
// whose id is AFX_IDW_PANE_FIRST, so a view created under another id has to be placed by someone
// else.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (!pContext || !pContext->m_pNewViewClass)
        return nullptr;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    // The class is known only at run time, so the object is checked to be a window before the
    // cast. If it is not, it has no window that could delete it and is deleted here; a null object
    // passes through delete harmlessly.
    CWnd* view = object && object->IsKindOf(RUNTIME_CLASS(CWnd)) ? static_cast<CWnd*>(object) : nullptr;
    if (!view)
    {
        delete object;
        return nullptr;
    }
    // A view that fails after its window began deletes itself (PostNcDestroy).
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return view;
}

// The order matters: a view is made active first, then all descendants get their initial update,
// and only then is the frame shown, so that views have their content before they appear. Titles
// come last, when the active document is settled.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* view = m_pViewActive;
    if (!view)
    {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        if (pane && pane->IsKindOf(RUNTIME_CLASS(CView)))
        {
            view = static_cast<CView*>(pane);
            // No notification yet: the view is told of its activation below, once the frame is
            // visible.
            SetActiveView(view, FALSE);
        }
    }
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    if (bMakeVisible)
    {
        int show = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this)
        {
            // The show state the program was started with is used once, for the main window.
            // Setting it to -1 leaves later calls to the choice made in ActivateFrame.
            show = app->m_nCmdShow;
            app->m_nCmdShow = -1;
        }
        ActivateFrame(show);
        // Activating may have switched (and destroyed) views: the one active now is told.
        view = m_pViewActive;
        if (view)
            view->OnActivateView(TRUE, view, view);
    }
    if (pDoc)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // Here -1 means "whatever is needed": a hidden frame is shown normally and a minimized one
    // restored. For a frame already visible and not minimized it stays -1, and nothing below
    // happens.
    if (nCmdShow == -1)
    {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1)
    {
        ShowWindow(nCmdShow);
        if (nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE && nCmdShow != SW_SHOWMINNOACTIVE)
            ::BringWindowToTop(m_hWnd);
    }
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (pViewNew == old)
        return;
    // Changed before either view is notified, so a handler that asks the frame for its active view
    // already gets the new one.
    m_pViewActive = pViewNew;
    // The old view's window may be gone by now, so it is checked before the view is told.
    if (bNotify && old && ::IsWindow(old->m_hWnd))
        old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

CWnd* CFrameWnd::GetDescendantWindow(UINT nID, BOOL bOnlyPerm) const
{
    HWND found = FindDescendant(m_hWnd, nID);
    if (!found)
        return nullptr;
    // With bOnlyPerm, a window that has no lasting C++ object gives null instead of a temporary
    // wrapper, whose class would say nothing about the real control.
    return bOnlyPerm ? FromHandlePermanent(found) : FromHandle(found);
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // Moving the children can send size messages that lead back here; the flag makes such nested
    // calls return at once.
    if (m_bInRecalcLayout || !m_hWnd)
        return;
    m_bInRecalcLayout = TRUE;
    // The id range takes in every 16-bit id, so each child may claim a side, and the first pane
    // receives what remains.
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, 0, nullptr, nullptr, TRUE);
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL)
{
    // Several requests before the next idle message end in a single layout, done by
    // OnIdleUpdateCmdUI.
    m_nIdleFlags |= idleLayout;
}

// Starts from the client area and lets each bar cut its strip off one side. For an 800 by 600
// area, a top bar 30 high takes 0 to 30 and a bottom bar 20 high takes 580 to 600, leaving the
// view 800 by 550 at y 30. Z-order decides the corners: a left bar that comes after the top bar
// starts below it.
void CFrameWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT, LPRECT lpRectParam,
                               LPCRECT lpRectClient, BOOL bStretch)
{
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient)
        layout.rect = *lpRectClient;
    else
        ::GetClientRect(m_hWnd, &layout.rect);
    // m_rectBorder holds four widths to keep free along the edges, not a position.
    layout.rect.left += m_rectBorder.left;
    layout.rect.top += m_rectBorder.top;
    layout.rect.right -= m_rectBorder.right;
    layout.rect.bottom -= m_rectBorder.bottom;

    // Children in z-order; each bar takes its side out of what is left.
    std::vector<HWND> children;
    // The handles are collected first because the messages and moves below can change the z-order,
    // which would upset a walk in progress.
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    HWND leftOver = nullptr;
    for (HWND child : children)
    {
        const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
        // The first child with the left-over id is set aside until all bars have taken their
        // share, wherever it stands in the z-order.
        if (id == nIDLeftOver && !leftOver)
        {
            leftOver = child;
            continue;
        }
        if (id < nIDFirst || id > nIDLast)
            continue;
        // A child that answers nonzero has dealt with its own placement through the layout
        // structure; only the others go on to the docking below.
        if (::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout)))
            continue;
        CWnd* window = FromHandlePermanent(child);
        // A bar counts by its own style: the frame itself may still be hidden.
        if (!window || !window->IsKindOf(RUNTIME_CLASS(CControlBar)) || !(window->GetStyle() & WS_VISIBLE))
            continue;
        CControlBar* bar = static_cast<CControlBar*>(window);
        const DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
        if (!align)
            continue;
        const BOOL horizontal = (align & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
        // Only the thickness is used, cy for top and bottom bars and cx for the sides; the length
        // is that of the free area.
        const CSize size = bar->CalcFixedLayout(bStretch, horizontal);
        RECT& free = layout.rect;
        CRect place(free);
        if (align & CBRS_ALIGN_TOP)
        {
            place.bottom = place.top + size.cy;
            free.top = place.bottom;
        }
        else if (align & CBRS_ALIGN_BOTTOM)
        {
            place.top = place.bottom - size.cy;
            free.bottom = place.top;
        }
        else if (align & CBRS_ALIGN_LEFT)
        {
            place.right = place.left + size.cx;
            free.left = place.right;
        }
        else
        {
            place.left = place.right - size.cx;
            free.right = place.left;
        }
        // A bar thicker than the space left would turn the area inside out. With 20 free and a top
        // bar of 30, top passes bottom by 10, and bottom is moved down to give height 0.
        if (free.bottom < free.top)
            free.bottom = free.top;
        if (free.right < free.left)
            free.right = free.left;
        ::MoveWindow(child, place.left, place.top, place.Width(), place.Height(), TRUE);
    }
    // A caller that passes lpRectParam gets the remaining area back and places the left-over
    // window itself; the bars have been moved all the same.
    if (lpRectParam)
        *lpRectParam = layout.rect;
    if (leftOver && !lpRectParam)
        ::MoveWindow(leftOver, layout.rect.left, layout.rect.top, layout.rect.right - layout.rect.left,
                     layout.rect.bottom - layout.rect.top, TRUE);
}

LRESULT CFrameWnd::OnSizeParent(WPARAM, LPARAM)
{
    // A frame inside another takes no side of it.
    return 0;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    // Shown without activation, so the keyboard focus stays with the view.
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (bDelay)
        DelayRecalcLayout();
    else
        RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    CWnd* window = GetDescendantWindow(nID, TRUE);
    // Other windows can carry the id too, so the class is checked before the cast, and callers
    // must expect null.
    return window && window->IsKindOf(RUNTIME_CLASS(CControlBar)) ? static_cast<CControlBar*>(window) : nullptr;
}

// A bar's window id doubles as the command that toggles it. FALSE for an id without a bar lets the
// command go on to other handlers.
BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    // Tests the bar's own style bit rather than IsWindowVisible, which would also be false while
    // the frame is hidden.
    ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar)
    {
        // Without a bar for this id, the item is left for another handler to update.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) ? 1 : 0);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Frames without FWS_ADDTOTITLE keep whatever window text they were given.
    if (!m_hWnd || !(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* document = GetActiveDocument();
    if (bAddToTitle && document)
        UpdateFrameTitleForDocument(document->GetTitle());
    else
        UpdateFrameTitleForDocument(nullptr);
}

// For a document "Letter" in a frame titled "Editor" the text is "Letter - Editor" with
// FWS_PREFIXTITLE and "Editor - Letter" without it. A null or empty name leaves the frame title
// alone.
void CFrameWnd::UpdateFrameTitleForDocument(LPCSTR lpszDocName)
{
    CString text;
    if (lpszDocName && *lpszDocName)
    {
        if (GetStyle() & FWS_PREFIXTITLE)
            text.Format("%s - %s", lpszDocName, static_cast<LPCSTR>(m_strTitle));
        else
            text.Format("%s - %s", static_cast<LPCSTR>(m_strTitle), lpszDocName);
    }
    else
    {
        text = m_strTitle;
    }
    // Setting the same text again would only redraw the caption, so it is compared first.
    CString current;
    GetWindowText(current);
    if (current != text)
        SetWindowText(text);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString full;
    if (AfxLoadString(nID, full))
    {
        // The prompt is the part before the first line feed; an id without a string gives an empty
        // message rather than the previous one.
        const int feed = full.Find('\n');
        rMessage = feed >= 0 ? full.Left(feed) : full;
    }
    else
    {
        rMessage.Empty();
    }
}

void CFrameWnd::SetMessageText(LPCSTR lpszText)
{
    // Sent, not posted, so the text has to stay valid only for this call. A null pointer arrives
    // as zero in both parameters and clears the message.
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    SendMessage(WM_SETMESSAGESTRING, nID, 0);
}

// Text in lParam takes precedence over a string id in wParam. The id is remembered even without a
// bar, and the previous one is returned so that a caller can put it back.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nIDLastMessage;
    m_nIDLastMessage = static_cast<UINT>(wParam);
    CWnd* bar = GetMessageBar();
    if (!bar)
        return previous;
    CString message;
    if (lParam)
    {
        message = reinterpret_cast<LPCSTR>(lParam);
    }
    else if (wParam)
    {
        // Dividing the offset by 16 gives consecutive string ids and drops the low four bits,
        // which Windows uses internally: SC_CLOSE, 0xF060, becomes AFX_IDS_SCFIRST + 6.
        UINT nID = static_cast<UINT>(wParam);
        // System commands have their prompts in one block of strings.
        if (nID >= 0xF000 && nID < 0xF1F0)
            nID = AFX_IDS_SCFIRST + ((nID - 0xF000) >> 4);
        GetMessageString(nID, message);
    }
    // A status bar shows the text in its first pane, any other bar as its text.
    if (bar->IsKindOf(RUNTIME_CLASS(CStatusBar)))
        static_cast<CStatusBar*>(bar)->SetPaneText(0, message);
    else
        bar->SetWindowText(message);
    // Paints at once, so the prompt shows even if the program stays busy and its paint messages
    // have to wait.
    bar->UpdateWindow();
    return previous;
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    if (wParam)
        m_nIDTracking = static_cast<UINT>(wParam);
    // Zero asks for the idle prompt. The result is the id shown before, passed through from
    // OnSetMessageString.
    return SendMessage(WM_SETMESSAGESTRING, wParam ? wParam : AFX_IDS_IDLEMESSAGE, lParam);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    // Windows reports a closed menu with all flag bits set and a null menu handle.
    if (nFlags == 0xFFFF && !hSysMenu)
    {
        // The menu closed.
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;
    }
    else if (nItemID == 0 || (nFlags & (MF_SEPARATOR | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK)))
    {
        // For a popup, nItemID is a position in the menu rather than a command id, so looking it
        // up would show the wrong prompt; zero clears the text instead.
        m_nIDTracking = 0;
    }
    else
    {
        m_nIDTracking = nItemID;
    }
    SendMessage(WM_SETMESSAGESTRING, m_nIDTracking, 0);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    // Layout comes before the title, and each runs at most once per idle message, however often it
    // was requested.
    if (m_nIdleFlags & idleLayout)
        RecalcLayout(m_nIdleFlags & idleNotify);
    if (m_nIdleFlags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    m_nIdleFlags = 0;
    return 0;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first (it passes on to its document), then the frame, then the application.
    CView* view = GetActiveView();
    if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Key messages are offered to the accelerators before the base class. A translated key has
    // already been delivered as a command, so TRUE keeps it from being dispatched as a keystroke
    // too.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        if (::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg))
            return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

// Refreshes each command item just before the popup appears, so its state is right when the user
// sees it. The system menu is left to Windows.
void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu)
        return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        state.m_nID = pPopupMenu->GetMenuItemID(state.m_nIndex);
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
            continue; // separators and popups
        state.m_pSubMenu = nullptr;
        // Automatic enabling is off from 0xF000 up, the range of system commands, which Windows
        // carries out itself.
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        // An update may have removed items.
        state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    }
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    CDocument* document = GetActiveDocument();
    // The document can refuse, for instance when the user cancels saving; the frame then stays
    // open.
    if (document && !document->CanCloseFrame(this))
        return;
    if (app && app->m_pMainWnd == this)
    {
        // The main window takes every document with it; closing them ends this window.
        if (!document && !app->SaveAllModified())
            return;
        // Closing the documents may destroy and delete this frame.
        HWND self = m_hWnd;
        app->CloseAllDocuments(FALSE);
        // This object may be deleted by now, so only the saved handle and the value of the this
        // pointer are used. Comparing the pointer as well covers a handle that Windows has since
        // given to a new window.
        if (!::IsWindow(self) || FromHandlePermanent(self) != this)
            return;
    }
    else if (document)
    {
        document->PreCloseFrame(this);
    }
    // Reached by secondary frames and by a main window that is still there after its documents
    // were closed.
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    m_bInDestroy = TRUE;
    // The child windows still exist at this point but are destroyed right after, so the pointer is
    // dropped now, without notifying a view that is about to go.
    if (m_pViewActive)
        SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // Runs after the last message of the window; no code may touch a member once this returns.
    delete this;
}

void CFrameWnd::OnSize(UINT nType, int, int)
{
    CWnd::OnSize(nType, 0, 0);
    // A minimized frame has no usable client area, and laying it out would squeeze the bars and
    // view to nothing.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    // The frame passes the focus on so that typing reaches the view, for example when the user
    // switches back to the window.
    if (m_pViewActive && m_pViewActive->m_hWnd)
        ::SetFocus(m_pViewActive->m_hWnd);
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    // The pane view covers the client area; erase only when there is none.
    if (m_pViewActive)
        return TRUE;
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    if (m_pViewActive)
        m_pViewActive->OnActivateFrame(nState, this);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    ::SetActiveWindow(m_hWnd);
    CWinApp* app = AfxGetApp();
    // Index 0xFFFFFFFF asks for the number of dropped files instead of a name. Without an
    // application the loop does not run, but the drop handle is still released below.
    const UINT count = ::DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && app; ++i)
    {
        char name[MAX_PATH];
        if (::DragQueryFileA(hDropInfo, i, name, MAX_PATH) == 0)
            continue;
        app->OpenDocumentFile(name);
    }
    ::DragFinish(hDropInfo);
}

LRESULT CFrameWnd::OnDDEInitiate(WPARAM wParam, LPARAM lParam)
{
    CWinApp* app = AfxGetApp();
    const ATOM application = LOWORD(lParam);
    const ATOM topic = HIWORD(lParam);
    // Only the main window answers the shell, and only after EnableShellOpen.
    if (!app || app->m_pMainWnd != this || !app->m_atomApp || !app->m_atomSystemTopic)
        return 0;
    // Zero is a wildcard in a DDE initiate message, so a client that names no application or no
    // topic is answered as well.
    if ((application == 0 || application == app->m_atomApp) && (topic == 0 || topic == app->m_atomSystemTopic))
    {
        // The client frees the atoms of the answer.
        char name[256];
        ::GlobalGetAtomNameA(app->m_atomApp, name, sizeof name);
        // Adding the name again raises the atom's reference count, so the client can delete its
        // answer atoms while the application keeps its own.
        const ATOM answerApp = ::GlobalAddAtomA(name);
        ::GlobalGetAtomNameA(app->m_atomSystemTopic, name, sizeof name);
        const ATOM answerTopic = ::GlobalAddAtomA(name);
        ::SendMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd),
                       MAKELPARAM(answerApp, answerTopic));
    }
    return 0;
}

LRESULT CFrameWnd::OnDDEExecute(WPARAM wParam, LPARAM lParam)
{
    UINT_PTR unused = 0;
    UINT_PTR data = 0;
    ::UnpackDDElParam(WM_DDE_EXECUTE, lParam, &unused, &data);
    HGLOBAL block = reinterpret_cast<HGLOBAL>(data);
    CString command;
    if (LPCSTR text = static_cast<LPCSTR>(::GlobalLock(block)))
    {
        // The text comes from another process and may lack a terminator, so the scan stops at the
        // end of the block.
        const SIZE_T size = ::GlobalSize(block);
        SIZE_T length = 0;
        while (length < size && text[length])
            ++length;
        command = CString(text, static_cast<int>(length));
        ::GlobalUnlock(block);
    }
    CWinApp* app = AfxGetApp();
    // OnDDECommand gets a writable buffer it may cut up while parsing; ReleaseBuffer then sets the
    // string's length again.
    const BOOL done = app && !command.IsEmpty() && app->OnDDECommand(command.GetBuffer(command.GetLength()));
    command.ReleaseBuffer();
    // The acknowledgement's status word: bit 15 set when the command was done.
    const UINT_PTR status = done ? 0x8000 : 0;
    // The command block goes back to the client with the acknowledgement, packed into the reused
    // message parameter.
    const LPARAM answer = ::ReuseDDElParam(lParam, WM_DDE_EXECUTE, WM_DDE_ACK, status, data);
    // Normally the receiver frees the packed parameter; if the post fails nobody receives it, so
    // it is freed here.
    if (!::PostMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(m_hWnd), answer))
        ::FreeDDElParam(WM_DDE_ACK, answer);
    return 0;
}

// A DDE conversation ends when both sides have posted WM_DDE_TERMINATE, so the client's message is
// answered with the same one.
LRESULT CFrameWnd::OnDDETerminate(WPARAM wParam, LPARAM)
{
    ::PostMessageA(reinterpret_cast<HWND>(wParam), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
    return 0;
}

LRESULT CFrameWnd::OnQueryEndSession(WPARAM, LPARAM)
{
    CWinApp* app = AfxGetApp();
    // FALSE, when SaveAllModified does not succeed, asks Windows not to end the session; without
    // an application nothing stands in its way.
    return app ? app->SaveAllModified() : TRUE;
}
