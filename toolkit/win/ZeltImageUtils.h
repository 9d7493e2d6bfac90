#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

#define IMAGE_FORMAT_BMP 1
#define IMAGE_FORMAT_PNG 2

// Captures a rectangle of a device context and writes bitmaps as BMP or PNG
// files (format 2 is PNG, any other code BMP).
class FENWRIGHT_API CZeltImageUtils
{
public:
    CZeltImageUtils();
    virtual ~CZeltImageUtils();
    CZeltImageUtils(const CZeltImageUtils&) = delete;
    CZeltImageUtils& operator=(const CZeltImageUtils&) = delete;

    // Keeps a copy of the rectangle's size taken from the context's origin.
    void Capture(CDC* pDC, CRect rect);
    // The caller keeps the bitmap. FALSE when it cannot be read or written; no
    // file is left behind then.
    BOOL WriteToFile(HBITMAP hBitmap, CString strPath, UINT nFormat);
    BOOL WriteToFile(CString strPath, UINT nFormat);

private:
    CBitmap m_Bitmap;
};
