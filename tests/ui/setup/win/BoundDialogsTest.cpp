// The boundary group dialog and the summary grid of first-kind conditions.
#include "SetupDialogTest.h"
#include "grid/GridCtrl.h"
#include "win/FEMInterfaceBoundGroupDlg.h"
#include "win/FEMInterfaceBoundSummaryDlg.h"

#include "pellwick/SetupListsResource.h"

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;

namespace
{
class BoundDialogsTest : public SetupDialogTest
{
protected:
    // The cast is unchecked, so wnd has to be the summary dialog's window.
    static CGridCtrl* Grid(CWnd* wnd) { return static_cast<CFEMInterfaceBoundSummaryDlg*>(wnd)->GetGrid(); }
    // Double click on a cell, the text typed over the selected old one, Enter.
    static void EditCell(CGridCtrl* grid, int row, int col, const std::string& text)
    {
        RECT rect;
        // A fatal assertion leaves only this helper, not the test that called it, so the caller's
        // later checks still run after a failed edit.
        ASSERT_TRUE(grid->GetCellRect(row, col, &rect));
        // Aims at the middle of the cell, away from its borders, in the grid's client coordinates.
        const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        ::PostMessageA(*grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::PostMessageA(*grid, WM_LBUTTONUP, 0, at);
        ::PostMessageA(*grid, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        ::PostMessageA(*grid, WM_LBUTTONUP, 0, at);
        // The mouse messages above are only posted; they have to be processed before the grid can
        // be in editing state.
        harness::Pump();
        ASSERT_TRUE(grid->IsEditing());
        // The characters go to whichever window has the focus, which is the cell's editor once
        // editing has begun. The cast to unsigned char keeps codes above 0x7F from being
        // sign-extended.
        for (char c : text)
            ::PostMessageA(::GetFocus(), WM_CHAR, (unsigned char)c, 1);
        harness::Pump();
        // Enter is sent through the dialog, as the keyboard would deliver it. It has to end the
        // edit and leave the dialog open, because callers go on working with the grid.
        DialogDriver(grid->GetParent()).Key(VK_RETURN);
        ASSERT_FALSE(grid->IsEditing());
    }
    static tagFEMInterfaceBoundSummaryEntry Entry(const char* label, int linear, double v1, double v2)
    {
        return {label, linear, v1, v2, nullptr};
    }
};
} // namespace

TEST_F(BoundDialogsTest, GroupDialogFollowsKindAndVariation)
{
    // The dialog keeps only a pointer to the units, so they are declared before it and outlive it.
    CFEMInterfaceGlobalUnitsData units(1);
    CFEMInterfaceBoundGroupDlg dialog;
    dialog.m_pGlobalUnitsData = &units;
    // The script is prepared before DoModal, which blocks until the dialog closes. The checks
    // therefore run inside the open dialog, and the script has to end by closing it, here with OK.
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        EXPECT_EQ(d.ComboItems(IDC_SETUPLISTS_GROUP_VARIATION),
                  (std::vector<std::string>{Text(IDS_SETUPLISTS_GROUP_VARIATION0), Text(IDS_SETUPLISTS_GROUP_VARIATION1)}));
        EXPECT_EQ(d.ComboSelection(IDC_SETUPLISTS_GROUP_VARIATION), 0);
        EXPECT_EQ(d.Checked(IDC_SETUPLISTS_GROUP_KIND1), BST_CHECKED);
        CString potential, density;
        // The expected captions are built from the same string resources and units as the program
        // uses, so the check does not depend on the language. The density unit is charge over
        // length with a "2" appended for the square.
        potential.Format(IDS_SETUPLISTS_GROUP_POTENTIAL, (LPCSTR)units.GetVoltageUnitsString(-1));
        density.Format(IDS_SETUPLISTS_GROUP_DENSITY,
                       (LPCSTR)(units.GetChargeUnitsString(-1) + "/" + units.GetLengthUnitsString(-1) + "2"));
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_GROUP_BOX2), std::string(potential));
        // Variation 0: second and fourth values off; variation 1: third and fourth.
        const int values[4] = {IDC_SETUPLISTS_GROUP_VALUE1, IDC_SETUPLISTS_GROUP_VALUE2, IDC_SETUPLISTS_GROUP_VALUE3,
                               IDC_SETUPLISTS_GROUP_VALUE4};
        const int labels[4] = {IDC_SETUPLISTS_GROUP_LABEL1, IDC_SETUPLISTS_GROUP_LABEL2, IDC_SETUPLISTS_GROUP_LABEL3,
                               IDC_SETUPLISTS_GROUP_LABEL4};
        const bool first[4] = {true, false, true, false};
        const bool second[4] = {true, true, false, false};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(d.Enabled(values[i]), first[i]) << i;
            EXPECT_EQ(d.Enabled(labels[i]), first[i]) << i;
        }
        d.SelectCombo(IDC_SETUPLISTS_GROUP_VARIATION, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(d.Enabled(values[i]), second[i]) << i;
        // Switching to the second kind, back and again shows that the caption follows the radio
        // both ways; the last click leaves kind 2 for the result.
        d.Click(IDC_SETUPLISTS_GROUP_KIND2);
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_GROUP_BOX2), std::string(density));
        d.Click(IDC_SETUPLISTS_GROUP_KIND1);
        EXPECT_EQ(d.Text(IDC_SETUPLISTS_GROUP_BOX2), std::string(potential));
        d.Click(IDC_SETUPLISTS_GROUP_KIND2);
        d.SetText(IDC_SETUPLISTS_GROUP_PREFIX, "Plate");
        d.SetText(IDC_SETUPLISTS_GROUP_VALUE1, "1.5");
        d.SetText(IDC_SETUPLISTS_GROUP_VALUE2, "-2e-3");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nBoundCondType, 2);
    EXPECT_EQ(dialog.m_nVariation, 1);
    EXPECT_EQ(std::string(dialog.m_strPrefix), "Plate");
    EXPECT_EQ(dialog.m_dValue1, 1.5);
    EXPECT_EQ(dialog.m_dValue2, -2e-3);
    // The third value is disabled under variation 1 and was never typed in, so it stays at zero.
    EXPECT_EQ(dialog.m_dValue3, 0.0);
}

