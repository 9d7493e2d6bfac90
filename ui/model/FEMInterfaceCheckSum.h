#pragma once

#include "OrvCore.h"

#include <cstddef>

// A running CRC-32 (the polynomial of zlib and IEEE 802.3) of values in their
// little-endian bytes.
class CFEMInterfaceCheckSum
{
public:
    CFEMInterfaceCheckSum();

    void AddBytes(const void* bytes, size_t count);
    void AddInt(int value);
    void AddDouble(double value);
    // The characters without a terminator; an empty string adds nothing.
    void AddString(const char* text);

    DWORD GetValue() const { return m_dwCRC; }

private:
    DWORD m_dwCRC;
};
