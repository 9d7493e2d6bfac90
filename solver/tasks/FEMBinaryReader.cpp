/*
 * Decodes integers and doubles from a file or stream through a fixed-size buffer. The typed calls
 * go through GetChunks to Bytes and on to Read, which alone consumes data and keeps the count of
 * bytes left up to date. Vector reads add AppendChunks on top, which grows the vector between
 * reads. The size of the source is measured on first request, and a limit set by the caller
 * replaces that measurement.
 */
#include "FEMBinaryReader.h"

#include "FEMTaskTools.h"

#include <algorithm>
#include <istream>

namespace
{
const int kChunk = 4096;
// Differs from -1 so that a source that cannot tell its size is measured once, not on each
// request.
const long long kNotMeasured = -2;

// Values unpacked a chunk at a time.
template <int Width, class T, class Get>
bool GetChunks(CFEMBinaryReader& reader, T* values, long long count, Get get)
{
    unsigned char buffer[Width * kChunk];
    for (long long done = 0; done < count;)
    {
        const int part = static_cast<int>(std::min<long long>(kChunk, count - done));
        // A failure here leaves the chunks decoded earlier in the caller's array. A count of zero
        // or less never gets this far and succeeds.
        if (!reader.Bytes(buffer, static_cast<long long>(Width) * part))
            return false;
        for (int i = 0; i < part; ++i)
            values[done + i] = get(buffer + Width * i);
        done += part;
    }
    return true;
}

bool ReadInto(CFEMBinaryReader& reader, int* values, long long count)
{
    return reader.Ints(values, count);
}

bool ReadInto(CFEMBinaryReader& reader, double* values, long long count)
{
    return reader.Doubles(values, count);
}

// The vector grows a chunk at a time, as far as the source fills it.
template <class T> bool AppendChunks(CFEMBinaryReader& reader, std::vector<T>& values, long long count)
{
    values.clear();
    for (long long done = 0; done < count;)
    {
        // A count of 10000 is taken as 4096, 4096 and 1808 values.
        const int part = static_cast<int>(std::min<long long>(kChunk, count - done));
        // The slots must exist before the read fills them, so after a failure the vector ends with
        // a chunk of zeros.
        values.resize(static_cast<std::size_t>(done + part));
        if (!ReadInto(reader, values.data() + done, part))
            return false;
        done += part;
    }
    return true;
}
} // namespace

CFEMBinaryReader::CFEMBinaryReader(std::FILE* file)
    : m_File(file), m_Stream(nullptr), m_Left(kNotMeasured), m_Limited(false)
{
}

CFEMBinaryReader::CFEMBinaryReader(std::istream& stream)
    : m_File(nullptr), m_Stream(&stream), m_Left(kNotMeasured), m_Limited(false)
{
}

void CFEMBinaryReader::SetLimit(long long bytes)
{
    // A negative limit counts as zero, which also keeps it apart from the two negative marker
    // values.
    m_Left = bytes < 0 ? 0 : bytes;
    m_Limited = true;
}

long long CFEMBinaryReader::Remaining()
{
    if (m_Left == kNotMeasured)
        m_Left = Measure();
    return m_Left;
}

bool CFEMBinaryReader::Fits(long long bytes)
{
    const long long left = Remaining();
    // With an unknown size, any non-negative request passes, and the read itself must find the
    // end.
    return bytes >= 0 && (left < 0 || bytes <= left);
}

long long CFEMBinaryReader::Measure()
{
    if (m_File)
    {
        long here = std::ftell(m_File);
        if (here < 0 || std::fseek(m_File, 0, SEEK_END) != 0)
            return -1;
        long end = std::ftell(m_File);
        // The position must go back to where it was, or the next read would start at the end of
        // the file.
        if (std::fseek(m_File, here, SEEK_SET) != 0 || end < here)
            return -1;
        return static_cast<long long>(end) - here;
    }
    if (!m_Stream || m_Stream->fail())
        return -1;
    std::streampos here = m_Stream->tellg();
    if (here < 0)
    {
        // Clears the failure flags, since a stream in a failed state would refuse later reads.
        m_Stream->clear();
        return -1;
    }
    m_Stream->seekg(0, std::ios::end);
    std::streampos end = m_Stream->tellg();
    m_Stream->seekg(here);
    if (end < 0 || m_Stream->fail() || end < here)
    {
        // The flags go first because seekg does nothing on a failed stream.
        m_Stream->clear();
        m_Stream->seekg(here);
        return -1;
    }
    return static_cast<long long>(end - here);
}

bool CFEMBinaryReader::Read(void* data, long long size)
{
    // Only a set limit refuses a read in advance, and it does so without consuming anything. A
    // merely measured size leaves the verdict to the source.
    if (size < 0 || (m_Limited && size > m_Left))
        return false;
    bool ok;
    if (m_File)
    {
        const std::size_t n = static_cast<std::size_t>(size);
        ok = n == 0 || std::fread(data, 1, n, m_File) == n;
    }
    else if (m_Stream)
    {
        if (size == 0)
        {
            ok = !m_Stream->fail();
        }
        else
        {
            m_Stream->read(static_cast<char*>(data), static_cast<std::streamsize>(size));
            ok = !m_Stream->fail() && m_Stream->gcount() == static_cast<std::streamsize>(size);
        }
    }
    else
    {
        ok = false;
    }
    // With 100 bytes left, a read of 40 leaves 60. After a failed read the position is uncertain,
    // so nothing counts as left, and under a limit further non-empty reads are refused. The
    // negative markers stay untouched.
    if (m_Left >= 0)
        m_Left = ok ? m_Left - size : 0;
    return ok;
}

bool CFEMBinaryReader::Bytes(void* data, long long size)
{
    return Read(data, size);
}

bool CFEMBinaryReader::Int(int& value)
{
    return Ints(&value, 1);
}

bool CFEMBinaryReader::Ints(int* values, long long count)
{
    return GetChunks<4>(*this, values, count, GetInt32LE);
}

bool CFEMBinaryReader::Doubles(double* values, long long count)
{
    return GetChunks<8>(*this, values, count, GetDoubleLE);
}

bool CFEMBinaryReader::Ints(std::vector<int>& values, long long count)
{
    return AppendChunks(*this, values, count);
}

bool CFEMBinaryReader::Doubles(std::vector<double>& values, long long count)
{
    return AppendChunks(*this, values, count);
}
