// OK without edits gives back what the caller put in, on every computation and
// capacitance page; Cancel leaves the settings pages' data alone.
#include "AnalysisTestSupport.h"
#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompAdvancedPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompCoefPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompMainPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompReportPropPage.h"
#include "win/FEMInterfaceWedgeCompAdvancedPropPage.h"
#include "win/FEMInterfaceWedgeCompCoefPropPage.h"
#include "win/FEMInterfaceWedgeCompMainPropPage.h"

#include "PellwickResource.h"

#include <functional>
#include <memory>

using harness::ModalScript;
using harness::SheetDriver;

namespace
{
class ComputePagesRoundTripTest : public AnalysisDialogTest
{
};

// The pages have unrelated data types, so each case hides its own behind two closures: make fills
// the page and returns the check. The loop then needs to know no more than CPropertyPage.
struct Case
{
    const char* name;
    // Makes the page with its data; after the run, true when the data is what was put in.
    std::function<std::function<bool()>(std::unique_ptr<CPropertyPage>&)> make;
};
} // namespace

TEST_F(ComputePagesRoundTripTest, OkWithoutEditsKeepsTheData)
{
    AddRecord("A");
    // The two records differ in kind as well as in name, and both are offered to the main pages
    // below.
    AddRecord("B", 4);
    const std::vector<CFEMInterfaceBoundCondData*> records = Records();
    const Case cases[] = {
        {"volume main",
         [&](std::unique_ptr<CPropertyPage>& page) {
             // The caller's unique_ptr takes the page at once; p is a typed view of it for filling
             // and for the check. The check must therefore run before that unique_ptr lets the
             // page go.
             auto* p = new CFEMInterfaceStressedVolumeCompMainPropPage;
             page.reset(p);
             p->m_BoundData = records;
             // One entry has fields set and the other just its label, so set values and defaults
             // both make the trip.
             CFEMInterfaceStressedVolumeData a, b;
             a.SetBoundLabel("A");
             a.EnableTrim(1);
             a.SetTopBound(0.125);
             b.SetBoundLabel("B");
             p->m_MainData.m_StressedVolumes = {a, b};
             // The copy is taken before the page runs and may change its data. It is held by a
             // shared_ptr because std::function needs a callable that can be copied, which a
             // captured unique_ptr would prevent.
             auto expected = std::make_shared<CFEMInterfaceStressedVolumeCompMainData>();
             *expected = p->m_MainData;
             return std::function<bool()>([p, expected] { return p->m_MainData == *expected; });
         }},
        {"volume advanced",
         [](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceStressedVolumeCompAdvancedPropPage;
             page.reset(p);
             // 0x15 is binary 10101: set and clear bits alternate, so a bit lost or moved to its
             // neighbour changes the number.
             p->m_Data.m_nOptions = 0x15;
             return std::function<bool()>([p] { return p->m_Data.m_nOptions == 0x15; });
         }},
        {"volume coefficients",
         [](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceStressedVolumeCompCoefPropPage;
             page.reset(p);
             p->m_bShowCoefs = 1;
             p->m_Data.m_nMethod = 3;
             // 0.1 and 1e-7 have no exact binary form while 8.125 and -2.5 have one, so both sorts
             // of number are tried, along with a negative one.
             p->m_Data.m_dCoef1 = 0.1;
             p->m_Data.m_dCoef2 = 8.125; // numbers of up to 15 digits survive the exchange
             p->m_Data.m_dCoef3 = 1e-7;
             p->m_Data.m_dCoef4 = -2.5;
             auto expected = std::make_shared<CFEMInterfaceStressedVolumeCompCoefData>();
             *expected = p->m_Data;
             return std::function<bool()>([p, expected] { return p->m_Data == *expected; });
         }},
        {"volume report",
         [](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceStressedVolumeCompReportPropPage;
             page.reset(p);
             p->m_Data.m_nCreateReport = 1;
             p->m_Data.m_strReportFile = "C:\\r\\volume.html";
             p->m_Data.m_nSpare = 7;
             auto expected = std::make_shared<CFEMInterfaceStressedVolumeCompReportData>();
             *expected = p->m_Data;
             // The spare field is compared by itself as well, so the check on it does not depend
             // on whether the data's == covers it.
             return std::function<bool()>([p, expected] { return p->m_Data == *expected && p->m_Data.m_nSpare == 7; });
         }},
        {"wedge main",
         [&](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceWedgeCompMainPropPage;
             page.reset(p);
             p->m_BoundData = records;
             // The entries go in as B, A although the records are offered as A, B.
             CFEMInterfaceWedgeData a, b;
             a.SetBoundLabel("B");
             a.EnableOuterWedge(0);
             a.SetInnerOffset(0.3);
             b.SetBoundLabel("A");
             p->m_MainData.m_Wedges = {a, b};
             auto expected = std::make_shared<CFEMInterfaceWedgeCompMainData>();
             *expected = p->m_MainData;
             return std::function<bool()>([p, expected] { return p->m_MainData == *expected; });
         }},
        {"wedge advanced",
         [](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceWedgeCompAdvancedPropPage;
             page.reset(p);
             p->m_Data.m_nCreateReport = 1;
             p->m_Data.m_strReportFile = "C:\\r\\wedge.html";
             p->m_Data.m_nOptions = 0x55;
             auto expected = std::make_shared<CFEMInterfaceWedgeCompAdvancedData>();
             *expected = p->m_Data;
             return std::function<bool()>([p, expected] { return p->m_Data == *expected; });
         }},
        {"wedge coefficients",
         [](std::unique_ptr<CPropertyPage>& page) {
             auto* p = new CFEMInterfaceWedgeCompCoefPropPage;
             page.reset(p);
             p->m_Data.m_nMethod = 4;
             // This check looks at the method alone; the other fields keep their defaults and are
             // not compared.
             return std::function<bool()>([p] { return p->m_Data.m_nMethod == 4; });
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CPropertyPage> page;
        const std::function<bool()> same = c.make(page);
        // The script must be in place before RunPage: DoModal does not return until the sheet
        // closes, and the script's OK is what closes it.
        ModalScript script([](CWnd* wnd) { SheetDriver(wnd).Ok(); });
        EXPECT_EQ(RunPage(*page), IDOK);
        // Must be read while page is alive, since the check holds a plain pointer into it. A
        // failure here does not stop the loop, so the remaining pages are still tried.
        EXPECT_TRUE(same());
    }
}

TEST_F(ComputePagesRoundTripTest, CapacitanceOkWithoutEditsKeepsTheSettingsAndCancelToo)
{
    AddRecord("A", 1, 5.0);
    AddRecord("B", 1, 6.0);
    for (bool ok : {true, false})
    {
        SCOPED_TRACE(ok);
        CFEMInterfaceCapacitanceMainPropPage page;
        page.m_BoundData = Records();
        // One of the two records is named in the settings, so the page starts from a partial
        // choice, not from all or none.
        page.m_Data.m_Labels = {"B"};
        page.m_Data.m_nCreateReport = 1;
        page.m_Data.m_strReportFile = "C:\\c.html";
        CFEMInterfaceCapacitanceData expected;
        // Taken before the run, as the sheet works on page.m_Data itself.
        expected = page.m_Data;
        ModalScript script([ok](CWnd* wnd) {
            SheetDriver sheet(wnd);
            // With OK the box of row 0 is cleared, which keeps the data only if it was not ticked
            // to begin with. With Cancel it is ticked, a real edit that has to be thrown away.
            ListDriver(sheet.Page(), IDC_COMPUTE_CAPACITANCE_LIST).SetCheck(0, !ok);
            if (ok)
                sheet.Ok();
            else
                sheet.Cancel();
        });
        // The result is left unchecked because the two rounds end with different buttons; what
        // counts is the data afterwards.
        RunPage(page);
        EXPECT_TRUE(page.m_Data == expected);
    }
}
