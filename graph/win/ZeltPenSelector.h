#pragma once

#include "OrvWin.h"

// Selects a pen into a DC for one drawing step and puts the previous one back.
class CZeltPenSelector
{
public:
    CZeltPenSelector(HDC hDC, COLORREF color);
    CZeltPenSelector(HDC hDC, int nStyle, int nWidth, COLORREF color);
    virtual ~CZeltPenSelector();
    CZeltPenSelector(const CZeltPenSelector&) = delete;
    CZeltPenSelector& operator=(const CZeltPenSelector&) = delete;

    // Replaces the selected pen by the pen of a line type 0 to 4 with its dash pattern.
    void SetLineType(int nLineType, int nWidth, COLORREF color);
    // The dash pattern of a line type, twelve entries scaled to the width.
    static void GetLinePattern(int nLineType, int nWidth, DWORD* pPattern);

private:
    void Select(HPEN hPen);

    HDC m_hDC;
    HPEN m_hPen;
    HGDIOBJ m_hOldPen;
};
