// Kit popups: the context-menu manager's menus, the menu bar's submenus and a
// toolbar button's drop-down list, driven with the mouse and keys.
#include "KitFixture.h"

namespace {

void Click(CWnd& wnd, CPoint point)
{
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

} // namespace

TEST_F(Kit, ContextMenuManagerTracksTheRegisteredMenuForItsOwner)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPContextMenuManager* manager = m_app->GetContextMenuManager();
    ASSERT_EQ(manager, BCGPGetContextMenuManager());
    ASSERT_EQ(manager->GetMenuCount(), 4);
    EXPECT_EQ(manager->GetMenuName(0), CString("Edit"));
    EXPECT_EQ(manager->GetMenuName(1), CString("Tree"));
    UINT id = 0;
    EXPECT_EQ(manager->GetMenuByName("Tree", &id), manager->GetMenuById(IDR_MENU_TREE));
    EXPECT_EQ(id, IDR_MENU_TREE);
    EXPECT_FALSE(manager->AddMenu("Missing", 0x7199));

    // The tree pane asks for its menu at a point; the user picks Rename.
    KitAnswer() = ID_TREE_RENAME;
    ListPane& tree = m_frame->m_wndTree;
    ASSERT_TRUE(manager->ShowPopupMenu(IDR_MENU_TREE, 100, 120, &tree, TRUE));
    ASSERT_EQ(KitTracked().size(), 1u);
    const TrackedMenu& shown = KitTracked()[0];
    EXPECT_EQ(shown.ids, (std::vector<UINT>{ID_TREE_EDIT, ID_TREE_RENAME, ID_TREE_UNHANDLED, static_cast<UINT>(-1)}));
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"Edit", "Rename", "Not handled", "More"}));
    EXPECT_EQ(shown.enabled, (std::vector<BOOL>{TRUE, TRUE, FALSE, TRUE})) << "items without a handler are disabled";
    EXPECT_EQ(shown.owner, tree.m_hWnd);
    EXPECT_EQ(shown.at.x, 100);
    EXPECT_EQ(shown.at.y, 120);
    EXPECT_EQ(tree.m_commands, std::vector<UINT>{ID_TREE_RENAME});
    EXPECT_EQ(KitEvents().back(), "menu") << "the frame saw the popup first";

    // Nothing chosen: no command.
    KitAnswer() = 0;
    ASSERT_TRUE(manager->ShowPopupMenu(IDR_MENU_EDIT, 0, 0, &m_frame->m_wndOutput));
    EXPECT_EQ(KitTracked().back().ids, (std::vector<UINT>{0x8430, 0x8431}));
    EXPECT_TRUE(m_frame->m_wndOutput.m_commands.empty());

    // An unknown menu and a menu the frame refuses are not tracked.
    EXPECT_FALSE(manager->ShowPopupMenu(0x7199, 0, 0, &tree));
    EXPECT_FALSE(manager->ShowPopupMenu(IDR_MENU_REFUSED, 0, 0, &tree));
    EXPECT_EQ(KitEvents().back(), "refused");
    EXPECT_EQ(KitTracked().size(), 2u);

    // The registered menu itself is left as it was loaded: the popup showed a copy.
    EXPECT_EQ(::GetMenuState(::GetSubMenu(manager->GetMenuById(IDR_MENU_TREE), 0), ID_TREE_UNHANDLED, MF_BYCOMMAND) &
                  MF_GRAYED,
              0u);

    // Tracking alone returns the choice without sending it.
    KitAnswer() = ID_TREE_EDIT;
    EXPECT_EQ(manager->TrackPopupMenu(::GetSubMenu(manager->GetMenuById(IDR_MENU_TREE), 0), 5, 5, &tree), ID_TREE_EDIT);
    EXPECT_EQ(tree.m_commands.size(), 1u);
}

