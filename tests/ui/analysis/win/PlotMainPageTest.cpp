// The plot main page: display switches and the subdomain filter, driven in a sheet.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "win/FEMInterfacePlotMainPropertyPropPage.h"

#include "PellwickResource.h"

#include <memory>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// The fixture puts one plot page into a modal property sheet, lets a script work its controls, and
// compares the page's data once the sheet has closed. Tests set the flag words and the vector
// first, because the page shows them when it opens and OK writes them back. The subdomain checks
// are stored twice, as bits in the two words and as one vector entry per subdomain. The records
// belong to the fixture, and the page sees them only through pointers.
class PlotMainPage : public AnalysisPageTest
{
protected:
    void MakeSubdomains(int count)
    {
        // Counting starts at 1, so "S1" is position 1 but row 0 of the list. A second call appends
        // to the records already there.
        for (int i = 1; i <= count; ++i)
        {
            CString name;
            name.Format("S%d", i);
            m_records.emplace_back(new CFEMInterfaceSubdomainData(i, name, "Air", 1, 1, 0, 0, 0, 1, 0, 0, 0, 0));
            // The page receives a raw pointer. Each record has its own heap allocation, so the
            // pointer stays valid when m_records grows and reallocates.
            m_page.m_Subdomains.push_back(m_records.back().get());
        }
    }
    // Runs the sheet with the script on its page; returns the sheet's result.
    INT_PTR Run(std::function<void(const SheetDriver&, const DialogDriver&)> script)
    {
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&m_page);
        // DoModal does not return until the sheet closes, so the script has to be in place before
        // it is called.
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            script(driver, driver.Page());
        });
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
    // Declared before m_page and therefore destroyed after it, so the pointers in the page's list
    // stay valid as long as the page exists.
    std::vector<std::unique_ptr<CFEMInterfaceSubdomainData>> m_records;
    CFEMInterfacePlotMainPropertyPropPage m_page;
};
} // namespace

TEST_F(PlotMainPage, RowsShowTheWordsAndTheVector)
{
    MakeSubdomains(3);
    // Turns off the boundary switch, which a fresh page has on; row 0 of the switches must then
    // show unchecked.
    m_page.m_PlotPropertyData.m_dwFlags1 = 0;
    m_page.m_PlotPropertyData.m_dwFlags2 = 1;
    m_page.m_PlotPropertyData.m_PlotInSubdomain = {1, 0};  // shorter than the list
    // The controls exist only while the sheet is open, so the script copies what they show into
    // these locals for the checks after Run.
    std::vector<std::string> switches, names;
    std::vector<int> switchChecks, nameChecks;
    Run([&](const SheetDriver& sheet, const DialogDriver& page) {
        switches = Column(page.Item(IDC_ANALYSIS_PLOT_SWITCHES));
        switchChecks = Checks(page.Item(IDC_ANALYSIS_PLOT_SWITCHES));
        names = Column(page.Item(IDC_ANALYSIS_PLOT_SUBDOMAINS));
        nameChecks = Checks(page.Item(IDC_ANALYSIS_PLOT_SUBDOMAINS));
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_PLOT_SELECT_ALL));
        sheet.Ok();
    });
    EXPECT_EQ(switches, (std::vector<std::string>{Prompt(IDS_ANALYSIS_PLOT_BOUNDARIES), Prompt(IDS_ANALYSIS_PLOT_MESH)}));
    EXPECT_EQ(switchChecks, (std::vector<int>{0, 1}));
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(nameChecks, (std::vector<int>{1, 0, 0}));
    // OK without edits: the words as they were, the vector one entry per subdomain.
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags1, 0u);
    // The checks came from the vector, not from the words: bit 1 for S1 was not set on entry, and
    // OK adds it to the mesh switch in bit 0, giving 3.
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags2, 1u | 2u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_PlotInSubdomain, (std::vector<int>{1, 0, 0}));
}

