// The kit frame: where its bars and panes go, the toolbars from their
// resources, prompts, the caption bar, showing and hiding panes, the
// registered messages and the stored layout.
#include "KitFixture.h"

namespace {

// Asks the native control, not the kit's own record. The message carries no buffer size, so a
// pane's text has to stay below 256 characters.
std::string StatusText(HWND bar, int pane)
{
    char text[256] = {};
    ::SendMessageA(bar, SB_GETTEXTA, pane, reinterpret_cast<LPARAM>(text));
    return text;
}

// The default of 99 sets a bar with no record apart from a hidden one (0) and a visible one (1). A
// missing key, a missing value and a value of another type all give it.
DWORD StoredVisibility(const std::string& path, UINT nID, DWORD missing = 99)
{
    HKEY key = nullptr;
    const std::string name = path + "\\BCGPBaseControlBar-" + std::to_string(nID);
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return missing;
    // The type starts at 0, which is not REG_DWORD, so a failed query also ends in the missing
    // value.
    DWORD value = missing, size = sizeof value, type = 0;
    ::RegQueryValueExA(key, "IsVisible", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    return type == REG_DWORD ? value : missing;
}

BOOL KeyExists(const std::string& path)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(key);
    return TRUE;
}

} // namespace

TEST_F(Kit, BarsAndPanesTakeTheirSidesWithTheirInitialSizes)
{
    // Assigned inside the assertion so that InFrame has its frame and TearDown can destroy it even
    // if a later assertion ends the test.
    ASSERT_TRUE(m_frame = MakeFrame());
    CRect client;
    m_frame->GetClientRect(&client);
    const CRect menu = InFrame(m_frame->m_wndMenuBar), tools = InFrame(m_frame->m_wndToolBar);
    const CRect left = InFrame(m_frame->m_wndLeftBar), status = InFrame(m_frame->m_wndStatusBar);
    const CRect caption = InFrame(m_frame->m_wndCaptionBar);
    const CRect legend = InFrame(m_frame->m_wndLegend), output = InFrame(m_frame->m_wndOutput);
    const CRect tree = InFrame(m_frame->m_wndTree);
    CWnd* view = m_frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    EXPECT_EQ(view, nullptr) << "no view in this frame";

    // Outside: the menu bar and the toolbar in rows at the top, the status bar at the bottom.
    EXPECT_EQ(menu.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(menu.right, client.right);
    EXPECT_EQ(tools.top, menu.bottom);
    EXPECT_EQ(status.bottom, client.bottom);
    EXPECT_EQ(status.Width(), client.Width());
    // The left toolbar is one column of buttons, as wide as one button and its borders.
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.top, tools.bottom);
    EXPECT_EQ(left.bottom, status.top);
    EXPECT_EQ(left.Width(), m_frame->m_wndLeftBar.m_sizeButton.cx + 2);
    // The caption bar inside the toolbars, then the panes at their sides and sizes.
    EXPECT_EQ(caption.left, left.right);
    EXPECT_EQ(caption.top, tools.bottom);
    EXPECT_EQ(caption.right, client.right);
    // Only a lower bound, since the exact height is not fixed by the frame's code.
    EXPECT_GT(caption.Height(), 10);
    EXPECT_EQ(output.Height(), 100);
    EXPECT_EQ(output.bottom, status.top);
    // The output pane runs under both side panes, from the left toolbar to the frame's edge, so
    // the tree and the legend have to end at its top.
    EXPECT_EQ(output.left, left.right);
    EXPECT_EQ(output.right, client.right);
    EXPECT_EQ(tree.Width(), 170);
    EXPECT_EQ(tree.left, left.right);
    EXPECT_EQ(tree.top, caption.bottom);
    EXPECT_EQ(tree.bottom, output.top);
    EXPECT_EQ(legend.Width(), 150);
    EXPECT_EQ(legend.right, client.right);
    EXPECT_EQ(legend.top, caption.bottom);
    EXPECT_EQ(legend.bottom, output.top);
    // The native list inside a pane fills its client area below the caption.
    CRect list, paneClient;
    ::GetWindowRect(m_frame->m_wndOutput.m_hList, &list);
    m_frame->m_wndOutput.GetClientRect(&paneClient);
    EXPECT_EQ(list.Width(), paneClient.Width());
    // Of the pane's 100 pixels of height, the caption and one sizing border are taken off; what
    // remains is the list's. There is a single border because only the edge facing the middle of
    // the frame can be dragged.
    EXPECT_EQ(list.Height(), 100 - m_frame->m_wndOutput.GetCaptionHeight() - CBCGPDockingControlBar::kSizingBorder);
    char caption_text[64] = {};
    ::GetWindowTextA(m_frame->m_wndOutput.m_hWnd, caption_text, sizeof caption_text);
    EXPECT_STREQ(caption_text, "Output");
    EXPECT_EQ(m_app->m_nPreLoads, 1);
}

