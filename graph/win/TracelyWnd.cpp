/*
 * A top-level window around one graph control, with a menu, toolbar, status bar and Russian and
 * English texts. Create must build the window before other methods are useful; it adds the bars
 * and the graph, and RecalcLayout then shares out the client area. Menu and toolbar commands are
 * mostly passed on to m_graph, while the update handlers read the graph's state back for check
 * marks and greying. As the window is not a frame, it does its own idle updates, prompts and tool
 * tips. Opening and saving run the graph's Serialize through an archive.
 */
#include "TracelyWnd.h"

#include "PlumeriaResource.h"
#include "TracelyAboutDlg.h"
#include "TracelyLanguage.h"
#include "TracelyWindowCommon.h"
#include "FileDialogEx.h"
#include "SaveFile.h"
#include "ZeltResource.h"

namespace {

const char kClassName[] = "TracelyWnd";
const char kFilter[] = "\xD4\xE0\xE9\xEB\xFB \xE3\xF0\xE0\xF4\xE8\xEA\xE0 Tracely (*.grh)|*.grh|"
                       "\xC2\xF1\xE5 \xF4\xE0\xE9\xEB\xFB (*.*)|*.*||";
const char kOpenTitle[] = "\xCE\xF2\xEA\xF0\xFB\xF2\xFC \xE3\xF0\xE0\xF4\xE8\xEA";
const char kSaveTitle[] = "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE3\xF0\xE0\xF4\xE8\xEA";
const char kToolBarText[] = "\xD1\xF2\xE0\xED\xE4\xE0\xF0\xF2\xED\xE0\xFF";
// Pane 0 holds the prompt. The other three numbers are also string ids that IdleUpdate shows for
// Caps Lock, Num Lock and Scroll Lock, so their order must match its key list.
const UINT kIndicators[] = {0, 59137, 59138, 59139};
// The process-wide flag of the window's own idle time.
BOOL idlePending = FALSE;

} // namespace

// Commands listed without an update entry, such as ID_TRACELY_ABOUT, stay enabled because only
// items lacking a command handler are greyed. Tool tip requests come in an ANSI and a wide form,
// and both lead to the same handler.
BEGIN_MESSAGE_MAP(CTracelyWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_INITMENU()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_MEASUREITEM, OnMeasureMenuItem)
    ON_MESSAGE(WM_DRAWITEM, OnDrawMenuItem)
    ON_MESSAGE(WM_MENUCHAR, OnMenuChar)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_COMMAND(ID_TRACELY_OPEN, OnOpen)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_OPEN, OnUpdateEnabled)
    ON_COMMAND(ID_TRACELY_SAVE_AS, OnSaveAs)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SAVE_AS, OnUpdateEnabled)
    ON_COMMAND(ID_TRACELY_CLOSE, OnCloseWindow)
    ON_COMMAND(ID_TRACELY_COPY_FIGURE, OnCopyFigure)
    ON_COMMAND(ID_TRACELY_SAVE_FIGURE, OnSaveFigure)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SAVE_FIGURE, OnUpdateEnabled)
    ON_COMMAND(ID_TRACELY_TOOLBAR, OnToolBar)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_TOOLBAR, OnUpdateToolBar)
    ON_COMMAND(ID_TRACELY_STATUS_BAR, OnStatusBar)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_STATUS_BAR, OnUpdateStatusBar)
    ON_COMMAND(ID_TRACELY_RUSSIAN, OnRussian)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_RUSSIAN, OnUpdateRussian)
    ON_COMMAND(ID_TRACELY_ENGLISH, OnEnglish)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_ENGLISH, OnUpdateEnglish)
    ON_COMMAND(ID_TRACELY_COMMON_AXIS, OnCommonAxis)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_COMMON_AXIS, OnUpdateCommonAxis)
    ON_COMMAND(ID_TRACELY_SHOW_ALL_AXES, OnShowAllAxes)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SHOW_ALL_AXES, OnUpdateShowAllAxes)
    ON_COMMAND(ID_TRACELY_SHOW_LEGENDS, OnShowLegends)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SHOW_LEGENDS, OnUpdateShowLegends)
    ON_COMMAND(ID_TRACELY_SCALEX, OnScaleX)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEX, OnUpdateScaleX)
    ON_COMMAND(ID_TRACELY_SCALEY, OnScaleY)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEY, OnUpdateScaleY)
    ON_COMMAND(ID_TRACELY_SCALEXY, OnScaleXY)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_SCALEXY, OnUpdateScaleXY)
    ON_COMMAND(ID_TRACELY_SHOWALL, OnShowAll)
    ON_COMMAND(ID_TRACELY_DATACURSOR, OnDataCursor)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_DATACURSOR, OnUpdateDataCursor)
    ON_COMMAND(ID_TRACELY_DATALINE, OnDataLine)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_DATALINE, OnUpdateDataLine)
    ON_COMMAND(ID_TRACELY_DATAEXPORT, OnDataExport)
    ON_UPDATE_COMMAND_UI(ID_TRACELY_DATAEXPORT, OnUpdateDataExport)
    ON_COMMAND(ID_TRACELY_ABOUT, OnAbout)
