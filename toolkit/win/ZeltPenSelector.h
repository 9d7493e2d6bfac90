#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Selects a solid one-pixel pen for its lifetime and restores the previous one.
class FENWRIGHT_API CZeltPenSelector
{
public:
    CZeltPenSelector(CDC* pDC, COLORREF colour);
    virtual ~CZeltPenSelector();
    CZeltPenSelector(const CZeltPenSelector&) = delete;
    CZeltPenSelector& operator=(const CZeltPenSelector&) = delete;

    void SetColor(COLORREF colour);

private:
    HDC m_hDC;
    HPEN m_hPen;
    HGDIOBJ m_hOldPen;
};
