// The mesh settings sheet: the main page's checks, the mesh-size list and the function dialog.
#include "SetupDialogTest.h"
#include "win/FEMInterfaceMeshMainPropPage.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceMeshSizeFunctionDlg.h"
#include "win/FEMInterfaceMeshSizePropertyPropPage.h"

#include "pellwick/SetupListsResource.h"

#include <memory>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Fixture for the mesh sheet tests. The helpers drive the real list control through Win32
// messages, so a check sees what the control holds and not what the page object believes.
class MeshPagesTest : public SetupDialogTest
{
protected:
    // The main page alone in a sheet, run with the script.
    INT_PTR RunMain(CFEMInterfaceMeshMainPropPage& page, ModalScript::Script script)
    {
        return RunSheet(page, IDS_SETUPLISTS_MESH_CAPTION, script);
    }
    // Takes the whole ModalScript, not a single script as RunMain does, because the size page
    // opens function dialogs of its own and their scripts are queued with Then before the sheet
    // runs. DoModal returns after the sheet and those nested dialogs have closed; LeftOpen must
    // then be 0.
    INT_PTR RunSizes(CFEMInterfaceMeshSizePropertyPropPage& page, ModalScript& run)
    {
        CFEMInterfacePropertySheet sheet(IDS_SETUPLISTS_MESH_CAPTION);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        sheet.AddPage(&page);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(run.LeftOpen(), 0);
        return result;
    }
    static HWND List(const DialogDriver& page) { return page.Item(IDC_SETUPLISTS_MSP_LIST); }
    static std::vector<std::string> Rows(const DialogDriver& page)
    {
        std::vector<std::string> rows;
        const int count = ListView_GetItemCount(List(page));
        for (int i = 0; i < count; ++i)
        {
            // The buffer is cleared for each row, and sizeof serves as the length because a char
            // is one byte. A name longer than 255 characters would come back cut.
            char text[256] = {};
            ListView_GetItemText(List(page), i, 0, text, sizeof(text));
            rows.push_back(text);
        }
        return rows;
    }
    static void SelectRow(const DialogDriver& page, int row)
    {
        // Selection and focus are set together, as a user's click would do; the value and the mask
        // are the same pair of flags. Other rows are not touched here.
        ListView_SetItemState(List(page), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        harness::Pump();
    }
    static void DoubleClickRow(const DialogDriver& page, int row)
    {
        RECT rect;
        ListView_GetItemRect(List(page), row, &rect, LVIR_LABEL);
        // A point 4 pixels inside the label's left edge and halfway down the row, in the list's
        // client coordinates, which is what mouse messages carry. For a label rectangle with top
        // 20 and bottom 36, y is 28.
        const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
        ::PostMessageA(List(page), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageA(List(page), WM_LBUTTONUP, 0, at);
        ::PostMessageA(List(page), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::PostMessageA(List(page), WM_LBUTTONUP, 0, at);
        // All four messages are queued before the first is handled, so the list finds the
        // button-up waiting when it processes the button-down. A modal dialog opened straight from
        // the double click runs its script inside this call.
        harness::Pump();
    }
    // Of the eight trailing numbers each equals its own position, 0 to 7, except position 5, which
    // takes first. A value seen in the dialog therefore tells which slot it came from: D reads
    // 4.0, and A is slot 5. The record is allocated with new, and the tests delete those still
    // listed in m_MeshSizeData at the end.
    static CFEMInterfaceMeshSizeData* Record(int type, const char* name, double first = 1.0)
    {
        return new CFEMInterfaceMeshSizeData(type, name, 0, "", 0, 1, 2, 3, 4, first, 6, 7);
    }
};
} // namespace

TEST_F(MeshPagesTest, MainPageShowsTheRecordAndTheReportAndWritesWidenedFloats)
{
    CFEMInterfaceMeshMainPropPage page;
    page.m_MeshPropertyData.m_nMaxElements = 12345;
    // 1.3 has no exact float form while 2.5 below does, so the pair shows both outcomes of the
    // trip through the controls: one value changes slightly, the other returns intact.
    page.m_MeshPropertyData.m_dRatioLimit = 1.3;
    page.m_MeshPropertyData.m_dMeshDensity = 2.5;
    CFEMInterfaceMeshReportData report;
    report.m_strTime = "00:01:02";
    report.m_nElements = 812;
    report.m_nNodes = 1700;
    // The page keeps a plain pointer, so the report has to outlive the sheet; here both are locals
    // of the test.
    page.m_pMeshReportData = &report;
    const INT_PTR result = RunMain(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_TIME), "00:01:02");
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_ELEMENTS), "812");
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_NODES), "1700");
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_MAX_ELEMENTS), "12345");
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_MESH_MAX_ELEMENTS));
        // A tolerance is needed because the number passes through a float: 1.3f is about
        // 1.29999995, off by roughly 5e-8.
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_MESH_RATIO), 1.3, 1e-6);
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(result, IDOK);
    // Untouched values come back through a float.
    EXPECT_EQ(page.m_MeshPropertyData.m_dRatioLimit, (double)1.3f);
    // 2.5 is exact in binary, so no cast to float is needed for the comparison.
    EXPECT_EQ(page.m_MeshPropertyData.m_dMeshDensity, 2.5);
    EXPECT_EQ(page.m_MeshPropertyData.m_nMaxElements, 12345);

    // Without a report: zero time and counts. A change typed and cancelled changes nothing.
    CFEMInterfaceMeshMainPropPage second;
    second.m_MeshPropertyData.m_dRatioLimit = 2.0;
    RunMain(second, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_TIME), "00:00:00");
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_ELEMENTS), "0");
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_NODES), "0");
        p.SetText(IDC_SETUPLISTS_MESH_RATIO, "2.5");
        SheetDriver(wnd).Cancel();
    });
    // The 2.5 typed above was discarded with Cancel. The comparison can be exact since 2.0 was
    // never written back.
    EXPECT_EQ(second.m_MeshPropertyData.m_dRatioLimit, 2.0);
}

