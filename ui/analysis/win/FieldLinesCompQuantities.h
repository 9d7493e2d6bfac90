#pragma once

#include "OrvWinDlg.h"

// The quantity lists of the field-line pages and of the graph dialog.
namespace FieldLinesCompQuantities
{
// Potential and the three field-strength items named by the component kind
// (0 x and y, 1 r and z; any other kind gives no items), then the extra item when asked.
void Fill(CComboBox& combo, int nComponentKind, BOOL bExtra);
} // namespace FieldLinesCompQuantities
