// Reading a device-dependent bitmap into the device-independent one (Windows only).
#include "ZeltDib.h"

#include "OrvWin.h"

#include <cstring>

static_assert(sizeof(BITMAPINFOHEADER) == sizeof(tagZeltDIBHEADER), "same header layout");

BOOL CZeltDib::CreateFromBitmap(HBITMAP hBitmap)
{
    BITMAP bm = {};
    if (!hBitmap || !::GetObjectA(hBitmap, sizeof(bm), &bm))
        return FALSE;
    if (!Create(bm.bmWidth, bm.bmHeight, bm.bmBitsPixel * bm.bmPlanes))
        return FALSE;

    // GetDIBits must not see a bitmap selected into a device context: a bitmap that
    // cannot be selected into a context of our own is in use elsewhere, so it is
    // copied first.
    HDC hScreen = ::GetDC(nullptr);
    HDC hProbe = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hProbe, hBitmap);
    HBITMAP hSource = hBitmap;
    HBITMAP hCopy = nullptr;
    if (hOld) {
        ::SelectObject(hProbe, hOld);
    } else {
        hCopy = static_cast<HBITMAP>(::CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, 0));
        if (hCopy)
            hSource = hCopy;
    }
    ::DeleteDC(hProbe);

    const int lines = ::GetDIBits(hScreen, hSource, 0, static_cast<UINT>(bm.bmHeight), GetBits(),
                                  reinterpret_cast<BITMAPINFO*>(m_pBlock), DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, hScreen);
    if (hCopy)
        ::DeleteObject(hCopy);
    // The header stays the DIB's own (GetDIBits may rewrite the block's copy).
    std::memcpy(m_pBlock, &m_Header, sizeof(m_Header));
    if (lines == 0) {
        SetLastError("GetDIBits failed");
        return FALSE;
    }
    return TRUE;
}