// Each case types a ratio and a density, presses OK and checks the whole reaction: which message
// came, what the fields were corrected to and where the focus went.
TEST_F(MeshPagesTest, MainPageChecksRatioThenDensityAndKeepsThePage)
{
    struct Case
    {
        const char* ratio;
        const char* density;
        UINT message; // 0: accepted
        const char* ratioShown;
        const char* densityShown;
        int focus;
    };
    // The limits themselves pass: 1.1 and 3 for the ratio, 1 and 1e6 for the density. A value
    // outside is replaced by the nearest limit, so 1.05 becomes 1.1 and 3.5 becomes 3. In the case
    // "1" with "0.5" both are wrong, yet the ratio alone is reported and corrected, and the
    // density stays 0.5: the check stops at the first failure.
    const Case cases[] = {
        {"1.05", "2", IDS_SETUPLISTS_RATIO_LOW, "1.1", "2", IDC_SETUPLISTS_MESH_RATIO},
        {"3.5", "2", IDS_SETUPLISTS_RATIO_HIGH, "3", "2", IDC_SETUPLISTS_MESH_RATIO},
        {"1.2", "0.5", IDS_SETUPLISTS_DENSITY_LOW, "1.2", "1", IDC_SETUPLISTS_MESH_DENSITY},
        {"1.2", "2e6", IDS_SETUPLISTS_DENSITY_HIGH, "1.2", "1e6", IDC_SETUPLISTS_MESH_DENSITY},
        {"1.2", "1e6", 0, nullptr, nullptr, 0},
        {"1", "0.5", IDS_SETUPLISTS_RATIO_LOW, "1.1", "0.5", IDC_SETUPLISTS_MESH_RATIO},
        {"1.1", "1", 0, nullptr, nullptr, 0},
        {"3", "7.5", 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases)
    {
        CFEMInterfaceMeshMainPropPage page;
        // Created anew for each case, so the count covers this case alone.
        BoxCapture boxes;
        const INT_PTR result = RunMain(page, [&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            p.SetText(IDC_SETUPLISTS_MESH_RATIO, c.ratio);
            p.SetText(IDC_SETUPLISTS_MESH_DENSITY, c.density);
            sheet.Ok();
            // An accepted page has closed its sheet by now, so the controls can no longer be read;
            // these cases are checked after RunMain returns.
            if (c.message == 0)
                return;
            EXPECT_FALSE(sheet.Closed()) << c.ratio;
            // Must hold before Boxes()[0] is read. A failed ASSERT leaves the lambda only, and the
            // checks after RunMain still run.
            ASSERT_EQ(boxes.Count(), 1u) << c.ratio;
            EXPECT_EQ(boxes.Boxes()[0].text, Text(c.message));
            EXPECT_NEAR(Number(p, IDC_SETUPLISTS_MESH_RATIO), std::atof(c.ratioShown), 1e-6);
            EXPECT_NEAR(Number(p, IDC_SETUPLISTS_MESH_DENSITY), std::atof(c.densityShown), 1e-6);
            EXPECT_EQ(p.FocusedId(), c.focus);
            sheet.Cancel();
        });
        if (c.message == 0)
        {
            EXPECT_EQ(result, IDOK) << c.ratio;
            EXPECT_EQ(boxes.Count(), 0u) << c.ratio;
            // The expected value takes the same route as the page's: text to double, then float,
            // then back to double. For "1.2" a comparison with plain 1.2 would fail.
            EXPECT_EQ(page.m_MeshPropertyData.m_dRatioLimit, (double)(float)std::atof(c.ratio));
        }
        else
            EXPECT_EQ(page.m_MeshPropertyData.m_dRatioLimit, 1.5) << "a refused page writes nothing";
    }
    CFEMInterfaceMeshMainPropPage page;
    EXPECT_EQ(page.m_MeshPropertyData.m_dMeshDensity, 2.0);

    // A text that is not a number is answered by the exchange and keeps the page.
    BoxCapture boxes;
    RunMain(page, [&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        sheet.Page().SetText(IDC_SETUPLISTS_MESH_DENSITY, "two");
        sheet.Ok();
        EXPECT_FALSE(sheet.Closed());
        // Exactly one box: the failed conversion ends the attempt, and no range message follows
        // it.
        EXPECT_EQ(boxes.Count(), 1u);
        sheet.Cancel();
    });
}

TEST_F(MeshPagesTest, DefaultsButtonResetsRatioAndDensityButNotTheElementLimit)
{
    CFEMInterfaceMeshMainPropPage page;
    page.m_MeshPropertyData.m_nMaxElements = 999;
    page.m_MeshPropertyData.m_dRatioLimit = 2.75;
    // All three values differ from the defaults, so a button that did nothing, or that reset too
    // much, would show.
    page.m_MeshPropertyData.m_dMeshDensity = 4;
    RunMain(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        p.Click(IDC_SETUPLISTS_MESH_DEFAULT);
        // Exact comparison works here because 1.5 and 2.0 survive the float conversion unchanged.
        EXPECT_EQ(Number(p, IDC_SETUPLISTS_MESH_RATIO), 1.5);
        EXPECT_EQ(Number(p, IDC_SETUPLISTS_MESH_DENSITY), 2.0);
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_MESH_MAX_ELEMENTS), "999");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.m_MeshPropertyData.m_dRatioLimit, 1.5);
    EXPECT_EQ(page.m_MeshPropertyData.m_dMeshDensity, 2.0);
    EXPECT_EQ(page.m_MeshPropertyData.m_nMaxElements, 999);
}

