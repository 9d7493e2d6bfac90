#pragma once

#include "OrvWin.h"

#include <commctrl.h>

// A page's list of curves: one checkable row per curve, the curve as item data.
class CTracelyCurveList
{
public:
    // Fills the report list with the curves of pList under the column "Curves".
    static void Fill(HWND hList, const CObList* pList, BOOL bCheckVisible);
    static BOOL IsChecked(HWND hList, int nRow);
    static void SetChecked(HWND hList, int nRow, BOOL bCheck);
    static CObject* GetCurve(HWND hList, int nRow);
    static int GetCount(HWND hList);
    // One image per curve from the library's curve sample in the curve's colour; the list view owns it.
    static HIMAGELIST MakeImages(const CObList* pList);
};
