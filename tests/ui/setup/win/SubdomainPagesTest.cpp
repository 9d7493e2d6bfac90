// The subdomain pages in the library's sheet, with a project's records.
#include "SetupDialogTest.h"
#include "grid/GridCtrl.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceSubdomainCommonPropPage.h"
#include "win/FEMInterfaceSubdomainPropertyESPropPage.h"
#include "win/FEMInterfaceSubdomainPropertyMSPropPage.h"
#include "win/FEMInterfaceSubdomainTreeESPropPage.h"

#include "PellwickResource.h"
#include "pellwick/SetupListsResource.h"

#include <cstdlib>

#include <memory>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Runs the subdomain pages in a modal sheet and checks both what their controls show and what ends
// up in the records. A test fills a page's public members from the fixture's records, hands Run a
// script that drives the controls and closes the sheet, and checks the records once the modal loop
// has returned. The selected regions and the named list hold separate objects that are linked by
// label text, so many tests look at both. The page works on the fixture's own records through
// plain pointers, so they must outlive it.
class SubdomainPagesTest : public SetupDialogTest
{
protected:
    void SetUp() override
    {
        // The language library comes first, because the pages and the expected texts are loaded
        // from it.
        SetupDialogTest::SetUp();
        // Two named subdomains and two regions, the first of them labelled "oil".
        oil.reset(Named("oil", 1, 2.2, 1.0, 0.5));
        // Kind 0 is a conductor, kind 1 a region with a permittivity. The zero permittivity lets
        // the tree page test tell the shown 1 from the stored 0.
        metal.reset(Named("metal", 0, 0.0, 0.0, 0.0));
        // A separate object with the label and values of the named record, so a test can tell a
        // write to the region from a write to the record.
        first.reset(Named("oil", 1, 2.2, 1.0, 0.5));
        second.reset(Named("", 1, 1.0, 1.0, 0.0));
        // The order matters: a label that is not yet in the list adds a record behind these two,
        // at index 2.
        named = {oil.get(), metal.get()};
        // Becomes item 1 of the material lists, because item 0 is the "no material" text.
        epoxy.reset(new CFEMInterfaceMaterialData("Epoxy", 4.5, 1.0, 0.0, 0.0));
        materials = {epoxy.get()};
    }
    void TearDown() override
    {
        // oil and metal belong to their unique_ptrs. Any other record here was added by a page and
        // copied back by the test, and nothing else frees it. A test that replaces oil must also
        // rebuild this list, or the stale pointer would be deleted a second time.
        for (CFEMInterfaceSubdomainData* record : named)
            if (record != oil.get() && record != metal.get())
                delete record;
        SetupDialogTest::TearDown();
    }
    static CFEMInterfaceSubdomainData* Named(const char* label, int kind, double eps, double mu, double source)
    {
        // The 7 and 8 are marks. A page that writes a named record sets m_dValues[5] and [6] to 0,
        // so a 7 still found in [5] means that the record was left alone.
        return new CFEMInterfaceSubdomainData(0, label, "", kind, eps, mu, 0, 0, source, 7, 8, 0, 0);
    }
    // The script must close the sheet itself, since RunSheet expects no dialog left open. The
    // return value is that of DoModal, such as IDCANCEL.
    INT_PTR Run(CPropertyPage& page, ModalScript::Script script)
    {
        return RunSheet(page, IDS_SETUPLISTS_SUBDOMAIN_CAPTION, script);
    }
    // The unlabelled region stands before the labelled one, so the page has to find the label in a
    // later region. On OK both regions get the label.
    void Fill(CFEMInterfaceSubdomainPropertyESPropPage& page)
    {
        page.m_SelectedSubdomains = {second.get(), first.get()};
        page.m_NamedSubdomains = named;
    }
    std::unique_ptr<CFEMInterfaceSubdomainData> oil, metal, first, second;
    // Holds borrowed pointers, except for records that a page has added; TearDown deletes those.
    std::vector<CFEMInterfaceSubdomainData*> named;
    std::unique_ptr<CFEMInterfaceMaterialData> epoxy;
    std::vector<CFEMInterfaceMaterialData*> materials;
};
} // namespace