TEST_F(MeshPagesTest, SizePageFollowsTheModeAndAddsEditsAndDeletesFunctions)
{
    CFEMInterfaceMeshSizePropertyPropPage page;
    page.m_nGridSizeMode = 0;
    page.m_MeshSizeData = {Record(0, "near"), Record(2, "far")};
    CFEMInterfaceSubdomainData air;
    air.m_strLabel = "air";
    CFEMInterfaceBoundCondData left;
    left.m_strLabel = "left electrode";
    // The page holds pointers to the two locals, which must stay alive until RunSizes returns.
    // They supply the names offered in the function dialog.
    page.m_SubdomainData = {&air};
    page.m_BoundCondData = {&left};
    // Kept to show later that editing changes this very object instead of replacing it, and that
    // deleting the row before it moves it from index 1 to 0.
    CFEMInterfaceMeshSizeData* distant = page.m_MeshSizeData[1];
    EXPECT_TRUE(page.m_psp.dwFlags & PSP_USEHICON) << "the page has its tab icon";
    // Scripts run in the order the windows open: this one in the sheet, the first Then in the
    // dialog opened by Add, the second Then in the dialog opened by the double click. Swapping the
    // Add and the double click would hand each dialog the wrong script.
    ModalScript run([&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(Rows(p), (std::vector<std::string>{"near", "far"}));
        EXPECT_EQ(ListView_GetNextItem(List(p), -1, LVNI_SELECTED), 0);
        HIMAGELIST images = ListView_GetImageList(List(p), LVSIL_SMALL);
        ASSERT_NE(images, nullptr);
        EXPECT_EQ(ImageList_GetImageCount(images), 4);
        LVITEMA item = {};
        item.mask = LVIF_IMAGE;
        // Row 1 is "far", of type 2. Its row number and its type differ, so an icon chosen by row
        // would be caught.
        item.iItem = 1;
        ListView_GetItem(List(p), &item);
        EXPECT_EQ(item.iImage, 2) << "the icon of the function's type";
        // The enabled states are read after an idle pass, here and again after the mode is
        // changed. Mode 0 leaves the list and Add disabled; mode 2 enables them.
        SheetDriver(wnd).KickIdle();
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_MSP_LIST));
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_MSP_ADD));
        p.Click(IDC_SETUPLISTS_MSP_MODE2);
        SheetDriver(wnd).KickIdle();
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_MSP_LIST));
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_MSP_ADD));
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_MSP_DELETE));
        p.Click(IDC_SETUPLISTS_MSP_ADD); // the first dialog's script below
        EXPECT_EQ(Rows(p), (std::vector<std::string>{"near", "far", "edge"}));
        SelectRow(p, 1);
        DoubleClickRow(p, 1); // the second dialog
        EXPECT_EQ(Rows(p), (std::vector<std::string>{"near", "far", "edge"}));
        SelectRow(p, 0);
        p.Click(IDC_SETUPLISTS_MSP_DELETE);
        EXPECT_EQ(Rows(p), (std::vector<std::string>{"far", "edge"}));
        SheetDriver(wnd).Ok();
    });
    run.Then([&](CWnd* wnd) {
        // A new function: its existing names are every row; both name lists start with "all".
        DialogDriver d(wnd);
        const std::string all = Text(IDS_SETUPLISTS_MSF_ALL);
        EXPECT_EQ(d.ComboItems(IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO), (std::vector<std::string>{all, "air"}));
        EXPECT_EQ(d.ComboItems(IDC_SETUPLISTS_MSF_BOUND_COMBO), (std::vector<std::string>{all, "left electrode"}));
        EXPECT_TRUE(d.Enabled(IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO));
        EXPECT_FALSE(d.Enabled(IDC_SETUPLISTS_MSF_BOUND_COMBO));
        // The blanks around the name must not hide the clash: "  near " counts as the existing
        // "near".
        d.SetText(IDC_SETUPLISTS_MSF_NAME, "  near ");
        d.SetText(IDC_SETUPLISTS_MSF_A, "0.5");
        d.Click(IDC_SETUPLISTS_MSF_BOUND_TARGET);
        EXPECT_TRUE(d.Enabled(IDC_SETUPLISTS_MSF_BOUND_COMBO));
        // Item 0 is the "all" entry, so the first boundary is item 1. The stored label is then
        // "left electrode".
        d.SelectCombo(IDC_SETUPLISTS_MSF_BOUND_COMBO, 1);
        d.SelectCombo(IDC_SETUPLISTS_MSF_TYPE, 3);
        d.SetText(IDC_SETUPLISTS_MSF_X2, "9");
        BoxCapture boxes;
        d.Click(IDOK);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_SETUPLISTS_MSF_NAME_EXISTS));
        EXPECT_EQ(d.FocusedId(), IDC_SETUPLISTS_MSF_NAME);
        // After the refusal only the name is changed. The other entries have to survive it, which
        // the checks on the new record confirm: A 0.5, X2 9, type 3 and target 1.
        d.SetText(IDC_SETUPLISTS_MSF_NAME, "edge");
        d.Click(IDOK);
    });
    run.Then([&](CWnd* wnd) {
        // Editing: its own name is left out of the existing names; the record fills the dialog.
        DialogDriver d(wnd);
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_MSF_NAME), "far");
        EXPECT_EQ(d.ComboSelection(IDC_SETUPLISTS_MSF_TYPE), 2);
        // 4.0 is what Record put in slot 4, so the dialog's D row is filled from that slot.
        EXPECT_EQ(Number(d, IDC_SETUPLISTS_MSF_D), 4.0);
        d.SetText(IDC_SETUPLISTS_MSF_A, "2.5");
        d.Click(IDOK);
    });
    EXPECT_EQ(RunSizes(page, run), IDOK);
    ASSERT_EQ(page.m_MeshSizeData.size(), 2u);
    // "near" was deleted from the front, so the same pointer now stands first, with the 2.5 typed
    // for A in its slot 5.
    EXPECT_EQ(page.m_MeshSizeData[0], distant);
    EXPECT_EQ(distant->m_dValues[5], 2.5);
    EXPECT_EQ(distant->m_nType, 2);
    const CFEMInterfaceMeshSizeData* edge = page.m_MeshSizeData[1];
    EXPECT_EQ(std::string(edge->m_strName), "edge");
    EXPECT_EQ(edge->m_nType, 3);
    EXPECT_EQ(edge->m_nTarget, 1);
    EXPECT_EQ(std::string(edge->m_strTargetLabel), "left electrode");
    EXPECT_EQ(edge->m_dValues[5], 0.5);
    EXPECT_EQ(edge->m_dValues[2], 9.0);
    EXPECT_EQ(page.m_nGridSizeMode, 2);
    // Frees the two records left in the list, one made by Record and one added through the dialog.
    // "near" is no longer in the list and is not touched here.
    for (CFEMInterfaceMeshSizeData* record : page.m_MeshSizeData)
        delete record;
}

