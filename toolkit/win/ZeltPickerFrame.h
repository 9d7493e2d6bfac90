#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// What the colour and palette pickers share: their height and arrow, and their frame.

// Keeps the window's left and top, widens it to at least two arrows and sets its
// height; returns the arrow rectangle in client coordinates.
CRect ZeltFitPickerWindow(CWnd* pWnd);
// The arrow and the frame in the flat look, or the scroll arrow and a sunken edge.
void ZeltDrawPickerFrame(CDC* pDC, const CRect& item, const CRect& arrow, BOOL bFlat, BOOL bPushed, BOOL bHot,
                         BOOL bDisabled);
