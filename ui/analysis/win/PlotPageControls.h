#pragma once

// Small helpers of the plot and solver pages over their controls. Internal to the library.

#include "OrvWinDlg.h"

#include <initializer_list>

namespace PlotPageControls
{
// A string of the resource chain.
CString LoadText(UINT id);

void Enable(CWnd* dialog, std::initializer_list<int> ids, BOOL enable);

// The page shows the icon in the tree of its sheet.
void SetPageIcon(CPropertyPage* page, UINT id);

// The quantities of a task kind, each a text and a literal suffix; the line plot also
// offers the tangential and normal components.
void FillQuantities(CComboBox& combo, int taskKind, BOOL linePlot);

// Selects the index, lowered to the last entry when larger (none in an empty box).
void SelectClamped(CComboBox& combo, int index);

// The one column as wide as the list's client area, less a vertical scroll bar when
// the rows do not fit.
void FitSingleColumn(CListCtrl& list);

// TRUE when more rows exist than the list shows at once.
BOOL RowsOverflow(CListCtrl& list);

// The row whose first cell reads the text, -1 for none.
int FindRow(CListCtrl& list, const CString& text);

// A small-image list from a bitmap of 16-pixel images.
BOOL CreateImageList(CImageList& images, UINT bitmap);
} // namespace PlotPageControls