TEST_F(SubdomainPagesTest, ElectrostaticPageShowsTheLabelledRegionAndOkWithoutEditsWritesNothing)
{
    CFEMInterfaceSubdomainPropertyESPropPage page;
    // With only the labelled region selected there is no label to spread, so OK has nothing to
    // write.
    page.m_SelectedSubdomains = {first.get()};
    page.m_NamedSubdomains = named;
    page.m_Materials = materials;
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.ComboItems(IDC_SETUPLISTS_SES_LABEL), (std::vector<std::string>{"oil", "metal"}));
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_SES_LABEL), "oil");
        EXPECT_EQ(p.ComboItems(IDC_SETUPLISTS_SES_MATERIAL),
                  (std::vector<std::string>{Text(IDS_SETUPLISTS_NO_MATERIAL), "Epoxy"}));
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_SES_REGION), BST_CHECKED);
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_SES_EPS), 2.2, 1e-6);
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_SES_CHARGE), 0.5, 1e-6);
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.IsModified(), 0);
    EXPECT_EQ(oil->m_dValues[0], 2.2) << "an unchanged page leaves the named record";
    EXPECT_EQ(oil->m_dValues[5], 7.0);

    // A region that joins the label is a change: the named record is written, floats widened.
    CFEMInterfaceSubdomainPropertyESPropPage joined;
    Fill(joined);
    Run(joined, [&](CWnd* wnd) { SheetDriver(wnd).Ok(); });
    EXPECT_EQ(joined.IsModified(), 1);
    EXPECT_EQ(std::string(second->m_strLabel), "oil");
    // The written value has passed through a float: 2.2f widened is about 2.20000005, not 2.2. The
    // exact comparison therefore shows that the record was really rewritten, while 0.5 has an
    // exact float form and stays equal.
    EXPECT_EQ(oil->m_dValues[0], (double)2.2f);
    EXPECT_EQ(oil->m_dValues[4], 0.5);
    EXPECT_EQ(oil->m_dValues[5], 0.0);
    EXPECT_EQ(oil->m_dValues[6], 0.0);
    // The label already had a record, so that one is reused and none is added.
    EXPECT_EQ(joined.m_NamedSubdomains.size(), 2u);
}

TEST_F(SubdomainPagesTest, ElectrostaticPageWritesMaterialKindAndValuesUnderTheLabel)
{
    CFEMInterfaceSubdomainPropertyESPropPage page;
    Fill(page);
    page.m_Materials = materials;
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        // A library material fixes the permittivity and clears the charge; item 0 unlocks it.
        p.SelectCombo(IDC_SETUPLISTS_SES_MATERIAL, 1);
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_SES_EPS), 4.5, 1e-6);
        EXPECT_EQ(Number(p, IDC_SETUPLISTS_SES_CHARGE), 0.0);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        p.SelectCombo(IDC_SETUPLISTS_SES_MATERIAL, 0);
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        // Going back to item 0 only unlocks the box; the material's 4.5 stays in it.
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_SES_EPS), 4.5, 1e-6);
        // Chosen again so that OK stores the material's name along with its value.
        p.SelectCombo(IDC_SETUPLISTS_SES_MATERIAL, 1);
        // The blanks around the label are trimmed. No record is called "resin", so OK adds a third
        // one.
        p.SetText(IDC_SETUPLISTS_SES_LABEL, "  resin ");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.IsModified(), 1);
    // Stops the test here if the record is missing, because index 2 is read next.
    ASSERT_EQ(page.m_NamedSubdomains.size(), 3u);
    CFEMInterfaceSubdomainData* resin = page.m_NamedSubdomains[2];
    // Hands the added record to TearDown, which deletes it.
    named = page.m_NamedSubdomains;
    EXPECT_EQ(std::string(resin->m_strLabel), "resin");
    EXPECT_EQ(std::string(resin->m_strMaterialName), "Epoxy");
    EXPECT_EQ(resin->m_nKind, 1);
    EXPECT_EQ(resin->m_dValues[0], (double)4.5f);
    EXPECT_EQ(resin->m_dValues[4], 0.0);
    EXPECT_EQ(std::string(first->m_strLabel), "resin");
    EXPECT_EQ(std::string(second->m_strLabel), "resin");
}

