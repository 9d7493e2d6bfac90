/*
 * Holds a bitmap in one owned memory block, gives access to its colours and pixels, and saves it
 * through the Encode of a derived class. Create lays out the block and has to succeed before rows
 * or pixels are touched; Destroy returns the object to empty. The header exists twice, in m_Header
 * and at the start of the block, and code that changes one must copy it to the other. The getters
 * read m_Header, and the pointers are computed from the block.
 */
#include "ZeltDib.h"

#include "OrvAssert.h"
#include "ZeltFileStream.h"

#include "SaveFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const double kInchesPerMetre = 39.37007874015748;

// Resolution is stored per metre: 96 dots per inch is 3779.5 and rounds to 3780.
LONG PixelsPerMetre(int dpi) { return static_cast<LONG>(std::lround(dpi * kInchesPerMetre)); }

int RestrictDepth(int bits)
{
    if (bits <= 1)
        return 1;
    if (bits <= 4)
        return 4;
    if (bits <= 8)
        return 8;
    return 24;
}

} // namespace

CZeltDib::CZeltDib() : m_pBlock(nullptr), m_nXDPI(96), m_nYDPI(96)
{
    std::memset(&m_Header, 0, sizeof(m_Header));
    m_szLastError[0] = '\0';
}

CZeltDib::~CZeltDib() { Destroy(); }

// Zeroing the header makes width, height and depth read 0 afterwards. The resolution and the last
// error text survive.
void CZeltDib::Destroy()
{
    delete[] m_pBlock;
    m_pBlock = nullptr;
    std::memset(&m_Header, 0, sizeof(m_Header));
}

BOOL CZeltDib::Create(int nWidth, int nHeight, int nBitsPerPixel)
{
    // The old bitmap is dropped before the arguments are checked, so a failed Create leaves the
    // object empty rather than with its former picture.
    Destroy();
    if (nWidth <= 0 || nHeight <= 0)
        return FALSE;
    const int bits = RestrictDepth(nBitsPerPixel);
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits are 240 bits, giving 8 words or
    // 32 bytes. The 64-bit arithmetic lets the size check below see large results before they are
    // narrowed.
    const long long stride = ((static_cast<long long>(nWidth) * bits + 31) / 32) * 4;
    const long long imageSize = stride * nHeight;
    const int colours = bits <= 8 ? 1 << bits : 0;
    const long long blockSize = 40 + 4LL * colours + imageSize;
    if (blockSize > 0x7FFFFFFFLL)
        return FALSE;
    m_Header.biSize = 40;
    m_Header.biWidth = nWidth;
    m_Header.biHeight = nHeight;
    m_Header.biPlanes = 1;
    m_Header.biBitCount = static_cast<WORD>(bits);
    m_Header.biCompression = 0;
    m_Header.biSizeImage = static_cast<DWORD>(imageSize);
    m_Header.biXPelsPerMeter = PixelsPerMetre(m_nXDPI);
    m_Header.biYPelsPerMeter = PixelsPerMetre(m_nYDPI);
    m_Header.biClrUsed = static_cast<DWORD>(colours);
    m_Header.biClrImportant = 0;
    // The trailing parentheses zero the block, so the pixels and colour table start at 0.
    m_pBlock = new BYTE[static_cast<size_t>(blockSize)]();
    std::memcpy(m_pBlock, &m_Header, sizeof(m_Header));
    return TRUE;
}

BOOL CZeltDib::SaveToFile(LPCTSTR lpszPath)
{
    // Written beside the target under a name of its own; an old picture stays until the new one is complete.
    CSaveFile file;
    if (!file.Create(lpszPath))
        return FALSE;
    // Closed so that the stream can open the same temporary path and do the writing.
    file.Close();
    CZeltFileStream stream;
    if (!stream.Open(file.GetTemporaryPath(), "wb"))
        return FALSE;
    BOOL ok = Encode(&stream);
    // The stream is closed even when encoding failed, and a failed close counts as a failed save,
    // since buffered data may be written only then. The commit runs only if both succeeded.
    if (!stream.Close())
        ok = FALSE;
    return ok && file.CommitNoThrow();
}

BOOL CZeltDib::IsValid() const { return m_pBlock != nullptr; }

const tagZeltDIBHEADER& CZeltDib::GetHeader() const { return m_Header; }

int CZeltDib::GetWidth() const { return m_Header.biWidth; }

int CZeltDib::GetHeight() const { return m_Header.biHeight; }

int CZeltDib::GetBitsPerPixel() const { return m_Header.biBitCount; }

int CZeltDib::GetStride() const { return ((m_Header.biWidth * m_Header.biBitCount + 31) / 32) * 4; }

int CZeltDib::GetColorTableSize() const
{
    // Returns 0 for 24 bits or without a block, which makes the entry accessors refuse any index.
    return m_pBlock && m_Header.biBitCount <= 8 ? 1 << m_Header.biBitCount : 0;
}

DWORD CZeltDib::GetImageSize() const { return m_Header.biSizeImage; }

BYTE* CZeltDib::GetMemoryBlock() { return m_pBlock; }

const BYTE* CZeltDib::GetMemoryBlock() const { return m_pBlock; }

