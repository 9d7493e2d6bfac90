#pragma once

#include "OrvCore.h"

#include <vector>

class COrvantaDocData;
class CFEMInterfaceReportTable;

// The cell texts of a record table of a Word report: the header row and one row
// per record, in the order and with the columns of the page's tables, as plain
// text (line feeds between the lines of a value, an empty text for an empty cell).
class CWordReportTable
{
public:
    explicit CWordReportTable(COrvantaDocData* pDocument);

    // The number of columns for the table's type and column set.
    static int GetColumnCount(const CFEMInterfaceReportTable* pTable);
    // Header ids by column; the rows of cell texts. 0 for another type of table.
    int GetCells(const CFEMInterfaceReportTable* pTable, std::vector<UINT>& header,
                 std::vector<std::vector<CString>>& rows) const;

protected:
    CString Text(UINT nID) const;
    void GetSubdomainRows(int nColumns, std::vector<std::vector<CString>>& rows) const;
    void GetBoundaryRows(int nColumns, std::vector<std::vector<CString>>& rows) const;

    COrvantaDocData* m_pDocument;
};
