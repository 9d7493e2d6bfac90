/*
 * Turns a report table's type and column mask into header ids and rows of text. GetCells picks the
 * header by type and passes the mask on to the row builders, which read the project data, sort the
 * named records and add one cell per chosen column. Header and rows test the same bits in the same
 * order, and GetColumnCount counts them, so the three must be changed together. Nothing is stored
 * between calls except the document pointer, which may be null and then yields headers without
 * rows.
 */
#include "WordReportTable.h"

#include "OrvantaDocData.h"
#include "orvanta/ReportResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTypes.h"
#include "FEMInterfaceSubdomainData.h"

#include <algorithm>
#include <cstring>

namespace {

// At most eight significant digits, without trailing zeros: 3.14159265358 becomes 3.1415927 and
// 2.0 becomes 2.
CString Number(double value)
{
    CString text;
    text.Format("%.8g", value);
    return text;
}

// Records by their upper-cased names in byte order, as the page's tables list them.
template <class Record> std::vector<Record*> ByName(const std::vector<Record*>& records, CString Record::*name)
{
    // Null entries are dropped first because the comparison dereferences both records. The result
    // points to the project's own records and owns none of them.
    std::vector<Record*> sorted;
    std::copy_if(records.begin(), records.end(), std::back_inserter(sorted), [](Record* r) { return r != nullptr; });
    // The sort is stable, so names that differ only in case, such as "Air" and "AIR", keep the
    // project's order.
    std::stable_sort(sorted.begin(), sorted.end(), [name](const Record* a, const Record* b) {
        // Upper-casing works on copies, so the records keep their spelling. Byte order puts "AB"
        // before "a_b", since the underscore comes after the capital letters.
        CString left = a->*name, right = b->*name;
        left.MakeUpper();
        right.MakeUpper();
        return std::strcmp(left, right) < 0;
    });
    return sorted;
}

// The label must match exactly, including case, although the sort ignores case; null entries are
// skipped.
template <class Entry> bool Used(const std::vector<Entry*>& entries, const CString& name)
{
    return std::any_of(entries.begin(), entries.end(), [&](const Entry* e) { return e && e->m_strLabel == name; });
}

// Counts the set bits among the lowest nBits only: mask 13 with 3 bits gives 2, as bit 3 is left
// out.
int Bits(int nColumns, int nBits)
{
    int count = 0;
    for (int bit = 0; bit < nBits; ++bit)
        count += (nColumns >> bit) & 1;
    return count;
}

} // namespace

CWordReportTable::CWordReportTable(COrvantaDocData* pDocument) : m_pDocument(pDocument) {}

CString CWordReportTable::Text(UINT nID) const
{
    // Without a document there is no host to load from, so the text is empty.
    return m_pDocument ? m_pDocument->GetHost().LoadText(nID) : CString();
}

int CWordReportTable::GetColumnCount(const CFEMInterfaceReportTable* pTable)
{
    if (!pTable)
        return 1;
    switch (pTable->GetType())
    {
    case REPORT_TABLE_MATERIALS: return 2;
    case REPORT_TABLE_SUBDOMAINS: return 2 + Bits(pTable->m_nColumns, 4);
    // Bit 3 of a boundary table's mask filters rows and adds no column, so only three bits are
    // counted: mask 13 gives 1 + 2 = 3 columns.
    case REPORT_TABLE_BOUNDARIES: return 1 + Bits(pTable->m_nColumns, 3);
    default: return 1;
    }
}

int CWordReportTable::GetCells(const CFEMInterfaceReportTable* pTable, std::vector<UINT>& header,
                               std::vector<std::vector<CString>>& rows) const
{
    // Both outputs are emptied first, so a null table or another type returns 0 with nothing left
    // over from an earlier call.
    header.clear();
    rows.clear();
    if (!pTable)
        return 0;
    const int columns = pTable->m_nColumns;
    switch (pTable->GetType())
    {
    case REPORT_TABLE_MATERIALS:
        header = {IDS_REPORT_COL_MATERIAL, IDS_REPORT_COL_PERMITTIVITY};
        if (m_pDocument)
            for (const CFEMInterfaceMaterialData* material :
                 ByName(m_pDocument->ProjectData().m_MaterialData, &CFEMInterfaceMaterialData::m_strName))
                rows.push_back({material->m_strName, Number(material->m_dEps)});
        return 1;
    case REPORT_TABLE_SUBDOMAINS:
    {
        header = {IDS_REPORT_COL_SUBDOMAIN, IDS_REPORT_COL_KIND};
        const UINT optional[] = {IDS_REPORT_COL_SUBDOMAIN_MATERIAL, IDS_REPORT_COL_SUBDOMAIN_PERMITTIVITY,
                                 IDS_REPORT_COL_CHARGE, IDS_REPORT_COL_SUBDOMAIN_USE};
        // Mask 5 appends the material and charge headers, which makes four columns with the two
        // fixed ones.
        for (int bit = 0; bit < 4; ++bit)
            if (columns & (1 << bit))
                header.push_back(optional[bit]);
        GetSubdomainRows(columns, rows);
        return 1;
    }
    case REPORT_TABLE_BOUNDARIES:
    {
        header = {IDS_REPORT_COL_BOUNDARY};
        const UINT optional[] = {IDS_REPORT_COL_TYPE, IDS_REPORT_COL_VALUE, IDS_REPORT_COL_BOUNDARY_USE};
        // Bits 0 to 2 add type, value and use, in the order in which GetBoundaryRows adds the
        // cells.
        for (int bit = 0; bit < 3; ++bit)
            if (columns & (1 << bit))
                header.push_back(optional[bit]);
        GetBoundaryRows(columns, rows);
        return 1;
    }
    default: return 0;
    }
}