// Position n is bit n of word 2 for 1 to 31 and bit n - 28 of word 1 from 32 to 59. So 32 gives
// 0x10 and 59 gives 0x80000000, each joined with the boundary bit 1. Position 60 has no bit and
// lives in the vector alone.
TEST_F(PlotMainPage, EachPositionSetsItsBit)
{
    struct Case
    {
        int position;
        DWORD flags1;
        DWORD flags2;
    };
    // Bit 0 of word 1 is the boundary switch, on by default.
    const Case cases[] = {{1, 1, 0x2}, {31, 1, 0x80000000u}, {32, 0x11, 0}, {59, 0x80000001u, 0}, {60, 1, 0}};
    for (const Case& c : cases)
    {
        // A new page for each case starts from default data, so the check of the case before does
        // not carry over.
        CFEMInterfacePlotMainPropertyPropPage page;
        // The 61 records are made in the first pass only; another call would append them a second
        // time and break the expected vector size.
        if (m_records.empty())
            MakeSubdomains(61);
        page.m_Subdomains = m_page.m_Subdomains;
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&page);
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            ToggleCheck(driver.Page(), IDC_ANALYSIS_PLOT_SUBDOMAINS, c.position - 1);
            driver.Ok();
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(page.m_PlotPropertyData.m_dwFlags1, c.flags1) << c.position;
        EXPECT_EQ(page.m_PlotPropertyData.m_dwFlags2, c.flags2) << c.position;
        // The vector covers all 61 positions, so the check at position 60 survives here although
        // neither word changes.
        std::vector<int> expected(61, 0);
        expected[c.position - 1] = 1;
        EXPECT_EQ(page.m_PlotPropertyData.m_PlotInSubdomain, expected) << c.position;
    }
}

TEST_F(PlotMainPage, CheckAllClearAllAndTheSwitches)
{
    MakeSubdomains(2);
    Run([&](const SheetDriver& sheet, const DialogDriver& page) {
        page.Click(IDC_ANALYSIS_PLOT_SELECT_ALL);
        EXPECT_EQ(Checks(page.Item(IDC_ANALYSIS_PLOT_SUBDOMAINS)), (std::vector<int>{1, 1}));
        // Row 1 is the mesh switch, bit 0 of word 2; together with bits 1 and 2 for the two
        // subdomains the word becomes 7.
        ToggleCheck(page, IDC_ANALYSIS_PLOT_SWITCHES, 1);
        sheet.Ok();
    });
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags1, 1u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags2, 1u | 2u | 4u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_PlotInSubdomain, (std::vector<int>{1, 1}));

    // The same page runs again, so it opens with what the first OK stored: everything checked and
    // both switches on.
    Run([&](const SheetDriver& sheet, const DialogDriver& page) {
        page.Click(IDC_ANALYSIS_PLOT_UNSELECT_ALL);
        ToggleCheck(page, IDC_ANALYSIS_PLOT_SWITCHES, 0);
        sheet.Ok();
    });
    // Nothing checked: only the remaining switch and a vector of zeros.
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags1, 0u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags2, 1u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_PlotInSubdomain, (std::vector<int>{0, 0}));
}

TEST_F(PlotMainPage, CancelKeepsTheSettings)
{
    MakeSubdomains(2);
    // 0x10 is the bit of position 32, for which a list of two has no row. Cancel has to leave even
    // such a bit alone.
    m_page.m_PlotPropertyData.m_dwFlags1 = 1 | 0x10;
    m_page.m_PlotPropertyData.m_PlotInSubdomain = {0, 1};
    CFEMInterfacePlotPropertyData before(&m_page.m_PlotPropertyData);
    EXPECT_EQ(Run([&](const SheetDriver& sheet, const DialogDriver& page) {
                  page.Click(IDC_ANALYSIS_PLOT_SELECT_ALL);
                  ToggleCheck(page, IDC_ANALYSIS_PLOT_SWITCHES, 0);
                  sheet.Cancel();
              }),
              IDCANCEL);
    EXPECT_TRUE(m_page.m_PlotPropertyData == before);
    // The vector is compared by itself, so the test does not depend on whether the comparison
    // operator looks at it.
    EXPECT_EQ(m_page.m_PlotPropertyData.m_PlotInSubdomain, (std::vector<int>{0, 1}));
}

TEST_F(PlotMainPage, WithoutSubdomainsTheListAndButtonsAreOff)
{
    // Both words start with all their subdomain bits set, plus the boundary switch. With no
    // subdomains OK drops those bits and the old vector, and only the two switches are left: 1 and
    // 0.
    m_page.m_PlotPropertyData.m_dwFlags1 = 0xFFFFFFF1u;
    m_page.m_PlotPropertyData.m_dwFlags2 = 0xFFFFFFFEu;
    m_page.m_PlotPropertyData.m_PlotInSubdomain = {1, 1};
    Run([&](const SheetDriver& sheet, const DialogDriver& page) {
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_PLOT_SUBDOMAINS));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_PLOT_SELECT_ALL));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_PLOT_UNSELECT_ALL));
        sheet.Ok();
    });
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags1, 1u);
    EXPECT_EQ(m_page.m_PlotPropertyData.m_dwFlags2, 0u);
    EXPECT_TRUE(m_page.m_PlotPropertyData.m_PlotInSubdomain.empty());
}