END_MESSAGE_MAP()

CTracelyWnd::CTracelyWnd()
    : m_bAutoDelete(0), m_bToolBarShown(1), m_bStatusBarShown(1), m_nTrackedPrompt(0), m_nShownPrompt(0),
      m_hAccel(nullptr), m_bLegendsShown(1), m_bMaximised(0), m_windowRect(0, 0, 0, 0), m_pMenu(nullptr),
      m_bNoPopMessage(FALSE)
{
    // The class must exist before Create uses its name; a further window finds it already
    // registered.
    TracelyRegisterClass(kClassName, CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}

CTracelyWnd::~CTracelyWnd()
{
    // Both stay null when Create failed early or no accelerator table was found.
    if (m_hAccel)
        ::DestroyAcceleratorTable(m_hAccel);
    if (m_pMenu) {
        m_pMenu->DestroyMenu();
        delete m_pMenu;
    }
}

// Fills the menu in the current language. Only a missing or unreadable template is a failure;
// check marks and item pictures that cannot be found are simply left out.
BOOL CTracelyWnd::LoadWindowMenu(BCMenu& menu)
{
    const WORD lang = CTracelyLanguage::GetLanguage();
    BCMenu::SetMenuDrawMode(BCMenu::BCMENU_DRAWMODE_XP);
    if (HINSTANCE hInst = CTracelyLanguage::FindImageHandle(IDB_TRACELY_UNCHECKED, RT_BITMAP))
        menu.LoadCheckBitmaps(hInst, IDB_TRACELY_UNCHECKED, IDB_TRACELY_CHECKED);
    const void* pTemplate = ZeltLoadResource(RT_MENU, IDR_TRACELY_WND_MENU, lang);
    if (!pTemplate || !menu.LoadMenuIndirect(pTemplate))
        return FALSE;
    if (HINSTANCE hInst = CTracelyLanguage::FindImageHandle(IDR_TRACELY_MENU_IMAGES, MAKEINTRESOURCE(241)))
        menu.LoadToolbar(hInst, IDR_TRACELY_MENU_IMAGES);
    return TRUE;
}

void CTracelyWnd::SetIcons()
{
    if (HICON hIcon = ZeltLoadIcon(IDI_TRACELY_WND, CTracelyLanguage::GetLanguage(), TRUE, 16, 16, 0))
        ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)hIcon);
}

