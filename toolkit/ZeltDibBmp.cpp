/*
 * Writes a bitmap file front to back: a file header built byte by byte, so structure padding and
 * host byte order do not matter, then m_Header straight from memory, then the rest of the memory
 * block. A short write makes Encode return FALSE and leaves what was already written in the
 * stream.
 */
#include "ZeltDibBmp.h"

#include "ZeltFileStream.h"

namespace {

void PutWord(BYTE* p, WORD v)
{
    p[0] = static_cast<BYTE>(v & 0xFF);
    p[1] = static_cast<BYTE>(v >> 8);
}

void PutDWord(BYTE* p, DWORD v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>((v >> (8 * i)) & 0xFF);
}

} // namespace

CZeltDibBmp::CZeltDibBmp() = default;

CZeltDibBmp::~CZeltDibBmp() = default;

BOOL CZeltDibBmp::Encode(CZeltFileStream* pStream)
{
    if (!IsValid() || !pStream)
        return FALSE;
    const DWORD tableBytes = 4 * static_cast<DWORD>(GetColorTableSize());
    // With 256 table entries the pixels start at 14 + 40 + 1024 = 1078.
    const DWORD offBits = 14 + 40 + tableBytes;
    BYTE fileHeader[14];
    PutWord(fileHeader, 0x4D42);
    PutDWord(fileHeader + 2, offBits + GetImageSize());
    PutWord(fileHeader + 6, 0);
    PutWord(fileHeader + 8, 0);
    PutDWord(fileHeader + 10, offBits);
    if (pStream->Write(fileHeader, 1, sizeof(fileHeader)) != sizeof(fileHeader))
        return FALSE;
    if (pStream->Write(&m_Header, 1, sizeof(m_Header)) != sizeof(m_Header))
        return FALSE;
    // One write covers table and pixels, so the pixels must lie directly behind the colour table
    // in memory.
    const size_t rest = tableBytes + GetImageSize();
    if (pStream->Write(GetColorTable(), 1, rest) != rest)
        return FALSE;
    return pStream->Flush();
}
