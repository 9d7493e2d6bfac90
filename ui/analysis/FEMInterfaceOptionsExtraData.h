#pragma once

#include "FEMInterfaceOptionsMIVITData.h"
#include "FEMInterfaceOptionsMIWeidmannData.h"

#include <vector>

// The program's option bits and the parameter blocks of the VIT and Weidmann
// methods, kept together as the binary registry value "Extra" of "Settings":
// the option word followed by the two blocks (112 bytes, little-endian).
class PELLWICK_API CFEMInterfaceOptionsExtraData
{
public:
    // Option bits.
    enum
    {
        OptionConsoleLog = 0x1,
        OptionExtra1 = 0x10,
        OptionExtra2 = 0x20
    };

    CFEMInterfaceOptionsExtraData();
    CFEMInterfaceOptionsExtraData(const CFEMInterfaceOptionsExtraData& other);
    CFEMInterfaceOptionsExtraData& operator=(const CFEMInterfaceOptionsExtraData& other);
    virtual ~CFEMInterfaceOptionsExtraData();

    void SetDefaults();

    // 4 + the two blocks' state sizes.
    UINT GetStateSize() const;
    // The whole record as the registry holds it; 0 when a block does not fit.
    int GetState(std::vector<BYTE>& state);
    // Reads a stored record: only one of exactly GetStateSize() bytes is taken,
    // anything else leaves every field unchanged and returns 0, as does a block that is not
    // usable (IsUsable of the blocks); 1 when both blocks were read.
    int SetState(const BYTE* pData, UINT nBytes);

    // The value "Extra" under "Settings" of the current application (Windows only).
    int LoadFromRegistry();
    int SaveToRegistry();

    bool operator==(const CFEMInterfaceOptionsExtraData& other) const;
    bool operator!=(const CFEMInterfaceOptionsExtraData& other) const { return !(*this == other); }

    DWORD m_dwOptions;
    CFEMInterfaceOptionsMIVITData m_VITData;
    CFEMInterfaceOptionsMIWeidmannData m_WeidmannData;
};