// Builds the menu first, since the window is created with it, then the bars, the graph and the
// first layout. FALSE is returned at the first step that fails.
BOOL CTracelyWnd::Create(CString strTitle, BOOL bAutoDelete, CWnd* pParent)
{
    m_strTitle = strTitle;
    m_bAutoDelete = bAutoDelete;
    BCMenu* pMenu = new BCMenu;
    if (!LoadWindowMenu(*pMenu)) {
        delete pMenu;
        return FALSE;
    }
    if (!CreateEx(WS_EX_DLGMODALFRAME, kClassName, strTitle + " - Tracely", WS_OVERLAPPEDWINDOW, 0, 0, 600, 500,
                  pParent ? AfxGetSafeHwnd(pParent) : nullptr, AfxGetSafeHmenu(pMenu))) {
        pMenu->DestroyMenu();
        delete pMenu;
        return FALSE;
    }
    // From here the object owns the menu and its destructor frees it, so the failures below do
    // not.
    m_pMenu = pMenu;
    if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 59393) ||
        !m_statusBar.SetIndicators(kIndicators, 4))
        return FALSE;
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT,
                            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                CBRS_SIZE_DYNAMIC,
                            CRect(0, 0, 0, 0), 59392) ||
        !m_toolBar.LoadToolBar(IDR_TRACELY_WND_TOOLBAR))
        return FALSE;
    m_toolBar.SetWindowText(kToolBarText);
    // The size is provisional; RecalcLayout below sets the real one.
    if (!m_graph.CreateEx(WS_EX_CLIENTEDGE, "Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), this, 0))
        return FALSE;
    // Centring is skipped when there is no other main window to centre on.
    if (CWnd* pMain = AfxGetMainWnd())
        if (AfxGetSafeHwnd(pMain) && pMain != this)
            CenterWindow(pMain);
    SetIcons();
    // The WM_SIZE sent during creation came before the graph existed and laid out nothing, so the
    // first layout is done here.
    RecalcLayout();
    IdleUpdate();
    // The table is looked up for the current language only. Without one m_hAccel stays null and
    // PreTranslateMessage skips the accelerators.
    const HINSTANCE hModule = CTracelyLanguage::FindResourceHandle(MAKEINTRESOURCEA(IDR_TRACELY_ACCEL), RT_ACCELERATOR);
    // The table exists only in the library's Russian copy.
    if (hModule && ::FindResourceExA(hModule, RT_ACCELERATOR, MAKEINTRESOURCEA(IDR_TRACELY_ACCEL),
                                     CTracelyLanguage::GetLanguage()))
        m_hAccel = ::LoadAcceleratorsA(hModule, MAKEINTRESOURCEA(IDR_TRACELY_ACCEL));
    return TRUE;
}

void CTracelyWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    // This is the last call for a destroyed window, so the object may delete itself; nothing may
    // use it afterwards. With bAutoDelete set it must therefore have been created with new.
    if (m_bAutoDelete)
        delete this;
}

int CTracelyWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }

void CTracelyWnd::RecalcLayout()
{
    // Size messages arrive while the window is still being created, before there is a graph to
    // place.
    if (!m_hWnd || !m_graph.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // Each visible bar cuts its strip off the client rectangle and the graph gets the rest: from a
    // height of 450, a toolbar of 28 and a status bar of 20 leave 402.
    if (m_bToolBarShown && m_toolBar.GetSafeHwnd()) {
        const CSize size = m_toolBar.CalcFixedLayout(TRUE, TRUE);
        m_toolBar.SetWindowPos(nullptr, client.left, client.top, client.Width(), size.cy,
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        client.top += size.cy;
    }
    if (m_bStatusBarShown && m_statusBar.GetSafeHwnd()) {
        CRect bar;
        m_statusBar.GetWindowRect(&bar);
        // The rectangle is in screen coordinates, so only its height is used; 20 stands in for a
        // bar that has no height yet.
        const int h = bar.Height() > 0 ? bar.Height() : 20;
        m_statusBar.SetWindowPos(nullptr, client.left, client.bottom - h, client.Width(), h,
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        client.bottom -= h;
    }
    // Without SWP_NOZORDER this also puts the graph in front of the bars.
    m_graph.SetWindowPos(&CWnd::wndTop, client.left, client.top, client.Width(), client.Height(),
                         SWP_NOACTIVATE);
}

// Sizes the window so that its client area gets the given measures; a negative one keeps the
// current value. The client area here includes the toolbar and status bar.
void CTracelyWnd::ResizeClient(int nWidth, int nHeight, BOOL bRedraw)
{
    CRect client;
    GetClientRect(&client);
    // The call below widens this rectangle by borders, caption and menu, and may make left and top
    // negative, so the outer size is the difference of the edges. The menu test excludes child
    // windows, for which GetMenu does not return a menu.
    RECT wanted = {0, 0, nWidth < 0 ? client.Width() : nWidth, nHeight < 0 ? client.Height() : nHeight};
    ::AdjustWindowRectEx(&wanted, (DWORD)::GetWindowLongA(m_hWnd, GWL_STYLE),
                         !(::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) && ::GetMenu(m_hWnd) != nullptr,
                         (DWORD)::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
    SetWindowPos(nullptr, 0, 0, wanted.right - wanted.left, wanted.bottom - wanted.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (bRedraw ? 0 : SWP_NOREDRAW));
}

void CTracelyWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // m_windowRect is stored for each size and move, also when maximised, so this flag is needed
    // to tell the cases apart.
    m_bMaximised = nType == SIZE_MAXIMIZED;
    GetWindowRect(&m_windowRect);
    RecalcLayout();
}

void CTracelyWnd::OnMove(int x, int y)
{
    CWnd::OnMove(x, y);
    GetWindowRect(&m_windowRect);
}

// The child windows cover the client area, so nothing is painted; validating is still needed, or
// Windows would send WM_PAINT again and again.
void CTracelyWnd::OnPaint() { ::ValidateRect(m_hWnd, nullptr); }

// TRUE claims the background is erased, which avoids flicker behind the children.
BOOL CTracelyWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// Keys that arrive while this window has the focus are handed on to the graph, without repeat
// count and flags.
void CTracelyWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_graph.SendMessage(WM_KEYDOWN, nChar, 0);
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTracelyWnd::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_graph.SendMessage(WM_KEYUP, nChar, 0);
    CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

// Tries the accelerators first, then runs the idle update. This lets the bars stay current even
// when the program's own loop does no idle work for this window.
BOOL CTracelyWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    MSG next;
    // PM_NOREMOVE only looks at the queue. The update waits until it is empty, so a burst of
    // messages leads to one update rather than many.
    if (!::PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE) && idlePending) {
        IdleUpdate();
        idlePending = FALSE;
    } else if (pMsg->message != 1020 && pMsg->message != WM_TIMER && pMsg->message != WM_PAINT &&
               pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_NCMOUSEMOVE) {
        // Messages of the kinds excluded above come in streams without changing command states, so
        // they do not request an update.
        idlePending = TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// Brings the toolbar buttons, the lock key panes and the prompt up to date. It is cheap to repeat
// and may be called before the bars exist.
void CTracelyWnd::IdleUpdate()
{
    if (m_toolBar.GetSafeHwnd())
        m_toolBar.OnUpdateCmdUI(this, TRUE);
    if (m_statusBar.GetSafeHwnd()) {
        static const int keys[3] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
        for (int i = 0; i < 3; ++i) {
            CString text;
            // The low bit is the toggle state, not whether the key is down. The text stays empty
            // when the lock is off, which clears the pane.
            if (::GetKeyState(keys[i]) & 1)
                ZeltLoadString(text, kIndicators[i + 1], CTracelyLanguage::GetLanguage());
            m_statusBar.SetPaneText(i + 1, text);
        }
    }
    // OnMenuSelect only records the wanted prompt; it reaches the status bar here.
    if (m_nTrackedPrompt != m_nShownPrompt)
        ShowPrompt(m_nTrackedPrompt);
}

// Shows the string for a command in the first pane; id 0 clears it.
void CTracelyWnd::ShowPrompt(UINT nID)
{
    CString text;
    if (nID != 0) {
        text = CTracelyLanguage::LoadString(nID);
        // A command's string holds the prompt, a line feed and the tool tip. "Open a graph\nOpen"
        // gives "Open a graph" here, and OnToolTipText takes the rest.
        const int cut = text.Find('\n');
        if (cut >= 0)
            text = text.Left(cut);
    }
    if (m_statusBar.GetSafeHwnd())
        m_statusBar.SetPaneText(0, text);
    // Both are set alike so that the next idle update does not show it again.
    m_nTrackedPrompt = m_nShownPrompt = nID;
}

LRESULT CTracelyWnd::OnKickIdle(WPARAM, LPARAM)
{
    IdleUpdate();
    return 0;
}

LRESULT CTracelyWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nShownPrompt;
    // A text in lParam is shown as it stands and takes precedence over the id in wParam. As it has
    // no id, both prompt numbers go back to 0.
    if (lParam) {
        if (m_statusBar.GetSafeHwnd())
            m_statusBar.SetPaneText(0, (LPCSTR)lParam);
        m_nTrackedPrompt = m_nShownPrompt = 0;
    } else {
        ShowPrompt((UINT)wParam);
    }
    // The framework expects the id shown before, so that a caller can restore it.
    return previous;
}

LRESULT CTracelyWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam)
{
    // While the flag is set, the current prompt stays instead of being replaced; closing a menu
    // clears it.
    if (m_bNoPopMessage)
        return 0;
    return OnSetMessageString(wParam, lParam);
}

void CTracelyWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu)
{
    const UINT before = m_nTrackedPrompt;
    // Flags of 0xFFFF with no menu handle mean that the menu was closed, so the idle prompt
    // returns at once.
    if (nFlags == 0xFFFF && hSysMenu == nullptr) {
        m_bNoPopMessage = FALSE;
        ShowPrompt(AFX_IDS_IDLEMESSAGE);
        if (m_statusBar.GetSafeHwnd())
            m_statusBar.UpdateWindow();
        return;
    }
    // Separators and popups have no prompt. System commands are spaced 16 apart and map to
    // consecutive string ids: 0xF010 gives 0x10 / 16 + 0xEF00 = 0xEF01. Ids above 0xFEFF share one
    // prompt, and other ids are string ids themselves.
    if ((nFlags & (MF_SEPARATOR | MF_POPUP)) || nItemID == 0)
        m_nTrackedPrompt = 0;
    else if (nItemID >= 0xF000 && nItemID < 0xF1F0)
        m_nTrackedPrompt = (nItemID - 0xF000) / 16 + 0xEF00;
    else if (nItemID > 0xFEFF)
        m_nTrackedPrompt = 0xEF1F;
    else
        m_nTrackedPrompt = nItemID;
    // The posted message comes back to OnKickIdle, which shows the new prompt; nothing is posted
    // when the prompt is unchanged.
    if (m_nTrackedPrompt != before && GetParent())
        PostMessage(WM_KICKIDLE, 0, 0);
}

