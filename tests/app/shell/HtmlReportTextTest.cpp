// The text of an HTML report page: head and tail, figure, text and table
// paragraphs byte for byte, the order and columns of the record tables, the
// escaping of record names and the fixed support files.
#include "HtmlReportText.h"

#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionPolynomial1ord.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTypes.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Texts of the language library as "T<id>", with the formats the page fills in.
class ReportTextDoc : public HostedDoc
{
public:
    // The cases with conversions stand for texts the page fills with values; as plain "T<id>" they
    // would drop those values from the page, and the byte comparison would not see them.
    CString LoadText(UINT nID) override
    {
        switch (nID)
        {
        case 63208: return "%Y-%m-%d %H:%M";
        case 63366: return "windows-1252";
        case 63331: return "T63331 %.8g %s";
        case 63332: return "T63332 %.8g %s";
        case 63349: return "T63349 %d: ";
        case 63350: return "T63350 %d: ";
        case 63351: return "T63351 %s";
        default: break;
        }
        CString text;
        text.Format("T%u", nID);
        return text;
    }
    CString GetDocumentPath() const override { return path; }
    // The ampersand and the angle brackets in the path have to be escaped wherever the page shows
    // it.
    CString path = "C:\\Projects\\coax & <cable>.orx";
};

// Read in binary, as the pages are compared byte for byte. A fixture that can't be opened comes
// back empty.
std::string Fixture(const std::string& name)
{
    std::ifstream in(FixturePath("report/" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The record owns its function, so the old one is deleted before the slot takes over the new one.
void Replace(CFEMInterfaceFunction*& slot, CFEMInterfaceFunction* function)
{
    delete slot;
    slot = function;
}

// A project with records of every kind the tables show.
void FillRecords(ReportTextDoc& doc)
{
    CFEMInterfaceProjectData& project = doc.ProjectData();
    MakeCoaxProject(project, 1.0, 3.0, 2.2);
    // The lists hold plain pointers: the project's own records are deleted before the list is
    // replaced, here and for the two lists below.
    for (auto* material : project.m_MaterialData)
        delete material;
    // Neither sorted nor in one letter case, so that the order of the table has to come from
    // sorting.
    project.m_MaterialData = {new CFEMInterfaceMaterialData("delta", 4.5, 1, 0, 1),
                              new CFEMInterfaceMaterialData("Alpha", 1, 1, 0, 1),
                              new CFEMInterfaceMaterialData("GAMMA", 2.25, 1, 0, 1)};
    for (auto* record : project.m_NamedSubdomainData)
        delete record;
    project.m_NamedSubdomainData = {Subdomain(0, "Gap", "Oil", 1, 2.2), Subdomain(0, "Core", "", 0),
                                    Subdomain(0, "Paper & board", "Pa<per>", 1, 3.5)};
    project.m_NamedSubdomainData[2]->m_dValues[4] = 1e-6;
    for (auto* record : project.m_NamedBoundCondData)
        delete record;
    // Kinds 0 to 4 all occur. Ramp and Plane are of kind 1 and SlopedCharge is of kind 2; they get
    // functions instead of constants below.
    project.m_NamedBoundCondData = {Bound(0, "HV", 1, 1000.0), Bound(0, "Ground", 1, 0.0),
                                    Bound(0, "Ramp", 1),        Bound(0, "Plane", 1),
                                    Bound(0, "Charge", 2, 0.0, 2.5), Bound(0, "Open", 2, 0.0),
                                    Bound(0, "Natural", 0),     Bound(0, "Axis", 4),
                                    Bound(0, "Mixed", 3, 1.0),  Bound(0, "SlopedCharge", 2)};
    // The indices 2, 3 and 9 are Ramp, Plane and SlopedCharge in the list above and have to be
    // changed along with its order. A kind-1 record takes its function in m_pValue1ord, a kind-2
    // record in m_pValue2ord.
    Replace(project.m_NamedBoundCondData[2]->m_pValue1ord, new CFEMInterfaceFunction1ord(10.0, 20.0));
    Replace(project.m_NamedBoundCondData[3]->m_pValue1ord, new CFEMInterfaceFunctionPolynomial1ord(1.0, -2.0, 0.5));
    Replace(project.m_NamedBoundCondData[9]->m_pValue2ord, new CFEMInterfaceFunction1ord(1.0, 3.0));
}

// Builds one table paragraph with a fixed caption; columns is the column set that chooses what is
// shown, and number is the table's number on the page.
CString Table(ReportTextDoc& doc, unsigned type, int columns, int number = 1)
{
    CFEMInterfaceReportTable table(type, nullptr);
    table.m_strCaption = "Caption";
    table.m_nColumns = columns;
    return CHtmlReportText(&doc, "Out_files").GetTable(&table, number);
}

} // namespace

TEST(HtmlReportText, SupportFolderSitsBesideThePageWhateverTheSeparators)
{
    const struct
    {
        const char* file;
        const char* folder;
        const char* ref;
    } cases[] = {
        {"C:\\R\\Out.html", "C:\\R\\Out_files", "Out_files"},
        {"C:\\R\\my.report.htm", "C:\\R\\my.report_files", "my.report_files"},
        {"C:Out.HTM", "C:Out_files", "Out_files"},
        {"/tmp/r/GeneratedReport.html", "/tmp/r/GeneratedReport_files", "GeneratedReport_files"},
        {"Out.html", "Out_files", "Out_files"},
        {"D:\\x.y\\Page", "D:\\x.y\\Page_files", "Page_files"},
    };
    for (const auto& c : cases)
    {
        CString folder, ref;
        // The folder keeps the path for writing the files; the reference is the bare name used in
        // the page's links.
        CHtmlReportText::SplitReportFileName(c.file, folder, ref);
        EXPECT_STREQ(folder, c.folder) << c.file;
        EXPECT_STREQ(ref, c.ref) << c.file;
    }
}

TEST(HtmlReportText, HeadAndTailAreTheExpectedBytes)
{
    ReportTextDoc doc;
    CHtmlReportText text(&doc, "Out_files");
    const CString page = text.GetHead("TIME") + CHtmlReportText::GetTail();
    // Passing the length makes the comparison cover every byte, even if the page held a zero byte.
    EXPECT_EQ(std::string(page, page.GetLength()), Fixture("head-tail.html"));
    // The tail ends without a line feed.
    EXPECT_EQ(std::string(CHtmlReportText::GetTail()).back(), '>');
}

TEST(HtmlReportText, TheTimeLineUsesTheLanguageLibrarysFormat)
{
    ReportTextDoc doc;
    CHtmlReportText text(&doc, "F");
    std::tm moment = {};
    // The year counts from 1900 and the month from 0, so 1 is February.
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 1;
    moment.tm_mday = 3;
    moment.tm_hour = 4;
    moment.tm_min = 5;
    // A negative value lets mktime find out whether daylight saving applies. The time is built as
    // local time, so the expected text is the same in every time zone.
    moment.tm_isdst = -1;
    const std::time_t when = std::mktime(&moment);
    EXPECT_STREQ(text.FormatTime(when), "2026-02-03 04:05");
}

TEST(HtmlReportText, FiguresTextsAndTablesAreTheExpectedBytes)
{
    ReportTextDoc doc;
    FillRecords(doc);
    CHtmlReportText text(&doc, "Out_files");
    CString page = text.GetFigure(1, 1, "Materials") + text.GetFigure(2, 0, "Mesh");
    page += CHtmlReportText::GetTextParagraph("Some <b>bold</b> & plain text");
    // The fixture holds the items in this order and with these numbers, so a change to either
    // needs a new fixture.
    page += Table(doc, REPORT_TABLE_MATERIALS, 0, 1);
    page += Table(doc, REPORT_TABLE_SUBDOMAINS, 15, 2);
    page += Table(doc, REPORT_TABLE_BOUNDARIES, 7, 3);
    page += Table(doc, REPORT_TABLE_BOUNDARIES, 8, 4);
    page += Table(doc, REPORT_ITEM_TABLE, 7, 5);
    EXPECT_EQ(std::string(page, page.GetLength()), Fixture("items.html"));
}

TEST(HtmlReportText, TablesSortByUpperCasedNamesAndShowTheChosenColumns)
{
    ReportTextDoc doc;
    FillRecords(doc);
    const std::string materials = static_cast<LPCSTR>(Table(doc, REPORT_TABLE_MATERIALS, 0));
    const size_t alpha = materials.find("<td>Alpha</td>");
    const size_t delta = materials.find("<td>delta</td>");
    const size_t gamma = materials.find("<td>GAMMA</td>");
    ASSERT_NE(alpha, std::string::npos);
    // By plain character codes "GAMMA" would come before "delta", as capitals sort first. Only a
    // comparison of upper-cased names puts delta in the middle.
    EXPECT_LT(alpha, delta);
    EXPECT_LT(delta, gamma);

    // Column set 11: T63339, T63340, T63341, T63342 and T63344.
    const std::string subdomains = static_cast<LPCSTR>(Table(doc, REPORT_TABLE_SUBDOMAINS, 11));
    for (const char* header : {">T63339<", ">T63340<", ">T63341<", ">T63342<", ">T63344<"})
        EXPECT_NE(subdomains.find(header), std::string::npos) << header;
    EXPECT_EQ(subdomains.find(">T63343<"), std::string::npos);

    // Column set 8: only kind-1 conditions, only the name column.
    const std::string boundaries = static_cast<LPCSTR>(Table(doc, REPORT_TABLE_BOUNDARIES, 8));
    for (const char* name : {"<td>HV</td>", "<td>Ground</td>", "<td>Ramp</td>", "<td>Plane</td>"})
        EXPECT_NE(boundaries.find(name), std::string::npos) << name;
    // Searched without the cell tags, so "Charge" also rules out SlopedCharge.
    for (const char* name : {"Charge", "Open", "Natural", "Axis", "Mixed"})
        EXPECT_EQ(boundaries.find(name), std::string::npos) << name;
    // The first and the last header cell are the same one, so there is no second column.
    EXPECT_EQ(boundaries.find("<th"), boundaries.rfind("<th"));
}

TEST(HtmlReportText, ThirdKindRowsKeepTheirColumnsAndNamesAreEscaped)
{
    ReportTextDoc doc;
    FillRecords(doc);
    const std::string boundaries = static_cast<LPCSTR>(Table(doc, REPORT_TABLE_BOUNDARIES, 7));
    const size_t mixed = boundaries.find("<td>Mixed</td>\n");
    ASSERT_NE(mixed, std::string::npos);
    // Cuts out the rest of the row, from the name up to the end of that row.
    const std::string row = boundaries.substr(mixed, boundaries.find("</tr>", mixed) - mixed);
    // The two columns that don't apply to kind 3 are filled with blank cells. Without them T63333
    // would move left under the wrong header.
    EXPECT_EQ(row, "<td>Mixed</td>\n<td>&nbsp</td>\n<td>&nbsp</td>\n<td>T63333</td>\n");
    const std::string subdomains = static_cast<LPCSTR>(Table(doc, REPORT_TABLE_SUBDOMAINS, 1));
    EXPECT_NE(subdomains.find("<td>Paper &amp; board</td>"), std::string::npos);
    EXPECT_NE(subdomains.find("<td>Pa&lt;per&gt;</td>"), std::string::npos);
    // The ampersand must not be escaped after the others, or the one in "&quot;" would be escaped
    // again.
    EXPECT_STREQ(CHtmlReportText::EscapeName("a\"b&c<d>"), "a&quot;b&amp;c&lt;d&gt;");
}

TEST(HtmlReportText, FixedSupportFilesAreTheirBytes)
{
    EXPECT_EQ(CHtmlReportText::GetBackgroundLineImage(), Fixture("bk_line.gif"));
    EXPECT_EQ(CHtmlReportText::GetVoidImage(), Fixture("void.gif"));
    // The sizes are checked on their own, because an empty image would equal a fixture that failed
    // to open.
    EXPECT_EQ(CHtmlReportText::GetBackgroundLineImage().size(), 51u);
    EXPECT_EQ(CHtmlReportText::GetVoidImage().size(), 43u);
    const CString css = CHtmlReportText::GetStyleSheet();
    EXPECT_EQ(std::string(css, css.GetLength()), Fixture("main.css"));
}

TEST(HtmlReportText, SupportFileReferencesAreQuotedWholeNames)
{
    const struct
    {
        // A space would end an attribute value without quotes, and an ampersand has to be escaped
        // inside one.
        const char* ref;
        const char* value;
    } cases[] = {
        {"My report_files", "My report_files\\"},
        {"a&b_files", "a&amp;b_files\\"},
        {"Out_files", "Out_files\\"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ref);
        ReportTextDoc doc;
        CHtmlReportText text(&doc, c.ref);
        const CString built = text.GetHead("TIME") + text.GetFigure(1, 1, "A") + text.GetFigure(2, 0, "B");
        const std::string page(built, built.GetLength());
        // Counted because the loops below would pass without a single check if the page had no
        // references.
        int references = 0;
        for (const char* attribute : {"src=", "href=", "background="})
        {
            for (size_t at = page.find(attribute); at != std::string::npos; at = page.find(attribute, at + 1))
            {
                // The position right after the equals sign, where the opening quote has to be.
                const size_t open = at + std::strlen(attribute);
                ASSERT_EQ(page[open], '"') << page.substr(at, 60);
                const size_t close = page.find('"', open + 1);
                ASSERT_NE(close, std::string::npos);
                // Only the start of the value is compared, the escaped folder name with its
                // backslash; the file name behind it differs from one reference to the next.
                EXPECT_EQ(page.compare(open + 1, std::strlen(c.value), c.value), 0) << page.substr(at, 60);
                ++references;
            }
        }
        // Style sheet, two images twice, the logo, three figures.
        EXPECT_EQ(references, 9);
    }
}
