/*
 * Wraps a C runtime FILE pointer so that reads, writes and position calls without a file return a
 * failure value instead of passing null to the runtime. m_bCloseFile is set only by a successful
 * Open, and decides whether the destructor or the next Open closes the held file.
 */
#include "ZeltFileStream.h"

CZeltFileStream::CZeltFileStream() : m_pFile(nullptr), m_bCloseFile(FALSE) {}

CZeltFileStream::CZeltFileStream(FILE* pFile) : m_pFile(pFile), m_bCloseFile(FALSE) {}

CZeltFileStream::~CZeltFileStream()
{
    if (m_bCloseFile)
        Close();
}

BOOL CZeltFileStream::Open(LPCTSTR lpszPath, LPCTSTR lpszMode)
{
    if (m_bCloseFile)
        Close();
    m_pFile = std::fopen(lpszPath, lpszMode);
    m_bCloseFile = m_pFile != nullptr;
    return m_pFile != nullptr;
}

// An explicit call closes the held file however it came, including one passed to the constructor.
// With no file held it returns TRUE.
BOOL CZeltFileStream::Close()
{
    BOOL ok = TRUE;
    if (m_pFile)
        ok = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    m_bCloseFile = FALSE;
    return ok;
}

size_t CZeltFileStream::Read(void* buffer, size_t size, size_t count)
{
    return m_pFile ? std::fread(buffer, size, count, m_pFile) : 0;
}

// With size 1 the result is a byte count, which callers compare with the length they asked for.
size_t CZeltFileStream::Write(const void* buffer, size_t size, size_t count)
{
    return m_pFile ? std::fwrite(buffer, size, count, m_pFile) : 0;
}

BOOL CZeltFileStream::Seek(long offset, int origin)
{
    return m_pFile && std::fseek(m_pFile, offset, origin) == 0;
}

long CZeltFileStream::Tell() { return m_pFile ? std::ftell(m_pFile) : -1; }

long CZeltFileStream::Size()
{
    if (!m_pFile)
        return -1;
    // The position is restored afterwards, so the next read or write goes on where it was.
    const long position = std::ftell(m_pFile);
    std::fseek(m_pFile, 0, SEEK_END);
    const long size = std::ftell(m_pFile);
    std::fseek(m_pFile, position, SEEK_SET);
    return size;
}

BOOL CZeltFileStream::Flush() { return m_pFile && std::fflush(m_pFile) == 0; }

// With an open file this turns true only after a read has run into the end.
BOOL CZeltFileStream::Eof() { return !m_pFile || std::feof(m_pFile) != 0; }

long CZeltFileStream::Error() { return m_pFile ? std::ferror(m_pFile) : -1; }

BOOL CZeltFileStream::PutC(unsigned char c) { return m_pFile && std::fputc(c, m_pFile) != EOF; }

long CZeltFileStream::GetC() { return m_pFile ? std::fgetc(m_pFile) : EOF; }
