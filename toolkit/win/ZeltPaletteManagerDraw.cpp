// Drawing of a managed colour ramp (Windows only).
#include "ZeltPaletteManager.h"

void CZeltPaletteManager::DrawPalette(CDC* pDC, int nIndex, CRect rect, BOOL bHorizontal) const
{
    if (const CZeltPalette* pPalette = GetPalette(nIndex))
        pPalette->Draw(pDC, rect, bHorizontal);
}
