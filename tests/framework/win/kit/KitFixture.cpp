/*
 * Builds the window tree that the kit tests run against and records what the kit does with it.
 * SetUp empties the logs, creates the application and puts TrackingSeam in place of the real menu
 * tracking; MakeFrame then loads a KitFrame, whose OnCreate makes, docks and lays out the bars.
 * Message handlers and popup hooks append to static lists that the tests read afterwards, which is
 * why these have to be cleared for each test. TearDown destroys the frame while the application
 * still exists.
 */
#include "KitFixture.h"

#include <shlwapi.h>

std::vector<std::string>& KitEvents()
{
    static std::vector<std::string> events;
    return events;
}

BEGIN_MESSAGE_MAP(ListPane, CBCGPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_TREE_EDIT, OnTreeEdit)
    ON_COMMAND(ID_TREE_RENAME, OnTreeRename)
    ON_COMMAND(ID_TREE_DEEPER, OnTreeDeeper)
END_MESSAGE_MAP()

int ListPane::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CBCGPDockingControlBar::OnCreate(lpcs) == -1)
        return -1;
    // The 10 x 10 size is provisional: OnSize stretches the list over the client area.
    m_hList = ::CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, 0, 0, 10, 10, m_hWnd,
                                reinterpret_cast<HMENU>(1), ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(m_hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("line"));
    return m_hList ? 0 : -1;
}

void ListPane::OnSize(UINT, int cx, int cy)
{
    // The handle is null until OnCreate has made the list, so an earlier size message is ignored.
    if (m_hList)
        ::MoveWindow(m_hList, 0, 0, cx, cy, TRUE);
}

BEGIN_MESSAGE_MAP(ActionBar, CBCGPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_LBN_SELCHANGE(1, OnSelChange)
END_MESSAGE_MAP()

int& ActionBar::Chosen()
{
    static int chosen = 0;
    return chosen;
}

int ActionBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CBCGPPopupMenuBar::OnCreate(lpcs) == -1)
        return -1;
    // LBS_NOTIFY makes the list report selection changes, and the id 1 must match the
    // ON_LBN_SELCHANGE entry; without either, OnSelChange would not run.
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, CRect(0, 0, 10, 10),
                       this, 1))
        return -1;
    m_list.SetFont(globalData.GetRegularFont());
    for (const char* name : {"Move", "Draw line", "Delete"})
        m_list.AddString(name);
    return 0;
}

CSize ActionBar::CalcSize(BOOL)
{
    return CSize(160, 120);
}

void ActionBar::OnSize(UINT, int cx, int cy)
{
    // A strip of 20 pixels stays free below the list: a client height of 120 gives a list of 100.
    if (m_list.m_hWnd)
        m_list.MoveWindow(0, 0, cx, cy - 20);
}

void ActionBar::OnSelChange()
{
    // The index counts from zero, so the second entry stores 2; with no selection LB_ERR (-1)
    // gives 0.
    Chosen() = m_list.GetCurSel() + 1;
    // Posted, not sent, so that the list box's notification returns before its popup closes.
    if (CBCGPPopupMenu* menu = GetParentMenu())
        menu->PostMessage(WM_CLOSE);
}

IMPLEMENT_DYNCREATE(ActionButton, CBCGPToolbarMenuButton)

CBCGPPopupMenu* ActionButton::CreatePopupMenu()
{
    // While the bars are being customized the button opens nothing and no event is recorded.
    if (CBCGPToolBar::IsCustomizeMode())
        return nullptr;
    KitEvents().push_back("actions");
    return new ActionMenu;
}

IMPLEMENT_DYNCREATE(KitFrame, CBCGPFrameWnd)

BEGIN_MESSAGE_MAP(KitFrame, CBCGPFrameWnd)
    ON_WM_CREATE()
    ON_REGISTERED_MESSAGE(BCGM_RESETTOOLBAR, OnResetToolbar)
    ON_REGISTERED_MESSAGE(BCGM_TOOLBARMENU, OnToolbarMenu)
    ON_COMMAND(ID_PROBE, OnProbe)
    ON_COMMAND(ID_UNDO, OnUndo)
END_MESSAGE_MAP()

int KitFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CBCGPFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    CBCGPVisualManager::SetDefaultManager(RUNTIME_CLASS(CBCGPVisualManagerXP));
    if (!m_wndMenuBar.Create(this))
        return -1;
    const DWORD toolStyle = WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, toolStyle | CBRS_TOP) || !m_wndToolBar.LoadToolBar(IDR_KITTOOLS))
        return -1;
    // The second toolbar needs an id of its own, because the stored layout names its records by
    // bar id.
    if (!m_wndLeftBar.CreateEx(this, TBSTYLE_FLAT, toolStyle | CBRS_LEFT, CRect(1, 1, 1, 1), ID_LEFT_TOOLS) ||
        !m_wndLeftBar.LoadToolBar(IDR_KITLEFT))
        return -1;
    // Made and loaded, never docked nor shown.
    if (!m_wndHiddenBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | CBRS_LEFT | CBRS_TOOLTIPS, CRect(1, 1, 1, 1),
                                 ID_HIDDEN_TOOLS) ||
        !m_wndHiddenBar.LoadToolBar(IDR_KITLEFT))
        return -1;
    const UINT indicators[] = {ID_SEPARATOR, 0x8410, 0x8411, 0x8412, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                               ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 7))
        return -1;
    // Docking keeps only the extent across the pane's side: 150 wide for the legend, 100 high for
    // the output, 170 wide for the tree.
    const DWORD paneStyle = WS_CHILD | WS_VISIBLE | CBRS_FLOAT_MULTI;
    if (!m_wndLegend.Create("Legend", this, CRect(0, 0, 150, 200), TRUE, ID_LEGEND, paneStyle | CBRS_RIGHT) ||
        !m_wndOutput.Create("Output", this, CRect(0, 0, 400, 100), TRUE, ID_OUTPUT, paneStyle | CBRS_BOTTOM) ||
        !m_wndTree.Create("Project", this, CRect(0, 0, 170, 300), TRUE, ID_TREE, paneStyle | CBRS_LEFT))
        return -1;
    m_wndMenuBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    m_wndLeftBar.EnableDocking(CBRS_ALIGN_ANY);
    // Each pane may dock at one side only, while the bars above may go anywhere.
    m_wndOutput.EnableDocking(CBRS_ALIGN_BOTTOM);
    m_wndTree.EnableDocking(CBRS_ALIGN_LEFT);
    m_wndLegend.EnableDocking(CBRS_ALIGN_RIGHT);
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndCaptionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_CAPTION, -1))
        return -1;
    m_wndCaptionBar.SetText("Orvanta", ALIGN_RIGHT);
    // Magenta is the transparent colour: those pixels show the bar's face.
    m_wndCaptionBar.SetBitmap(IDB_KITCAPTION, RGB(255, 0, 255), FALSE, ALIGN_RIGHT);
    // Docked from the outside in: the menu bar takes the row above the toolbar, and the output
    // pane spans the full width so that the tree and the legend end at its top.
    DockControlBar(&m_wndMenuBar);
    DockControlBar(&m_wndToolBar);
    DockControlBar(&m_wndLeftBar);
    DockControlBar(&m_wndOutput);
    DockControlBar(&m_wndTree);
    DockControlBar(&m_wndLegend);
    RecalcLayout();
    return 0;
}

LRESULT KitFrame::OnResetToolbar(WPARAM wParam, LPARAM)
{
    KitEvents().push_back("reset " + std::to_string(wParam));
    // Replacing the button in the reset handler brings the drop-down back after each reset, the
    // first of which comes from LoadToolBar in OnCreate.
    if (wParam == IDR_KITTOOLS)
        m_wndToolBar.ReplaceButton(ID_UNDO, ActionButton(ID_UNDO, CMD_MGR.GetCmdImage(ID_UNDO), "&Undo"));
    return 0;
}

LRESULT KitFrame::OnToolbarMenu(WPARAM, LPARAM lParam)
{
    m_toolbarMenuPoints.push_back(lParam);
    return 0;
}

