// The colour-map and field-line pages of the plot settings.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceFieldLinesPropPage.h"
#include "win/FEMInterfaceSurfacePlotPropPage.h"

#include "PellwickResource.h"

#include <memory>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Hosts the page in a fresh sheet, lets the script act on it, and returns the DoModal result. Page
// data lives in the caller's object, so a test can call this several times on one page and see
// what the previous run stored.
INT_PTR RunPage(CPropertyPage& page, std::function<void(const SheetDriver&, const DialogDriver&)> script)
{
    CFEMInterfacePropertySheet sheet("Plot");
    sheet.AddPage(&page);
    // Must be in place before DoModal, which blocks until the sheet closes. Each script therefore
    // ends in Ok or Cancel, and the LeftOpen check catches a window the script failed to close.
    ModalScript modal([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        script(driver, driver.Page());
    });
    const INT_PTR result = sheet.DoModal();
    EXPECT_EQ(modal.LeftOpen(), 0);
    return result;
}

class SurfaceAndFieldLines : public AnalysisPageTest
{
protected:
    // Numbers the records from 1 in the order added. The page gets a plain pointer while m_records
    // keeps ownership; growing the vector moves only the unique_ptrs, so pointers handed out
    // earlier stay valid.
    void AddBound(const char* name)
    {
        m_records.emplace_back(new CFEMInterfaceBoundCondData((int)m_records.size() + 1, 0, name, 1, 0, 0, 0, 0, 0, 0));
        m_lines.m_Bounds.push_back(m_records.back().get());
    }
    // Declared before m_lines so that it is destroyed after it: the page holds raw pointers into
    // these records.
    std::vector<std::unique_ptr<CFEMInterfaceBoundCondData>> m_records;
    CFEMInterfaceFieldLinesPropPage m_lines;
};
} // namespace

TEST_F(SurfaceAndFieldLines, SurfacePageEditsItsFiveValues)
{
    CFEMInterfaceSurfacePlotPropPage page;
    page.m_SurfacePlotData.m_nTaskType = 0;
    // Task type 0 offers four quantities, indexes 0 to 3, so 8 lies past the end. The page selects
    // the last one, and OK writes 3 back.
    page.m_SurfacePlotData.m_nQuantity = 8;
    page.m_SurfacePlotData.m_nShow = 1;
    page.m_SurfacePlotData.m_nPalette = 1;
    std::vector<std::string> items;
    RunPage(page, [&](const SheetDriver& sheet, const DialogDriver& p) {
        items = p.ComboItems(IDC_ANALYSIS_SURFACE_QUANTITY);
        EXPECT_EQ(p.ComboSelection(IDC_ANALYSIS_SURFACE_QUANTITY), 3);
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_SURFACE_SHOW), 1);
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_SURFACE_MINMAX), 0);
        sheet.Ok();
    });
    EXPECT_EQ(items, (std::vector<std::string>{"Potential (V)", "Field strength (Ex)", "Field strength (Ey)",
                                               "Field strength (Em)"}));
    // OK without edits: only the quantity beyond the list is lowered.
    EXPECT_EQ(page.m_SurfacePlotData.m_nQuantity, 3);
    EXPECT_EQ(page.m_SurfacePlotData.m_nShow, 1);
    EXPECT_EQ(page.m_SurfacePlotData.m_nPalette, 1);
    EXPECT_EQ(page.m_SurfacePlotData.m_nTaskType, 0);

    // Snapshot taken after the clamp to 3, so the comparison after Cancel sees only what the
    // cancelled edits might have changed.
    const CFEMInterfaceSurfacePlotData before(&page.m_SurfacePlotData);
    RunPage(page, [&](const SheetDriver& sheet, const DialogDriver& p) {
        p.Click(IDC_ANALYSIS_SURFACE_MINMAX);
        p.Click(IDC_ANALYSIS_SURFACE_SHOW);
        p.SelectCombo(IDC_ANALYSIS_SURFACE_QUANTITY, 0);
        sheet.Cancel();
    });
    EXPECT_TRUE(page.m_SurfacePlotData == before);
    // Repeats the clicks, this time with OK. Cancel left the data alone, so the switches still
    // start at show 1 and min/max 0 and end up swapped.
    RunPage(page, [&](const SheetDriver& sheet, const DialogDriver& p) {
        p.Click(IDC_ANALYSIS_SURFACE_MINMAX);
        p.Click(IDC_ANALYSIS_SURFACE_SHOW);
        p.SelectCombo(IDC_ANALYSIS_SURFACE_QUANTITY, 1);
        sheet.Ok();
    });
    EXPECT_EQ(page.m_SurfacePlotData.m_nShow, 0);
    EXPECT_EQ(page.m_SurfacePlotData.m_nShow2, 1);
    EXPECT_EQ(page.m_SurfacePlotData.m_nQuantity, 1);
    // The palette was never touched through the page, so it must survive the edits made around it.
    EXPECT_EQ(page.m_SurfacePlotData.m_nPalette, 1);
}