// Cancel closes the sheet but does not bring back a deleted row or undo a name typed in the list.
TEST_F(MeshPagesTest, SizePageCancelKeepsTheRowsPresentAndInPlaceNamesReachTheRecords)
{
    CFEMInterfaceMeshSizePropertyPropPage page;
    page.m_nGridSizeMode = 1;
    page.m_MeshSizeData = {Record(0, "a"), Record(1, "b")};
    CFEMInterfaceMeshSizeData* b = page.m_MeshSizeData[1];
    ModalScript run([&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        // Mode 1 enables the list as mode 2 does; in the previous test mode 0 disabled it.
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_MSP_LIST));
        // Row 1 renamed in place to a name that repeats another.
        SelectRow(p, 1);
        ::SetFocus(List(p));
        // The list must have the focus for label editing to start, hence the SetFocus before this
        // call. It returns the temporary edit control, or null if editing did not begin.
        HWND edit = ListView_EditLabel(List(p), 1);
        ASSERT_NE(edit, nullptr);
        ::SetWindowTextA(edit, "a");
        p.Key(VK_RETURN, 0);
        // Renaming in place accepts a duplicate, unlike the function dialog, which refuses a name
        // already in use.
        EXPECT_EQ(Rows(p), (std::vector<std::string>{"a", "a"}));
        // This step does two jobs: it makes another row current, at which point the new name
        // reaches record b, and it picks the row that Delete removes. With equal names, the
        // pointer check after the run is what tells the two records apart.
        SelectRow(p, 0);
        p.Click(IDC_SETUPLISTS_MSP_DELETE);
        SheetDriver(wnd).Cancel();
    });
    RunSizes(page, run);
    ASSERT_EQ(page.m_MeshSizeData.size(), 1u);
    EXPECT_EQ(page.m_MeshSizeData[0], b);
    EXPECT_EQ(std::string(b->m_strName), "a") << "taken when another row became current";
    delete b;
}