// The fixed 40 is the header size written by Create. At 24 bits there are no entries, so this is
// the same address as GetBits().
BYTE* CZeltDib::GetColorTable() { return m_pBlock ? m_pBlock + 40 : nullptr; }

const BYTE* CZeltDib::GetColorTable() const { return m_pBlock ? m_pBlock + 40 : nullptr; }

// Pixels follow the colour table: at 8 bits they start at 40 + 4 * 256 = 1064.
BYTE* CZeltDib::GetBits() { return m_pBlock ? m_pBlock + 40 + 4 * GetColorTableSize() : nullptr; }

const BYTE* CZeltDib::GetBits() const
{
    return m_pBlock ? m_pBlock + 40 + 4 * GetColorTableSize() : nullptr;
}

// A row of a bitmap that exists.
BYTE* CZeltDib::GetRow(int y)
{
    ORV_ASSERT(GetBits() != nullptr && y >= 0 && y < GetHeight());
    // Row 0 is the first in memory and thus the bottom line of the picture. The cast keeps the
    // offset from being computed in int.
    return GetBits() + static_cast<size_t>(y) * GetStride();
}

const BYTE* CZeltDib::GetRow(int y) const
{
    ORV_ASSERT(GetBits() != nullptr && y >= 0 && y < GetHeight());
    return GetBits() + static_cast<size_t>(y) * GetStride();
}

BOOL CZeltDib::GetColorTableEntry(int nIndex, BYTE& red, BYTE& green, BYTE& blue) const
{
    // On FALSE the three outputs keep their former values.
    if (nIndex < 0 || nIndex >= GetColorTableSize())
        return FALSE;
    const BYTE* entry = GetColorTable() + 4 * nIndex;
    blue = entry[0];
    green = entry[1];
    red = entry[2];
    return TRUE;
}

BOOL CZeltDib::SetColorTableEntry(int nIndex, BYTE red, BYTE green, BYTE blue)
{
    if (nIndex < 0 || nIndex >= GetColorTableSize())
        return FALSE;
    BYTE* entry = GetColorTable() + 4 * nIndex;
    entry[0] = blue;
    entry[1] = green;
    entry[2] = red;
    entry[3] = 0;
    return TRUE;
}

// The leftmost pixel sits in the highest bits. At 1 bit, x = 10 is bit 5 of byte 1; at 4 bits,
// even columns use the upper half of the byte. The row is asserted but x is not, so the caller
// must keep it below the width.
BYTE CZeltDib::GetPixelIndex(int x, int y) const
{
    const BYTE* row = GetRow(y);
    switch (m_Header.biBitCount) {
    case 1:
        return static_cast<BYTE>((row[x >> 3] >> (7 - (x & 7))) & 1);
    case 4:
        return static_cast<BYTE>((x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4);
    case 8:
        return row[x];
    default:
        return 0;
    }
}

// Rewrites the bits of one pixel and keeps its neighbours in the same byte. An index too large for
// the depth is cut to its low bits, and at 24 bits nothing happens.
void CZeltDib::SetPixelIndex(int x, int y, BYTE index)
{
    BYTE* row = GetRow(y);
    switch (m_Header.biBitCount) {
    case 1: {
        const BYTE mask = static_cast<BYTE>(0x80 >> (x & 7));
        row[x >> 3] = static_cast<BYTE>((index & 1) ? row[x >> 3] | mask : row[x >> 3] & ~mask);
        break;
    }
    case 4:
        if (x & 1)
            row[x >> 1] = static_cast<BYTE>((row[x >> 1] & 0xF0) | (index & 0x0F));
        else
            row[x >> 1] = static_cast<BYTE>((row[x >> 1] & 0x0F) | ((index & 0x0F) << 4));
        break;
    case 8:
        row[x] = index;
        break;
    default:
        break;
    }
}

// Expects 3 bytes per pixel and leaves row padding alone.
void CZeltDib::SwapRedBlue(BYTE* pRow, int nWidth)
{
    for (int x = 0; x < nWidth; ++x) {
        const BYTE t = pRow[3 * x];
        pRow[3 * x] = pRow[3 * x + 2];
        pRow[3 * x + 2] = t;
    }
}

// May be called before Create, which then uses these values; with a bitmap present, both header
// copies are updated.
void CZeltDib::SetDotsPerInch(int nXDPI, int nYDPI)
{
    m_nXDPI = nXDPI;
    m_nYDPI = nYDPI;
    if (m_pBlock) {
        m_Header.biXPelsPerMeter = PixelsPerMetre(m_nXDPI);
        m_Header.biYPelsPerMeter = PixelsPerMetre(m_nYDPI);
        std::memcpy(m_pBlock, &m_Header, sizeof(m_Header));
    }
}

LPCTSTR CZeltDib::GetLastError() const { return m_szLastError; }

void CZeltDib::SetLastError(LPCTSTR lpszText)
{
    // Text beyond 255 characters is cut and still terminated. Passing it through the %s format
    // keeps percent signs in it literal.
    std::snprintf(m_szLastError, sizeof(m_szLastError), "%s", lpszText);
}