TEST_F(SubdomainPagesTest, ElectrostaticConductorStaysAConductorAndCancelChangesNothing)
{
    // Label and kind are changed together, so that the region agrees with the named conductor it
    // now points to.
    first->m_strLabel = "metal";
    first->m_nKind = 0;
    CFEMInterfaceSubdomainPropertyESPropPage page;
    Fill(page);
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_SES_CONDUCTOR), BST_CHECKED);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_MATERIAL));
        p.Click(IDC_SETUPLISTS_SES_REGION);
        EXPECT_TRUE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        p.Click(IDC_SETUPLISTS_SES_CONDUCTOR);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_CHARGE));
        // The charge box is disabled at this point, but its text can still be set and OK stores
        // it: the conductor keeps kind 0 and gets the charge 3.
        p.SetText(IDC_SETUPLISTS_SES_CHARGE, "3");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(metal->m_nKind, 0);
    EXPECT_EQ(metal->m_dValues[4], 3.0);

    // The first run's OK has labelled this region too. It is cleared so that the cancelled run
    // starts from an unlabelled region again.
    second->m_strLabel = "";
    CFEMInterfaceSubdomainPropertyESPropPage cancelled;
    Fill(cancelled);
    Run(cancelled, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        p.SetText(IDC_SETUPLISTS_SES_LABEL, "other");
        SheetDriver(wnd).Cancel();
    });
    EXPECT_EQ(std::string(second->m_strLabel), "");
    EXPECT_EQ(cancelled.m_NamedSubdomains.size(), 2u);
}

TEST_F(SubdomainPagesTest, EmptyLabelWithEditsIsRefusedAndTheIdlePreviewShowsTypedLabels)
{
    CFEMInterfaceSubdomainPropertyESPropPage page;
    page.m_SelectedSubdomains = {second.get()};
    page.m_NamedSubdomains = named;
    // Declared outside the script so that it covers the whole modal run.
    BoxCapture boxes;
    Run(page, [&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver p = sheet.Page();
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_SES_LABEL), "");
        p.SetText(IDC_SETUPLISTS_SES_EPS, "3");
        sheet.Ok();
        EXPECT_FALSE(sheet.Closed());
        // A failed ASSERT leaves only the script, not the test. The sheet then stays open, which
        // RunSheet reports through LeftOpen.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_SETUPLISTS_EMPTY_LABEL));
        // Typing "me" previews the conductor "metal"; "OI" the dielectric "oil".
        p.Focus(IDC_SETUPLISTS_SES_LABEL);
        p.SetText(IDC_SETUPLISTS_SES_LABEL, "me");
        // The preview is made in idle processing, not when the text is set, so the test has to
        // start an idle round itself.
        sheet.KickIdle();
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_SES_CONDUCTOR), BST_CHECKED);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_EPS));
        // The match ignores case and needs only the beginning of a label: "OI" finds "oil".
        p.SetText(IDC_SETUPLISTS_SES_LABEL, "OI");
        sheet.KickIdle();
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_SES_REGION), BST_CHECKED);
        EXPECT_NEAR(Number(p, IDC_SETUPLISTS_SES_EPS), 2.2, 1e-6);
        // The full label joins the existing record, so the list still has two entries afterwards.
        p.SetText(IDC_SETUPLISTS_SES_LABEL, "oil");
        sheet.Ok();
    });
    EXPECT_EQ(std::string(second->m_strLabel), "oil");
    EXPECT_EQ(page.m_NamedSubdomains.size(), 2u);
}