TEST_F(BoundDialogsTest, GroupDialogRefusesAPrefixWhoseLabelExists)
{
    // The list also holds the bare label "Plate", yet the message names "Plate side3": the clash
    // is with a label the group would create, not with the prefix itself.
    CFEMInterfaceBoundCondData other, taken;
    other.m_strLabel = "Plate";
    taken.m_strLabel = "Plate side3";
    std::vector<CFEMInterfaceBoundCondData*> existing = {&other, &taken};
    struct Case
    {
        const char* prefix;
        bool withList;
        bool refused;
    };
    // The comparison respects letter case and does not trim the prefix, so "plate" and "Plate "
    // pass. Without a list there is nothing to compare with, and even "Plate" is accepted.
    const Case cases[] = {{"Plate", true, true}, {"plate", true, false}, {"Plate ", true, false},
                          {"", true, false},     {"Plate", false, false}};
    for (const Case& c : cases)
    {
        CFEMInterfaceBoundGroupDlg dialog;
        if (c.withList)
            dialog.m_pBoundCondData = &existing;
        BoxCapture boxes;
        ModalScript run([&](CWnd* wnd) {
            DialogDriver d(wnd);
            d.SetText(IDC_SETUPLISTS_GROUP_PREFIX, c.prefix);
            d.Click(IDOK);
            // An accepted OK has already closed the dialog, so the script must not touch it again.
            // After a refusal it is still open and has to be cancelled for DoModal to return.
            if (!c.refused)
                return;
            EXPECT_TRUE(d.Exists());
            d.Click(IDCANCEL);
        });
        const INT_PTR result = dialog.DoModal();
        EXPECT_EQ(result, c.refused ? IDCANCEL : IDOK) << c.prefix;
        ASSERT_EQ(boxes.Count(), c.refused ? 1u : 0u) << c.prefix;
        if (c.refused)
        {
            CString message;
            message.Format(IDS_SETUPLISTS_GROUP_EXISTS, "Plate side3");
            EXPECT_EQ(boxes.Boxes()[0].text, std::string(message));
        }
    }
}