TEST_F(Kit, MenuBarShowsTheFramesMenuAndOpensItsSubmenus)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPMenuBar& bar = m_frame->m_wndMenuBar;
    EXPECT_EQ(::GetMenu(m_frame->m_hWnd), nullptr) << "the menu moved into the bar";
    EXPECT_EQ(bar.GetDlgCtrlID(), AFX_IDW_MENUBAR);
    ASSERT_EQ(bar.GetCount(), 2);
    char text[64] = {};
    bar.SendMessage(TB_GETBUTTONTEXTA, bar.GetButton(1)->m_nID, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "&View");
    EXPECT_GT(m_frame->m_wndMenuBar.GetButtonRect(1).left, m_frame->m_wndMenuBar.GetButtonRect(0).left);

    // A click on File drops its submenu below the item, updated through the frame; Probe is chosen.
    KitAnswer() = ID_PROBE;
    const CRect file = bar.GetButtonRect(0);
    Click(bar, file.CenterPoint());
    PumpWaiting();
    ASSERT_EQ(KitTracked().size(), 1u);
    EXPECT_EQ(KitTracked()[0].ids, (std::vector<UINT>{ID_PROBE, 0, 0x84FF}));
    EXPECT_TRUE(KitTracked()[0].enabled[0]);
    EXPECT_FALSE(KitTracked()[0].enabled[2]) << "no handler";
    EXPECT_EQ(KitTracked()[0].owner, m_frame->m_hWnd);
    CPoint below(file.left, file.bottom);
    bar.ClientToScreen(&below);
    EXPECT_EQ(KitTracked()[0].at.x, below.x);
    EXPECT_EQ(KitTracked()[0].at.y, below.y);
    EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{ID_PROBE});

    // Alt+V opens View; a letter no item has does nothing.
    KitAnswer() = 0;
    MSG alt = {m_frame->m_hWnd, WM_SYSCHAR, 'v', 0x20000000, 0, {}};
    EXPECT_TRUE(m_app->PreTranslateMessage(&alt));
    ASSERT_EQ(KitTracked().size(), 2u);
    EXPECT_EQ(KitTracked()[1].ids, std::vector<UINT>{ID_FIRST});
    alt.wParam = 'q';
    EXPECT_FALSE(bar.OpenMenuByMnemonic('q'));
    EXPECT_EQ(KitTracked().size(), 2u);
}

namespace {

// A key as the frame's message loop sees it, before any window gets it.
BOOL Key(CWinApp* app, HWND hwnd, UINT message, UINT key)
{
    const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    const bool alt = message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    MSG msg = {hwnd, message, key, static_cast<LPARAM>((up ? 0xC0000001u : 1u) | (alt ? 0x20000000u : 0u)), 0, {}};
    return app->PreTranslateMessage(&msg);
}

} // namespace

