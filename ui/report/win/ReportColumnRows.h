#pragma once

#include "ZeltListCtrl.h"

class CFEMInterfaceReportTable;

// One optional column of a table: the row's text and the column set's bit.
struct ReportColumnRow
{
    UINT text;
    int bit;
};

namespace ReportColumnRows
{
// One check row per column, checked from the column set.
void Fill(CZeltListCtrl& list, const ReportColumnRow* rows, int count, int columns);
// The column set of the checked rows; bits without a row are left out.
int Collect(CZeltListCtrl& list, const ReportColumnRow* rows, int count);
} // namespace ReportColumnRows
