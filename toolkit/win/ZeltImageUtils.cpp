/*
 * Copies part of a device context into an owned bitmap and writes bitmaps through an encoder
 * chosen by format. Capture fills m_Bitmap, replacing any earlier one, and the shorter WriteToFile
 * passes it to the longer one.
 */
#include "ZeltImageUtils.h"

#include "ZeltDibBmp.h"
#include "ZeltDibPng.h"

#include <memory>

CZeltImageUtils::CZeltImageUtils() = default;

CZeltImageUtils::~CZeltImageUtils() { m_Bitmap.DeleteObject(); }

void CZeltImageUtils::Capture(CDC* pDC, CRect rect)
{
    m_Bitmap.DeleteObject();
    HDC hSource = AfxGetSafeHdc(pDC);
    HDC hMemory = ::CreateCompatibleDC(hSource);
    // Made from the source context, since a new memory context holds a monochrome bitmap and would
    // yield a monochrome copy.
    m_Bitmap.Attach(::CreateCompatibleBitmap(hSource, rect.Width(), rect.Height()));
    HGDIOBJ hOld = ::SelectObject(hMemory, m_Bitmap.GetSafeHandle());
    ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hSource, 0, 0, SRCCOPY);
    // The kept bitmap is selected into no context, so its bits can be read later.
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
}

BOOL CZeltImageUtils::WriteToFile(HBITMAP hBitmap, CString strPath, UINT nFormat)
{
    std::unique_ptr<CZeltDib> pDib;
    if (nFormat == IMAGE_FORMAT_PNG)
        pDib.reset(new CZeltDibPng);
    else
        pDib.reset(new CZeltDibBmp);
    if (!pDib->CreateFromBitmap(hBitmap))
        return FALSE;
    return pDib->SaveToFile(strPath);
}

BOOL CZeltImageUtils::WriteToFile(CString strPath, UINT nFormat)
{
    return WriteToFile(static_cast<HBITMAP>(m_Bitmap.GetSafeHandle()), strPath, nFormat);
}