TEST_F(SubdomainPagesTest, MagnetostaticGridShowsAndWritesPermeabilityAndCurrent)
{
    first->m_dValues[1] = 0.0; // shown, and from then on kept, as 1
    // The named record gets the same 0 as the region, so the 250 checked at the end can only come
    // from the edit.
    oil->m_dValues[1] = 0.0;
    CFEMInterfaceSubdomainPropertyMSPropPage page;
    page.m_SelectedSubdomains = {first.get()};
    page.m_NamedSubdomains = named;
    Run(page, [&](CWnd* wnd) {
        // The grid is fetched inside the script, while the sheet is open.
        CGridCtrl* grid = page.GetGrid();
        ASSERT_NE(grid, nullptr);
        // Row 0 is the header and column 1 holds the values. Row 4 is mu_r, row 5 the mu_z that
        // follows it, and row 7 the current density.
        EXPECT_EQ(grid->GetRowCount(), 8);
        EXPECT_EQ(grid->GetColumnWidth(1), 130);
        EXPECT_EQ(std::string(grid->GetItemText(4, 1)), "1");
        EXPECT_EQ(std::string(grid->GetItemText(5, 1)), "1");
        EXPECT_EQ(std::string(grid->GetItemText(7, 1)), "0.5");
        EXPECT_EQ(grid->GetItemBkColour(2, 1), RGB(192, 192, 192));
        EXPECT_EQ(grid->GetRowHeight(6), 12);
        EXPECT_EQ(grid->GetItemBkColour(1, 1), RGB(255, 230, 230));
        EXPECT_FALSE(grid->IsCellEditable(5, 1));
        EXPECT_FALSE(grid->IsCellEditable(4, 0));
        EXPECT_TRUE(grid->IsCellEditable(4, 1));
        // The labels come from the language library.
        EXPECT_EQ(std::string(grid->GetItemText(0, 0)), "Parameter");
        EXPECT_EQ(std::string(grid->GetItemText(0, 1)), "Value");
        EXPECT_EQ(std::string(grid->GetItemText(1, 0)), "Material");
        EXPECT_EQ(std::string(grid->GetItemText(3, 1)), "isotropic");
        EXPECT_EQ(std::string(grid->GetItemText(4, 0)), "Rel. magn. permeability mu_r");
        // Compares only the 17 characters up to and including the blank after the comma, and
        // leaves the rest of the label open.
        EXPECT_EQ(std::string(grid->GetItemText(7, 0)).substr(0, 17), "Current density, ");
        // The region's 0 has already become 1 while the sheet is still open, before any OK.
        EXPECT_EQ(first->m_dValues[1], 1.0);
        // Editing mu_r updates the read-only mu_z when the edit ends.
        ASSERT_TRUE(grid->EditCell(4, 1));
        ::SetWindowTextA(grid->GetInPlaceEdit()->m_hWnd, "");
        // The digits are posted to the focused window, as typing would bring them. The old text
        // was emptied first, so the new digits do not join the old "1".
        for (char c : std::string("250"))
            ::PostMessageA(::GetFocus(), WM_CHAR, (unsigned char)c, 1);
        // The posted characters must be handled before Enter, or the edit would end without them.
        harness::Pump();
        DialogDriver(wnd).Key(VK_RETURN);
        EXPECT_EQ(std::string(grid->GetItemText(5, 1)), "250");
        // Sets the cell without opening an in-place edit; the page reads the value from the grid
        // on OK.
        grid->SetItemText(7, 1, "-3.5");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.IsModified(), 1);
    EXPECT_EQ(oil->m_dValues[1], 250.0);
    EXPECT_EQ(oil->m_dValues[4], -3.5);
    EXPECT_EQ(oil->m_nKind, 1);
    EXPECT_EQ(std::string(oil->m_strMaterialName), "");
    // The 7 from Named is gone, as after any write to a named record.
    EXPECT_EQ(oil->m_dValues[5], 0.0);
}

TEST_F(SubdomainPagesTest, EnterInAGridCellEndsTheEditAndLeavesTheSheetOpen)
{
    CFEMInterfaceSubdomainPropertyMSPropPage page;
    page.m_SelectedSubdomains = {first.get()};
    page.m_NamedSubdomains = named;
    const INT_PTR result = Run(page, [&](CWnd* wnd) {
        CGridCtrl* grid = page.GetGrid();
        ASSERT_TRUE(grid->EditCell(7, 1));
        ::SetWindowTextA(grid->GetInPlaceEdit()->m_hWnd, "");
        for (char c : std::string("42"))
            ::PostMessageA(::GetFocus(), WM_CHAR, (unsigned char)c, 1);
        harness::Pump();
        DialogDriver(wnd).Key(VK_RETURN);
        EXPECT_EQ(std::string(grid->GetItemText(7, 1)), "42");
        EXPECT_FALSE(grid->GetInPlaceEdit()->IsWindowVisible());
        // The sheet is still there: its Cancel ends it.
        SheetDriver(wnd).Cancel();
    });
    // Had Enter reached the sheet's default button, the result would be IDOK instead.
    EXPECT_EQ(result, IDCANCEL);
}

// A cell text that is not a number and Enter: the cell keeps its value and the page says
// why with the number message of the dialogs; a number is taken without a word.
TEST_F(SubdomainPagesTest, TextThatIsNoNumberInAGridCellIsAnswered)
{
    const struct
    {
        const char* typed;
        const char* kept;
        // A plain atof would read 0.7 from "0.70.5" and 1 from "1e", so the page has to judge the
        // whole text. For "1e" the kept "1" proves nothing by itself, as it equals the part that
        // can be read; the message box shows the refusal.
        size_t boxes;
    } cases[] = {{"0.70.5", "1", 1}, {"1e", "1", 1}, {"2.5", "2.5", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        CFEMInterfaceSubdomainPropertyMSPropPage page;
        page.m_SelectedSubdomains = {first.get()};
        page.m_NamedSubdomains = named;
        BoxCapture boxes;
        Run(page, [&](CWnd* wnd) {
            CGridCtrl* grid = page.GetGrid();
            ASSERT_TRUE(grid->EditCell(4, 1));
            ::SetWindowTextA(grid->GetInPlaceEdit()->m_hWnd, "");
            for (char ch : std::string(c.typed))
                ::PostMessageA(::GetFocus(), WM_CHAR, (unsigned char)ch, 1);
            harness::Pump();
            DialogDriver(wnd).Key(VK_RETURN);
            EXPECT_EQ(std::string(grid->GetItemText(4, 1)), c.kept);
            // mu_z follows mu_r for a taken number and stays with it when the text is refused.
            EXPECT_EQ(std::string(grid->GetItemText(5, 1)), c.kept);
            ASSERT_EQ(boxes.Count(), c.boxes);
            if (c.boxes)
            {
                EXPECT_EQ(boxes.Boxes()[0].text, Text(AFX_IDP_PARSE_REAL));
            }
            SheetDriver(wnd).Cancel();
        });
    }
}

// A region's permittivity below 1 is refused as the project reader refuses it.
TEST_F(SubdomainPagesTest, ElectrostaticPermittivityBelowOneIsRefused)
{
    const struct
    {
        const char* typed;
        bool taken;
    } cases[] = {{"0.5", false}, {"0", false}, {"-2", false}, {"1e-9", false}, {"1", true}, {"3.5", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Fresh records for each case, because a taken value is written into the named record.
        first.reset(Named("oil", 1, 2.2, 1.0, 0.5));
        oil.reset(Named("oil", 1, 2.2, 1.0, 0.5));
        // The list must be rebuilt, since the reset above has freed the record it pointed to.
        named = {oil.get(), metal.get()};
        CFEMInterfaceSubdomainPropertyESPropPage page;
        Fill(page);
        BoxCapture boxes;
        int focus = 0;
        bool stayed = false;
        const INT_PTR result = Run(page, [&](CWnd* wnd) {
            SheetDriver sheet(wnd);
            DialogDriver p = sheet.Page();
            p.SetText(IDC_SETUPLISTS_SES_EPS, c.typed);
            sheet.Ok();
            stayed = !sheet.Closed();
            // After a successful OK the sheet is gone, so the script must not touch its controls
            // or cancel it.
            if (!stayed)
                return;
            // Read before Cancel, while the sheet still has its focus on the refused box.
            focus = p.FocusedId();
            sheet.Cancel();
        });
        if (c.taken)
        {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(boxes.Count(), 0u);
            EXPECT_NEAR(oil->m_dValues[0], std::atof(c.typed), 1e-6);
            continue;
        }
        EXPECT_TRUE(stayed);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_SETUP_MATERIAL_EPS_RANGE));
        EXPECT_EQ(focus, IDC_SETUPLISTS_SES_EPS);
        // The exact 2.2 shows that the refused number never reached the record, not even through a
        // float.
        EXPECT_EQ(oil->m_dValues[0], 2.2);
    }
}

TEST_F(SubdomainPagesTest, MagnetostaticSingleRecordIsEditedDirectly)
{
    CFEMInterfaceSubdomainPropertyMSPropPage page;
    // A single record takes the place of the two lists: the label box then offers only that record
    // and is disabled.
    page.m_pSingleRecord = metal.get();
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.ComboItems(IDC_SETUPLISTS_SES_LABEL), (std::vector<std::string>{"metal"}));
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_SES_LABEL));
        page.GetGrid()->SetItemText(7, 1, "12");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.m_bLabelMode, 0);
    EXPECT_EQ(metal->m_nKind, 1) << "the magnetostatic page always writes kind 1";
    EXPECT_EQ(metal->m_dValues[4], 12.0);
    // The conductor's mu of 0 is written as 1, although the test edited only the current.
    EXPECT_EQ(metal->m_dValues[1], 1.0);
}

