/*
 * Implements a file over one memory block, with m_nFileSize as the length of the data and
 * m_nBufferSize as the room for it. Write and SetLength call GrowFile when the room runs out, and
 * Seek only moves m_nPosition, even past the end. m_bAutoDelete records whether the object owns
 * the block: a caller's buffer is not freed here, but growth replaces it with an owned copy.
 */
#include "MemFile.h"

#include "FileException.h"
#include "MemoryException.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(nullptr),
      m_bAutoDelete(TRUE)
{
}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(0), m_nPosition(0), m_nBufferSize(0), m_nFileSize(0), m_lpBuffer(nullptr),
      m_bAutoDelete(FALSE)
{
    // The members are set first because Attach reads m_bAutoDelete to decide whether to free an
    // earlier block.
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = lpBuffer;
    m_nBufferSize = nBufferSize;
    // A caller's buffer that may grow starts empty; one that may not holds its data.
    m_nFileSize = nGrowBytes == 0 ? nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_bAutoDelete = nGrowBytes != 0 && lpBuffer == nullptr;
}

BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    // With the pointer cleared, a later Close or destructor has nothing to free, so the block now
    // belongs to the caller.
    m_lpBuffer = nullptr;
    m_nFileSize = 0;
    m_nBufferSize = 0;
    m_nPosition = 0;
    return lpBuffer;
}

BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* pError)
{
    if (pError)
        pError->m_cause = CFileException::generic;
    return FALSE;
}

DWORD CMemFile::GetPosition() const
{
    return m_nPosition;
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    long long base = nFrom == end ? m_nFileSize : nFrom == current ? m_nPosition : 0;
    // The sum is made in 64 bits so that a negative result can be seen before the cast to an
    // unsigned DWORD.
    long long position = base + lOff;
    if (position < 0)
        AfxThrowFileException(CFileException::badSeek);
    m_nPosition = static_cast<DWORD>(position);
    return static_cast<LONG>(m_nPosition);
}

DWORD CMemFile::GetLength() const
{
    return m_nFileSize;
}

void CMemFile::GrowFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0)
        AfxThrowFileException(CFileException::diskFull);
    DWORD newSize = m_nBufferSize;
    // Each round adds the larger of the step and the current size. From 0 with a step of 1024, a
    // need of 3000 goes through 1024 and 2048 to 4096.
    while (newSize < dwNewLen)
        newSize += m_nGrowBytes > newSize ? m_nGrowBytes : newSize;
    BYTE* lpNew = static_cast<BYTE*>(m_bAutoDelete ? std::realloc(m_lpBuffer, newSize) : std::malloc(newSize));
    if (!lpNew)
        AfxThrowMemoryException();
    // realloc has already carried the data over; a block from malloc needs the copy. Members
    // change only after the allocation succeeded, so a failure leaves the file as it was.
    if (!m_bAutoDelete && m_lpBuffer)
        std::memcpy(lpNew, m_lpBuffer, m_nFileSize);
    m_lpBuffer = lpNew;
    m_nBufferSize = newSize;
    m_bAutoDelete = TRUE;
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    if (dwNewLen > m_nBufferSize)
        GrowFile(dwNewLen);
    if (dwNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    if (dwNewLen < m_nPosition)
        m_nPosition = dwNewLen;
    m_nFileSize = dwNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Checked before the subtraction below, which is unsigned and would wrap for a position past
    // the end.
    if (m_nPosition >= m_nFileSize || nCount == 0)
        return 0;
    UINT nRead = m_nFileSize - m_nPosition < nCount ? m_nFileSize - m_nPosition : nCount;
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    unsigned long long end = static_cast<unsigned long long>(m_nPosition) + nCount;
    if (end > 0xFFFFFFFFull)
        AfxThrowFileException(CFileException::diskFull);
    if (end > m_nBufferSize)
        GrowFile(static_cast<DWORD>(end));
    // Fills the gap left by a seek past the end. With 10 bytes of data, a seek to 20 and a write
    // of 5, bytes 10 to 19 become zero and the length 25.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = static_cast<DWORD>(end);
    if (m_nPosition > m_nFileSize)
        m_nFileSize = m_nPosition;
}

void CMemFile::Flush() {}

void CMemFile::Close()
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
}

void CMemFile::Abort()
{
    Close();
}
