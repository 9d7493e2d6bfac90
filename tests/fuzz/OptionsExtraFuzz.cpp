// Feeds arbitrary bytes to the reader of the option record "Extra". A refused
// value leaves the record exactly as it was; a value that was read writes back
// to the same bytes.

#include "FEMInterfaceOptionsExtraData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFEMInterfaceOptionsExtraData record;
    record.m_dwOptions = 0x5A;
    const CFEMInterfaceOptionsExtraData before(record);
    const int result = record.SetState(data, static_cast<UINT>(size));
    if (!result)
    {
        if (record != before)
            std::abort();
        return 0;
    }
    std::vector<BYTE> again;
    if (size != 112 || !record.GetState(again) || again != std::vector<BYTE>(data, data + size))
        std::abort();
    return 0;
}