TEST_F(BoundDialogsTest, SummarySortsRowsAndMarksOnlyRealChanges)
{
    CFEMInterfaceBoundSummaryDlg dialog;
    // The order is deliberately unsorted, and "A" and "a" differ only in case, so the rows show
    // both the case-blind sort and its stability.
    dialog.m_Entries = {Entry("b", 1, 1.0, 2.0), Entry("A", 0, 1.23456789, 0.0), Entry("a", 0, 3.0, 0.0)};
    ModalScript run([&](CWnd* wnd) {
        CGridCtrl* grid = Grid(wnd);
        ASSERT_EQ(grid->GetRowCount(), 4);
        EXPECT_EQ(grid->GetColumnCount(), 4);
        EXPECT_EQ(grid->GetFixedRowCount(), 1);
        EXPECT_EQ(std::string(grid->GetItemText(0, 0)), Text(IDS_SETUPLISTS_SUMMARY_LABEL));
        EXPECT_EQ(std::string(grid->GetItemText(0, 3)), Text(IDS_SETUPLISTS_SUMMARY_VALUE2));
        // A before b; the two equal labels keep their list order.
        EXPECT_EQ(std::string(grid->GetItemText(1, 0)), "A");
        EXPECT_EQ(std::string(grid->GetItemText(2, 0)), "a");
        EXPECT_EQ(std::string(grid->GetItemText(3, 0)), "b");
        EXPECT_EQ(std::string(grid->GetItemText(3, 1)), Text(IDS_SETUPLISTS_SUMMARY_LINEAR));
        EXPECT_EQ(std::string(grid->GetItemText(1, 1)), Text(IDS_SETUPLISTS_SUMMARY_CONSTANT));
        // The cell shows six significant digits of 1.23456789; the shortened text must not find
        // its way back into the entry.
        EXPECT_EQ(std::string(grid->GetItemText(1, 2)), "1.23457");
        EXPECT_EQ(std::string(grid->GetItemText(3, 3)), "2");
        // Grey marks the cells that cannot be edited: the label, and the second value of a
        // constant row. The linear row's second value stays editable.
        EXPECT_EQ(grid->GetItemBkColour(1, 0), RGB(234, 234, 234));
        EXPECT_EQ(grid->GetItemBkColour(1, 3), RGB(234, 234, 234));
        EXPECT_TRUE(grid->GetItemState(1, 3) & GVIS_READONLY);
        EXPECT_FALSE(grid->GetItemState(3, 3) & GVIS_READONLY);
        EXPECT_EQ(grid->GetColumnWidth(2), 90);
        EXPECT_EQ(grid->GetGridBkColor(), RGB(244, 244, 244));
        EXPECT_FALSE(grid->IsCellEditable(1, 1));

        // The same number in another form is no change; a text that is no number is refused.
        EditCell(grid, 3, 2, "1.0");
        EditCell(grid, 3, 3, "2x-");
        EXPECT_EQ(std::string(grid->GetItemText(3, 3)), "2");
        EXPECT_EQ(static_cast<CFEMInterfaceBoundSummaryDlg*>(wnd)->IsModified(), 0);
        // Here the comma is taken as a decimal point, although SimpleDoubleParse on its own
        // refuses "1,5".
        EditCell(grid, 3, 3, "2,5");
        EXPECT_EQ(std::string(grid->GetItemText(3, 3)), "2.5");
        EXPECT_EQ(static_cast<CFEMInterfaceBoundSummaryDlg*>(wnd)->IsModified(), 1);
        DialogDriver(wnd).Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The entries keep the order they were given in, so the edited third grid row, "b", is entry
    // 0; sorting affects only the display.
    EXPECT_EQ(dialog.IsModified(), 1);
    // Edited row: values from its cells; rows left alone keep their full precision.
    EXPECT_EQ(dialog.m_Entries[0].m_dValue1, 1.0);
    EXPECT_EQ(dialog.m_Entries[0].m_dValue2, 2.5);
    EXPECT_EQ(dialog.m_Entries[1].m_dValue1, 1.23456789);
    EXPECT_EQ(dialog.m_Entries[2].m_dValue1, 3.0);
}

TEST_F(BoundDialogsTest, SummaryCancelKeepsTheEntries)
{
    CFEMInterfaceBoundSummaryDlg dialog;
    dialog.m_Entries = {Entry("x", 0, 5.0, 0.0)};
    ModalScript run([&](CWnd* wnd) {
        EditCell(Grid(wnd), 1, 2, "6");
        DialogDriver(wnd).Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_Entries[0].m_dValue1, 5.0);
}

// The result is 1 only when the whole text is a number, with blanks allowed around it. The value
// is set even on refusal, to what was read up to that point: "12x" gives 0 with 12, and "1,5"
// gives 0 with 1.
TEST(BoundSummaryParse, ReadsWholeNumbersOnly)
{
    struct Case
    {
        const char* text;
        int result;
        double value;
    };
    const Case cases[] = {{"1.5", 1, 1.5},  {" \t-2e3 ", 1, -2000}, {"0", 1, 0},     {"  0.0", 1, 0},
                          {"abc", 0, 0},    {"", 0, 0},             {"1,5", 0, 1},   {"12x", 0, 12},
                          {"-0", 0, 0},     {".5", 1, 0.5}};
    for (const Case& c : cases)
    {
        // No case expects -99, so a call that left the value untouched would be noticed.
        double value = -99;
        EXPECT_EQ(CFEMInterfaceBoundSummaryDlg::SimpleDoubleParse(c.text, value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(BoundDialogsTest, RussianLibraryGivesTheGroupTextsInCp1251)
{
    // The expected text is raw CP1251 bytes, which match only when the process code page is 1251.
    if (::GetACP() != 1251)
        GTEST_SKIP() << "runs under a Russian code page";
    // The language has to be chosen before the dialog is created, since its texts are loaded from
    // the resources then.
    UseLanguage("PellwickResRUS.dll");
    CFEMInterfaceBoundGroupDlg dialog;
    ModalScript run([&](CWnd* wnd) {
        DialogDriver d(wnd);
        // "Слева и справа".
        EXPECT_EQ(d.ComboItems(IDC_SETUPLISTS_GROUP_VARIATION)[0], "\xD1\xEB\xE5\xE2\xE0 \xE8 \xF1\xEF\xF0\xE0\xE2\xE0");
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
}