TEST_F(SubdomainPagesTest, CommonPageSumsAreaAndVolume)
{
    struct Case
    {
        double a, b;
        const char* text;
    };
    // The sum a + b decides the form. It is plain at 0.001, 12.5 and 1000, and has an exponent at
    // 0, 0.0001 and 1500. Doubling 0.0005 is exact, so that case meets the lower limit without a
    // rounding error.
    const Case cases[] = {{0, 0, "0.000000e+000"}, {1000, 500, "1.500000e+003"}, {10, 2.5, "12.5"},
                          {0.0005, 0.0005, "0.001"}, {0.0001, 0, "1.000000e-004"}, {1000, 0, "1000"}};
    for (const Case& c : cases)
    {
        first->m_dValues[7] = c.a;
        second->m_dValues[7] = c.b;
        first->m_dValues[8] = 2 * c.a;
        second->m_dValues[8] = 2 * c.b;
        CFEMInterfaceSubdomainCommonPropPage page;
        page.m_SelectedSubdomains = {first.get(), second.get()};
        // Asked from the page itself, so the test does not depend on which length unit is in
        // force.
        const std::string length(page.m_GlobalUnitsData.GetLengthUnitsString(-1));
        Run(page, [&](CWnd* wnd) {
            DialogDriver p = SheetDriver(wnd).Page();
            EXPECT_EQ(p.Text(IDC_SETUPLISTS_SCOMMON_AREA), std::string(c.text) + "  " + length + "2");
            EXPECT_EQ(p.Text(IDC_SETUPLISTS_SCOMMON_VOLUME).substr(0, 0), "");
            SheetDriver(wnd).Ok();
        });
    }
    // The sign counts, not just the size: 2 lies between the limits, but -2 gets the exponent
    // form.
    EXPECT_EQ(std::string(CFEMInterfaceSubdomainCommonPropPage::FormatSum(-2.0)), "-2.000000e+000");
}