TEST_F(Kit, ViewFillsWhatTheBarsLeaveAndFollowsShownAndHiddenPanes)
{
    ASSERT_TRUE(m_frame = MakeFrame(TRUE));
    // A plain window can play the view: the layout finds it by the id AFX_IDW_PANE_FIRST, with no
    // document or template involved.
    CWnd view;
    ASSERT_TRUE(view.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame,
                              AFX_IDW_PANE_FIRST));
    // Creating the child does not place it; until this call it keeps its 10 x 10 rectangle.
    m_frame->RecalcLayout();
    const CRect tree = InFrame(m_frame->m_wndTree), legend = InFrame(m_frame->m_wndLegend);
    const CRect output = InFrame(m_frame->m_wndOutput);
    EXPECT_EQ(InFrame(view), CRect(tree.right, tree.top, legend.left, output.top));

    // The second flag asks for no delay, so the layout is redone within the call and the
    // rectangles can be read straight after it.
    m_frame->ShowControlBar(&m_frame->m_wndOutput, FALSE, FALSE, FALSE);
    EXPECT_FALSE(m_frame->m_wndOutput.IsVisible());
    const CRect status = InFrame(m_frame->m_wndStatusBar);
    EXPECT_EQ(InFrame(view).bottom, status.top);
    EXPECT_EQ(InFrame(m_frame->m_wndTree).bottom, status.top);

    // The pane is hidden through its own method this time, and the frame's layout has to follow
    // just as it does through the frame's method.
    m_frame->m_wndLegend.ShowControlBar(FALSE, FALSE, FALSE);
    EXPECT_EQ(InFrame(view).right, InFrame(m_frame->m_wndCaptionBar).right);

    m_frame->ShowControlBar(&m_frame->m_wndOutput, TRUE, FALSE, TRUE);
    m_frame->m_wndLegend.ShowControlBar(TRUE, FALSE, FALSE);
    // These rectangles were measured before anything was hidden, so equality means that both panes
    // came back at their old places and sizes.
    EXPECT_EQ(InFrame(view), CRect(tree.right, tree.top, legend.left, output.top));
    // Activation has to pass the focus on to the native list inside; focus on the pane window
    // itself would fail here.
    EXPECT_EQ(::GetFocus(), m_frame->m_wndOutput.m_hList) << "shown with activation";
    // The view is a local object, so its window is destroyed here, before the object goes out of
    // scope and while the parent frame still exists.
    view.DestroyWindow();
}