void CTracelyWnd::OnInitMenu(CMenu* pMenu)
{
    CWnd::OnInitMenu(pMenu);
    UpdateMenu(pMenu);
    // UpdateMenu goes down through the popups by itself, but RefreshItems is called for one popup
    // at a time.
    if (pMenu)
        for (int i = 0, n = (int)pMenu->GetMenuItemCount(); i < n; ++i)
            BCMenu::RefreshItems(::GetSubMenu(AfxGetSafeHmenu(pMenu), i));
}

void CTracelyWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    // The system menu belongs to Windows and holds no items of this window.
    if (!bSysMenu) {
        UpdateMenu(pPopupMenu);
        BCMenu::RefreshItems(AfxGetSafeHmenu(pPopupMenu));
    }
}

void CTracelyWnd::UpdateMenu(CMenu* pMenu)
{
    TracelyUpdateMenu(this, pMenu, FALSE);
}

// Switches the texts of the running window. If the new menu cannot be loaded, the old one stays in
// place.
void CTracelyWnd::ChangeLanguage(WORD wLangID)
{
    if (wLangID == CTracelyLanguage::GetLanguage())
        return;
    // Must come before the loading, because LoadWindowMenu, SetIcons and the prompts ask for the
    // current language.
    CTracelyLanguage::SetLanguage(wLangID);
    BCMenu* pMenu = new BCMenu;
    if (LoadWindowMenu(*pMenu)) {
        ::SetMenu(m_hWnd, AfxGetSafeHmenu(pMenu));
        // SetMenu does not destroy the menu it replaces, so the old one is freed here, after the
        // window has let go of it.
        if (m_pMenu) {
            m_pMenu->DestroyMenu();
            delete m_pMenu;
        }
        m_pMenu = pMenu;
        ::DrawMenuBar(m_hWnd);
        // Makes the shown id differ from a tracked one, so that IdleUpdate below loads the prompt
        // again in the new language.
        m_nShownPrompt = 0;
    } else {
        delete pMenu;
    }
    SetIcons();
    // The menu bar can take a different number of rows with the new texts, which changes the
    // client area.
    RecalcLayout();
    IdleUpdate();
}

// Graph documents.

void CTracelyWnd::Serialize(CArchive& ar) { m_graph.Serialize(ar); }

