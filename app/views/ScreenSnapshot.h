#pragma once

#include "OrvWin.h"

// A device-independent copy of a window's picture, stretched onto a printer page.
class CScreenSnapshot
{
public:
    CScreenSnapshot();
    ~CScreenSnapshot();
    CScreenSnapshot(const CScreenSnapshot&) = delete;
    CScreenSnapshot& operator=(const CScreenSnapshot&) = delete;

    // 1 when a DIB of the rectangle of the DC was made.
    int Capture(CDC* pDC, CRect rect);
    // The result of the stretch; 0 without a DIB.
    int Draw(HDC hDC, CRect destination, CRect source);
    // Copies a rendered picture of the window's client area (the caller keeps the bitmap).
    int CaptureBitmap(CWnd* pWnd, HBITMAP hBitmap);
    // The copy of a client area of the size across the printer page's width, keeping the
    // aspect ratio in physical units.
    int DrawOnPage(HDC hPrinter, CRect client);
    void Free();

    int GetWidth() const;
    int GetHeight() const;
    // The pixel at (x, y), y from the top, as a COLORREF; 0 outside.
    COLORREF GetPixel(int x, int y) const;

    HPALETTE m_hPalette;
    HGLOBAL m_hDIB;
    BITMAPINFO* m_pInfo;
    BYTE* m_pBits;
};