TEST_F(Kit, ToolbarsComeFromTheirResourcesWithFlatButtonsAndReplacedDropDowns)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPToolBar& bar = m_frame->m_wndToolBar;
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
    EXPECT_TRUE(bar.GetStyle() & TBSTYLE_TOOLTIPS);
    // The separator counts as a button: three commands and one separator, whose id is 0.
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetResourceID(), IDR_KITTOOLS);
    const UINT ids[] = {ID_UNDO, ID_REDO, 0, ID_PROBE};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bar.GetButton(i)->m_nID, ids[i]) << i;
    EXPECT_TRUE(bar.GetButton(2)->m_nStyle & TBBS_SEPARATOR);
    EXPECT_EQ(CMD_MGR.GetCmdImage(ID_UNDO), 0);
    // Separators take no image, so Probe has image 2 although it is the button at index 3.
    EXPECT_EQ(CMD_MGR.GetCmdImage(ID_PROBE), 2);
    EXPECT_EQ(CMD_MGR.GetCmdImage(0x8402), 0) << "the left bar's first image";
    // A command without an image gives -1, which cannot be mistaken for the first image, 0.
    EXPECT_EQ(CMD_MGR.GetCmdImage(0x9999), -1);

    // Each toolbar told the frame it was reset; the frame put a drop-down in place of Undo.
    const std::vector<std::string> resets = {"reset " + std::to_string(IDR_KITTOOLS),
                                             "reset " + std::to_string(IDR_KITLEFT)};
    // Only the first two events are compared, because the hidden bar loads the left bar's resource
    // as well and may add its own reset. Their order is that of the LoadToolBar calls in
    // KitFrame::OnCreate.
    EXPECT_EQ(std::vector<std::string>(KitEvents().begin(), KitEvents().begin() + 2), resets);
    // The cast succeeds only if the replacement kept its class; a plain toolbar button in its
    // place would give null.
    ActionButton* undo = dynamic_cast<ActionButton*>(bar.GetButton(0));
    ASSERT_NE(undo, nullptr);
    EXPECT_STREQ(static_cast<LPCSTR>(undo->m_strText), "&Undo");
    EXPECT_EQ(undo->GetImage(), 0);
    EXPECT_TRUE(undo->m_bDrawDownArrow);
    EXPECT_EQ(undo->GetParentBar(), &bar);
    TBBUTTON native = {};
    // The native toolbar holds its own copy of each button's style, so it is asked separately: a
    // drop-down known to the kit alone would not behave as one in the control.
    bar.SendMessage(TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&native));
    EXPECT_TRUE(native.fsStyle & TBSTYLE_DROPDOWN);
    EXPECT_EQ(native.idCommand, static_cast<int>(ID_UNDO));
    // Redo was not replaced, so its native button must have stayed an ordinary one.
    bar.SendMessage(TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&native));
    EXPECT_FALSE(native.fsStyle & TBSTYLE_DROPDOWN);
    // Replacing an id that no button has changes nothing and returns 0.
    EXPECT_EQ(bar.ReplaceButton(0x9999, ActionButton(0x9999, 0, "x")), 0);
}

TEST_F(Kit, ToolbarButtonsRunCommandsShowTooltipsAndPromptInTheStatusBar)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPToolBar& bar = m_frame->m_wndToolBar;
    // Index 3 is Probe, as the separator at index 2 is counted.
    const CRect probe = bar.GetButtonRect(3);
    // A click on the button: pressed and released over it.
    bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(probe.CenterPoint().x, probe.CenterPoint().y));
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(probe.CenterPoint().x, probe.CenterPoint().y));
    // Pending messages are handled before the check, so the command is seen even if it was posted
    // rather than sent.
    PumpWaiting();
    EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{ID_PROBE});

    // The tooltip asks the bar for the text after the line feed.
    NMTTDISPINFOA tip = {};
    // The request is filled in by hand as a tooltip control would send it, so no tooltip has to
    // appear on screen. The handler answers through lpszText.
    tip.hdr.idFrom = ID_PROBE;
    tip.hdr.code = TTN_NEEDTEXTA;
    EXPECT_TRUE(bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip)));
    EXPECT_STREQ(tip.lpszText, "Probe");

    // The mouse over a button puts the prompt's first line into the first status pane.
    MSG move = {bar.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(probe.CenterPoint().x, probe.CenterPoint().y), 0, {}};
    // The move goes through PreTranslateMessage, as the message loop would pass it, since sending
    // it to the bar would bypass that step. FALSE means the message is not swallowed and would
    // still reach the bar.
    ASSERT_FALSE(m_app->PreTranslateMessage(&move));
    PumpWaiting();
    EXPECT_EQ(StatusText(m_frame->m_wndStatusBar.m_hWnd, 0), "Probe the kit");
    // Leaving the bar must bring back the idle prompt, or the last button's text would stay in the
    // pane.
    bar.SendMessage(WM_MOUSELEAVE);
    PumpWaiting();
    EXPECT_EQ(StatusText(m_frame->m_wndStatusBar.m_hWnd, 0), "Ready");
}

