#pragma once

#include "FenwrightExport.h"
#include "ZeltPaletteData.h"

#include "Array.h"
#include "FrameString.h"
#include "List.h"
#include "Rect.h"

class CDC;

// A named colour ramp: stops sorted by position (equal positions keep the order
// they were added in), colours interpolated per channel, and an optional table
// of precomputed colours.
class FENWRIGHT_API CZeltPalette
{
public:
    explicit CZeltPalette(LPCTSTR lpszName = "");
    virtual ~CZeltPalette();
    CZeltPalette(const CZeltPalette&) = delete;
    CZeltPalette& operator=(const CZeltPalette&) = delete;

    CString GetName() const;
    int GetColorCount() const;
    int GetPaletteArrayCount() const;

    BOOL AddPaletteData(double position, COLORREF colour);
    BOOL AddPaletteData(const tagZeltPALETTEDATA& data);
    BOOL RemovePaletteDataAt(int nIndex);
    BOOL GetPaletteData(int nIndex, tagZeltPALETTEDATA& data) const;
    BOOL SetPaletteData(int nIndex, const tagZeltPALETTEDATA& data);

    COLORREF GetColor(double position) const;

    // Table of n colours at positions 0, 100/n, ..., 100 - 100/n.
    BOOL CreatePaletteArray(int n);
    void DeletePaletteArray();
    // Indices below 0 read the first entry, past the end the last; without a
    // table the ramp's first colour.
    COLORREF GetColorFromPaletteArray(int nIndex) const;

    // Fills the rectangle with the ramp: left to right, or bottom to top.
    void Draw(CDC* pDC, CRect rect, BOOL bHorizontal) const;

private:
    POSITION FindIndex(int nIndex) const;

    CString m_strName;
    CList<tagZeltPALETTEDATA, const tagZeltPALETTEDATA&> m_Data;
    CArray<COLORREF, COLORREF> m_PaletteArray;
};
