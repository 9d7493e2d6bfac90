#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Two-colour gradient: colour1 at the left to colour2 at the right when
// horizontal, otherwise colour2 at the top to colour1 at the bottom.
FENWRIGHT_API void ZeltGradientFill(CDC* pDC, int left, int top, int right, int bottom, COLORREF colour1,
                                    COLORREF colour2, BOOL bHorizontal);