void CWordReportTable::GetSubdomainRows(int nColumns, std::vector<std::vector<CString>>& rows) const
{
    if (!m_pDocument)
        return;
    const CFEMInterfaceProjectData& project = m_pDocument->ProjectData();
    for (const CFEMInterfaceSubdomainData* record :
         ByName(project.m_NamedSubdomainData, &CFEMInterfaceSubdomainData::m_strLabel))
    {
        // Kind 1 is listed as a region and every other kind as a conductor.
        std::vector<CString> row = {
            record->m_strLabel, Text(record->m_nKind == 1 ? IDS_REPORT_SUBDOMAIN_REGION : IDS_REPORT_SUBDOMAIN_CONDUCTOR)};
        if (nColumns & 1)
            row.push_back(record->m_strMaterialName);
        // Other kinds get an empty cell rather than none, which keeps the later cells under their
        // headers.
        if (nColumns & 2)
            row.push_back(record->m_nKind == 1 ? Number(record->m_dValues[0]) : CString());
        if (nColumns & 4)
            row.push_back(Number(record->m_dValues[4]));
        // The cell is empty for a label that is in use and carries the "not used" text otherwise.
        if (nColumns & 8)
            row.push_back(Used(project.m_SubdomainData, record->m_strLabel) ? CString() : Text(IDS_REPORT_NOT_USED));
        rows.push_back(row);
    }
}

void CWordReportTable::GetBoundaryRows(int nColumns, std::vector<std::vector<CString>>& rows) const
{
    if (!m_pDocument)
        return;
    const CFEMInterfaceProjectData& project = m_pDocument->ProjectData();
    const CFEMInterfaceGlobalUnitsData& units = project.m_GlobalUnitsData;
    const CString voltage = units.GetVoltageUnitsString(-1);
    // The square of the length unit is written as a plain digit 2, because the cells are plain
    // text.
    const CString charge = units.GetChargeUnitsString(-1) + "/" + units.GetLengthUnitsString(-1) + "2";
    for (const CFEMInterfaceBoundCondData* record :
         ByName(project.m_NamedBoundCondData, &CFEMInterfaceBoundCondData::m_strLabel))
    {
        // With bit 3 set, only boundaries of kind 1 are listed.
        if ((nColumns & 8) && record->m_nKind != 1)
            continue;
        // Kinds other than 0, 1, 2 and 4 keep both cells empty, so the columns stay aligned.
        CString type, value;
        if (record->m_nKind == 0)
            type = Text(IDS_REPORT_BC_FREE);
        else if (record->m_nKind == 4)
            type = Text(IDS_REPORT_BC_AXIS);
        else if (record->m_nKind == 1 || record->m_nKind == 2)
        {
            // Kinds 1 and 2 keep their functions in separate members, and the unit has to follow
            // the same choice. A missing function counts as type 0 with value 0.
            const CFEMInterfaceFunction* function = record->m_nKind == 1 ? record->m_pValue1ord : record->m_pValue2ord;
            const CString unit = record->m_nKind == 1 ? voltage : charge;
            const int functionType = function ? function->GetType() : 0;
            std::vector<double> p;
            if (function)
                function->GetParameters(&p);
            // Padding to three entries makes p[0] to p[2] readable below, however many parameters
            // the function returned.
            p.resize(3, 0.0);
            const double v = function ? function->GetValue() : 0.0;
            // Only function types up to 1 can count as zero; a linear or polynomial one never
            // does, even if GetValue returns 0. Kind 1 without a function is therefore listed as
            // grounded with value 0, and kind 2 as free with an empty value.
            const bool zero = functionType <= 1 && v == 0.0;
            if (record->m_nKind == 1)
                type = Text(zero ? IDS_REPORT_BC_GROUNDED : IDS_REPORT_BC_POTENTIAL);
            else
                type = Text(zero ? IDS_REPORT_BC_FREE : IDS_REPORT_BC_CHARGE);
            if (functionType == 2)
            {
                CString start, end;
                // The loaded text serves as the format, so it must take a floating-point number
                // first and a string second.
                start.Format(Text(IDS_REPORT_BC_LINEAR_START), p[0], static_cast<LPCSTR>(unit));
                end.Format(Text(IDS_REPORT_BC_LINEAR_END), p[1], static_cast<LPCSTR>(unit));
                value = Text(IDS_REPORT_BC_LINEAR) + "\n" + start + "\n" + end;
            }
            else if (functionType == 3)
                value = Text(IDS_REPORT_BC_POLYNOMIAL) + "\na0 = " + Number(p[0]) + "\na1 = " + Number(p[1]) +
                        "\na2 = " + Number(p[2]);
            else if (!(record->m_nKind == 2 && zero))
                value = Number(v) + " " + unit;
        }
        std::vector<CString> row = {record->m_strLabel};
        if (nColumns & 1)
            row.push_back(type);
        if (nColumns & 2)
            row.push_back(value);
        if (nColumns & 4)
            row.push_back(Used(project.m_BoundCondData, record->m_strLabel) ? CString() : Text(IDS_REPORT_NOT_USED));
        rows.push_back(row);
    }
}
