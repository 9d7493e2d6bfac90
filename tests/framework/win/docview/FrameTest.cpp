// The frame: bars first, then the pane view fills the rest; commands go to the
// view, the document, the frame and the application in that order; prompts of
// menus and bars appear in the status bar.
#include "DocViewFixture.h"

#include <cstring>

namespace {

CRect ChildRect(CWnd* parent, CWnd* child)
{
    CRect rect;
    child->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

std::string PaneText(CStatusBar& bar)
{
    return static_cast<LPCSTR>(bar.GetPaneText(0));
}

TEST_F(DocView, BarsTakeTheirSidesAndTheViewFillsTheRest)
{
    StartNew();
    TestFrame* frame = Frame();
    const struct
    {
        int width, height;
    } sizes[] = {{500, 400}, {320, 260}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(size.width);
        frame->SetWindowPos(nullptr, 0, 0, size.width, size.height, SWP_NOZORDER | SWP_NOMOVE);
        CRect client;
        frame->GetClientRect(&client);
        const CRect status = ChildRect(frame, &frame->m_wndStatusBar);
        const CRect top = ChildRect(frame, &frame->m_wndTop);
        const CRect left = ChildRect(frame, &frame->m_wndLeft);
        const CRect view = ChildRect(frame, View());
        // In creation (z) order: the top bar across the whole width, the left
        // bar below it down to the bottom, the status bar in what is left of the bottom.
        EXPECT_TRUE(top == CRect(0, 0, client.right, 30));
        EXPECT_TRUE(left == CRect(0, 30, 40, client.bottom));
        EXPECT_EQ(status.left, 40);
        EXPECT_EQ(status.right, client.right);
        EXPECT_EQ(status.bottom, client.bottom);
        EXPECT_GT(status.Height(), 10);
        EXPECT_TRUE(view == CRect(40, 30, client.right, status.top));
    }
    // A hidden bar gives its side back.
    frame->ShowControlBar(&frame->m_wndLeft, FALSE, FALSE);
    EXPECT_EQ(ChildRect(frame, View()).left, 0);
    Command(AFX_IDW_CONTROLBAR_FIRST + 6);
    EXPECT_TRUE(frame->m_wndLeft.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(ChildRect(frame, View()).left, 40);
}

TEST_F(DocView, CommandsGoToViewDocumentFrameThenApplication)
{
    StartNew();
    const struct
    {
        UINT id;
        const char* handler;
    } cases[] = {
        {ID_ROUTE, "view"},
        {ID_DOC_ONLY, "doc-only"},
        {ID_FRAME_ONLY, "frame-only"},
        {ID_APP_ONLY, "app-only"},
    };
    for (const auto& c : cases)
    {
        Events().clear();
        Command(c.id);
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0], c.handler);
    }
    // Without an active view the document is not reached.
    TestView* view = View();
    Frame()->SetActiveView(nullptr);
    Events().clear();
    Command(ID_ROUTE);
    Command(ID_DOC_ONLY);
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0], "frame");
    Frame()->SetActiveView(view);
    EXPECT_EQ(Frame()->GetActiveDocument(), view->GetDocument());
}

TEST_F(DocView, MenuItemsWithoutHandlerAreDisabledWhenThePopupOpens)
{
    StartNew();
    CMenu* file = CMenu::FromHandle(::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0));
    Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file->m_hMenu), 0);
    auto enabled = [&](UINT id) { return !(::GetMenuState(file->m_hMenu, id, MF_BYCOMMAND) & (MF_DISABLED | MF_GRAYED)); };
    EXPECT_TRUE(enabled(ID_FILE_NEW));
    EXPECT_TRUE(enabled(ID_FILE_SAVE));
    EXPECT_FALSE(enabled(0x8299));
    // No recent files yet: the placeholder stays, disabled.
    EXPECT_FALSE(enabled(ID_FILE_MRU_FILE1));
}

TEST_F(DocView, PromptsOfMenusAndBarsShowInTheStatusBar)
{
    StartNew();
    TestFrame* frame = Frame();
    CStatusBar& bar = frame->m_wndStatusBar;
    PumpWaiting();
    EXPECT_EQ(PaneText(bar), "Ready");
    // A bar's fly-by: the prompt is the string's first line.
    frame->SendMessage(WM_SETMESSAGESTRING, ID_STATUS_PROMPT, 0);
    EXPECT_EQ(PaneText(bar), "Cut the selection");
    EXPECT_EQ(frame->m_nIDLastMessage, ID_STATUS_PROMPT);
    frame->SendMessage(WM_POPMESSAGESTRING, 0, 0);
    EXPECT_EQ(PaneText(bar), "Ready");
    frame->SetMessageText("Typed text");
    EXPECT_EQ(PaneText(bar), "Typed text");
    // Menu items while the menu is tracked, system commands from their own block, idle when it closes.
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_ROUTE, MF_STRING), reinterpret_cast<LPARAM>(::GetMenu(frame->m_hWnd)));
    EXPECT_EQ(PaneText(bar), "Route the command");
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(SC_CLOSE, MF_STRING | MF_SYSMENU), reinterpret_cast<LPARAM>(::GetSystemMenu(frame->m_hWnd, FALSE)));
    EXPECT_EQ(PaneText(bar), harness::BoxCapture::Prompt(AFX_IDS_SCCLOSE));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(PaneText(bar), "Ready");
    // An id without a string clears the line.
    frame->SendMessage(WM_SETMESSAGESTRING, 0x8777, 0);
    EXPECT_EQ(PaneText(bar), "");
}

TEST_F(DocView, FrameTitleFollowsTheDocumentTitle)
{
    StartNew();
    Doc()->SetTitle("Renamed");
    EXPECT_EQ(Caption(), "Renamed - Orx Test");
    Frame()->ModifyStyle(FWS_ADDTOTITLE, 0);
    Doc()->SetTitle("Ignored");
    EXPECT_EQ(Caption(), "Renamed - Orx Test");
}

TEST_F(DocView, AcceleratorsOfTheTemplateRunCommands)
{
    StartNew();
    Doc()->m_text = "x";
    MSG msg = {};
    msg.hwnd = View()->m_hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'N';
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    BYTE pressed[256];
    std::memcpy(pressed, keys, sizeof keys);
    pressed[VK_CONTROL] = 0x80;
    ::SetKeyboardState(pressed);
    const BOOL eaten = CWnd::WalkPreTranslateTree(Frame()->m_hWnd, &msg);
    ::SetKeyboardState(keys);
    PumpWaiting();
    EXPECT_TRUE(eaten);
    // File New ran: the document was emptied.
    EXPECT_EQ(Doc()->m_text, "");
}

} // namespace
