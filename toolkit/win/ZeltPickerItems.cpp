/*
 * Holds drawing steps for owner-drawn picker items. ZeltPrepareSampleItem hands the context's text
 * and background colours to the caller, who passes them to ZeltRestoreSampleItem after drawing.
 * ZeltDrawMarker is independent of both and relies on the pen already selected in the context.
 */
#include "ZeltPickerItems.h"

void ZeltPrepareSampleItem(LPDRAWITEMSTRUCT lpDIS, COLORREF, COLORREF& oldText, COLORREF& oldBack)
{
    HDC hDC = lpDIS->hDC;
    oldText = ::GetTextColor(hDC);
    oldBack = ::GetBkColor(hDC);
    COLORREF back = ::GetBkColor(hDC);
    // A disabled item keeps the background colour of the context.
    if (!(lpDIS->itemState & ODS_DISABLED))
        back = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // DrawFocusRect inverts pixels, so drawing it again on a focus change removes the earlier
    // rectangle; filling the background here would wipe out the sample.
    if (lpDIS->itemAction & ODA_FOCUS) {
        ::DrawFocusRect(hDC, &lpDIS->rcItem);
        return;
    }
    if (lpDIS->itemAction & ODA_DRAWENTIRE) {
        if (lpDIS->itemState & ODS_FOCUS) {
            ::DrawFocusRect(hDC, &lpDIS->rcItem);
        } else {
            HBRUSH hBrush = ::CreateSolidBrush(back);
            ::FillRect(hDC, &lpDIS->rcItem, hBrush);
            ::DeleteObject(hBrush);
        }
    }
}

void ZeltRestoreSampleItem(LPDRAWITEMSTRUCT lpDIS, COLORREF oldText, COLORREF oldBack)
{
    ::SetTextColor(lpDIS->hDC, oldText);
    ::SetBkColor(lpDIS->hDC, oldBack);
}

void ZeltDrawMarker(HDC hDC, int nIndex, int x, int y)
{
    const auto line = [hDC](int x1, int y1, int x2, int y2) {
        ::MoveToEx(hDC, x1, y1, nullptr);
        ::LineTo(hDC, x2, y2);
    };
    switch (nIndex) {
    case 1: {
        // Polyline does not close a figure, so the first point is repeated at the end.
        const POINT p[5] = {{x - 5, y}, {x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}};
        ::Polyline(hDC, p, 5);
        break;
    }
    case 2: {
        const POINT p[4] = {{x - 5, y + 5}, {x + 5, y + 5}, {x, y - 5}, {x - 5, y + 5}};
        ::Polyline(hDC, p, 4);
        break;
    }
    case 3: {
        const POINT p[4] = {{x - 5, y - 5}, {x + 5, y - 5}, {x, y + 5}, {x - 5, y - 5}};
        ::Polyline(hDC, p, 4);
        break;
    }
    case 4:
        line(x - 5, y, x + 5, y);
        line(x, y - 5, x, y + 5);
        break;
    case 5:
        // LineTo leaves out its end point: from -4 to +5 it paints offsets -4 to +4, which centres
        // the diagonal.
        line(x - 4, y - 4, x + 5, y + 5);
        line(x + 4, y - 4, x - 5, y + 5);
        break;
    case 6:
        line(x - 5, y, x + 5, y);
        line(x, y - 5, x, y + 5);
        line(x - 4, y - 4, x + 5, y + 5);
        line(x + 4, y - 4, x - 5, y + 5);
        break;
    // Index 0 and numbers without a shape of their own get the square.
    default: {
        const POINT p[5] = {{x - 5, y - 5}, {x + 5, y - 5}, {x + 5, y + 5}, {x - 5, y + 5}, {x - 5, y - 5}};
        ::Polyline(hDC, p, 5);
        break;
    }
    }
}
