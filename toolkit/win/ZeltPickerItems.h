#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// What the owner-drawn pickers share: the item's background and focus, and the marker shapes.

// Prepares the item (background, focus rectangle); returns the sample pen colour.
void ZeltPrepareSampleItem(LPDRAWITEMSTRUCT lpDIS, COLORREF crSample, COLORREF& oldText, COLORREF& oldBack);
void ZeltRestoreSampleItem(LPDRAWITEMSTRUCT lpDIS, COLORREF oldText, COLORREF oldBack);
// The marker of the index centred at (x, y), 10 pixels across, with the selected pen.
FENWRIGHT_API void ZeltDrawMarker(HDC hDC, int nIndex, int x, int y);
