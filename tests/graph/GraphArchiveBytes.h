/*
 * Runs an object's Serialize over in-memory files in both directions, so that round-trip tests can
 * compare bytes.
 */
#pragma once

#include "OrvCore.h"

#include <cstdlib>
#include <vector>

// Bytes an object's Serialize writes, and a reader over given bytes.
template <class T>
std::vector<BYTE> StoreBytes(T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        ar.Close();
    }
    // The length must be read before Detach, which takes the buffer out of the file and leaves it
    // to be freed here.
    const DWORD n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    std::free(p);
    return bytes;
}

template <class T>
void LoadBytes(T& object, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
    ar.Close();
}