// The caller owns the returned file and gives it back through ReleaseFile. On null the reason is
// in pError.
CFile* CTracelyWnd::GetFile(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    CFile* pFile = new CFile;
    if (!pFile->Open(lpszFileName, nOpenFlags, pError)) {
        delete pFile;
        return nullptr;
    }
    return pFile;
}

// Closes and deletes the file; null is allowed. bAbort is for the error path, where Abort closes
// without throwing.
void CTracelyWnd::ReleaseFile(CFile* pFile, BOOL bAbort)
{
    if (!pFile)
        return;
    if (bAbort) {
        pFile->Abort();
    } else {
        try {
            // Closing can fail and throw. The exception ends here, so that the file object is
            // deleted in each case and callers need no handler.
            pFile->Close();
        } catch (CException* e) {
            e->Delete();
            pFile->Abort();
        }
    }
    delete pFile;
}

// Shows one message box for a failed open or save. The exception stays the caller's to delete.
void CTracelyWnd::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL, UINT nIDPDefault)
{
    // This kind of exception means that the user has already been told.
    if (e && e->IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    UINT nHelp = nIDPDefault;
    CString text;
    if (e && e->IsKindOf(RUNTIME_CLASS(CFileException))) {
        CFileException* pFileError = static_cast<CFileException*>(e);
        // The file name is filled in so that the framework's message can name the file.
        if (pFileError->m_strFileName.IsEmpty())
            pFileError->m_strFileName = lpszPathName;
        char message[257] = "";
        if (pFileError->GetErrorMessage(message, 256, &nHelp))
            text = message;
    }
    if (text.IsEmpty()) {
        // Archive format errors and the rest: the framework's prompt and the file's name.
        ZeltLoadString(text, nIDPDefault, CTracelyLanguage::GetLanguage());
        // The application's own resources are the second choice when the toolkit has no such
        // string.
        if (text.IsEmpty() && ::AfxGetResourceHandle())
            text.LoadString(nIDPDefault);
        text += CString("\n") + lpszPathName;
    }
    AfxMessageBox(text, MB_ICONWARNING, nHelp);
}

BOOL CTracelyWnd::OnOpenDocument(LPCTSTR lpszPathName)
{
    CFileException fileError;
    // Others may read the file meanwhile but not write to it.
    CFile* pFile = GetFile(lpszPathName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &fileError);
    if (!pFile) {
        ReportSaveLoadException(lpszPathName, &fileError, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    try {
        CArchive ar(pFile, CArchive::load, 4096);
        try {
            CWaitCursor wait;
            // An empty file opens successfully and leaves the graph as it is.
            if (pFile->GetLength() != 0)
                Serialize(ar);
            ar.Close();
        } catch (...) {
            // Abort detaches the archive from the file without throwing, so that its destructor
            // has nothing left to flush; the error then goes on to the outer handler.
            ar.Abort();
            throw;
        }
        ReleaseFile(pFile, FALSE);
    } catch (CException* e) {
        // The archive has been destroyed by now, so the file it used can be deleted.
        ReleaseFile(pFile, TRUE);
        ReportSaveLoadException(lpszPathName, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CTracelyWnd::OnSaveDocument(LPCTSTR lpszPathName)
{
    // Written beside the graph file under a name of its own; the old file stays until the new one is complete.
    CSaveFile file;
    CFileException fileError;
    if (!file.Create(lpszPathName, &fileError)) {
        ReportSaveLoadException(lpszPathName, &fileError, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store, 4096);
        try {
            CWaitCursor wait;
            Serialize(ar);
            // Close writes out the archive's buffer and must come before Commit, or the end of the
            // data would be missing. An exception from either leads to Discard.
            ar.Close();
        } catch (...) {
            ar.Abort();
            throw;
        }
        file.Commit();
    } catch (CException* e) {
        file.Discard();
        ReportSaveLoadException(lpszPathName, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Commands.

void CTracelyWnd::OnOpen()
{
    CFileDialogEx dialog(TRUE, nullptr, "", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFilter, this);
    dialog.m_ofn.lpstrTitle = kOpenTitle;
    if (dialog.DoModal() != IDOK)
        return;
    // The title follows the file only after a successful load.
    if (OnOpenDocument(dialog.GetPathName())) {
        m_strTitle = dialog.GetFileName();
        SetWindowText(m_strTitle + " - Tracely");
    }
}

void CTracelyWnd::OnSaveAs()
{
    // The default extension is added when the user types a name without one.
    CFileDialogEx dialog(FALSE, "grh", "", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY, kFilter, this);
    dialog.m_ofn.lpstrTitle = kSaveTitle;
    if (dialog.DoModal() == IDOK)
        OnSaveDocument(dialog.GetPathName());
}

// Posted, not sent: the window, and with auto-delete this object, must not vanish while the
// command is still being handled.
void CTracelyWnd::OnCloseWindow() { PostMessage(WM_CLOSE, 0, 0); }
void CTracelyWnd::OnCopyFigure() { m_graph.CopyFigure(); }
void CTracelyWnd::OnSaveFigure() { m_graph.SaveFigure(); }

void CTracelyWnd::OnToolBar()
{
    // RecalcLayout shows a visible bar but does not hide one, so hiding is done here. The layout
    // then gives the space to the graph.
    m_bToolBarShown = !m_bToolBarShown;
    if (!m_bToolBarShown)
        m_toolBar.ShowWindow(SW_HIDE);
    RecalcLayout();
}

void CTracelyWnd::OnUpdateToolBar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bToolBarShown); }

void CTracelyWnd::OnStatusBar()
{
    // Works as in OnToolBar.
    m_bStatusBarShown = !m_bStatusBarShown;
    if (!m_bStatusBarShown)
        m_statusBar.ShowWindow(SW_HIDE);
    RecalcLayout();
}

void CTracelyWnd::OnUpdateStatusBar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bStatusBarShown); }
void CTracelyWnd::OnRussian() { ChangeLanguage(1049); }
void CTracelyWnd::OnUpdateRussian(CCmdUI* pCmdUI) { pCmdUI->SetCheck(CTracelyLanguage::GetLanguage() == 1049); }
void CTracelyWnd::OnEnglish() { ChangeLanguage(1033); }
void CTracelyWnd::OnUpdateEnglish(CCmdUI* pCmdUI) { pCmdUI->SetCheck(CTracelyLanguage::GetLanguage() == 1033); }

// Turning the common axis off also sets XAXIS_SHOW_ALL; turning it on leaves that bit alone.
// Starting with neither bit, two calls therefore end with XAXIS_SHOW_ALL set and not where they
// began.
void CTracelyWnd::OnCommonAxis()
{
    UINT mode = m_graph.GetXAxisMode();
    if (mode & XAXIS_COMMON)
        mode = (mode & ~XAXIS_COMMON) | XAXIS_SHOW_ALL;
    else
        mode |= XAXIS_COMMON;
    m_graph.SetXAxisMode(mode);
}

void CTracelyWnd::OnUpdateCommonAxis(CCmdUI* pCmdUI) { pCmdUI->SetCheck((m_graph.GetXAxisMode() & XAXIS_COMMON) != 0); }
// The exclusive or flips this one bit and keeps the others.
void CTracelyWnd::OnShowAllAxes() { m_graph.SetXAxisMode(m_graph.GetXAxisMode() ^ XAXIS_SHOW_ALL); }

void CTracelyWnd::OnUpdateShowAllAxes(CCmdUI* pCmdUI)
{
    // Showing all axes is a choice only while the common axis is on.
    pCmdUI->Enable((m_graph.GetXAxisMode() & XAXIS_COMMON) != 0);
    pCmdUI->SetCheck((m_graph.GetXAxisMode() & XAXIS_SHOW_ALL) != 0);
}

void CTracelyWnd::OnShowLegends()
{
    // The window keeps this flag itself, and the menu's check mark reads it rather than the graph.
    m_bLegendsShown = !m_bLegendsShown;
    m_graph.ShowLegends(m_bLegendsShown, 0);
}

void CTracelyWnd::OnUpdateShowLegends(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bLegendsShown); }

// The command works as a switch: given again in the same mode it cancels the mode. The other scale
// commands, the data cursor and the data line follow the same pattern.
void CTracelyWnd::OnScaleX()
{
    if (m_graph.GetCurMode() == CTracely::GM_SCALEX)
        m_graph.CancelAction();
    else
        m_graph.ScaleX();
}

// Read from the graph each time, so the mark also goes when the graph leaves the mode by itself.
void CTracelyWnd::OnUpdateScaleX(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_graph.GetCurMode() == CTracely::GM_SCALEX); }

void CTracelyWnd::OnScaleY()
{
    if (m_graph.GetCurMode() == CTracely::GM_SCALEY)
        m_graph.CancelAction();
    else
        m_graph.ScaleY();
}

void CTracelyWnd::OnUpdateScaleY(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_graph.GetCurMode() == CTracely::GM_SCALEY); }

void CTracelyWnd::OnScaleXY()
{
    if (m_graph.GetCurMode() == CTracely::GM_SCALEXY)
        m_graph.CancelAction();
    else
        m_graph.ScaleXY();
}

void CTracelyWnd::OnUpdateScaleXY(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_graph.GetCurMode() == CTracely::GM_SCALEXY); }
void CTracelyWnd::OnShowAll() { m_graph.ShowAll(); }

void CTracelyWnd::OnDataCursor()
{
    if (m_graph.GetCurMode() == CTracely::GM_DATACURSOR)
        m_graph.CancelAction();
    else
        m_graph.DataCursor();
}

void CTracelyWnd::OnUpdateDataCursor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_graph.EnableDataCursor());
    pCmdUI->SetCheck(m_graph.GetCurMode() == CTracely::GM_DATACURSOR);
}