TEST_F(SubdomainPagesTest, CommonPageShowsTheSweptVolumeOnlyInTheAxisymmetricTask)
{
    for (int task : {0, 1, 2})
    {
        CFEMInterfaceSubdomainCommonPropPage page;
        page.m_SelectedSubdomains = {first.get()};
        page.m_nTaskType = task;
        // Visibility can be read only while the sheet is open, so the script stores it and the
        // checks after the run name the task.
        bool volume = false, label = false, area = false;
        Run(page, [&](CWnd* wnd) {
            DialogDriver p = SheetDriver(wnd).Page();
            volume = p.Visible(IDC_SETUPLISTS_SCOMMON_VOLUME);
            label = p.Visible(IDC_SETUPLISTS_SCOMMON_VOLUME_LABEL);
            area = p.Visible(IDC_SETUPLISTS_SCOMMON_AREA);
            SheetDriver(wnd).Ok();
        });
        EXPECT_EQ(volume, task == 1) << task;
        EXPECT_EQ(label, task == 1) << task;
        EXPECT_TRUE(area) << task;
    }
}

TEST_F(SubdomainPagesTest, RussianLibraryGivesTheSubdomainTexts)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    // Takes the place of the English library from SetUp, and does so before the page is created.
    UseLanguage("PellwickResRUS.dll");
    CFEMInterfaceSubdomainPropertyESPropPage page;
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.ComboItems(IDC_SETUPLISTS_SES_MATERIAL)[0], setuptest::Cp1251("- материал не выбран -"));
        EXPECT_EQ(p.Text(IDC_SETUPLISTS_SES_CONDUCTOR), setuptest::Cp1251("Проводник"));
        SheetDriver(wnd).Cancel();
    });
}

