#pragma once

#include "FenwrightExport.h"
#include "OrvTypes.h"
#include "ZeltDibHeader.h"

#include <string>

class CZeltFileStream;

// A device-independent bitmap in one memory block: header, colour table (blue,
// green, red, 0 per entry) and pixel rows bottom-up, each padded to 4 bytes.
// Depths are 1, 4, 8 or 24 bits per pixel. Encoders derive from it.
class FENWRIGHT_API CZeltDib
{
public:
    CZeltDib();
    virtual ~CZeltDib();
    CZeltDib(const CZeltDib&) = delete;
    CZeltDib& operator=(const CZeltDib&) = delete;

    virtual BOOL Encode(CZeltFileStream* pStream) = 0;

    // The depth becomes 1, 4, 8 or 24 (the next one up, 24 above 8); the colour
    // table and pixels start zeroed.
    BOOL Create(int nWidth, int nHeight, int nBitsPerPixel);
    // Reads a device-dependent bitmap through GetDIBits with the screen's context (Windows only).
    BOOL CreateFromBitmap(HBITMAP hBitmap);
    // Writes the file; on failure no file is left behind.
    BOOL SaveToFile(LPCTSTR lpszPath);

    BOOL IsValid() const;
    const tagZeltDIBHEADER& GetHeader() const;
    int GetWidth() const;
    int GetHeight() const;
    int GetBitsPerPixel() const;
    int GetStride() const;
    int GetColorTableSize() const;
    DWORD GetImageSize() const;

    BYTE* GetBits();
    const BYTE* GetBits() const;
    BYTE* GetRow(int y);
    const BYTE* GetRow(int y) const;
    BYTE* GetColorTable();
    const BYTE* GetColorTable() const;
    BYTE* GetMemoryBlock();
    const BYTE* GetMemoryBlock() const;

    BOOL GetColorTableEntry(int nIndex, BYTE& red, BYTE& green, BYTE& blue) const;
    BOOL SetColorTableEntry(int nIndex, BYTE red, BYTE green, BYTE blue);
    // Index of the pixel at column x of memory row y (depths 1, 4 and 8).
    BYTE GetPixelIndex(int x, int y) const;
    void SetPixelIndex(int x, int y, BYTE index);
    // Blue-green-red to red-green-blue (and back) for nWidth pixels.
    static void SwapRedBlue(BYTE* pRow, int nWidth);

    void SetDotsPerInch(int nXDPI, int nYDPI);
    LPCTSTR GetLastError() const;

protected:
    void SetLastError(LPCTSTR lpszText);
    void Destroy();

    tagZeltDIBHEADER m_Header;
    BYTE* m_pBlock;
    int m_nXDPI;
    int m_nYDPI;
    char m_szLastError[256];
};
