/*
 * Encodes integers and doubles into a fixed-size buffer and passes it to Bytes, the one place that
 * writes to the file or stream. The result of each write is kept in a flag shared by all calls, so
 * a caller may write a whole sequence and check Ok once at the end.
 */
#include "FEMBinaryWriter.h"

#include "FEMTaskTools.h"

#include <algorithm>
#include <ostream>

namespace
{
const int kChunk = 4096;

// Values packed a chunk at a time.
template <int Width, class T, class Put>
bool PutChunks(CFEMBinaryWriter& writer, const T* values, long long count, Put put)
{
    unsigned char buffer[Width * kChunk];
    // The flag is tested before each chunk, so a failure ends the loop without packing the rest.
    for (long long done = 0; done < count && writer.Ok();)
    {
        const int part = static_cast<int>(std::min<long long>(kChunk, count - done));
        for (int i = 0; i < part; ++i)
            put(buffer + Width * i, values[done + i]);
        writer.Bytes(buffer, static_cast<std::size_t>(Width) * part);
        done += part;
    }
    return writer.Ok();
}
} // namespace

// A null file starts out failed, so Bytes returns before it could reach the null stream pointer.
CFEMBinaryWriter::CFEMBinaryWriter(std::FILE* file)
    : m_File(file), m_Stream(nullptr), m_Ok(file != nullptr)
{
}

CFEMBinaryWriter::CFEMBinaryWriter(std::ostream& stream)
    : m_File(nullptr), m_Stream(&stream), m_Ok(!stream.fail())
{
}

bool CFEMBinaryWriter::Ok() const
{
    return m_Ok;
}

bool CFEMBinaryWriter::Bytes(const void* data, std::size_t size)
{
    if (!m_Ok || size == 0)
        return m_Ok;
    if (m_File)
    {
        // Success means that the C library took the bytes; they may still sit in its buffer.
        m_Ok = std::fwrite(data, 1, size, m_File) == size;
    }
    else
    {
        m_Stream->write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        m_Ok = !m_Stream->fail();
    }
    return m_Ok;
}

bool CFEMBinaryWriter::Int(int value)
{
    return Ints(&value, 1);
}

bool CFEMBinaryWriter::Ints(const int* values, long long count)
{
    return PutChunks<4>(*this, values, count, PutInt32LE);
}

bool CFEMBinaryWriter::Doubles(const double* values, long long count)
{
    return PutChunks<8>(*this, values, count, PutDoubleLE);
}
