#pragma once

#include "OrvWin.h"

// Selects a solid brush into a DC for one drawing step and puts the previous one back.
class CZeltBrushSelector
{
public:
    CZeltBrushSelector(HDC hDC, COLORREF color);
    virtual ~CZeltBrushSelector();
    CZeltBrushSelector(const CZeltBrushSelector&) = delete;
    CZeltBrushSelector& operator=(const CZeltBrushSelector&) = delete;

private:
    HDC m_hDC;
    HBRUSH m_hBrush;
    HGDIOBJ m_hOldBrush;
};