TEST_F(Kit, StatusBarHasItsSevenPanes)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPStatusBar& bar = m_frame->m_wndStatusBar;
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    ASSERT_EQ(bar.GetCount(), 7);
    // The native control's number of parts has to match the kit's count, or pane indexes would
    // mean different things to each.
    EXPECT_EQ(bar.SendMessage(SB_GETPARTS, 0, 0), 7);
    const UINT ids[] = {ID_SEPARATOR, 0x8410, 0x8411, 0x8412, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bar.GetItemID(i), ids[i]) << i;
    // Set through the kit and read back from the native control, which shows that the text reached
    // the window.
    bar.SetPaneText(1, "x 1.5");
    bar.SetPaneText(2, "y 2.5");
    EXPECT_EQ(StatusText(bar.m_hWnd, 1), "x 1.5");
    EXPECT_EQ(StatusText(bar.m_hWnd, 2), "y 2.5");
    // Nothing has set this pane's text: it comes with the indicator's id when SetIndicators runs.
    EXPECT_STREQ(static_cast<LPCSTR>(bar.GetPaneText(4)), "CAP");
    bar.SetPaneWidth(3, 77);
    EXPECT_EQ(bar.GetPaneWidth(3), 77);
}

TEST_F(Kit, CaptionBarShowsItsTextAndBitmapOnTheRight)
{
    // The frame is shown because GetPixel below reads the bar's window, which gives usable colours
    // only where the window is visible.
    ASSERT_TRUE(m_frame = MakeFrame(TRUE));
    CBCGPCaptionBar& bar = m_frame->m_wndCaptionBar;
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(ID_CAPTION));
    char text[64] = {};
    ::GetWindowTextA(bar.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "Orvanta");
    EXPECT_EQ(bar.GetTextAlignment(), ALIGN_RIGHT);
    EXPECT_EQ(bar.GetBitmapAlignment(), ALIGN_RIGHT);
    CRect client;
    bar.GetClientRect(&client);
    const CRect bitmap = bar.GetBitmapRect();
    EXPECT_EQ(bitmap.Size(), CSize(12, 10));
    // The bitmap takes the outer end, one margin from the edge, and the text has to stop before it
    // although both are aligned right.
    EXPECT_EQ(bitmap.right, client.right - bar.m_nMargin);
    EXPECT_LE(bar.GetTextRect().right, bitmap.left);
    // The bar must be high enough for the 10 pixel bitmap with a margin above and below it.
    EXPECT_GE(client.Height(), 10 + 2 * bar.m_nMargin);

    // Pixels: the bitmap's blue middle, its magenta border in the bar's face colour;
    // the short text at the right end of its room, none at the left.
    bar.RedrawWindow();
    HDC dc = ::GetDC(bar.m_hWnd);
    const COLORREF face = CBCGPVisualManager::GetInstance()->GetCaptionBarFaceColor();
    // The point (5, 5) lies well inside the 12 x 10 bitmap, while the corner below belongs to its
    // transparent border.
    EXPECT_EQ(::GetPixel(dc, bitmap.left + 5, bitmap.top + 5), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(dc, bitmap.left, bitmap.top), face);
    const CRect room = bar.GetTextRect();
    // Counts the pixels that differ from the face colour in the columns from "from" up to, but not
    // including, "to", over the height of the text's room.
    auto inked = [&](int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x)
            for (int y = room.top; y < room.bottom; ++y)
                count += ::GetPixel(dc, x, y) != face;
        return count;
    };
    EXPECT_GT(inked(room.right - 80, room.right), 10);
    // Empty columns in the left half rule out centred or left-aligned text, which the count at the
    // right end alone would not do.
    EXPECT_EQ(inked(room.left, room.left + room.Width() / 2), 0);
    ::ReleaseDC(bar.m_hWnd, dc);

    // Line breaks arrive as the caller made them; the text is what a reader outside sees.
    bar.SetText("Mesh built; 120 elements", ALIGN_RIGHT);
    ::GetWindowTextA(bar.m_hWnd, text, sizeof text);
    EXPECT_STREQ(text, "Mesh built; 120 elements");
    EXPECT_EQ(bar.GetText(), CString("Mesh built; 120 elements"));
}

