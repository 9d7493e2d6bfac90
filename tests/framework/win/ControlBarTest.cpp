// Toolbar from an RT_TOOLBAR resource and a status bar, both updated at idle
// through their owner's update handlers; tooltips and fly-by prompts; DLGINIT
// data from a generated resource.
#include "WinTestSupport.h"
#include "DialogHarness.h"
#include "DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

const UINT IDR_TOOLS = 0x7001, IDD_INIT = 0x7002;
// ID_NOHANDLER must stay out of CommandOwner's map; the test uses it to see a button disabled for
// want of a handler.
const UINT ID_CUT = 0x8001, ID_COPY = 0x8002, ID_PASTE = 0x8003, ID_NOHANDLER = 0x8004;
const UINT ID_CAPS = 0x8101, ID_LINE = 0x8102;

class CommandOwner : public CWnd
{
public:
    // String IDs in the order the bars asked for them, so back() is the prompt that would be
    // showing now.
    std::vector<UINT> prompts;
    int pasted = 0;

protected:
    // Cut and Copy have update handlers but no command handler; Paste has a command handler alone,
    // and that is enough for the idle update to keep it enabled.
    void OnUpdateCut(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateCopy(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnPaste() { ++pasted; }
    void OnUpdateCaps(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateLine(CCmdUI* pCmdUI) { pCmdUI->SetText("Line 42"); }
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM)
    {
        prompts.push_back(static_cast<UINT>(wParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandOwner, CWnd)
    ON_UPDATE_COMMAND_UI(ID_CUT, OnUpdateCut)
    ON_UPDATE_COMMAND_UI(ID_COPY, OnUpdateCopy)
    ON_COMMAND(ID_PASTE, OnPaste)
    ON_UPDATE_COMMAND_UI(ID_CAPS, OnUpdateCaps)
    ON_UPDATE_COMMAND_UI(ID_LINE, OnUpdateLine)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

std::string StatusText(HWND hBar, int pane)
{
    // SB_GETTEXTA takes no buffer size, so pane texts read here must be shorter than 128
    // characters. The text comes from the control itself, whereas GetPaneText asks the CStatusBar
    // object, and the test compares the two.
    char text[128] = {};
    ::SendMessageA(hBar, SB_GETTEXTA, pane, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(ControlBar, ToolbarAndStatusBarFollowTheOwnersUpdateHandlersAtIdle)
{
    TestApp app;
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    CommandOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    // The idle pass starts from the main window, so without this line the bars would not be
    // updated.
    app.m_pMainWnd = &owner;

    CToolBar toolBar;
    ASSERT_TRUE(toolBar.CreateEx(&owner, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY));
    ASSERT_TRUE(toolBar.LoadToolBar(IDR_TOOLS));
    EXPECT_EQ(toolBar.GetCount(), 4);
    EXPECT_EQ(toolBar.GetItemID(0), ID_CUT);
    // A separator takes up an index but has the ID 0, which is why Paste is at index 3.
    EXPECT_EQ(toolBar.GetItemID(2), 0u);
    EXPECT_EQ(toolBar.CommandToIndex(ID_PASTE), 3);
    EXPECT_TRUE(toolBar.GetButtonStyle(2) & TBBS_SEPARATOR);
    EXPECT_EQ(toolBar.m_sizeImage, CSize(16, 15));
    // Seven pixels are added each way for the button's border: 16 + 7 = 23 and 15 + 7 = 22.
    EXPECT_EQ(toolBar.m_sizeButton, CSize(23, 22));
    UINT id = 0, style = 0;
    int image = -1;
    toolBar.GetButtonInfo(3, id, style, image);
    EXPECT_EQ(id, ID_PASTE);
    // Cut and Copy use images 0 and 1, the separator none, so Paste has image 2 although its index
    // is 3.
    EXPECT_EQ(image, 2) << "separators take no image";
    EXPECT_FALSE(style & TBBS_DISABLED);

    CStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(&owner));
    const UINT indicators[] = {ID_SEPARATOR, ID_CAPS, ID_LINE};
    ASSERT_TRUE(statusBar.SetIndicators(indicators, 3));
    EXPECT_STREQ(statusBar.GetPaneText(1), "CAP");
    EXPECT_EQ(StatusText(statusBar, 2), "Line 00000");
    EXPECT_TRUE(statusBar.GetPaneStyle(0) & SBPS_STRETCH);
    statusBar.SetMinHeight(30);
    EXPECT_GE(statusBar.CalcFixedLayout(TRUE, TRUE).cy, 30);

    // The thread's idle pass reaches the bars of its main window.
    app.OnIdle(0);
    // Three outcomes from one pass: Cut is disabled by its handler, Copy is checked by its
    // handler, and Paste stays enabled because the owner handles its command.
    EXPECT_FALSE(toolBar.SendMessage(TB_ISBUTTONENABLED, ID_CUT));
    EXPECT_TRUE(toolBar.SendMessage(TB_ISBUTTONCHECKED, ID_COPY));
    EXPECT_TRUE(toolBar.SendMessage(TB_ISBUTTONENABLED, ID_PASTE));
    EXPECT_TRUE(toolBar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_STREQ(statusBar.GetPaneText(2), "Line 42");
    EXPECT_EQ(StatusText(statusBar, 2), "Line 42");
    EXPECT_TRUE(statusBar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_EQ(StatusText(statusBar, 1), "") << "a disabled pane shows nothing";

    // A button without any handler is disabled by the idle update.
    const UINT buttons[] = {ID_PASTE, ID_NOHANDLER};
    // SetButtons replaces the whole row, and the new buttons get their proper state at the next
    // idle pass, hence the second OnIdle.
    ASSERT_TRUE(toolBar.SetButtons(buttons, 2));
    app.OnIdle(0);
    EXPECT_TRUE(toolBar.SendMessage(TB_ISBUTTONENABLED, ID_PASTE));
    EXPECT_FALSE(toolBar.SendMessage(TB_ISBUTTONENABLED, ID_NOHANDLER));

    // A click on an enabled button reaches the owner's command handler.
    toolBar.SendMessage(TB_PRESSBUTTON, ID_PASTE, FALSE);
    // Sends the owner what the toolbar would send after a real click: the command ID with code 0
    // and the toolbar's handle.
    owner.SendMessage(WM_COMMAND, MAKEWPARAM(ID_PASTE, BN_CLICKED), reinterpret_cast<LPARAM>(toolBar.m_hWnd));
    EXPECT_EQ(owner.pasted, 1);

    // Tooltips take the second line of the command's string and prompt the owner.
    NMTTDISPINFOA tip = {};
    tip.hdr.hwndFrom = nullptr;
    // The request is filled in as the tooltip control would do it, with the button's command ID in
    // idFrom, and is sent to the toolbar itself, which answers for its buttons.
    tip.hdr.idFrom = ID_COPY;
    tip.hdr.code = TTN_NEEDTEXTA;
    EXPECT_TRUE(toolBar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip)));
    EXPECT_STREQ(tip.lpszText, "Copy");
    ASSERT_FALSE(owner.prompts.empty());
    EXPECT_EQ(owner.prompts.back(), ID_COPY);
    // Once the mouse is gone, the owner is asked to show the idle message again in place of the
    // prompt for Copy.
    toolBar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(owner.prompts.back(), static_cast<UINT>(AFX_IDS_IDLEMESSAGE));

    // Detached first, so that destroying the owner is not taken for the end of the application.
    app.m_pMainWnd = nullptr;
    owner.DestroyWindow();
    // The bars are children of the owner and go with it; their objects live on until the end of
    // the test and must have let go of their handles.
    EXPECT_EQ(toolBar.m_hWnd, nullptr);
    EXPECT_EQ(statusBar.m_hWnd, nullptr);
}

TEST(ControlBar, MissingToolbarResourceIsRefused)
{
    TestApp app;
    CommandOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    CToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&owner));
    // No toolbar resource has this ID. Loading must report failure and leave the bar's window in
    // place, to be destroyed with its owner.
    EXPECT_FALSE(toolBar.LoadToolBar(0x7999));
    owner.DestroyWindow();
}

TEST(ControlBar, GeneratedDialogInitialisationFillsListsInTheirCodePage)
{
    TestApp app;
    harness::DialogTemplate tmpl("Init", 100, 100);
    // The control IDs must match those in the IDD_INIT data, because each record names the control
    // it fills.
    tmpl.Combo(101, 5, 5).List(102, 5, 30);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr));
    // The dialog was created without initialisation data, so what the lists hold afterwards comes
    // from this call.
    ASSERT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCEA(IDD_INIT)));
    harness::DialogDriver d(&dlg);
    // Written as escaped bytes so that the comparison does not depend on how this source file is
    // encoded.
    EXPECT_EQ(d.ComboItems(101), (std::vector<std::string>{"\xCC\xE5\xE4\xFC"}));
    EXPECT_EQ(d.ListItems(102), (std::vector<std::string>{"Alpha"}));
    EXPECT_TRUE(dlg.ExecuteDlgInit(MAKEINTRESOURCEA(0x7998))) << "no data is nothing to do";
    dlg.DestroyWindow();
}

TEST(ControlBar, DamagedDialogInitialisationStopsAtTheEnd)
{
    TestApp app;
    harness::DialogTemplate tmpl("Init", 100, 100);
    tmpl.List(102, 5, 30);
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr));
    // One record whose length runs past the data.
    const unsigned char data[] = {102, 0, 0x01, 0x04, 0xFF, 0x00, 0x00, 0x00, 'A', 0};
    // The call must report failure, and the list must stay empty, so the length has to be compared
    // with the remaining data before the string is handed to the control.
    EXPECT_FALSE(AfxExecuteDlgInit(dlg, data, sizeof data));
    EXPECT_EQ(::SendDlgItemMessageA(dlg, 102, LB_GETCOUNT, 0, 0), 0);
    dlg.DestroyWindow();
}

} // namespace
