// Control wrappers on real controls in a modeless dialog: a report-mode list
// sorted by a column with its item data, check boxes and hit tests; a tree with
// images and data; combo and list boxes with item data; attaching by exchange.
#include "WinTestSupport.h"
#include "DialogHarness.h"
#include "DialogTemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using harness::DialogTemplate;

namespace {

// Each ID is used twice, in the fixture's template and in DoDataExchange. An ID missing from the
// template would make attaching its wrapper fail.
const int IDC_LISTVIEW = 401, IDC_TREE = 402, IDC_COMBO = 403, IDC_LISTBOX = 404, IDC_SPIN = 405, IDC_PROGRESS = 406,
          IDC_SLIDER = 407, IDC_TABS = 408, IDC_BUTTON = 409;

// Holds one wrapper for each control. They are empty until the dialog is created, when its
// initialisation runs the exchange and attaches them to the real windows; the tests then use the
// members directly.
class HostDialog : public CDialog
{
public:
    CListCtrl list;
    CTreeCtrl tree;
    CComboBox combo;
    CListBox listBox;
    CSpinButtonCtrl spin;
    CProgressCtrl progress;
    CSliderCtrl slider;
    CTabCtrl tabs;
    CButton button;
    // Counts the notifications that follow the first one of a paint cycle, so a value above zero
    // means that the dialog's request for item drawing was honoured.
    int customDrawItems = 0;

protected:
    // DDX_Control subclasses a control the first time through. On later exchanges the wrapper
    // already has a window and is left as it is.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LISTVIEW, list);
        DDX_Control(pDX, IDC_TREE, tree);
        DDX_Control(pDX, IDC_COMBO, combo);
        DDX_Control(pDX, IDC_LISTBOX, listBox);
        DDX_Control(pDX, IDC_SPIN, spin);
        DDX_Control(pDX, IDC_PROGRESS, progress);
        DDX_Control(pDX, IDC_SLIDER, slider);
        DDX_Control(pDX, IDC_TABS, tabs);
        DDX_Control(pDX, IDC_BUTTON, button);
    }
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
    {
        NMLVCUSTOMDRAW* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
        // A paint cycle opens with this stage. Unless it is answered with CDRF_NOTIFYITEMDRAW, the
        // list sends nothing for single items and the counter stays at 0.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
            *pResult = CDRF_NOTIFYITEMDRAW;
        else
        {
            ++customDrawItems;
            *pResult = CDRF_DODEFAULT;
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HostDialog, CDialog)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_LISTVIEW, OnCustomDraw)
END_MESSAGE_MAP()

struct ControlsFixture : ::testing::Test
{
    // Declared first so that the application object exists before the dialog is built and is still
    // there when it is destroyed.
    TestApp app;
    DialogTemplate tmpl{"Controls", 300, 200, WS_POPUP | WS_CAPTION};
    HostDialog dlg;
    void SetUp() override
    {
        // Has to come before CreateIndirect: a dialog is not created if the window class of one of
        // its controls is unknown.
        INITCOMMONCONTROLSEX init = {sizeof init, ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&init);
        tmpl.Add(WC_LISTVIEWA, "", IDC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER, 5, 5, 150, 80);
        tmpl.Add(WC_TREEVIEWA, "", IDC_TREE, TVS_HASLINES | TVS_HASBUTTONS | WS_BORDER, 160, 5, 130, 80);
        tmpl.Combo(IDC_COMBO, 5, 90).List(IDC_LISTBOX, 70, 90);
        tmpl.Add(UPDOWN_CLASSA, "", IDC_SPIN, 0, 140, 90, 10, 14);
        tmpl.Add(PROGRESS_CLASSA, "", IDC_PROGRESS, 0, 160, 90, 60, 10);
        tmpl.Add(TRACKBAR_CLASSA, "", IDC_SLIDER, 0, 160, 105, 60, 15);
        tmpl.Add(WC_TABCONTROLA, "", IDC_TABS, 0, 5, 140, 120, 30);
        tmpl.Button(IDC_BUTTON, "Press", 150, 140);
        ASSERT_TRUE(dlg.CreateIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.Get()), nullptr));
    }
    // Destroys the window while the wrappers still exist, so they are detached from their controls
    // before the members are destroyed.
    void TearDown() override { dlg.DestroyWindow(); }
};

// Receives the items' data, not their indexes or texts. Returning 1 for a < b puts larger values
// first: 100, 101, 102 become 102, 101, 100. It compares instead of subtracting, since the
// difference of two LPARAM values need not fit in an int.
int CALLBACK ByDataDescending(LPARAM a, LPARAM b, LPARAM)
{
    return a < b ? 1 : (a > b ? -1 : 0);
}

