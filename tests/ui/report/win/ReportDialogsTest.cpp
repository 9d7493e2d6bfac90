// The report editor's add and auto-fill dialogs driven as a user would.
#include "DialogHarness.h"
#include "LanguageLibraryTest.h"
#include "win/FEMInterfaceReportAddItemDlg.h"
#include "win/FEMInterfaceReportAutoAddDlg.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using harness::DialogDriver;
using harness::ModalScript;

namespace
{
// One tree row as read back. The type comes from the item's lParam, and depth is 0 for a root
// entry and grows by one per level.
struct Entry
{
    std::string text;
    unsigned type;
    int depth;
};

// The tree of the add dialog, read back and clicked through its own messages.
class KindTree
{
public:
    // The handle is fetched once and only borrowed, so a KindTree must be built inside a script
    // while the dialog is open and not be used after it closes.
    explicit KindTree(const DialogDriver& dialog) : m_hTree(dialog.Item(IDC_REPORT_ADD_TREE)) {}

    // Lists the tree in display order, each folder directly followed by its children, so tests can
    // compare it with one flat list.
    std::vector<Entry> Entries() const
    {
        std::vector<Entry> entries;
        Walk(TreeView_GetRoot(m_hTree), 0, entries);
        return entries;
    }
    // Folders carry type 0, and a failed read also leaves 0, so this value alone does not tell a
    // selected folder from no selection.
    unsigned SelectedType() const { return Type(TreeView_GetSelection(m_hTree)); }
    HTREEITEM Find(unsigned type) const { return Find(TreeView_GetRoot(m_hTree), type); }
    // Folders are told apart from plain root entries by having children, since they all share type
    // 0 and cannot be found by it. The index is zero-based and null comes back when there are too
    // few.
    HTREEITEM FindFolder(int index) const
    {
        int seen = 0;
        for (HTREEITEM h = TreeView_GetRoot(m_hTree); h != nullptr; h = TreeView_GetNextSibling(m_hTree, h))
            if (TreeView_GetChild(m_hTree, h) != nullptr && seen++ == index)
                return h;
        return nullptr;
    }
    // A click on the entry's text selects it.
    void Click(HTREEITEM hItem) const { Mouse(hItem, false); }
    void DoubleClick(HTREEITEM hItem) const { Mouse(hItem, true); }

private:
    unsigned Type(HTREEITEM hItem) const
    {
        TVITEMA item = {};
        item.mask = TVIF_PARAM;
        item.hItem = hItem;
        TreeView_GetItem(m_hTree, &item);
        return static_cast<unsigned>(item.lParam);
    }
    // Each item is recorded before its subtree and the subtree before the next sibling. A leaf has
    // a null first child, so the recursive call ends at once.
    void Walk(HTREEITEM hItem, int depth, std::vector<Entry>& entries) const
    {
        for (; hItem != nullptr; hItem = TreeView_GetNextSibling(m_hTree, hItem))
        {
            // Cleared for each item, so a failed read gives an empty text instead of the previous
            // row's.
            char text[256] = {};
            TVITEMA item = {};
            item.mask = TVIF_TEXT | TVIF_PARAM;
            item.hItem = hItem;
            item.pszText = text;
            item.cchTextMax = sizeof(text);
            TreeView_GetItem(m_hTree, &item);
            entries.push_back({text, static_cast<unsigned>(item.lParam), depth});
            Walk(TreeView_GetChild(m_hTree, hItem), depth + 1, entries);
        }
    }
    // Depth-first search in the same order as Walk, returning the first match or null. Asking for
    // type 0 would therefore give the first folder.
    HTREEITEM Find(HTREEITEM hItem, unsigned type) const
    {
        for (; hItem != nullptr; hItem = TreeView_GetNextSibling(m_hTree, hItem))
        {
            if (Type(hItem) == type)
                return hItem;
            if (HTREEITEM hChild = Find(TreeView_GetChild(m_hTree, hItem), type))
                return hChild;
        }
        return nullptr;
    }
    void Mouse(HTREEITEM hItem, bool twice) const
    {
        // Scrolling and expanding come first because the tree gives no rectangle for an item that
        // is out of view.
        TreeView_EnsureVisible(m_hTree, hItem);
        RECT rect = {};
        // TRUE limits the rectangle to the label, so its centre hits the text and not the expand
        // button or the empty part of the row.
        TreeView_GetItemRect(m_hTree, hItem, &rect, TRUE);
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        // The button-up waits in the queue: the tree tracks the mouse until it sees it.
        ::PostMessageA(m_hTree, WM_LBUTTONUP, 0, at);
        ::SendMessageA(m_hTree, WM_LBUTTONDOWN, MK_LBUTTON, at);
        harness::Pump();
        // The second press arrives as a double-click message after the first click has been fully
        // handled, which is the order Windows delivers: down, up, double-click, up.
        if (twice)
        {
            ::PostMessageA(m_hTree, WM_LBUTTONUP, 0, at);
            ::SendMessageA(m_hTree, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            harness::Pump();
        }
    }
    HWND m_hTree;
};

std::vector<unsigned> Types(const std::vector<Entry>& entries)
{
    std::vector<unsigned> types;
    for (const Entry& entry : entries)
        types.push_back(entry.type);
    return types;
}

// Templates and texts from the English language library.
class ReportDialogsTest : public harness::LanguageLibraryTest
{
protected:
    // The idle step runs first, so the button is read after any state update made there and not as
    // the last click left it.
    static bool OkEnabled(const DialogDriver& dialog)
    {
        dialog.KickIdle();
        return dialog.Enabled(IDOK);
    }
};
} // namespace

// Walks the tree in its default setup: the entry selected on opening, a folder that cannot be
// chosen, then a plain kind that can. What the script sees is copied into locals, because the
// window is gone once DoModal returns.
TEST_F(ReportDialogsTest, PlainKindsWithoutResultGroups)
{
    CFEMInterfaceReportAddItemDlg dlg;
    std::vector<Entry> entries;
    // Both flags start at the opposite of what is expected below, so a script that never ran would
    // fail the test.
    bool okOnStart = false;
    bool okOnFolder = true;
    ModalScript script([&](CWnd* wnd) {
        DialogDriver dialog(wnd);
        KindTree tree(dialog);
        entries = tree.Entries();
        EXPECT_EQ(tree.SelectedType(), 17u);
        okOnStart = OkEnabled(dialog);
        tree.Click(tree.FindFolder(0));
        EXPECT_EQ(tree.SelectedType(), 0u);
        okOnFolder = OkEnabled(dialog);
        // Sent while a folder is selected. The dialog must ignore it and stay open, which the next
        // line checks before the tree is used again.
        dialog.Click(IDOK);
        ASSERT_TRUE(dialog.Exists());
        tree.Click(tree.Find(4098));
        EXPECT_TRUE(OkEnabled(dialog));
        dialog.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(dlg.m_nType, 4098u);
    EXPECT_TRUE(okOnStart);
    EXPECT_FALSE(okOnFolder);
    // The zeros are folders. Entry 3 (type 18) sits in the first folder and entry 10 (type 273) in
    // the third, hence the depth checks on those two.
    EXPECT_EQ(Types(entries), std::vector<unsigned>({17, 4097, 0, 18, 4098, 0, 20, 4100, 24, 0, 273, 0x10000}));
    // Stops here on a wrong count, as the lines below index up to 11.
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0].text, "Field picture");
    EXPECT_EQ(entries[3].depth, 1);
    EXPECT_EQ(entries[10].depth, 1);
    EXPECT_EQ(entries[11].text, "Text");
}

TEST_F(ReportDialogsTest, ResultGroupsFollowTheReportMode)
{
    struct Case
    {
        unsigned mode;
        std::vector<unsigned> groups;
    };
    // The lowest hex digit governs the first two groups and the third digit the last one. For
    // 0x212 the low 2 gives 0x100000 and 0x200000, the upper 2 gives 0x400000, and the middle 1
    // adds nothing. A digit of 3 offers no group.
    const Case cases[] = {
        {0x0, {}},
        {0x1, {0x100000}},
        {0x2, {0x100000, 0x200000}},
        {0x3, {}},
        {0x100, {0x400000}},
        {0x200, {0x400000}},
        {0x300, {}},
        {0x212, {0x100000, 0x200000, 0x400000}},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceReportAddItemDlg dlg;
        // Set before DoModal, because the script reads the tree as soon as the dialog is up.
        dlg.m_nReportMode = c.mode;
        std::vector<unsigned> groups;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver dialog(wnd);
            for (unsigned type : Types(KindTree(dialog).Entries()))
                if (type >= 0x100000)
                    groups.push_back(type);
            dialog.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(groups, c.groups) << "mode " << c.mode;
        // Cancel must leave the type at 0, the value callers see when nothing was chosen.
        EXPECT_EQ(dlg.m_nType, 0u);
    }
}

TEST_F(ReportDialogsTest, DoubleClickChoosesAllButTheRememberedEntries)
{
    struct Case
    {
        unsigned clicked;
        unsigned chosen; // 0: the dialog stays open and OK then takes the selection
    };
    const Case cases[] = {{18, 18}, {0x10000, 0x10000}, {273, 273}, {17, 0}, {24, 0}};
    for (const Case& c : cases)
    {
        CFEMInterfaceReportAddItemDlg dlg;
        bool open = false;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver dialog(wnd);
            KindTree tree(dialog);
            tree.DoubleClick(tree.Find(c.clicked));
            // Asks the dialog object and not its window, which may already be closed. A
            // double-click that chooses has stored a nonzero type by now.
            open = dlg.m_nType == 0;
            if (open)
                dialog.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.clicked;
        EXPECT_EQ(script.LeftOpen(), 0);
        EXPECT_EQ(open, c.chosen == 0) << c.clicked;
        // Both ways end with the clicked type. For 17 the double-click only selects, m_nType is
        // still 0, and the OK from the script then stores 17.
        EXPECT_EQ(dlg.m_nType, c.clicked) << c.clicked;
    }
}

TEST_F(ReportDialogsTest, GroupContextOffersTheGroupsChildren)
{
    struct Case
    {
        int context;
        std::vector<unsigned> types;
    };
    // The first type is the group's own root entry, 0, followed by its three children. The second
    // one is expected to be selected on opening.
    const Case cases[] = {
        {1, {0, 0x100010, 0x101000, 0x10000}},
        {2, {0, 0x200010, 0x201000, 0x10000}},
        {3, {0, 0x400010, 0x401000, 0x10000}},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceReportAddItemDlg dlg;
        dlg.m_nContext = c.context;
        // The mode under which all three groups are offered at the root, so each context here
        // belongs to an enabled group.
        dlg.m_nReportMode = 0x212;
        std::vector<Entry> entries;
        bool okOnGroup = true;
        ModalScript script([&](CWnd* wnd) {
            DialogDriver dialog(wnd);
            KindTree tree(dialog);
            entries = tree.Entries();
            EXPECT_EQ(tree.SelectedType(), c.types[1]);
            // A double-click on the group entry must not choose it, so the dialog has to survive
            // and OK has to be off.
            tree.DoubleClick(TreeView_GetRoot(dialog.Item(IDC_REPORT_ADD_TREE)));
            ASSERT_TRUE(dialog.Exists());
            okOnGroup = OkEnabled(dialog);
            // Selects through the control's message instead of the mouse, so the dialog must react
            // to the selection change itself and not to a click.
            TreeView_SelectItem(dialog.Item(IDC_REPORT_ADD_TREE), tree.Find(c.types[2]));
            EXPECT_EQ(tree.SelectedType(), c.types[2]);
            EXPECT_TRUE(OkEnabled(dialog));
            dialog.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(Types(entries), c.types);
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(entries[0].depth, 0);
        EXPECT_EQ(entries[3].depth, 1);
        EXPECT_FALSE(okOnGroup);
        EXPECT_EQ(dlg.m_nType, c.types[2]);
    }
}

TEST_F(ReportDialogsTest, AutoFillTakesTheChecksOnlyOnOk)
{
    CFEMInterfaceReportAutoAddDlg dlg;
    // One step per opening, taken in order: the first DoModal is cancelled after a change, the
    // second is confirmed after the same change.
    ModalScript script({[](CWnd* wnd) {
                            DialogDriver dialog(wnd);
                            EXPECT_EQ(dialog.Checked(IDC_REPORT_AUTO_DELETE), 1);
                            EXPECT_EQ(dialog.Checked(IDC_REPORT_AUTO_PICTURES), 1);
                            EXPECT_EQ(dialog.Checked(IDC_REPORT_AUTO_TABLE), 1);
                            EXPECT_TRUE(dialog.Enabled(IDOK));
                            dialog.SetCheck(IDC_REPORT_AUTO_PICTURES, 0);
                            dialog.Click(IDCANCEL);
                        },
                        [](CWnd* wnd) {
                            DialogDriver dialog(wnd);
                            dialog.SetCheck(IDC_REPORT_AUTO_PICTURES, 0);
                            dialog.Click(IDOK);
                        }});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The box was cleared before Cancel, yet the member still holds 1. The same object is then
    // opened again.
    EXPECT_EQ(dlg.m_bAddPictures, 1);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(dlg.m_bDeleteItems, 1);
    EXPECT_EQ(dlg.m_bAddPictures, 0);
    EXPECT_EQ(dlg.m_bAddTable, 1);
}

// Both language libraries carry every text of the editor; the Russian ones in CP1251.
TEST(ReportLanguageTexts, BothLanguagesCarryTheSameIds)
{
    const harness::LanguageModule englishLibrary("PellwickResENG.dll"), russianLibrary("PellwickResRUS.dll");
    const HMODULE english = englishLibrary.Handle(), russian = russianLibrary.Handle();
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    int present = 0;
    // The range holds 94 ids and 89 carry a text, so five are gaps. A gap passes as long as both
    // libraries lack it.
    for (UINT id = 62346; id <= 62439; ++id)
    {
        char e[512] = {};
        char r[512] = {};
        const int inEnglish = ::LoadStringA(english, id, e, sizeof(e));
        const int inRussian = ::LoadStringA(russian, id, r, sizeof(r));
        EXPECT_EQ(inEnglish > 0, inRussian > 0) << id;
        present += inEnglish > 0;
    }
    EXPECT_EQ(present, 89);
    // Read as Unicode and compared with escaped code points, so neither the system code page nor
    // the encoding of this source affects the result.
    wchar_t text[64] = {};
    ::LoadStringW(russian, 62364, text, 64);
    EXPECT_EQ(std::wstring(text), L"\x0422\x0435\x043A\x0441\x0442"); // "Текст"
}
