#pragma once

#include "OrvCore.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

typedef std::vector<unsigned char> Bytes;

// Archives in memory.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.Seek(0, CFile::begin);
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

inline void LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    Bytes copy(bytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    ar.Close();
}

// The stored fields of a record without a tag.
template <class T>
Bytes StoreRecord(T& record)
{
    return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class T>
void LoadRecord(const Bytes& bytes, T& record)
{
    LoadBytes(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

// Little-endian pieces of expected archives.
inline void Append(Bytes& bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

inline Bytes U16(unsigned value)
{
    return Bytes{static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF)};
}

inline Bytes I32(std::int64_t value)
{
    std::uint32_t v = static_cast<std::uint32_t>(value);
    return Bytes{static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
                 static_cast<unsigned char>(v >> 24)};
}

inline Bytes F64(double value)
{
    unsigned char raw[8];
    std::memcpy(raw, &value, 8);
    return Bytes(raw, raw + 8);
}

// A string below 255 characters: one length byte, then the characters.
inline Bytes Str(const std::string& text)
{
    Bytes bytes{static_cast<unsigned char>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// The tag of a class seen for the first time: FF FF, schema 1, the name.
inline Bytes NewClass(const std::string& name)
{
    Bytes bytes = U16(0xFFFF);
    Append(bytes, U16(1));
    Append(bytes, U16(static_cast<unsigned>(name.size())));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes bytes;
    for (const Bytes& part : parts)
        Append(bytes, part);
    return bytes;
}

// The cause of the archive exception that reading raises; -1 when it raises none.
inline int LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    try
    {
        LoadBytes(bytes, read);
    }
    catch (CArchiveException* e)
    {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