TEST_F(Kit, RegisteredMessagesHaveTheKitsNamesAndARightClickAsksForTheToolbarMenu)
{
    // Windows gives the same number to everyone who registers the same name, so the name is what
    // has to stay unchanged; the number may differ between sessions.
    EXPECT_EQ(BCGM_RESETTOOLBAR, ::RegisterWindowMessageA("BCGTOOLBAR_RESETTOOLBAR"));
    EXPECT_EQ(BCGM_TOOLBARMENU, ::RegisterWindowMessageA("BCGTOOLBAR_POPUPMENU"));
    EXPECT_NE(BCGM_RESETTOOLBAR, BCGM_TOOLBARMENU);
    ASSERT_TRUE(m_frame = MakeFrame());
    // A negative x is a real case: screen positions left of the primary monitor are below zero.
    m_frame->m_wndToolBar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_frame->m_wndToolBar.m_hWnd),
                                      MAKELPARAM(-5, 300));
    ASSERT_EQ(m_frame->m_toolbarMenuPoints.size(), 1u);
    const LPARAM point = m_frame->m_toolbarMenuPoints[0];
    // The cast to short restores the sign: -5 travels as 0xFFFB, which would read as 65531 without
    // it.
    EXPECT_EQ(static_cast<short>(LOWORD(point)), -5);
    EXPECT_EQ(static_cast<short>(HIWORD(point)), 300);
}

TEST_F(Kit, LayoutIsStoredWhenTheFrameClosesAndLoadedWithTheNextFrame)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    // The legend is created visible, so hiding it gives the stored layout one value that differs
    // from a fresh frame's.
    m_frame->ShowControlBar(&m_frame->m_wndLegend, FALSE, FALSE, FALSE);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(m_frame->m_hWnd ? m_frame->m_hWnd : nullptr));
    m_frame = nullptr;
    const std::string path = RegistryPath();
    EXPECT_EQ(StoredVisibility(path, ID_LEGEND), 0u);
    EXPECT_EQ(StoredVisibility(path, ID_OUTPUT), 1u);
    EXPECT_EQ(StoredVisibility(path, ID_TREE), 1u);
    EXPECT_EQ(StoredVisibility(path, AFX_IDW_MENUBAR), 1u);
    EXPECT_EQ(StoredVisibility(path, ID_CAPTION), 1u);
    EXPECT_TRUE(KeyExists(path + "\\BCGToolBar-593980")) << "the menu bar's own record";
    // A bar that was never docked gets a record too, stored as hidden.
    EXPECT_EQ(StoredVisibility(path, ID_HIDDEN_TOOLS), 0u);
    // Each toolbar's record holds its buttons' commands.
    HKEY key = nullptr;
    const std::string toolbar = path + "\\" + std::string(CBCGPToolBar::GetStateKeyName(AFX_IDW_TOOLBAR));
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, toolbar.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    // There is room for eight entries though four are expected, so a record that is too long shows
    // up in the size instead of failing the query.
    DWORD buttons[8] = {}, size = sizeof buttons, type = 0;
    EXPECT_EQ(::RegQueryValueExA(key, "Buttons", nullptr, &type, reinterpret_cast<BYTE*>(buttons), &size), ERROR_SUCCESS);
    ::RegCloseKey(key);
    EXPECT_EQ(type, DWORD(REG_BINARY));
    // Four commands of 4 bytes each make 16 bytes; the separator takes an entry as well, stored as
    // 0.
    EXPECT_EQ(size, 4 * sizeof(DWORD));
    EXPECT_EQ(std::vector<DWORD>(buttons, buttons + 4), (std::vector<DWORD>{ID_UNDO, ID_REDO, 0, ID_PROBE}));

    // The next frame starts with the legend hidden and the rest as stored.
    ASSERT_TRUE(m_frame = MakeFrame());
    // OnCreate makes the legend visible, so only the stored layout can have hidden it.
    EXPECT_FALSE(m_frame->m_wndLegend.IsVisible());
    EXPECT_TRUE(m_frame->m_wndOutput.IsVisible());
    // Both frames belong to the same application object, so a second call of the hook would have
    // made this 2.
    EXPECT_EQ(m_app->m_nPreLoads, 1) << "the hook runs once";

    // Cleaning the workspace removes every stored key and nothing else.
    EXPECT_TRUE(m_app->CleanState());
    EXPECT_FALSE(KeyExists(path + "\\BCGToolBar-593980"));
    // 99 is the helper's value for a missing record, not a stored visibility.
    EXPECT_EQ(StoredVisibility(path, ID_LEGEND), 99u);
    // Cleaning removes the records below the workspace's key but leaves the key itself.
    EXPECT_TRUE(KeyExists(path));
}

