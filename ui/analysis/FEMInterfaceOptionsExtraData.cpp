/*
 * Keeps the option word and two method blocks as one byte record. GetState and SetState walk the
 * record with one cursor that each block moves on, so both must visit the blocks in the same
 * order. SetState changes the members only after everything has been read and checked.
 */
#include "FEMInterfaceOptionsExtraData.h"

CFEMInterfaceOptionsExtraData::CFEMInterfaceOptionsExtraData() : m_dwOptions(0) {}

CFEMInterfaceOptionsExtraData::CFEMInterfaceOptionsExtraData(const CFEMInterfaceOptionsExtraData& other)
    : m_dwOptions(other.m_dwOptions), m_VITData(other.m_VITData), m_WeidmannData(other.m_WeidmannData)
{
}

CFEMInterfaceOptionsExtraData& CFEMInterfaceOptionsExtraData::operator=(const CFEMInterfaceOptionsExtraData& other)
{
    m_dwOptions = other.m_dwOptions;
    m_VITData = other.m_VITData;
    m_WeidmannData = other.m_WeidmannData;
    return *this;
}

CFEMInterfaceOptionsExtraData::~CFEMInterfaceOptionsExtraData() {}

void CFEMInterfaceOptionsExtraData::SetDefaults()
{
    m_dwOptions = 0;
    m_VITData.SetDefaults();
    m_WeidmannData.SetDefaults();
}

UINT CFEMInterfaceOptionsExtraData::GetStateSize() const
{
    return static_cast<UINT>(4 + m_VITData.GetStateSize() + m_WeidmannData.GetStateSize());
}

int CFEMInterfaceOptionsExtraData::GetState(std::vector<BYTE>& state)
{
    state.assign(GetStateSize(), 0);
    // Lowest byte first, independent of the machine: 0x21 is stored as 21 00 00 00.
    for (int i = 0; i < 4; ++i)
        state[i] = static_cast<BYTE>((m_dwOptions >> (8 * i)) & 0xFF);
    BYTE* cursor = state.data() + 4;
    BYTE* end = state.data() + state.size();
    // When a block fails, the vector keeps its full size with only part of it filled, so callers
    // must check the result.
    return m_VITData.GetState(cursor, end) && m_WeidmannData.GetState(cursor, end) ? 1 : 0;
}

int CFEMInterfaceOptionsExtraData::SetState(const BYTE* pData, UINT nBytes)
{
    if (!pData || nBytes != GetStateSize())
        return 0;
    // The blocks read a copy, so a block that fails leaves this record as it was.
    std::vector<BYTE> copy(pData, pData + nBytes);
    // A block's SetState can fail after overwriting some of its fields, so it works on these
    // copies.
    CFEMInterfaceOptionsMIVITData vit(m_VITData);
    CFEMInterfaceOptionsMIWeidmannData weidmann(m_WeidmannData);
    BYTE* cursor = copy.data() + 4;
    BYTE* end = copy.data() + copy.size();
    if (!vit.SetState(cursor, end) || !weidmann.SetState(cursor, end) || !vit.IsUsable() || !weidmann.IsUsable())
        return 0;
    // Each byte is widened before shifting; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    m_dwOptions = static_cast<DWORD>(copy[0]) | (static_cast<DWORD>(copy[1]) << 8) |
                  (static_cast<DWORD>(copy[2]) << 16) | (static_cast<DWORD>(copy[3]) << 24);
    m_VITData = vit;
    m_WeidmannData = weidmann;
    return 1;
}

bool CFEMInterfaceOptionsExtraData::operator==(const CFEMInterfaceOptionsExtraData& other) const
{
    return m_dwOptions == other.m_dwOptions && m_VITData == other.m_VITData && m_WeidmannData == other.m_WeidmannData;
}
