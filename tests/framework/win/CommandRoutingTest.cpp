// A sample application: commands go from the view to the document, the frame and
// the application; update handlers decide what menus and toolbar buttons show.
#include "WinTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Numbering runs on from 1001, so ID_NO_HANDLER is 1007 and ID_RENAMED 1009, below the 0xF000
// limit that UpdatePopup tests. ID_NO_HANDLER must stay out of the message maps, and ID_EVERYWHERE
// must be in those of the view, document, frame and application, because the tests tell the
// route's order from who answers it.
enum
{
    ID_VIEW_ONLY = 1001,
    ID_DOC_ONLY,
    ID_FRAME_ONLY,
    ID_APP_ONLY,
    ID_EVERYWHERE,
    ID_DISABLED,
    ID_NO_HANDLER,
    ID_CHECKED,
    ID_RENAMED,
};

// The log is one function-level static shared by the handlers of four classes. It outlives a
// single test, so SetUp clears it and tests that send several commands clear it again in between.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

class SampleApp : public TestApp
{
protected:
    void OnAppOnly() { Calls().push_back("app"); }
    void OnEverywhere() { Calls().push_back("app-everywhere"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
    ON_COMMAND(ID_EVERYWHERE, OnEverywhere)
END_MESSAGE_MAP()

class SampleDoc : public CCmdTarget
{
protected:
    void OnDocOnly() { Calls().push_back("doc"); }
    void OnEverywhere() { Calls().push_back("doc-everywhere"); }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    // Leaves a trace so that a command which gets past OnUpdateDisabled is noticed; the test
    // expects this entry never to appear.
    void OnDisabled() { Calls().push_back("disabled ran"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleDoc, CCmdTarget)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
    ON_COMMAND(ID_EVERYWHERE, OnEverywhere)
    ON_UPDATE_COMMAND_UI(ID_DISABLED, OnUpdateDisabled)
    ON_COMMAND(ID_DISABLED, OnDisabled)
END_MESSAGE_MAP()

class SampleView : public CWnd
{
public:
    // Not owned; the fixture sets it. While it is null the route through the view ends at the
    // view's own map.
    SampleDoc* document = nullptr;
    // Carries commands and update requests alike, since nCode is passed on unchanged. That is how
    // ON_UPDATE_COMMAND_UI entries of the document, which has no window of its own, are found for
    // menus, toolbars and child controls.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The view's map comes first: ID_EVERYWHERE stops here and the document is not asked,
        // while ID_DOC_ONLY falls through to the next line.
        if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return document && document->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    void OnViewOnly() { Calls().push_back("view"); }
    void OnEverywhere() { Calls().push_back("view-everywhere"); }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    // Empty, but its map entry matters: OnUpdateChecked does not call Enable, so an update that
    // disables commands without a handler looks for a command handler and would disable this item
    // if there were none.
    void OnChecked() {}
    void OnUpdateRenamed(CCmdUI* ui) { ui->SetText("Renamed by update"); }
    void OnRenamed() {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleView, CWnd)
    ON_COMMAND(ID_VIEW_ONLY, OnViewOnly)
    ON_COMMAND(ID_EVERYWHERE, OnEverywhere)
    ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
    ON_COMMAND(ID_CHECKED, OnChecked)
    ON_UPDATE_COMMAND_UI(ID_RENAMED, OnUpdateRenamed)
    ON_COMMAND(ID_RENAMED, OnRenamed)
END_MESSAGE_MAP()

// A frame-like window: the active view first, then itself, then the application.
class SampleFrame : public CWnd
{
public:
    // Not owned. Setting it to null takes the view, and with it the document, out of the route.
    SampleView* view = nullptr;
    // Returns TRUE at the first taker. ID_APP_ONLY, for example, is refused by view, document and
    // frame in turn before the application takes it; ID_NO_HANDLER comes back FALSE, which is what
    // disables its menu item.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        // The call is qualified so that it searches this window's own map; an unqualified call
        // would enter this override again without end.
        if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        CWinApp* app = AfxGetApp();
        return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    // The menu update a frame runs when a popup opens.
    void UpdatePopup(CMenu* popup)
    {
        // One state object serves the whole popup, so index and ID must both be set afresh before
        // each DoUpdate. The item count is read once, so update handlers called from the loop must
        // not add or remove items.
        CCmdUI state;
        state.m_pMenu = popup;
        state.m_nIndexMax = popup->GetMenuItemCount();
        for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
        {
            state.m_nID = popup->GetMenuItemID(state.m_nIndex);
            // Separators report ID 0 and have nothing to route.
            if (state.m_nID == 0)
                continue;
            // The second argument asks for items without a handler to be disabled. It is TRUE for
            // 1007, but FALSE for SC_CLOSE (0xF060), because system commands are carried out by
            // Windows and have no entry in these maps.
            state.DoUpdate(this, state.m_nID < 0xF000);
        }
    }

protected:
    void OnFrameOnly() { Calls().push_back("frame"); }
    void OnEverywhere() { Calls().push_back("frame-everywhere"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleFrame, CWnd)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
    ON_COMMAND(ID_EVERYWHERE, OnEverywhere)
END_MESSAGE_MAP()

// Update of a toolbar button of a common toolbar control.
class ToolButtonCmdUI : public CCmdUI
{
public:
    // Must be set before DoUpdate, as the overrides below send their messages to it. They address
    // the button by command ID, not by position.
    HWND toolbar = nullptr;
    void Enable(BOOL on) override
    {
        ::SendMessageA(toolbar, TB_ENABLEBUTTON, m_nID, MAKELONG(on ? TRUE : FALSE, 0));
        // DoUpdate reads this flag to learn whether an update handler has already decided. Without
        // it, a button switched off by its handler would be switched on again as soon as a command
        // handler was found for it.
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int check) override { ::SendMessageA(toolbar, TB_CHECKBUTTON, m_nID, MAKELONG(check ? TRUE : FALSE, 0)); }
    // Overridden to do nothing, so an update handler that sets text leaves the button alone.
    void SetText(LPCSTR) override {}
};

class SampleApplication : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Calls().clear();
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(view.Create(nullptr, "view", WS_VISIBLE, CRect(0, 0, 100, 100), &frame, 0xE900));
        // The links are made once both windows exist; from here on a command sent to the frame can
        // travel the whole route.
        view.document = &document;
        frame.view = &view;
        app.m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        // Cleared before the frame goes: the framework posts a quit message when the main window
        // is destroyed, and that could end a message loop in a later test. Destroying the frame
        // also destroys the view, its child.
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        PumpWaiting();
    }
    // Notification code 0 and no control handle make this look like a menu choice. SendMessage
    // returns after the handler has run, so the log can be read at once.
    void Command(UINT id) { frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    SampleApp app;
    SampleDoc document;
    SampleFrame frame;
    SampleView view;
};

} // namespace

TEST_F(SampleApplication, RoutesCommandsThroughViewDocumentFrameAndApplication)
{
    const struct { UINT id; const char* handler; } cases[] = {
        {ID_VIEW_ONLY, "view"}, {ID_DOC_ONLY, "doc"}, {ID_FRAME_ONLY, "frame"},
        {ID_APP_ONLY, "app"}, {ID_EVERYWHERE, "view-everywhere"},
    };
    for (const auto& c : cases)
    {
        Calls().clear();
        Command(c.id);
        // Exactly one entry shows that the route stopped at the first taker; for ID_EVERYWHERE
        // three further handlers were available.
        ASSERT_EQ(Calls().size(), 1u) << c.id;
        EXPECT_EQ(Calls()[0], c.handler);
    }
    // Without the view the document's handler is not reached; the frame's is next.
    frame.view = nullptr;
    Calls().clear();
    Command(ID_EVERYWHERE);
    Command(ID_DOC_ONLY);
    // Two commands but one entry: ID_EVERYWHERE falls to the frame, and ID_DOC_ONLY finds nobody
    // because the document is reached through the view.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0], "frame-everywhere");
}

TEST_F(SampleApplication, DropsACommandItsUpdateHandlerDisables)
{
    // OnDisabled is in the map, so an empty log means that the update handler was consulted before
    // the command was routed.
    Command(ID_DISABLED);
    EXPECT_TRUE(Calls().empty());
    // An accelerator (notification code 1) is dropped the same way.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DISABLED, 1), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SampleApplication, UpdatesMenuItemsTextCheckAndEnabling)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_CHECKED, "Checked");
    popup.AppendMenu(MF_STRING, ID_RENAMED, "Old text");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_NO_HANDLER, "No handler");
    // Starts grayed and has a command handler but no update handler, so finding it enabled later
    // proves that the update also switches items on.
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_VIEW_ONLY, "Handled");
    popup.AppendMenu(MF_STRING, ID_DISABLED, "Disabled");
    popup.AppendMenu(MF_STRING, SC_CLOSE, "System");
    frame.UpdatePopup(&popup);

    EXPECT_TRUE(popup.GetMenuState(ID_CHECKED, MF_BYCOMMAND) & MF_CHECKED);
    char text[64];
    popup.GetMenuString(ID_RENAMED, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Renamed by update");
    EXPECT_TRUE(popup.GetMenuState(ID_NO_HANDLER, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup.GetMenuState(ID_VIEW_ONLY, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(popup.GetMenuState(ID_DISABLED, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup.GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(popup.GetMenuItemCount(), 7u);
}

TEST_F(SampleApplication, UpdatesToolbarButtons)
{
    // Registers the toolbar window class, without which the window below could not be created.
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    HWND toolbar = ::CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, 0, 0, 200, 30,
                                     frame.m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(toolbar, nullptr);
    ::SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    TBBUTTON buttons[3] = {};
    const UINT ids[3] = {ID_CHECKED, ID_NO_HANDLER, ID_DOC_ONLY};
    for (int i = 0; i < 3; ++i)
    {
        buttons[i].iBitmap = I_IMAGENONE;
        buttons[i].idCommand = static_cast<int>(ids[i]);
        // The buttons start enabled, so a disabled one can be put down to the update.
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = TBSTYLE_BUTTON | TBSTYLE_CHECK;
    }
    ::SendMessageA(toolbar, TB_ADDBUTTONSA, 3, reinterpret_cast<LPARAM>(buttons));

    ToolButtonCmdUI state;
    state.toolbar = toolbar;
    for (UINT id : ids)
    {
        state.m_nID = id;
        // ID_CHECKED gets its check mark and is enabled because OnChecked exists, ID_NO_HANDLER is
        // disabled, and ID_DOC_ONLY is enabled by way of view and document.
        state.DoUpdate(&frame, TRUE);
    }
    EXPECT_TRUE(::SendMessageA(toolbar, TB_ISBUTTONCHECKED, ID_CHECKED, 0));
    EXPECT_TRUE(::SendMessageA(toolbar, TB_ISBUTTONENABLED, ID_CHECKED, 0));
    EXPECT_FALSE(::SendMessageA(toolbar, TB_ISBUTTONENABLED, ID_NO_HANDLER, 0));
    EXPECT_TRUE(::SendMessageA(toolbar, TB_ISBUTTONENABLED, ID_DOC_ONLY, 0));
}

TEST_F(SampleApplication, UpdatesDialogControlsThroughTheTarget)
{
    HWND handled = ::CreateWindowExA(0, "BUTTON", "h", WS_CHILD | BS_PUSHBUTTON, 0, 0, 20, 20, view.m_hWnd,
                                     reinterpret_cast<HMENU>(ID_DOC_ONLY), nullptr, nullptr);
    HWND orphan = ::CreateWindowExA(0, "BUTTON", "o", WS_CHILD | BS_PUSHBUTTON, 0, 0, 20, 20, view.m_hWnd,
                                    reinterpret_cast<HMENU>(ID_NO_HANDLER), nullptr, nullptr);
    // Its ID, 1004 + 100 = 1104, is in no map. It must stay enabled all the same, since automatic
    // disabling is meant for push buttons and not for check boxes.
    HWND check = ::CreateWindowExA(0, "BUTTON", "c", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 20, 20, view.m_hWnd,
                                   reinterpret_cast<HMENU>(ID_APP_ONLY + 100), nullptr, nullptr);
    HWND checked = ::CreateWindowExA(0, "BUTTON", "k", WS_CHILD | BS_CHECKBOX, 0, 0, 20, 20, view.m_hWnd,
                                     reinterpret_cast<HMENU>(ID_CHECKED), nullptr, nullptr);
    // The view is both the parent whose children are walked and the target that is asked, so its
    // OnCmdMsg brings in the document for ID_DOC_ONLY.
    view.UpdateDialogControls(&view, TRUE);
    EXPECT_TRUE(::IsWindowEnabled(handled));
    EXPECT_FALSE(::IsWindowEnabled(orphan));
    EXPECT_TRUE(::IsWindowEnabled(check));
    EXPECT_EQ(::SendMessageA(checked, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Without disabling, controls without a handler stay enabled.
    ::EnableWindow(orphan, TRUE);
    view.UpdateDialogControls(&view, FALSE);
    EXPECT_TRUE(::IsWindowEnabled(orphan));
}
