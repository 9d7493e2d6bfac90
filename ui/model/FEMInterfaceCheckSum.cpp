/*
 * Builds a running CRC-32 with zlib over numbers and text. Each Add method turns its value into
 * bytes for AddBytes, so the order of calls affects the sum.
 */
#include "FEMInterfaceCheckSum.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

CFEMInterfaceCheckSum::CFEMInterfaceCheckSum()
    : m_dwCRC(static_cast<DWORD>(crc32(0L, Z_NULL, 0)))
{
}

void CFEMInterfaceCheckSum::AddBytes(const void* bytes, size_t count)
{
    // This keeps the sum for an empty block, as zlib restarts it on a null buffer.
    if (count == 0)
        return;
    m_dwCRC = static_cast<DWORD>(crc32(m_dwCRC, static_cast<const Bytef*>(bytes), static_cast<uInt>(count)));
}

void CFEMInterfaceCheckSum::AddInt(int value)
{
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    // Lowest byte first on every machine: 258 becomes 2, 1, 0, 0.
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    AddBytes(bytes, sizeof bytes);
}

void CFEMInterfaceCheckSum::AddDouble(double value)
{
    std::uint64_t v = 0;
    std::memcpy(&v, &value, sizeof v);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(v >> (8 * i));
    AddBytes(bytes, sizeof bytes);
}

void CFEMInterfaceCheckSum::AddString(const char* text)
{
    // Null and empty text leave the sum unchanged.
    if (text)
        AddBytes(text, std::strlen(text));
}
