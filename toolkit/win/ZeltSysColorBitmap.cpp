/*
 * Recolours a palette bitmap resource by editing its colour table, leaving the pixels untouched.
 * The resource is copied, its header checked, matching table entries replaced, and the result
 * drawn into a new screen-compatible bitmap. The caller owns that bitmap and must delete it.
 */
#include "ZeltSysColorBitmap.h"

#include <vector>

namespace {

struct ColourMap
{
    COLORREF from; // as a colour-table entry: blue in the low byte
    int sysColour;
};

// Table entries hold blue, green, red: RGB(b, g, r) reads them as a COLORREF.
const ColourMap kMap[] = {
    {RGB(0x00, 0x00, 0x00), COLOR_BTNTEXT},
    {RGB(0x80, 0x80, 0x80), COLOR_BTNSHADOW},
    {RGB(0xC0, 0xC0, 0xC0), COLOR_BTNFACE},
    {RGB(0xFF, 0xFF, 0xFF), COLOR_BTNHIGHLIGHT},
};

// Swaps red and blue: the COLORREF 0x00C08040 becomes the entry 0x004080C0.
DWORD AsTableEntry(COLORREF colour) { return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour)); }

} // namespace

HBITMAP ZeltLoadSysColorBitmap(HINSTANCE hInstance, HRSRC hResource, BOOL bMono)
{
    HGLOBAL hData = hResource ? ::LoadResource(hInstance, hResource) : nullptr;
    const BYTE* pData = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD size = hResource ? ::SizeofResource(hInstance, hResource) : 0;
    if (!pData || size < sizeof(BITMAPINFOHEADER))
        return nullptr;
    // Resource memory is read-only, so the table is changed in a copy.
    std::vector<BYTE> copy(pData, pData + size);
    BITMAPINFOHEADER* pHeader = reinterpret_cast<BITMAPINFOHEADER*>(copy.data());
    if (pHeader->biSize < sizeof(BITMAPINFOHEADER) || pHeader->biBitCount > 8)
        return nullptr;
    // Zero means a full table: 4 bits per pixel give 16 entries, or 64 bytes.
    const DWORD colours = pHeader->biClrUsed ? pHeader->biClrUsed : 1u << pHeader->biBitCount;
    const size_t tableBytes = colours * sizeof(RGBQUAD);
    if (pHeader->biSize + tableBytes > size)
        return nullptr;
    DWORD* pTable = reinterpret_cast<DWORD*>(copy.data() + pHeader->biSize);
    for (DWORD i = 0; i < colours; ++i) {
        for (const ColourMap& map : kMap) {
            // The whole entry is compared, so its fourth byte must be zero to match. Other colours
            // stay as they are.
            if (pTable[i] != map.from)
                continue;
            if (bMono)
                pTable[i] = map.sysColour == COLOR_BTNTEXT ? map.from : AsTableEntry(RGB(255, 255, 255));
            else
                pTable[i] = AsTableEntry(::GetSysColor(map.sysColour));
            // Stops a new colour from matching a later row and being replaced again.
            break;
        }
    }
    const int width = pHeader->biWidth;
    // A negative height marks a top-down bitmap; the size needs the positive value.
    const int height = pHeader->biHeight < 0 ? -pHeader->biHeight : pHeader->biHeight;
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, width, height);
    if (hBitmap) {
        HDC hMemory = ::CreateCompatibleDC(hScreen);
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        ::StretchDIBits(hMemory, 0, 0, width, height, 0, 0, width, height, copy.data() + pHeader->biSize + tableBytes,
                        reinterpret_cast<BITMAPINFO*>(pHeader), DIB_RGB_COLORS, SRCCOPY);
        ::SelectObject(hMemory, hOld);
        ::DeleteDC(hMemory);
    }
    ::ReleaseDC(nullptr, hScreen);
    return hBitmap;
}