TEST_F(MeshPagesTest, FunctionDialogChecksInOrderAndLaysRowsOutByType)
{
    struct Check
    {
        int type;
        const char* name;
        const char* a;
        const char* b;
        const char* c;
        const char* d;
        UINT message;
        int focus;
    };
    // Every row fails first at the check it names, though later ones would often fail too. The
    // order is: empty name, D, A, B, C, then the duplicate name. In the second row A and B are
    // also -1, but D is reported. In the third row D is -1 as well, but type 1 hides D, so A is
    // reported. Zero is refused for A and accepted for B and D.
    const Check checks[] = {
        {0, "  ", "-1", "-1", "-1", "-1", IDS_SETUPLISTS_MSF_NO_NAME, IDC_SETUPLISTS_MSF_NAME},
        {0, "f", "-1", "-1", "0", "-1", IDS_SETUPLISTS_MSF_D_NEGATIVE, IDC_SETUPLISTS_MSF_D},
        {1, "f", "0", "-1", "-1", "-1", IDS_SETUPLISTS_MSF_A_NOT_POSITIVE, IDC_SETUPLISTS_MSF_A},
        {2, "f", "1", "-1", "-1", "0", IDS_SETUPLISTS_MSF_B_NEGATIVE, IDC_SETUPLISTS_MSF_B},
        {1, "f", "1", "0", "-1", "-1", IDS_SETUPLISTS_MSF_C_NEGATIVE, IDC_SETUPLISTS_MSF_C},
        {0, "used", "1", "0", "-1", "0", IDS_SETUPLISTS_MSF_NAME_EXISTS, IDC_SETUPLISTS_MSF_NAME},
        {3, "f", "1", "0", "-5", "0", 0, 0}, // row C hidden: neither checked nor cleared
    };
    for (const Check& c : checks)
    {
        CFEMInterfaceMeshSizeFunctionDlg dialog;
        dialog.m_nType = c.type;
        dialog.m_ExistingNames = {"used"};
        BoxCapture boxes;
        ModalScript run([&](CWnd* wnd) {
            DialogDriver d(wnd);
            d.SetText(IDC_SETUPLISTS_MSF_NAME, c.name);
            d.SetText(IDC_SETUPLISTS_MSF_A, c.a);
            d.SetText(IDC_SETUPLISTS_MSF_B, c.b);
            d.SetText(IDC_SETUPLISTS_MSF_C, c.c);
            d.SetText(IDC_SETUPLISTS_MSF_D, c.d);
            d.Click(IDOK);
            if (c.message == 0)
                return;
            ASSERT_EQ(boxes.Count(), 1u) << c.type << c.name;
            EXPECT_EQ(boxes.Boxes()[0].text, Text(c.message));
            EXPECT_EQ(d.FocusedId(), c.focus);
            EXPECT_TRUE(d.Exists());
            // Closes the refused dialog, which is why DoModal gives IDCANCEL for these rows.
            d.PressEscape();
        });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL) << c.type << c.name;
        if (c.message == 0)
        {
            EXPECT_EQ(boxes.Count(), 0u);
            // Slot 7 belongs to row C. The negative value is stored as typed because type 3 does
            // not show that row.
            EXPECT_EQ(dialog.m_fValues[7], -5.0f);
        }
    }

    // Rows shown for each type, when the dialog opens and after a change of type.
    struct Layout
    {
        int type;
        bool c, d, second, unitB;
        const char* firstX;
    };
    const Layout opened[] = {{0, false, true, false, false, "x0"}, {1, true, false, false, false, "x0"},
                             {2, false, true, false, true, "x0"},  {3, false, true, true, true, "x1"}};
    for (const Layout& l : opened)
    {
        CFEMInterfaceMeshSizeFunctionDlg dialog;
        dialog.m_nType = l.type;
        ModalScript run([&](CWnd* wnd) {
            DialogDriver d(wnd);
            EXPECT_TRUE(d.Visible(IDC_SETUPLISTS_MSF_A) && d.Visible(IDC_SETUPLISTS_MSF_B));
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_C), l.c) << l.type;
            // On opening, the unit static of C is hidden for all four types, even for type 1,
            // which shows row C. It appears once type 1 is selected in the combo, as checked
            // further down.
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_C_UNIT), false) << l.type;
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_D), l.d) << l.type;
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_X2), l.second) << l.type;
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_Y2_LABEL), l.second) << l.type;
            EXPECT_EQ(d.Visible(IDC_SETUPLISTS_MSF_B_UNIT), l.unitB) << l.type;
            EXPECT_EQ(d.Text(IDC_SETUPLISTS_MSF_X1_LABEL), l.firstX);
            EXPECT_EQ(d.ComboSelection(IDC_SETUPLISTS_MSF_TYPE), l.type);
            // After a change to type 1, rows B and C carry their unit statics.
            d.SelectCombo(IDC_SETUPLISTS_MSF_TYPE, 1);
            EXPECT_TRUE(d.Visible(IDC_SETUPLISTS_MSF_B_UNIT));
            EXPECT_TRUE(d.Visible(IDC_SETUPLISTS_MSF_C_UNIT));
            EXPECT_FALSE(d.Visible(IDC_SETUPLISTS_MSF_D));
            EXPECT_EQ(d.Text(IDC_SETUPLISTS_MSF_X1_LABEL), "x0");
            d.PressEscape();
        });
        dialog.DoModal();
    }
}