TEST_F(Kit, TooltipsAnswerInBothCharacterSetsAndKeepSeventyNineCharacters)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPToolBar& bar = m_frame->m_wndLeftBar;
    NMTTDISPINFOW wide = {};
    wide.hdr.idFrom = ID_FIRST;
    wide.hdr.code = TTN_NEEDTEXTW;
    EXPECT_TRUE(bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide)));
    EXPECT_EQ(std::wstring(wide.lpszText), L"First");
    // A tip longer than the buffer: 79 characters and the terminator.
    NMTTDISPINFOA narrow = {};
    // The text for this id is longer than the tip can hold, so it has to be cut at 79 characters
    // in both character sets.
    narrow.hdr.idFrom = 0x8404;
    narrow.hdr.code = TTN_NEEDTEXTA;
    EXPECT_TRUE(bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow)));
    EXPECT_EQ(std::string(narrow.lpszText), std::string(79, 'w'));
    // Cleared so that the pointer left by the first request cannot be taken for a new answer.
    wide = {};
    wide.hdr.idFrom = 0x8404;
    wide.hdr.code = TTN_NEEDTEXTW;
    EXPECT_TRUE(bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide)));
    EXPECT_EQ(std::wstring(wide.lpszText), std::wstring(79, L'w'));
    // No string, no tip.
    narrow.hdr.idFrom = 0x84FF;
    // FALSE reports that the request was not answered, unlike the cases above.
    EXPECT_FALSE(bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow)));
}

TEST_F(Kit, BarNeverDockedStaysOutOfTheLayoutAndABarMayDockOnlyWhereAllowed)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPToolBar& hidden = m_frame->m_wndHiddenBar;
    EXPECT_FALSE(hidden.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(m_frame->GetDockManager()->IsDocked(&hidden));
    // Staying out of the layout does not keep the bar from loading its two buttons.
    EXPECT_EQ(hidden.GetCount(), 2);
    EXPECT_EQ(m_frame->GetDockManager()->GetDockedAlignment(&m_frame->m_wndLegend), DWORD(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(m_frame->GetDockManager()->GetDockedAlignment(&m_frame->m_wndLeftBar), DWORD(CBRS_ALIGN_LEFT));

    // The output pane docks only at the bottom: a request for the left side keeps it there.
    EXPECT_TRUE(m_frame->DockControlBar(&m_frame->m_wndOutput, AFX_IDW_DOCKBAR_LEFT));
    // The frame accepts every side, so a pane asked to go where it may not falls back to its own
    // side and the call still succeeds.
    EXPECT_EQ(m_frame->GetDockManager()->GetDockedAlignment(&m_frame->m_wndOutput), DWORD(CBRS_ALIGN_BOTTOM));
    // A frame that takes bars only on top refuses the panes.
    CBCGPDockManager manager;
    // This separate manager allows the top only. The tree allows the left only, so no side suits
    // both and docking fails; the toolbar allows any side and is accepted.
    manager.EnableDocking(CBRS_ALIGN_TOP);
    EXPECT_FALSE(manager.DockControlBar(&m_frame->m_wndTree));
    EXPECT_TRUE(manager.DockControlBar(&m_frame->m_wndToolBar, AFX_IDW_DOCKBAR_TOP));
    EXPECT_FALSE(manager.IsDocked(&m_frame->m_wndTree));
}

TEST_F(Kit, PaneCaptionCarriesItsIconAndTheInnerEdgeResizesThePane)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    ListPane& tree = m_frame->m_wndTree;
    // A shared system icon, which the test must not destroy.
    HICON icon = ::LoadIcon(nullptr, IDI_INFORMATION);
    tree.SetIcon(icon, FALSE);
    EXPECT_EQ(reinterpret_cast<HICON>(tree.SendMessage(WM_GETICON, ICON_SMALL)), icon);

    // The legend's left edge drags: 30 pixels to the left widen it by 30.
    ListPane& legend = m_frame->m_wndLegend;
    CRect window;
    legend.GetWindowRect(&window);
    // One pixel in from the left is within the sizing border, and 50 down is clear of the caption.
    const CPoint edge(window.left + 1, window.top + 50);
    EXPECT_EQ(legend.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(edge.x, edge.y)), HTLEFT);
    // The caption answers HTBORDER rather than HTCAPTION, so Windows does not start moving the
    // pane by itself.
    EXPECT_EQ(legend.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + 20, window.top + 3)), HTBORDER);
    legend.SendMessage(WM_NCLBUTTONDOWN, HTLEFT, MAKELPARAM(edge.x, edge.y));
    // The captured mouse reports where it is relative to the pane as the pane is then.
    auto at = [&legend](CPoint screen) {
        // The point is converted anew for each message because the pane's left edge moves during
        // the drag: once the pane is 160 wide, the point 30 left of the start is only 20 left of
        // the edge.
        legend.ScreenToClient(&screen);
        return MAKELPARAM(screen.x, screen.y);
    };
    legend.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(CPoint(edge.x - 10, edge.y)));
    // The pane already follows while the button is down: 150 + 10 = 160.
    EXPECT_EQ(InFrame(legend).Width(), 160);
    legend.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, at(CPoint(edge.x - 30, edge.y)));
    legend.SendMessage(WM_LBUTTONUP, 0, at(CPoint(edge.x - 30, edge.y)));
    // The width is measured from where the drag began, 150 + 30 = 180; adding up both moves would
    // give 190.
    EXPECT_EQ(InFrame(legend).Width(), 180);
    // The pane's remembered size has to follow the drag, not only its window.
    EXPECT_EQ(legend.GetDockedSize().cx, 180);
    CRect client;
    m_frame->GetClientRect(&client);
    // The outer edge stays at the frame's side, so the pane grows inwards.
    EXPECT_EQ(InFrame(legend).right, client.right);
    // The output pane's edge is its top.
    EXPECT_EQ(m_frame->m_wndOutput.GetSizingEdge(), static_cast<UINT>(HTTOP));
    // The tree is docked on the left, so its inner edge is the right one.
    EXPECT_EQ(tree.GetSizingEdge(), static_cast<UINT>(HTRIGHT));
}