void CTracelyWnd::OnDataLine()
{
    if (m_graph.GetCurMode() == CTracely::GM_DATALINE)
        m_graph.CancelAction();
    else
        m_graph.DataLine();
}

void CTracelyWnd::OnUpdateDataLine(CCmdUI* pCmdUI)
{
    // The data line is available under the same condition as the data cursor.
    pCmdUI->Enable(m_graph.EnableDataCursor());
    pCmdUI->SetCheck(m_graph.GetCurMode() == CTracely::GM_DATALINE);
}

void CTracelyWnd::OnDataExport() { m_graph.DataExport(); }
void CTracelyWnd::OnUpdateDataExport(CCmdUI* pCmdUI) { pCmdUI->Enable(m_graph.EnableDataExport()); }
void CTracelyWnd::OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// Handlers of ON_MESSAGE do not receive the message number, so each of these three passes its own.
LRESULT CTracelyWnd::OnMeasureMenuItem(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_MEASUREITEM, wParam, lParam); }
LRESULT CTracelyWnd::OnDrawMenuItem(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_DRAWITEM, wParam, lParam); }
LRESULT CTracelyWnd::OnMenuChar(WPARAM wParam, LPARAM lParam) { return TracelyMenuMessage(this, WM_MENUCHAR, wParam, lParam); }