BOOL KitFrame::OnShowPopupMenu(CBCGPPopupMenu* pMenuPopup)
{
    if (!CBCGPFrameWnd::OnShowPopupMenu(pMenuPopup))
        return FALSE;
    // A popup with no menu handle skips both checks below and is logged as "window".
    HMENU menu = pMenuPopup->GetHMenu();
    // GetMenuState returns -1 when the menu has no such command, so any other value means that the
    // item is there.
    if (menu && ::GetMenuState(menu, ID_PLACEHOLDER, MF_BYCOMMAND) != static_cast<UINT>(-1))
    {
        KitEvents().push_back("refused");
        return FALSE;
    }
    // A placeholder item stands for the items of another menu.
    if (menu && ::GetMenuState(menu, ID_REPLACED, MF_BYCOMMAND) != static_cast<UINT>(-1))
    {
        // Position 0 is deleted each time because the remaining items move up.
        while (::GetMenuItemCount(menu) > 0)
            ::DeleteMenu(menu, 0, MF_BYPOSITION);
        ::AppendMenuA(menu, MF_STRING, 0x8430, "Copy");
        ::AppendMenuA(menu, MF_STRING, ID_TREE_EDIT, "Edit");
        KitEvents().push_back("replaced");
        return TRUE;
    }
    KitEvents().push_back(menu ? "menu" : "window");
    return TRUE;
}

KitApp::KitApp()
{
    // This key and the base below must agree with RegistryPath, or the tests would look in the
    // wrong place.
    SetRegistryKey(KIT_TEST_COMPANY);
    SetRegistryBase("Settings");
}

void KitApp::PreLoadState()
{
    ++m_nPreLoads;
    GetContextMenuManager()->AddMenu("Edit", IDR_MENU_EDIT);
    GetContextMenuManager()->AddMenu("Tree", IDR_MENU_TREE);
    GetContextMenuManager()->AddMenu("Refused", IDR_MENU_REFUSED);
    GetContextMenuManager()->AddMenu("Replaced", IDR_MENU_REPLACED);
}

std::vector<TrackedMenu>& KitTracked()
{
    static std::vector<TrackedMenu> tracked;
    return tracked;
}

UINT& KitAnswer()
{
    static UINT answer = 0;
    return answer;
}

namespace {

// Returns KitAnswer at once instead of waiting for a user, after copying the items while the menu
// still exists.
UINT TrackingSeam(HMENU hMenu, UINT, int x, int y, HWND hWndOwner)
{
    TrackedMenu tracked;
    const int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i)
    {
        // Zeroed for each item, so an item without text, such as a separator, gives an empty
        // string.
        char text[128] = {};
        ::GetMenuStringA(hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        tracked.ids.push_back(::GetMenuItemID(hMenu, i));
        tracked.texts.push_back(text);
        tracked.enabled.push_back(!(::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)));
    }
    tracked.owner = hWndOwner;
    tracked.at = {x, y};
    KitTracked().push_back(tracked);
    return KitAnswer();
}

} // namespace

std::string Kit::RegistryPath()
{
    return "Software\\" KIT_TEST_COMPANY "\\FrameTest\\Settings";
}

void Kit::SetUp()
{
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&init);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\" KIT_TEST_COMPANY);
    KitEvents().clear();
    KitTracked().clear();
    KitAnswer() = 0;
    m_app = new KitApp;
    m_previousSeam = BCGPSetTrackPopupMenuSeam(&TrackingSeam);
}

void Kit::TearDown()
{
    // The pointer is null when the test has already closed its frame or never made one.
    if (m_frame && ::IsWindow(m_frame->m_hWnd))
        m_frame->DestroyWindow();
    m_frame = nullptr;
    BCGPSetTrackPopupMenuSeam(m_previousSeam);
    BCGCBProCleanUp();
    delete m_app;
    m_app = nullptr;
    // Messages left in the queue are handled here, so that the next test does not receive them.
    PumpWaiting();
    ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\" KIT_TEST_COMPANY);
}

KitFrame* Kit::MakeFrame(BOOL bShow)
{
    KitFrame* frame = new KitFrame;
    if (!frame->LoadFrame(IDR_KITFRAME, WS_OVERLAPPEDWINDOW))
        return nullptr;
    frame->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
    if (bShow)
        frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    PumpWaiting();
    return frame;
}

// Needs m_frame to be set; a test that makes its frame another way must assign it first.
CRect Kit::InFrame(const CWnd& wnd) const
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    m_frame->ScreenToClient(&rect);
    return rect;
}
