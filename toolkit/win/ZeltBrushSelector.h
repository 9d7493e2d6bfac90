#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Selects a solid brush for its lifetime and restores the previous one; colour
// -1 selects the null brush (no interior).
class FENWRIGHT_API CZeltBrushSelector
{
public:
    CZeltBrushSelector(CDC* pDC, COLORREF colour);
    virtual ~CZeltBrushSelector();
    CZeltBrushSelector(const CZeltBrushSelector&) = delete;
    CZeltBrushSelector& operator=(const CZeltBrushSelector&) = delete;

    void SetColor(COLORREF colour);

private:
    void Create(COLORREF colour);

    HDC m_hDC;
    HBRUSH m_hBrush;
    BOOL m_bOwned;
    HGDIOBJ m_hOldBrush;
};
