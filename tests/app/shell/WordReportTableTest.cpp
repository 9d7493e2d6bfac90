// The cell texts of a Word report's record tables: the page's rows, columns
// and order as plain text, an empty text for an empty cell.
#include "WordReportTable.h"

#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceFunctionPolynomial1ord.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts of the language library as "T<id>"; the two value lines with their formats.
class TableDoc : public HostedDoc
{
public:
    // The two value lines must carry placeholders, because the table formats a number and a unit
    // into them. For 63331 the doubled percent signs leave "T63331 %.8g %s", which ends up as
    // "T63331 10" and the unit in the report. Every other id comes back as its bare number, so the
    // expected cells show which text was chosen.
    CString LoadText(UINT nID) override
    {
        if (nID == 63331 || nID == 63332)
        {
            CString format;
            format.Format("T%u %%.8g %%s", nID);
            return format;
        }
        CString text;
        text.Format("T%u", nID);
        return text;
    }
};

typedef std::vector<std::vector<std::string>> Rows;

struct Cells
{
    std::vector<UINT> header;
    Rows rows;
};

// Runs the table builder for one type and column set and checks what must hold for every table:
// success is 1, the header is as wide as GetColumnCount says, and each row is as wide as the
// header. A cell without a value therefore has to be present as an empty text.
Cells Get(TableDoc& doc, unsigned type, int columns)
{
    CFEMInterfaceReportTable table(type, nullptr);
    table.m_nColumns = columns;
    std::vector<std::vector<CString>> rows;
    Cells cells;
    EXPECT_EQ(CWordReportTable(&doc).GetCells(&table, cells.header, rows), 1);
    for (const auto& row : rows)
    {
        cells.rows.emplace_back();
        for (const CString& cell : row)
            cells.rows.back().push_back(static_cast<LPCSTR>(cell));
    }
    EXPECT_EQ(static_cast<int>(cells.header.size()), CWordReportTable::GetColumnCount(&table));
    for (const auto& row : cells.rows)
        EXPECT_EQ(row.size(), cells.header.size());
    return cells;
}

// The slot is a reference to the record's own pointer. The function it holds is deleted first, as
// overwriting the pointer alone would leak it.
void Replace(CFEMInterfaceFunction*& slot, CFEMInterfaceFunction* function)
{
    delete slot;
    slot = function;
}

class WordReportTable : public ::testing::Test
{
protected:
    // The coax project comes with records of its own. They are deleted before the vectors are
    // assigned, because the vectors hold plain pointers and would not free them.
    void SetUp() override
    {
        CFEMInterfaceProjectData& project = doc.ProjectData();
        MakeCoaxProject(project, 1.0, 3.0, 2.2);
        for (auto* material : project.m_MaterialData)
            delete material;
        project.m_MaterialData = {new CFEMInterfaceMaterialData("delta", 4.5, 1, 0, 1),
                                  new CFEMInterfaceMaterialData("Alpha", 1, 1, 0, 1)};
        for (auto* record : project.m_NamedSubdomainData)
            delete record;
        // The names are out of order and of mixed case on purpose: byte order would put "Gap"
        // before "core", while the tables are expected to list "core" first.
        project.m_NamedSubdomainData = {Subdomain(0, "Gap", "Oil", 1, 2.2), Subdomain(0, "core", "", 0)};
        project.m_NamedSubdomainData[1]->m_dValues[4] = 1e-6;
        for (auto* record : project.m_NamedBoundCondData)
            delete record;
        // The kinds and values are chosen to reach each type text: a zero and a nonzero potential
        // (Ground, HV), a zero and a nonzero charge (Open, Sheet), and one record each of kinds 0,
        // 3 and 4. The two replacements below address Ramp and Plane by position, so new records
        // belong at the end.
        project.m_NamedBoundCondData = {Bound(0, "HV", 1, 1000.0), Bound(0, "Ground", 1, 0.0), Bound(0, "Ramp", 1),
                                        Bound(0, "Plane", 1),      Bound(0, "Open", 2, 0.0),   Bound(0, "Sheet", 2, 0.0, 2.5),
                                        Bound(0, "Natural", 0),    Bound(0, "Axis", 4),        Bound(0, "Mixed", 3, 1.0)};
        Replace(project.m_NamedBoundCondData[2]->m_pValue1ord, new CFEMInterfaceFunction1ord(10.0, 20.0));
        Replace(project.m_NamedBoundCondData[3]->m_pValue1ord,
                new CFEMInterfaceFunctionPolynomial1ord(1.0, -2.0, 0.5));
    }
    TableDoc doc;
};

} // namespace

