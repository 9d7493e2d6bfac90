#pragma once

#include "OrvWin.h"
#include "PlumeriaExport.h"

// A paint DC buffered in one bitmap that every graph control of the process shares;
// the destructor copies what was painted to the target.
class PLUMERIA_API CTracelyMemDC : public CDC
{
public:
    CTracelyMemDC(CDC* pTarget, DWORD dwRop);
    ~CTracelyMemDC() override;
    CTracelyMemDC(const CTracelyMemDC&) = delete;
    CTracelyMemDC& operator=(const CTracelyMemDC&) = delete;

    BOOL IsBuffered() const { return m_hOldBitmap != nullptr; }
    // Size of the shared buffer bitmap, (0, 0) while there is none.
    static CSize GetBufferSize();
    // Frees the shared buffer bitmap; the library does this when it is unloaded.
    static void DeleteBuffer();

private:
    static CRect DeviceClipBox(CDC* pTarget);
    static CSize TwoDevicePixels(HDC hDC);

    CDC* m_pTarget;
    DWORD m_dwRop;
    HGDIOBJ m_hOldBitmap;
};
