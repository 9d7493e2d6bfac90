#pragma once

#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "OrvWinDlg.h"
#include "ZeltListCtrl.h"

// The list of computed field lines in the graph and show dialogs: boundary name and
// line number per row, the row's data its entry, a check per row.
namespace FieldLinesCompLineList
{
// Styles, the two columns and the image list; rows for every entry that has a line,
// checked by the entry's graph flag (bGraphFlag) or its shown flag.
void Fill(CZeltListCtrl& list, CImageList& images, CFEMInterfaceFieldLinesCompPlotData* pPlotData, bool bGraphFlag);
void CheckAll(CZeltListCtrl& list, BOOL bCheck);
// Each row's check becomes its entry's graph flag.
void CheckGraphed(CZeltListCtrl& list);
// Each row's entry takes the row's check as graph flag (bGraphFlag) or shown flag.
void Store(CZeltListCtrl& list, bool bGraphFlag);
} // namespace FieldLinesCompLineList