TEST_F(MeshPagesTest, FunctionDialogSelectsTheTargetByPrefix)
{
    CFEMInterfaceMeshSizeFunctionDlg dialog;
    dialog.m_nTarget = 1;
    dialog.m_strTargetLabel = "ele";
    // With "all" at item 0 the items are all, outer, electrode 1, electrode. The label "ele" is a
    // prefix of items 2 and 3, and the first of them wins, so the order of the names matters.
    dialog.m_BoundNames = {"outer", "electrode 1", "electrode"};
    dialog.m_SubdomainNames = {"ele"};
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.ComboSelection(IDC_SETUPLISTS_MSF_BOUND_COMBO), 2);
        // The subdomain list stays on "all" although it holds an exact "ele": with m_nTarget at 1
        // the label is looked up among the boundaries.
        EXPECT_EQ(d.ComboSelection(IDC_SETUPLISTS_MSF_SUBDOMAIN_COMBO), 0);
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_MSF_A_UNIT), std::string(dialog.m_GlobalUnitsData.GetLengthUnitsString(-1)));
        // OK needs a name and a positive A, so both are typed before the click.
        d.SetText(IDC_SETUPLISTS_MSF_NAME, "f");
        d.SetText(IDC_SETUPLISTS_MSF_A, "1");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The label is rewritten with the full text of the selected item, so the prefix "ele" does not
    // survive OK.
    EXPECT_EQ(std::string(dialog.m_strTargetLabel), "electrode 1");
}