TEST_F(ControlsFixture, ReportListSortsByAColumnWithItsDataAndAnswersHitTests)
{
    CListCtrl& list = dlg.list;
    ASSERT_NE(list.m_hWnd, nullptr);
    // Being found in the permanent map shows that the exchange attached the member itself and not
    // a temporary wrapper.
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg, IDC_LISTVIEW)), &list);
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 70), 0);
    EXPECT_EQ(list.InsertColumn(1, "Value", LVCFMT_RIGHT, 60), 1);
    const char* names[] = {"b", "c", "a"};
    for (int i = 0; i < 3; ++i)
    {
        // The returned index is used for the texts and data that follow, so they stay with the row
        // even if the list places it elsewhere.
        const int item = list.InsertItem(i, names[i]);
        list.SetItemText(item, 1, std::to_string(10 * (i + 1)).c_str());
        list.SetItemData(item, static_cast<DWORD_PTR>(100 + i));
    }
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_TRUE(list.SortItems(ByDataDescending, 0));
    // The rows b/10/100, c/20/101, a/30/102 are now in reverse order. The names read a, c, b,
    // which is no alphabetical order, so the data decided; text, second column and data have moved
    // together.
    EXPECT_STREQ(list.GetItemText(0, 0), "a");
    EXPECT_STREQ(list.GetItemText(0, 1), "30");
    EXPECT_EQ(list.GetItemData(0), 102u);
    EXPECT_STREQ(list.GetItemText(2, 0), "b");
    EXPECT_EQ(list.GetItemData(2), 100u);

    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // Starting from -1 includes item 0 in the search.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_FALSE(list.GetCheck(2));
    list.SetCheck(2, TRUE);
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_FALSE(list.GetCheck(1));

    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, cell));
    LVHITTESTINFO hit = {};
    // The point is in the list's client coordinates, as SubItemHitTest expects. The call returns
    // the row and writes the column into the structure.
    hit.pt = cell.CenterPoint();
    EXPECT_EQ(list.SubItemHitTest(&hit), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

    // Long texts come back whole.
    const std::string longText(700, 'x');
    // The control cuts a text to the buffer it is given, so GetItemText has to go on with larger
    // buffers until the whole text fits.
    list.SetItemText(0, 1, longText.c_str());
    EXPECT_EQ(list.GetItemText(0, 1).GetLength(), 700);

    dlg.ShowWindow(SW_SHOWNA);
    // Repaints at once instead of waiting for a paint message, so the counter can be checked on
    // the next line.
    list.RedrawWindow();
    EXPECT_GT(dlg.customDrawItems, 0) << "custom draw reaches the dialog's map";
}

TEST_F(ControlsFixture, TreeKeepsImagesDataAndStructure)
{
    CTreeCtrl& tree = dlg.tree;
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 0));
    // A shared system icon, which must not be destroyed here. Adding it twice gives the list valid
    // images 0 and 1.
    HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
    images.Add(icon);
    images.Add(icon);
    tree.SetImageList(&images, TVSIL_NORMAL);
    EXPECT_EQ(AfxGetSafeHandle(tree.GetImageList(TVSIL_NORMAL)), images.m_hImageList);
    HTREEITEM root = tree.InsertItem("Root", 0, 1);
    // Normal and selected image are the other way round from the root's, so a mix-up of the two
    // would show in GetItemImage.
    HTREEITEM child = tree.InsertItem("Child", 1, 0, root);
    tree.SetItemData(child, 77);
    // The root must be open: a child under a closed item is not visible and has no rectangle for
    // the hit test below.
    tree.Expand(root, TVE_EXPAND);
    EXPECT_EQ(tree.GetRootItem(), root);
    EXPECT_EQ(tree.GetChildItem(root), child);
    EXPECT_EQ(tree.GetParentItem(child), root);
    EXPECT_TRUE(tree.ItemHasChildren(root));
    EXPECT_STREQ(tree.GetItemText(child), "Child");
    EXPECT_EQ(tree.GetItemData(child), 77u);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(child, image, selected));
    EXPECT_EQ(image, 1);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(tree.SelectItem(child));
    EXPECT_EQ(tree.GetSelectedItem(), child);
    CRect rect;
    ASSERT_TRUE(tree.GetItemRect(child, &rect, TRUE));
    EXPECT_EQ(tree.HitTest(rect.CenterPoint()), child);
    // The tree does not own the list, so it is taken away before the local CImageList is
    // destroyed.
    tree.SetImageList(nullptr, TVSIL_NORMAL);
}

