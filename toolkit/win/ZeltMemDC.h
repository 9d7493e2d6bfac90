#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// A memory device context for flicker-free painting: the caller paints into it,
// the destructor copies the rectangle to the target.
class FENWRIGHT_API CZeltMemDC : public CDC
{
public:
    // An empty rectangle means the target's clip box.
    CZeltMemDC(CDC* pDC, const CRect& rect = CRect(0, 0, 0, 0));
    ~CZeltMemDC() override;
    CZeltMemDC(const CZeltMemDC&) = delete;
    CZeltMemDC& operator=(const CZeltMemDC&) = delete;

private:
    CDC* m_pTargetDC;
    CBitmap m_Bitmap;
    HGDIOBJ m_hOldBitmap;
    CRect m_rect;
};