TEST_F(Kit, MenuBarIsReachedFromTheKeyboard)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPMenuBar& bar = m_frame->m_wndMenuBar;
    const HWND frame = m_frame->m_hWnd;
    const HWND child = bar.m_hWnd; // any window inside the frame
    auto hot = [&] { return static_cast<int>(bar.SendMessage(TB_GETHOTITEM)); };
    KitAnswer() = 0;

    // Alt alone highlights the first item; the arrows move round; Return opens the item.
    EXPECT_FALSE(Key(m_app, child, WM_SYSKEYDOWN, VK_MENU));
    EXPECT_TRUE(Key(m_app, child, WM_SYSKEYUP, VK_MENU));
    EXPECT_EQ(bar.GetKeyboardItem(), 0);
    EXPECT_EQ(hot(), 0);
    const struct { UINT key; int item; } moves[] = {{VK_RIGHT, 1}, {VK_RIGHT, 0}, {VK_LEFT, 1}, {VK_HOME, 0}, {VK_END, 1}};
    for (const auto& move : moves)
    {
        EXPECT_TRUE(Key(m_app, child, WM_KEYDOWN, move.key));
        EXPECT_TRUE(Key(m_app, child, WM_KEYUP, move.key));
        EXPECT_EQ(bar.GetKeyboardItem(), move.item) << move.key;
        EXPECT_EQ(hot(), move.item) << move.key;
    }
    EXPECT_TRUE(Key(m_app, child, WM_KEYDOWN, VK_RETURN));
    ASSERT_EQ(KitTracked().size(), 1u);
    EXPECT_EQ(KitTracked()[0].ids, std::vector<UINT>{ID_FIRST});
    EXPECT_EQ(bar.GetKeyboardItem(), -1) << "the opened menu has the keys";
    EXPECT_EQ(hot(), -1);
    MSG left;
    EXPECT_FALSE(::PeekMessageA(&left, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE)) << "no key left behind";

    // F10 highlights too, Down opens; Esc leaves and the keys are the windows' again.
    EXPECT_TRUE(Key(m_app, child, WM_SYSKEYDOWN, VK_F10));
    EXPECT_TRUE(Key(m_app, child, WM_SYSKEYUP, VK_F10));
    EXPECT_EQ(bar.GetKeyboardItem(), 0);
    EXPECT_TRUE(Key(m_app, child, WM_KEYDOWN, VK_DOWN));
    ASSERT_EQ(KitTracked().size(), 2u);
    EXPECT_EQ(KitTracked()[1].ids, (std::vector<UINT>{ID_PROBE, 0, 0x84FF}));
    EXPECT_TRUE(Key(m_app, child, WM_SYSKEYDOWN, VK_F10));
    EXPECT_TRUE(Key(m_app, child, WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(bar.GetKeyboardItem(), -1);
    EXPECT_FALSE(Key(m_app, child, WM_KEYDOWN, VK_DOWN));
    EXPECT_FALSE(Key(m_app, child, WM_KEYDOWN, 'V'));
    EXPECT_EQ(KitTracked().size(), 2u);

    // A letter key gives its character in the keyboard's layout; a character opens the item
    // of its mnemonic, one that no item has keeps the highlight.
    EXPECT_FALSE(Key(m_app, child, WM_SYSKEYDOWN, VK_MENU));
    EXPECT_TRUE(Key(m_app, child, WM_SYSKEYUP, VK_MENU));
    EXPECT_EQ(bar.GetKeyboardItem(), 0);
    EXPECT_TRUE(Key(m_app, child, WM_KEYDOWN, 'Q'));
    MSG character = {};
    EXPECT_TRUE(::PeekMessageA(&character, child, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(character.wParam, static_cast<WPARAM>('q'));
    EXPECT_TRUE(Key(m_app, child, WM_CHAR, 'q'));
    EXPECT_EQ(bar.GetKeyboardItem(), 0);
    EXPECT_TRUE(Key(m_app, child, WM_CHAR, 'v'));
    ASSERT_EQ(KitTracked().size(), 3u);
    EXPECT_EQ(KitTracked()[2].ids, std::vector<UINT>{ID_FIRST});

    // Alt held with another key is no Alt alone; a second Alt leaves; a click leaves.
    EXPECT_FALSE(Key(m_app, child, WM_SYSKEYDOWN, VK_MENU));
    EXPECT_FALSE(Key(m_app, child, WM_SYSKEYDOWN, VK_TAB));
    EXPECT_FALSE(Key(m_app, child, WM_SYSKEYUP, VK_MENU));
    EXPECT_EQ(bar.GetKeyboardItem(), -1);
    for (int i = 0; i < 2; ++i)
    {
        Key(m_app, child, WM_SYSKEYDOWN, VK_MENU);
        EXPECT_TRUE(Key(m_app, child, WM_SYSKEYUP, VK_MENU));
        EXPECT_EQ(bar.GetKeyboardItem(), i == 0 ? 0 : -1);
    }
    Key(m_app, child, WM_SYSKEYDOWN, VK_F10);
    MSG click = {frame, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), 0, {}};
    m_app->PreTranslateMessage(&click);
    EXPECT_EQ(bar.GetKeyboardItem(), -1);

    // The keys of another window of the program (which the loop gives the main window to
    // look at) are never the bar's; nor are any once the frame is no longer active.
    Key(m_app, child, WM_SYSKEYDOWN, VK_F10);
    HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG foreign = {other, WM_KEYDOWN, VK_RIGHT, 1, 0, {}};
    EXPECT_FALSE(m_frame->PreTranslateMessage(&foreign));
    EXPECT_EQ(bar.GetKeyboardItem(), -1);
    ::DestroyWindow(other);
    Key(m_app, child, WM_SYSKEYDOWN, VK_F10);
    EXPECT_EQ(bar.GetKeyboardItem(), 0);
    m_frame->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(bar.GetKeyboardItem(), -1);
    EXPECT_EQ(KitTracked().size(), 3u);
}

// Run again under the Russian code page, where the mnemonics are Cyrillic.
class KitMenuRussian : public Kit
{
};

TEST_F(KitMenuRussian, MenuBarMnemonicsAreMatchedInTheCodePagesOwnCase)
{
    if (::GetACP() != 1251)
        GTEST_SKIP() << "runs under a Russian code page";
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPMenuBar& bar = m_frame->m_wndMenuBar;
    HMENU menu = ::CreateMenu();
    for (const char* text : {"&\xD4\xE0\xE9\xEB", "&\xC2\xE8\xE4"}) // File, View
    {
        HMENU popup = ::CreatePopupMenu();
        ::AppendMenuA(popup, MF_STRING, ID_FIRST, "x");
        ::AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
    }
    bar.CreateFromMenu(menu);
    KitAnswer() = 0;
    MSG alt = {m_frame->m_hWnd, WM_SYSCHAR, 0xE2, 0x20000000, 0, {}}; // Alt and the small letter
    EXPECT_TRUE(m_app->PreTranslateMessage(&alt));
    ASSERT_EQ(KitTracked().size(), 1u);
    EXPECT_EQ(bar.GetKeyboardItem(), -1);
    ::DestroyMenu(menu);
}

TEST_F(Kit, MenuButtonDropsItsListBelowTheButtonAndAClickChooses)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPToolBar& bar = m_frame->m_wndToolBar;
    ActionButton* undo = dynamic_cast<ActionButton*>(bar.GetButton(0));
    ASSERT_NE(undo, nullptr);
    const CRect rect = bar.GetButtonRect(0);
    ActionBar::Chosen() = 0;

    // The button's own part runs its command.
    Click(bar, CPoint(rect.left + 4, rect.CenterPoint().y));
    PumpWaiting();
    EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{ID_UNDO});
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);

    // The arrow opens the list just below the button.
    Click(bar, CPoint(rect.right - 3, rect.CenterPoint().y));
    PumpWaiting();
    ActionMenu* popup = dynamic_cast<ActionMenu*>(CBCGPPopupMenu::GetActiveMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(undo->GetPopupMenu(), popup);
    EXPECT_EQ(popup->GetParentButton(), undo);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->m_bar.GetParentMenu(), popup);
    CRect window, client;
    popup->GetWindowRect(&window);
    popup->GetClientRect(&client);
    CPoint below(rect.left, rect.bottom);
    bar.ClientToScreen(&below);
    EXPECT_EQ(window.TopLeft(), below);
    EXPECT_EQ(client.Size(), CSize(160, 120));
    CListBox* list = popup->m_bar.List();
    ASSERT_EQ(list->GetCount(), 3);

    // A click on the second entry chooses it and closes the list.
    CRect second;
    list->GetItemRect(1, &second);
    Click(*list, second.CenterPoint());
    PumpWaiting();
    EXPECT_EQ(ActionBar::Chosen(), 2);
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
    EXPECT_EQ(undo->GetPopupMenu(), nullptr);

    // Esc closes the list without a choice.
    ActionBar::Chosen() = 0;
    Click(bar, CPoint(rect.right - 3, rect.CenterPoint().y));
    PumpWaiting();
    popup = dynamic_cast<ActionMenu*>(CBCGPPopupMenu::GetActiveMenu());
    ASSERT_NE(popup, nullptr);
    MSG escape = {popup->m_bar.List()->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(m_app->PreTranslateMessage(&escape));
    PumpWaiting();
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
    EXPECT_EQ(ActionBar::Chosen(), 0);

    // While toolbars are customised the arrow opens nothing.
    CBCGPToolBar::SetCustomizeMode(TRUE);
    const size_t events = KitEvents().size();
    Click(bar, CPoint(rect.right - 3, rect.CenterPoint().y));
    PumpWaiting();
    CBCGPToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
    EXPECT_EQ(KitEvents().size(), events);
}