TEST_F(ControlsFixture, ComboAndListBoxesKeepItemData)
{
    dlg.combo.AddString("one");
    dlg.combo.AddString("two");
    dlg.combo.SetItemData(1, 222);
    // Inserting in front moves "two" from index 1 to 2, and its data 222 must move with it.
    dlg.combo.InsertString(0, "zero");
    EXPECT_EQ(dlg.combo.GetCount(), 3);
    EXPECT_EQ(dlg.combo.GetItemData(2), 222u);
    EXPECT_EQ(dlg.combo.FindStringExact(-1, "two"), 2);
    CString text;
    dlg.combo.GetLBText(2, text);
    EXPECT_STREQ(text, "two");
    // SelectString matches the beginning of an item, so "on" finds "one"; FindStringExact above
    // needs the whole text.
    EXPECT_EQ(dlg.combo.SelectString(-1, "on"), 1);
    EXPECT_EQ(dlg.combo.GetCurSel(), 1);

    int marker = 5;
    dlg.listBox.AddString("p");
    // The list stores just the address. It does not own the object, which must live as long as the
    // pointer is in use.
    dlg.listBox.SetItemDataPtr(0, &marker);
    EXPECT_EQ(dlg.listBox.GetItemDataPtr(0), &marker);
    dlg.listBox.GetText(0, text);
    EXPECT_STREQ(text, "p");
}

TEST_F(ControlsFixture, RangesAndPositionsOfTheSmallControls)
{
    dlg.spin.SetRange(-5, 50);
    int lower = 0, upper = 0;
    dlg.spin.GetRange(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, 50);
    dlg.spin.SetPos(-3);
    // The position is in the low 16 bits, where -3 is 65533; the cast to short brings the sign
    // back. The high word is dropped because the control uses it to signal an error.
    EXPECT_EQ(static_cast<short>(LOWORD(dlg.spin.GetPos())), -3);

    dlg.progress.SetRange32(0, 200);
    dlg.progress.SetPos(150);
    EXPECT_EQ(dlg.progress.GetPos(), 150);
    dlg.progress.SetStep(10);
    dlg.progress.StepIt();
    // One step of 10 from 150.
    EXPECT_EQ(dlg.progress.GetPos(), 160);

    dlg.slider.SetRange(0, 10);
    dlg.slider.SetPos(7);
    EXPECT_EQ(dlg.slider.GetPos(), 7);

    dlg.tabs.InsertItem(0, "A");
    dlg.tabs.InsertItem(1, "B");
    dlg.tabs.SetCurSel(1);
    EXPECT_EQ(dlg.tabs.GetItemCount(), 2);
    EXPECT_EQ(dlg.tabs.GetCurSel(), 1);

    dlg.button.SetCheck(BST_CHECKED);
    // The low four bits hold the kind of button. Setting the check state must not turn a push
    // button into another kind.
    EXPECT_EQ(dlg.button.GetButtonStyle() & 0x0F, static_cast<UINT>(BS_PUSHBUTTON));
}

TEST(Menu, PopupItemsAndDefaultItem)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "First");
    menu.AppendMenu(MF_STRING, 11, "Second");
    EXPECT_TRUE(menu.SetDefaultItem(11));
    // Asked by command rather than position, hence the ID 11 and not the index 1.
    EXPECT_EQ(::GetMenuDefaultItem(menu.m_hMenu, FALSE, 0), 11u);
    CString text;
    menu.GetMenuString(10, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "First");
    menu.DestroyMenu();
}

TEST(Menu, LoadedFromATemplateInMemory)
{
    // MENUITEMTEMPLATEHEADER, then one popup "File" holding "Open" (id 100) as its last item.
    std::vector<WORD> words = {0, 0, MF_POPUP | MF_END};
    // Template strings are UTF-16 and end with a zero word; plain ASCII letters can be widened one
    // by one. A popup entry has no ID, so its text follows the flags directly, while the item
    // below has its ID in between.
    for (char c : std::string("File"))
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    // MF_END is needed on the last entry of each level, here on the popup and again on its one
    // item; without it the reader would run on past the words.
    words.push_back(MF_END);
    words.push_back(100);
    for (char c : std::string("Open"))
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenuIndirect(words.data()));
    ASSERT_EQ(menu.GetMenuItemCount(), 1u);
    // The submenu belongs to the menu, so destroying the menu below is enough.
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    CString text;
    popup->GetMenuString(100, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Open");
    menu.DestroyMenu();
    EXPECT_FALSE(menu.LoadMenuIndirect(nullptr));
}

} // namespace
