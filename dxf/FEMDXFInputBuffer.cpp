/*
 * Feeds a stream from a C file in chunks of up to 8192 bytes, dropping each CR that stands before
 * an LF. Open and Close leave the get area empty, so the next read goes to underflow, which
 * refills and compacts the buffer in place. The buffer owns the file and closes it on destruction
 * or before another opens.
 */
#include "FEMDXFInputBuffer.h"

CFEMDXFInputBuffer::CFEMDXFInputBuffer() : m_pFile(nullptr)
{
    setg(m_buffer, m_buffer, m_buffer);
}

CFEMDXFInputBuffer::~CFEMDXFInputBuffer()
{
    Close();
}

bool CFEMDXFInputBuffer::Open(const char* path)
{
    Close();
    if (path == nullptr || *path == '\0')
        return false;
    m_pFile = std::fopen(path, "rb");
    return m_pFile != nullptr;
}

void CFEMDXFInputBuffer::Close()
{
    if (m_pFile != nullptr)
        std::fclose(m_pFile);
    m_pFile = nullptr;
    setg(m_buffer, m_buffer, m_buffer);
}

CFEMDXFInputBuffer::int_type CFEMDXFInputBuffer::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (m_pFile == nullptr)
        return traits_type::eof();
    const size_t count = std::fread(m_buffer, 1, sizeof(m_buffer), m_pFile);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i)
    {
        if (m_buffer[i] == '\r')
        {
            int next;
            if (i + 1 < count)
                next = static_cast<unsigned char>(m_buffer[i + 1]);
            else
            {
                // The LF may lie in the next chunk, so one byte is peeked and put back.
                next = std::fgetc(m_pFile);
                if (next != EOF)
                    std::ungetc(next, m_pFile);
            }
            if (next == '\n')
                continue;
        }
        m_buffer[kept++] = m_buffer[i];
    }
    setg(m_buffer, m_buffer, m_buffer + kept);
    if (kept == 0)
        return count == 0 ? traits_type::eof() : underflow();
    return traits_type::to_int_type(*gptr());
}
