/*
 * Copies the picture in a device context into a 24-bit DIB in global memory and stretches it onto
 * another context such as a printer's. CaptureBitmap selects a finished bitmap into a memory
 * context and hands that to Capture, which fills the handles and pointers that Draw, DrawOnPage
 * and GetPixel read later. An object holds one copy at a time: each new capture releases the
 * previous one first, and without a copy the readers return 0.
 */
#include "ScreenSnapshot.h"

#include <cstring>

CScreenSnapshot::CScreenSnapshot() : m_hPalette(nullptr), m_hDIB(nullptr), m_pInfo(nullptr), m_pBits(nullptr)
{
}

CScreenSnapshot::~CScreenSnapshot()
{
    Free();
}

void CScreenSnapshot::Free()
{
    // m_pInfo and m_pBits point into this locked block, so they end with it. Clearing all four
    // members afterwards lets Free run again without releasing anything twice.
    if (m_hDIB)
    {
        ::GlobalUnlock(m_hDIB);
        ::GlobalFree(m_hDIB);
    }
    if (m_hPalette)
        ::DeleteObject(m_hPalette);
    m_hDIB = nullptr;
    m_hPalette = nullptr;
    m_pInfo = nullptr;
    m_pBits = nullptr;
}

int CScreenSnapshot::Capture(CDC* pDC, CRect rect)
{
    // The old copy goes before the arguments are checked, so a failed capture leaves no stale
    // picture behind.
    Free();
    if (!pDC || rect.Width() <= 0 || rect.Height() <= 0)
        return 0;
    HDC source = AfxGetSafeHdc(pDC);
    const int width = rect.Width(), height = rect.Height();
    HDC memory = ::CreateCompatibleDC(source);
    HBITMAP bitmap = memory ? ::CreateCompatibleBitmap(source, width, height) : nullptr;
    if (!bitmap)
    {
        if (memory)
            ::DeleteDC(memory);
        return 0;
    }
    // The bitmap is selected only for the blit; GetDIBits below requires that it is not selected
    // into a device context.
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    ::SelectObject(memory, old);
    if (::GetDeviceCaps(source, RASTERCAPS) & RC_PALETTE)
    {
        // A palette screen: keep the system palette so the copy prints in its colours.
        struct
        {
            // LOGPALETTE ends in a single entry; the 255 that follow make room for the 256
            // requested.
            LOGPALETTE head;
            PALETTEENTRY more[255];
        } pal;
        pal.head.palVersion = 0x300;
        pal.head.palNumEntries = static_cast<WORD>(::GetSystemPaletteEntries(source, 0, 256, pal.head.palPalEntry));
        if (pal.head.palNumEntries)
            m_hPalette = ::CreatePalette(&pal.head);
    }
    // Packed DIB: header, no colour table at 24 bits, rows bottom-up.
    const DWORD stride = ((static_cast<DWORD>(width) * 24 + 31) / 32) * 4;
    // Each row is padded to a multiple of four bytes. A width of 5 gives 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes a row instead of 15.
    const DWORD size = sizeof(BITMAPINFOHEADER) + stride * static_cast<DWORD>(height);
    m_hDIB = ::GlobalAlloc(GMEM_MOVEABLE, size);
    if (m_hDIB)
    {
        // The block stays locked until Free, which keeps both pointers valid although the memory
        // is moveable.
        m_pInfo = static_cast<BITMAPINFO*>(::GlobalLock(m_hDIB));
        std::memset(m_pInfo, 0, sizeof(BITMAPINFOHEADER));
        m_pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        m_pInfo->bmiHeader.biWidth = width;
        m_pInfo->bmiHeader.biHeight = height;
        m_pInfo->bmiHeader.biPlanes = 1;
        m_pInfo->bmiHeader.biBitCount = 24;
        m_pInfo->bmiHeader.biCompression = BI_RGB;
        m_pInfo->bmiHeader.biSizeImage = stride * static_cast<DWORD>(height);
        m_pBits = reinterpret_cast<BYTE*>(m_pInfo) + sizeof(BITMAPINFOHEADER);
        // Zero means that no rows were copied. Free then clears m_hDIB, and the function returns 0
        // through the test at the end.
        if (!::GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), m_pBits, m_pInfo, DIB_RGB_COLORS))
            Free();
    }
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return m_hDIB ? 1 : 0;
}