TEST_F(Kit, ListClosesWhenAnotherWindowIsActivated)
{
    ASSERT_TRUE(m_frame = MakeFrame(TRUE));
    CBCGPToolBar& bar = m_frame->m_wndToolBar;
    const CRect rect = bar.GetButtonRect(0);
    Click(bar, CPoint(rect.right - 3, rect.CenterPoint().y));
    PumpWaiting();
    ASSERT_NE(CBCGPPopupMenu::GetActiveMenu(), nullptr);
    m_frame->SetActiveWindow();
    PumpWaiting();
    EXPECT_EQ(CBCGPPopupMenu::GetActiveMenu(), nullptr);
}

TEST_F(Kit, FrameMayChangeAPopupsItemsBeforeItShows)
{
    ASSERT_TRUE(m_frame = MakeFrame());
    CBCGPContextMenuManager* manager = m_app->GetContextMenuManager();
    KitAnswer() = ID_TREE_EDIT;
    ListPane& tree = m_frame->m_wndTree;
    ASSERT_TRUE(manager->ShowPopupMenu(IDR_MENU_REPLACED, 10, 10, &tree));
    EXPECT_EQ(KitEvents().back(), "replaced");
    ASSERT_EQ(KitTracked().size(), 1u);
    EXPECT_EQ(KitTracked()[0].ids, (std::vector<UINT>{0x8430, ID_TREE_EDIT}));
    EXPECT_EQ(tree.m_commands, std::vector<UINT>{ID_TREE_EDIT});
    // The registered menu keeps its placeholder for the next time.
    EXPECT_NE(::GetMenuState(::GetSubMenu(manager->GetMenuById(IDR_MENU_REPLACED), 0), ID_REPLACED, MF_BYCOMMAND),
              static_cast<UINT>(-1));

    // A popup of the frame's own, as a right click on a toolbar asks for.
    KitAnswer() = ID_PROBE;
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_KITFRAME));
    CBCGPPopupMenu* popup = new CBCGPPopupMenu;
    EXPECT_TRUE(popup->Create(m_frame, 30, 40, ::GetSubMenu(menu.m_hMenu, 0), FALSE, TRUE));
    ASSERT_EQ(KitTracked().size(), 2u);
    EXPECT_EQ(KitTracked()[1].owner, m_frame->m_hWnd);
    EXPECT_EQ(m_frame->m_commands, std::vector<UINT>{ID_PROBE});
}
