#pragma once

#include "OrvWin.h"

// Creates a roman font of a height, face and escapement and selects it for one drawing step.
class CTracelyFontSelector
{
public:
    CTracelyFontSelector(HDC hDC, int nHeight, CString strFace, int nEscapement);
    // Selects a font that someone else owns.
    CTracelyFontSelector(HDC hDC, HFONT hFont);
    virtual ~CTracelyFontSelector();
    CTracelyFontSelector(const CTracelyFontSelector&) = delete;
    CTracelyFontSelector& operator=(const CTracelyFontSelector&) = delete;

private:
    HDC m_hDC;
    HFONT m_hFont;
    HGDIOBJ m_hOldFont;
};