TEST_F(SurfaceAndFieldLines, BoundaryRowsAreUniqueTrimmedNamesInReverseOrder)
{
    // Blank names are dropped and a repeated name keeps its first place after trimming: Top,
    // Bottom, Side. Shown in reverse, that gives Side, Bottom, Top.
    for (const char* name : {"Top", "  Bottom ", "Top", "   ", "", "Side", "Bottom"})
        AddBound(name);
    m_lines.m_FieldLinesData.m_BoundLabels = {"Top", "Bottom"};
    std::vector<std::string> rows;
    std::vector<int> checks;
    RunPage(m_lines, [&](const SheetDriver& sheet, const DialogDriver& p) {
        rows = Column(p.Item(IDC_ANALYSIS_LINES_BOUNDS));
        checks = Checks(p.Item(IDC_ANALYSIS_LINES_BOUNDS));
        sheet.Ok();
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"Side", "Bottom", "Top"}));
    // The row of "Bottom" comes from "  Bottom ", whose untrimmed name is not stored.
    EXPECT_EQ(checks, (std::vector<int>{0, 0, 1}));
    // OK rebuilds the labels from the checked rows, so the stored "Bottom" is lost even though the
    // last record carries exactly that name.
    EXPECT_EQ(m_lines.m_FieldLinesData.m_BoundLabels, (std::vector<CString>{"Top"}));
}

TEST_F(SurfaceAndFieldLines, FieldLineSwitchesAndNames)
{
    AddBound("A");
    AddBound("B");
    // The options are bits: 1 is the numbers switch and 2 the dots switch. The value 2 therefore
    // opens with dots checked and numbers clear.
    m_lines.m_FieldLinesData.m_nOptions = 2;
    m_lines.m_FieldLinesData.m_nShow2 = 1;
    const CFEMInterfaceFieldLinesData before(&m_lines.m_FieldLinesData);
    RunPage(m_lines, [&](const SheetDriver& sheet, const DialogDriver& p) {
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_LINES_SHOW), 0);
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_LINES_SHOW2), 1);
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_LINES_NUMBERS), 0);
        EXPECT_EQ(p.Checked(IDC_ANALYSIS_LINES_DOTS), 1);
        sheet.Ok();
    });
    // OK without edits must be a true round trip, with no field normalised on the way.
    EXPECT_TRUE(m_lines.m_FieldLinesData == before);

    RunPage(m_lines, [&](const SheetDriver& sheet, const DialogDriver& p) {
        p.Click(IDC_ANALYSIS_LINES_SHOW);
        p.Click(IDC_ANALYSIS_LINES_NUMBERS);
        p.Click(IDC_ANALYSIS_LINES_DOTS);
        p.Click(IDC_ANALYSIS_LINES_SHOW2);
        ToggleCheck(p, IDC_ANALYSIS_LINES_BOUNDS, 0);  // "B"
        ToggleCheck(p, IDC_ANALYSIS_LINES_BOUNDS, 1);  // "A"
        sheet.Ok();
    });
    EXPECT_EQ(m_lines.m_FieldLinesData.m_nShow, 1);
    EXPECT_EQ(m_lines.m_FieldLinesData.m_nShow2, 0);
    // Both option switches were clicked, so 2 becomes 1: the numbers bit is set and the dots bit
    // cleared.
    EXPECT_EQ(m_lines.m_FieldLinesData.m_nOptions, 1);
    EXPECT_EQ(m_lines.m_FieldLinesData.m_BoundLabels, (std::vector<CString>{"B", "A"}));

    // Taken from the edited state, so Cancel is shown to keep the last accepted values rather than
    // the initial ones.
    const CFEMInterfaceFieldLinesData edited(&m_lines.m_FieldLinesData);
    RunPage(m_lines, [&](const SheetDriver& sheet, const DialogDriver& p) {
        p.Click(IDC_ANALYSIS_LINES_SHOW);
        ToggleCheck(p, IDC_ANALYSIS_LINES_BOUNDS, 0);
        sheet.Cancel();
    });
    EXPECT_TRUE(m_lines.m_FieldLinesData == edited);
}
