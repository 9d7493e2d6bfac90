#pragma once

#include "ZeltListCtrl.h"

// The check-row option lists of the report pages: one column without heading
// as wide as the client area, one check row per option.
namespace ReportOptionList
{
void SetUp(CZeltListCtrl& list);
void AddRow(CZeltListCtrl& list, UINT nTextId, BOOL bChecked);
// Narrows the column by a vertical scroll bar when the rows do not fit.
void FitColumn(CZeltListCtrl& list);
} // namespace ReportOptionList
