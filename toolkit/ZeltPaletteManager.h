#pragma once

#include "FenwrightExport.h"
#include "ZeltPalette.h"

#include "Array.h"
#include "Rect.h"
#include "StringList.h"

class CDC;

// The list of named colour ramps, built with the eight standard ramps. Bad
// palette indices give 0 (black), FALSE or nothing.
class FENWRIGHT_API CZeltPaletteManager
{
public:
    CZeltPaletteManager();
    virtual ~CZeltPaletteManager();
    CZeltPaletteManager(const CZeltPaletteManager&) = delete;
    CZeltPaletteManager& operator=(const CZeltPaletteManager&) = delete;

    void CreatePaletteList();
    void DeletePaletteList();

    int GetPaletteCount() const;
    void GetPaletteNames(CStringList& names) const;
    COLORREF GetPaletteColor(int nIndex, double position) const;

    BOOL CreatePaletteArray(int nIndex, int n);
    BOOL DeletePaletteArray(int nIndex);
    int GetPaletteArrayCount(int nIndex) const;
    COLORREF GetColorFromPaletteArray(int nIndex, int nEntry) const;

    void DrawPalette(CDC* pDC, int nIndex, CRect rect, BOOL bHorizontal) const;

private:
    CZeltPalette* GetPalette(int nIndex) const;

    CArray<CZeltPalette*, CZeltPalette*> m_Palettes;
};
