#pragma once

// Option lists of check-box rows, one row per bit of a flag word. Internal to the library.

#include "ZeltListCtrl.h"

#include <initializer_list>

namespace ComputeCheckList
{
// Check boxes and full-row selection (flat scroll bars in the flat look), one untitled
// column of the full client width (less a vertical scroll bar when narrow is set).
void SetUp(CZeltListCtrl& list, BOOL bNarrow = FALSE);
// One row per text, row i checked when bit i of the word is set.
void AddRows(CZeltListCtrl& list, std::initializer_list<UINT> textIds, DWORD dwBits);
// Bit i set for each checked row i; the bits of rows that do not exist stay clear.
DWORD ReadBits(const CZeltListCtrl& list);
// Narrows the column by a vertical scroll bar when the rows do not fit.
void FitColumn(CZeltListCtrl& list);
} // namespace ComputeCheckList
