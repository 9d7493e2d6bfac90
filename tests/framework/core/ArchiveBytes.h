#pragma once

#include "OrvCore.h"

#include <functional>
#include <string>
#include <vector>

typedef std::vector<BYTE> Bytes;

// The bytes that a storing archive on a memory file receives from write.
inline Bytes StoreBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Runs read on a loading archive over the bytes; the archive exception's
// cause, or -1 when read returned normally.
inline int LoadBytes(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    Bytes copy(bytes);
    CMemFile file(copy.empty() ? nullptr : copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        ar.Abort();
        return cause;
    }
    ar.Close();
    return -1;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

inline Bytes Word(WORD w)
{
    return Bytes{static_cast<BYTE>(w & 0xFF), static_cast<BYTE>(w >> 8)};
}

inline Bytes Dword(DWORD dw)
{
    return Bytes{static_cast<BYTE>(dw), static_cast<BYTE>(dw >> 8), static_cast<BYTE>(dw >> 16),
                 static_cast<BYTE>(dw >> 24)};
}

// A new-class record: FFFF, schema, name length, name.
inline Bytes NewClass(const std::string& name, WORD schema = 1)
{
    return Concat({Word(0xFFFF), Word(schema), Word(static_cast<WORD>(name.size())), Text(name)});
}