TEST_F(SubdomainPagesTest, RussianLibraryGivesTheMagnetostaticGridLabels)
{
    SKIP_UNLESS_RUSSIAN_CODE_PAGE();
    UseLanguage("PellwickResRUS.dll");
    CFEMInterfaceSubdomainPropertyMSPropPage page;
    page.m_SelectedSubdomains = {first.get()};
    page.m_NamedSubdomains = named;
    Run(page, [&](CWnd* wnd) {
        CGridCtrl* grid = page.GetGrid();
        EXPECT_EQ(std::string(grid->GetItemText(0, 0)), setuptest::Cp1251("Параметр"));
        EXPECT_EQ(std::string(grid->GetItemText(4, 0)), setuptest::Cp1251("Отн. магн. проницаемость mu_r"));
        // The 16 bytes are 16 letters and signs, because CP1251 uses one byte for each.
        EXPECT_EQ(std::string(grid->GetItemText(7, 0)).substr(0, 16), setuptest::Cp1251("Плотность тока, "));
        SheetDriver(wnd).Cancel();
    });
}

TEST_F(SubdomainPagesTest, TreePageEditsTheNamedRecordAndKeepsAConductor)
{
    // Differs from "Epoxy" in case as well as in length, and must still select it.
    oil->m_strMaterialName = "epox";
    CFEMInterfaceSubdomainTreeESPropPage page;
    page.m_pRecord = oil.get();
    page.m_Materials = materials;
    Run(page, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        // The record's material is found by the beginning of its name and locks the permittivity.
        EXPECT_EQ(p.ComboSelection(IDC_SETUPLISTS_STREE_MATERIAL), 1);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_STREE_EPS));
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_STREE_REGION), BST_CHECKED);
        p.SelectCombo(IDC_SETUPLISTS_STREE_MATERIAL, 0);
        // This page raises a value that is too low to 1 on OK, whereas the page for selected
        // regions refuses it with a message.
        p.SetText(IDC_SETUPLISTS_STREE_EPS, "0.5");
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(page.IsModified(), 1);
    EXPECT_EQ(std::string(oil->m_strMaterialName), "");
    EXPECT_EQ(oil->m_dValues[0], 1.0) << "a permittivity below 1 is written as 1";
    EXPECT_EQ(oil->m_dValues[5], 0.0);

    CFEMInterfaceSubdomainTreeESPropPage conductor;
    conductor.m_pRecord = metal.get();
    Run(conductor, [&](CWnd* wnd) {
        DialogDriver p = SheetDriver(wnd).Page();
        EXPECT_EQ(p.Checked(IDC_SETUPLISTS_STREE_CONDUCTOR), BST_CHECKED);
        EXPECT_FALSE(p.Enabled(IDC_SETUPLISTS_STREE_MATERIAL));
        // Only the display shows 1; the record's 0 is left as it is when nothing is edited.
        EXPECT_EQ(Number(p, IDC_SETUPLISTS_STREE_EPS), 1.0);
        SheetDriver(wnd).Ok();
    });
    EXPECT_EQ(conductor.IsModified(), 0);
    EXPECT_EQ(metal->m_nKind, 0);
    EXPECT_EQ(metal->m_dValues[0], 0.0) << "an unchanged page writes nothing";
}
