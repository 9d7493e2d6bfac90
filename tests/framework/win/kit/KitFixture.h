#pragma once
// A frame of the kit as the program builds it: menu bar, a flat toolbar on top
// and one on the left, a status bar of seven panes, a caption bar and three
// captioned panes (right, bottom, left), in a test application that is also
// the kit's workspace with its own registry key.
#include "../WinTestSupport.h"
#include "ctrl/ListBox.h"
#include "kit/BCGPKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#define KIT_TEST_COMPANY "Orvanta Kit Test"

const UINT IDR_KITFRAME = 0x7110, IDR_KITTOOLS = 0x7101, IDR_KITLEFT = 0x7102, IDB_KITCAPTION = 0x7130;
const UINT IDR_MENU_EDIT = 0x7120, IDR_MENU_TREE = 0x7121, IDR_MENU_REFUSED = 0x7122;
const UINT ID_UNDO = 57643, ID_REDO = 57644, ID_PROBE = 0x8401, ID_FIRST = 0x8402;
const UINT ID_TREE_EDIT = 0x8432, ID_TREE_RENAME = 0x8433, ID_TREE_UNHANDLED = 0x8434, ID_TREE_DEEPER = 0x8435;
const UINT ID_PLACEHOLDER = 0x84FE, ID_REPLACED = 0x84FD, IDR_MENU_REPLACED = 0x7123;
const UINT ID_HIDDEN_TOOLS = 32025, ID_LEFT_TOOLS = 32088, ID_LEGEND = 32074, ID_OUTPUT = 32085, ID_TREE = 32089, ID_CAPTION = 32099;

// What the kit did, in order: resets, popup menus, commands.
std::vector<std::string>& KitEvents();

// A pane with a native list inside, which fills its client area.
class ListPane : public CBCGPDockingControlBar
{
public:
    HWND m_hList = nullptr;
    std::vector<UINT> m_commands;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnTreeEdit() { m_commands.push_back(ID_TREE_EDIT); }
    void OnTreeRename() { m_commands.push_back(ID_TREE_RENAME); }
    void OnTreeDeeper() { m_commands.push_back(ID_TREE_DEEPER); }
    DECLARE_MESSAGE_MAP()
};

// The popup of the undo button: a list of action names; a click on an entry
// records how many entries are chosen and closes the popup.
class ActionBar : public CBCGPPopupMenuBar
{
public:
    CListBox* List() { return &m_list; }
    CSize CalcSize(BOOL bVertDock) override;
    static int& Chosen();

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSelChange();
    CListBox m_list;
    DECLARE_MESSAGE_MAP()
};

class ActionMenu : public CBCGPPopupMenu
{
public:
    CBCGPPopupMenuBar* GetMenuBar() override { return &m_bar; }
    ActionBar m_bar;
};

class ActionButton : public CBCGPToolbarMenuButton
{
    DECLARE_DYNCREATE(ActionButton)
public:
    ActionButton() = default;
    ActionButton(UINT uiID, int iImage, LPCSTR lpszText) : CBCGPToolbarMenuButton(uiID, nullptr, iImage, lpszText) {}
    CBCGPPopupMenu* CreatePopupMenu() override;
};

class KitFrame : public CBCGPFrameWnd
{
    DECLARE_DYNCREATE(KitFrame)
public:
    KitFrame() = default;
    CBCGPMenuBar m_wndMenuBar;
    CBCGPToolBar m_wndToolBar;
    CBCGPToolBar m_wndLeftBar;
    CBCGPToolBar m_wndHiddenBar;
    CBCGPStatusBar m_wndStatusBar;
    CBCGPCaptionBar m_wndCaptionBar;
    ListPane m_wndLegend;
    ListPane m_wndOutput;
    ListPane m_wndTree;
    std::vector<UINT> m_commands;
    std::vector<LPARAM> m_toolbarMenuPoints;

    BOOL OnShowPopupMenu(CBCGPPopupMenu* pMenuPopup) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    LRESULT OnResetToolbar(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolbarMenu(WPARAM wParam, LPARAM lParam);
    void OnProbe() { m_commands.push_back(ID_PROBE); }
    void OnUndo() { m_commands.push_back(ID_UNDO); }
    DECLARE_MESSAGE_MAP()
};

class KitApp : public TestApp, public CBCGPWorkspace
{
public:
    KitApp();
    void PreLoadState() override;
    int m_nPreLoads = 0;
};

// Every popup menu the kit tracks: the menu's items and the owner; the answer is the command to choose.
struct TrackedMenu
{
    std::vector<UINT> ids;
    std::vector<std::string> texts;
    std::vector<BOOL> enabled;
    HWND owner;
    POINT at;
};

std::vector<TrackedMenu>& KitTracked();
// The command the next tracked menu answers with (0: none).
UINT& KitAnswer();

class Kit : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame made from the test resources, 800 x 600 at the screen's corner;
    // shown only when asked (a shown window costs time under Xvfb).
    KitFrame* MakeFrame(BOOL bShow = FALSE);
    // The window's rectangle in the frame's client coordinates.
    CRect InFrame(const CWnd& wnd) const;
    static std::string RegistryPath();

    KitApp* m_app = nullptr;
    KitFrame* m_frame = nullptr;
    BCGP_TRACKPOPUPMENU_SEAM m_previousSeam = nullptr;
};