// Supplies tool tips in the library's language for both the ANSI and the wide request.
BOOL CTracelyWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    UINT nID = (UINT)pNMHDR->idFrom;
    const UINT flags = pNMHDR->code == TTN_NEEDTEXTA ? reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags
                                                      : reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags;
    // With this flag idFrom is a window handle, not a command id, so the control's id is fetched
    // from the window.
    if (flags & TTF_IDISHWND)
        nID = (UINT)::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    CString tip;
    if (nID) {
        const CString full = CTracelyLanguage::LoadString(nID);
        const int feed = full.Find('\n');
        // The tip is the part after the line feed; a string without one gives an empty tip.
        if (feed >= 0)
            tip = full.Mid(feed + 1);
    }
    // The szText field of both structures holds 80 characters, so longer tips are cut to 79 and a
    // terminator.
    char text[80] = {};
    lstrcpynA(text, tip, sizeof(text));
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        lstrcpynA(reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->szText, text, 80);
    } else {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        ::MultiByteToWideChar(CP_ACP, 0, text, -1, pInfo->szText, 80);
        // A conversion that runs out of room leaves no terminator, so the last place is closed by
        // hand.
        pInfo->szText[79] = 0;
    }
    *pResult = 0;
    // Raises the tip window above the others without moving, resizing or activating it.
    if (pNMHDR->hwndFrom)
        ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    return TRUE;
}

void CTracelyWnd::OnAbout()
{
    CTracelyAboutDlg dialog(this);
    dialog.DoModal();
}