TEST_F(WordReportTable, MaterialsAndSubdomainsBySortedNameWithTheChosenColumns)
{
    // The materials have two columns even with column set 15.
    Cells materials = Get(doc, REPORT_TABLE_MATERIALS, 15);
    EXPECT_EQ(materials.header, (std::vector<UINT>{63337, 63338}));
    EXPECT_EQ(materials.rows, (Rows{{"Alpha", "1"}, {"delta", "4.5"}}));

    // Column set 11: material, permittivity and use; an empty material stays an empty cell.
    Cells subdomains = Get(doc, REPORT_TABLE_SUBDOMAINS, 11);
    // Set 11 is 8 + 2 + 1, each bit adding one column after the name and the type. Set 4, used at
    // the end, adds a different single column.
    EXPECT_EQ(subdomains.header, (std::vector<UINT>{63339, 63340, 63341, 63342, 63344}));
    ASSERT_EQ(subdomains.rows.size(), 2u);
    EXPECT_EQ(subdomains.rows[0][0], "core");
    EXPECT_EQ(subdomains.rows[0][1], "T63335");
    EXPECT_EQ(subdomains.rows[0][2], "");
    EXPECT_EQ(subdomains.rows[0][3], "") << "a conductor has no permittivity";
    // The last cell stands on both sides here, so this line settles the first four; the use mark
    // is checked on its own below.
    EXPECT_EQ(subdomains.rows[1], (std::vector<std::string>{"Gap", "T63334", "Oil", "2.2", subdomains.rows[1][4]}));
    // The use mark: empty where a curve's subdomain carries the name.
    EXPECT_EQ(subdomains.rows[1][4], "");
    EXPECT_EQ(subdomains.rows[0][4], "T63333");
    EXPECT_EQ(Get(doc, REPORT_TABLE_SUBDOMAINS, 4).rows[0], (std::vector<std::string>{"core", "T63335", "1e-06"}));
}

TEST_F(WordReportTable, BoundaryTypesAndValuesAsPlainLines)
{
    const CFEMInterfaceGlobalUnitsData& units = doc.ProjectData().m_GlobalUnitsData;
    // The units are read from the project instead of being written out, so the expected lines
    // follow whatever units it is set to.
    const std::string V = static_cast<LPCSTR>(units.GetVoltageUnitsString(-1));
    const std::string S = std::string(units.GetChargeUnitsString(-1)) + "/" +
                          static_cast<LPCSTR>(units.GetLengthUnitsString(-1)) + "2";
    Cells bounds = Get(doc, REPORT_TABLE_BOUNDARIES, 3);
    EXPECT_EQ(bounds.header, (std::vector<UINT>{63345, 63346, 63347}));
    // Open has the charge kind, but with a value of 0 it is listed with the same text as Natural
    // and with no value. Ground likewise gets a different type text from HV, though both are fixed
    // potentials.
    const Rows expected = {
        {"Axis", "T63326", ""},
        {"Ground", "T63327", "0 " + V},
        {"HV", "T63328", "1000 " + V},
        // The third kind keeps both cells empty, so the columns stay aligned.
        {"Mixed", "", ""},
        {"Natural", "T63325", ""},
        {"Open", "T63325", ""},
        {"Plane", "T63328", "T63336\na0 = 1\na1 = -2\na2 = 0.5"},
        {"Ramp", "T63328", "T63330\nT63331 10 " + V + "\nT63332 20 " + V},
        {"Sheet", "T63329", "2.5 " + S},
    };
    EXPECT_EQ(bounds.rows, expected);
    // Column set 8: only fixed potentials, the name column alone.
    Cells fixed = Get(doc, REPORT_TABLE_BOUNDARIES, 8);
    // The 8 selects rows instead of adding a column, so five of the nine boundaries drop out.
    // Without a column bit each row is just the name.
    EXPECT_EQ(fixed.rows, (Rows{{"Ground"}, {"HV"}, {"Plane"}, {"Ramp"}}));
}

TEST_F(WordReportTable, OtherTypesHaveOneColumnAndNoCells)
{
    CFEMInterfaceReportTable table(4099, nullptr);
    ASSERT_EQ(table.GetType(), 4099u);
    // Both outputs start with content, so finding them empty shows that GetCells clears them even
    // when it returns 0.
    std::vector<UINT> header = {1};
    std::vector<std::vector<CString>> rows(1);
    EXPECT_EQ(CWordReportTable(&doc).GetCells(&table, header, rows), 0);
    EXPECT_TRUE(header.empty());
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(CWordReportTable::GetColumnCount(&table), 1);
    EXPECT_EQ(CWordReportTable::GetColumnCount(nullptr), 1);
}
