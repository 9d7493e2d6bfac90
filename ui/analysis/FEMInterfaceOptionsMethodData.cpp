/*
 * Moves parameter blocks to and from raw bytes for the derived method classes. A derived class
 * sets m_nStateSize; its GetState or SetState then stores the buffer end in m_pBufferEnd, asks
 * Fits about the whole block and hands over the fields one by one. WriteState and ReadState check
 * the room again for their own field and leave the cursor where it was on failure.
 */
#include "FEMInterfaceOptionsMethodData.h"

#include <cstdint>
#include <cstring>

namespace
{
// Bytes of a 32-bit or 64-bit value, lowest first, whatever the host's order.
template <typename T> void PutLittleEndian(BYTE* p, T bits)
{
    // The 32-bit value 0x0A0B is stored as 0B 0A 00 00.
    for (size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<BYTE>((bits >> (8 * i)) & 0xFF);
}

template <typename T> T GetLittleEndian(const BYTE* p)
{
    T bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<T>(p[i]) << (8 * i);
    return bits;
}

bool Room(const BYTE* pCursor, const BYTE* pEnd, size_t width)
{
    // The order test must come before the subtraction: a negative distance cast to size_t would be
    // huge and pass as enough room.
    return pCursor && pEnd && pCursor <= pEnd && static_cast<size_t>(pEnd - pCursor) >= width;
}
} // namespace

CFEMInterfaceOptionsMethodData::CFEMInterfaceOptionsMethodData() : m_nStateSize(0), m_pBufferEnd(nullptr) {}

// The buffer end belongs to one transfer, so a copy starts with null, and Room refuses every field
// until GetState or SetState sets it.
CFEMInterfaceOptionsMethodData::CFEMInterfaceOptionsMethodData(const CFEMInterfaceOptionsMethodData& other)
    : m_nStateSize(other.m_nStateSize), m_pBufferEnd(nullptr)
{
}

CFEMInterfaceOptionsMethodData& CFEMInterfaceOptionsMethodData::operator=(const CFEMInterfaceOptionsMethodData& other)
{
    m_nStateSize = other.m_nStateSize;
    m_pBufferEnd = nullptr;
    return *this;
}

CFEMInterfaceOptionsMethodData::~CFEMInterfaceOptionsMethodData() {}

int CFEMInterfaceOptionsMethodData::Fits(const BYTE* pCursor, const BYTE* pEnd) const
{
    return Room(pCursor, pEnd, static_cast<size_t>(m_nStateSize)) ? 1 : 0;
}

int CFEMInterfaceOptionsMethodData::WriteState(BYTE*& pCursor, DWORD value)
{
    if (!Room(pCursor, m_pBufferEnd, 4))
        return 0;
    PutLittleEndian<std::uint32_t>(pCursor, value);
    pCursor += 4;
    return 1;
}

int CFEMInterfaceOptionsMethodData::WriteState(BYTE*& pCursor, double value)
{
    if (!Room(pCursor, m_pBufferEnd, 8))
        return 0;
    std::uint64_t bits = 0;
    // Copying the bytes keeps the exact bit pattern; a cast would turn the number into an integer.
    std::memcpy(&bits, &value, 8);
    PutLittleEndian<std::uint64_t>(pCursor, bits);
    pCursor += 8;
    return 1;
}

int CFEMInterfaceOptionsMethodData::ReadState(BYTE*& pCursor, DWORD& value)
{
    if (!Room(pCursor, m_pBufferEnd, 4))
        return 0;
    value = GetLittleEndian<std::uint32_t>(pCursor);
    pCursor += 4;
    return 1;
}

int CFEMInterfaceOptionsMethodData::ReadState(BYTE*& pCursor, double& value)
{
    if (!Room(pCursor, m_pBufferEnd, 8))
        return 0;
    const std::uint64_t bits = GetLittleEndian<std::uint64_t>(pCursor);
    std::memcpy(&value, &bits, 8);
    pCursor += 8;
    return 1;
}