// Captions of bars and panes are the language library's CP1251 bytes; under the
// Russian code page the kit's font must draw them as Cyrillic, as the same text
// drawn from Unicode.
TEST(KitRussian, RegularFontDrawsTheProcessCodePagesText)
{
    // The byte string only stands for these letters under code page 1251, so the test is skipped
    // elsewhere.
    if (::GetACP() != 1251)
        GTEST_SKIP() << "runs under a Russian code page";
    const char bytes[] = "\xcf\xf0\xee\xe5\xea\xf2";  // "Проект" in CP1251
    // The same six letters as in the byte array, so both renderings should give one picture.
    const wchar_t wide[] = L"\x041f\x0440\x043e\x0435\x043a\x0442";
    HFONT font = static_cast<HFONT>(AfxGetSafeHandle(BCGPGetGlobalData().GetRegularFont()));
    ASSERT_NE(font, nullptr);
    // Draws one of the two strings on a white 120 x 24 bitmap in memory and returns its pixels row
    // by row.
    auto render = [&](bool unicode) {
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        // Made compatible with the screen, because a new memory context holds a monochrome bitmap
        // and would pass that format on.
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 120, 24);
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
        HGDIOBJ oldFont = ::SelectObject(dc, font);
        ::PatBlt(dc, 0, 0, 120, 24, WHITENESS);
        RECT rect = {0, 0, 120, 24};
        // The byte version picks its letters through the font's character set, so a font with the
        // wrong one would draw other glyphs than the Unicode version.
        if (unicode)
            ::DrawTextW(dc, wide, -1, &rect, DT_SINGLELINE | DT_NOPREFIX);
        else
            ::DrawTextA(dc, bytes, -1, &rect, DT_SINGLELINE | DT_NOPREFIX);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 120; ++x)
                pixels.push_back(::GetPixel(dc, x, y));
        ::SelectObject(dc, oldFont);
        ::SelectObject(dc, oldBitmap);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
        return pixels;
    };
    const std::vector<COLORREF> fromBytes = render(false);
    // Of the 2880 pixels at least one must not be white; otherwise two empty pictures would pass
    // the comparison below.
    EXPECT_NE(std::count(fromBytes.begin(), fromBytes.end(), RGB(255, 255, 255)), 120 * 24);
    EXPECT_EQ(fromBytes, render(true));
}