TEST_F(MeshPagesTest, RussianLibraryGivesTheMeshTextsInCp1251)
{
    // The expected strings are CP1251 bytes, so the comparison makes sense only when the process
    // uses that ANSI code page.
    if (::GetACP() != 1251)
        GTEST_SKIP() << "runs under a Russian code page";
    UseLanguage("PellwickResRUS.dll");
    CFEMInterfaceMeshSizeFunctionDlg dialog;
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        // "Линейная" in CP1251.
        EXPECT_EQ(d.ComboItems(IDC_SETUPLISTS_MSF_TYPE)[0], "\xCB\xE8\xED\xE5\xE9\xED\xE0\xFF");
        d.PressEscape();
    });
    dialog.DoModal();
    BoxCapture boxes;
    CFEMInterfaceMeshMainPropPage page;
    RunMain(page, [&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        // 5 is above the upper limit of 3, so OK is refused with the ratio message and the sheet
        // stays open until Cancel.
        sheet.Page().SetText(IDC_SETUPLISTS_MESH_RATIO, "5");
        sheet.Ok();
        sheet.Cancel();
    });
    ASSERT_EQ(boxes.Count(), 1u);
    // "Предел" begins the message.
    EXPECT_EQ(boxes.Boxes()[0].text.substr(0, 6), "\xCF\xF0\xE5\xE4\xE5\xEB");
}
