/*
 * Builds one heap-allocated CZeltPalette for each entry of a constant table and owns them through
 * m_Palettes. The public calls take a palette index, check it in GetPalette and pass the work on
 * to the palette. Rebuilding the list destroys the old palettes together with their precomputed
 * tables.
 */
#include "ZeltPaletteManager.h"

namespace {

struct RampStop
{
    double position;
    COLORREF colour;
};

// count tells how many of the five slots are in use. The unused ones are zero-filled and would add
// false black stops at position 0 if they were read.
struct Ramp
{
    const char* name;
    int count;
    RampStop stops[5];
};

// The order here fixes the palette indices: 0 is "Rainbow", 7 is "Cold black". A ramp with more
// than five stops needs a larger stops array.
const Ramp kRamps[] = {
    {"Rainbow", 5,
     {{0, RGB(0, 0, 255)}, {25, RGB(0, 255, 255)}, {50, RGB(0, 255, 0)}, {75, RGB(255, 255, 0)},
      {100, RGB(255, 0, 0)}}},
    {"Grayscale", 2, {{0, RGB(0, 0, 0)}, {100, RGB(255, 255, 255)}}},
    {"Hot red", 3, {{0, RGB(255, 0, 0)}, {50, RGB(255, 255, 0)}, {100, RGB(255, 255, 255)}}},
    {"Blue-Red", 2, {{0, RGB(0, 0, 255)}, {100, RGB(255, 0, 0)}}},
    {"Cold", 2, {{0, RGB(0, 255, 255)}, {100, RGB(255, 0, 255)}}},
    {"Copper", 2, {{0, RGB(0, 0, 0)}, {100, RGB(255, 200, 128)}}},
    {"Hot", 4,
     {{0, RGB(0, 0, 0)}, {33.3, RGB(255, 0, 0)}, {66.6, RGB(255, 255, 0)}, {100, RGB(255, 255, 255)}}},
    {"Cold black", 4,
     {{0, RGB(0, 0, 0)}, {33.3, RGB(0, 0, 255)}, {66.6, RGB(0, 255, 255)}, {100, RGB(255, 255, 255)}}},
};

} // namespace

CZeltPaletteManager::CZeltPaletteManager() { CreatePaletteList(); }

CZeltPaletteManager::~CZeltPaletteManager() { DeletePaletteList(); }

void CZeltPaletteManager::CreatePaletteList()
{
    // Makes a repeated call replace the ramps instead of adding them a second time.
    DeletePaletteList();
    for (const Ramp& ramp : kRamps) {
        CZeltPalette* pPalette = new CZeltPalette(ramp.name);
        for (int i = 0; i < ramp.count; ++i)
            pPalette->AddPaletteData(ramp.stops[i].position, ramp.stops[i].colour);
        m_Palettes.Add(pPalette);
    }
}

void CZeltPaletteManager::DeletePaletteList()
{
    for (int i = 0; i < m_Palettes.GetSize(); ++i)
        delete m_Palettes[i];
    // The array holds plain pointers, so it is emptied at once; a second call then finds nothing
    // to delete.
    m_Palettes.RemoveAll();
}

int CZeltPaletteManager::GetPaletteCount() const { return m_Palettes.GetSize(); }

// Returns null for an index out of range, which the callers must test. The palette stays owned by
// the manager.
CZeltPalette* CZeltPaletteManager::GetPalette(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_Palettes.GetSize())
        return nullptr;
    return m_Palettes[nIndex];
}

// Appends to the list without clearing it, in index order. A palette without a name is numbered
// from 1, so index 2 becomes "Palette 3".
void CZeltPaletteManager::GetPaletteNames(CStringList& names) const
{
    for (int i = 0; i < m_Palettes.GetSize(); ++i) {
        CString name = m_Palettes[i]->GetName();
        if (name.IsEmpty())
            name.Format("Palette %d", i + 1);
        names.AddTail(name);
    }
}

// Positions are clamped to 0..100 first: -5 on "Rainbow" reads position 0 and gives blue, and 50
// on "Grayscale" gives the grey level 127.
COLORREF CZeltPaletteManager::GetPaletteColor(int nIndex, double position) const
{
    const CZeltPalette* pPalette = GetPalette(nIndex);
    if (!pPalette)
        return 0;
    if (position < 0.0)
        position = 0.0;
    if (position > 100.0)
        position = 100.0;
    return pPalette->GetColor(position);
}

// FALSE stands for a bad palette index as well as for an n of 0 or less.
BOOL CZeltPaletteManager::CreatePaletteArray(int nIndex, int n)
{
    CZeltPalette* pPalette = GetPalette(nIndex);
    return pPalette ? pPalette->CreatePaletteArray(n) : FALSE;
}

BOOL CZeltPaletteManager::DeletePaletteArray(int nIndex)
{
    CZeltPalette* pPalette = GetPalette(nIndex);
    if (!pPalette)
        return FALSE;
    pPalette->DeletePaletteArray();
    return TRUE;
}

// 0 means either a bad index or that no table has been built.
int CZeltPaletteManager::GetPaletteArrayCount(int nIndex) const
{
    const CZeltPalette* pPalette = GetPalette(nIndex);
    return pPalette ? pPalette->GetPaletteArrayCount() : 0;
}

// Only the palette index is checked here; nEntry is clamped by the palette itself.
COLORREF CZeltPaletteManager::GetColorFromPaletteArray(int nIndex, int nEntry) const
{
    const CZeltPalette* pPalette = GetPalette(nIndex);
    return pPalette ? pPalette->GetColorFromPaletteArray(nEntry) : 0;
}