int CScreenSnapshot::Draw(HDC hDC, CRect destination, CRect source)
{
    if (!m_hDIB || !m_pInfo)
        return 0;
    HPALETTE previous = nullptr;
    if (m_hPalette)
    {
        // The previous palette is kept so that the caller's context gets it back after the
        // stretch.
        previous = ::SelectPalette(hDC, m_hPalette, TRUE);
        ::RealizePalette(hDC);
    }
    ::SetStretchBltMode(hDC, COLORONCOLOR);
    // The source's vertical origin is counted from the bottom of the DIB, so the top-down
    // rectangle is flipped: with height 100, rows 10 to 30 start at 100 - 30 = 70.
    const int result = ::StretchDIBits(hDC, destination.left, destination.top, destination.Width(),
                                       destination.Height(), source.left, GetHeight() - source.bottom, source.Width(),
                                       source.Height(), m_pBits, m_pInfo, DIB_RGB_COLORS, SRCCOPY);
    if (previous)
        ::SelectPalette(hDC, previous, TRUE);
    return result;
}

int CScreenSnapshot::GetWidth() const
{
    return m_pInfo ? m_pInfo->bmiHeader.biWidth : 0;
}

int CScreenSnapshot::GetHeight() const
{
    return m_pInfo ? m_pInfo->bmiHeader.biHeight : 0;
}

COLORREF CScreenSnapshot::GetPixel(int x, int y) const
{
    if (!m_pBits || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight())
        return 0;
    const DWORD stride = ((static_cast<DWORD>(GetWidth()) * 24 + 31) / 32) * 4;
    // The top row is stored last: with height 3, y = 0 reads stored row 2. The bytes of a pixel
    // lie in the order blue, green, red, hence the reversed indices.
    const BYTE* p = m_pBits + stride * static_cast<DWORD>(GetHeight() - 1 - y) + 3 * static_cast<DWORD>(x);
    return RGB(p[2], p[1], p[0]);
}

int CScreenSnapshot::CaptureBitmap(CWnd* pWnd, HBITMAP hBitmap)
{
    Free();
    if (!pWnd || !hBitmap)
        return 0;
    CClientDC window(pWnd);
    CDC memory;
    if (!memory.CreateCompatibleDC(&window))
        return 0;
    // A bitmap can be selected into only one context at a time, so the caller must not have it
    // selected elsewhere.
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), hBitmap);
    CRect client;
    pWnd->GetClientRect(&client);
    const int captured = Capture(&memory, client);
    ::SelectObject(memory.GetSafeHdc(), old);
    return captured;
}

int CScreenSnapshot::DrawOnPage(HDC hPrinter, CRect client)
{
    const int w = client.Width(), h = client.Height();
    if (w <= 0 || h <= 0)
        return 0;
    const int pageWidth = ::GetDeviceCaps(hPrinter, HORZRES);
    const double dpiX = ::GetDeviceCaps(hPrinter, LOGPIXELSX);
    const double dpiY = ::GetDeviceCaps(hPrinter, LOGPIXELSY);
    // The resolutions correct for pixels that are not square. A client area of 800 x 600 on a page
    // 4800 dots wide prints 3600 dots high at 600 x 600 dpi, and 7200 at 600 x 1200.
    const int printed = dpiX > 0 ? static_cast<int>(static_cast<double>(h) * dpiY * pageWidth / (w * dpiX)) : 0;
    return Draw(hPrinter, CRect(0, 0, pageWidth, printed), CRect(0, 0, w, h));
}
