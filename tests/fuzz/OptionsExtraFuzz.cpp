// Feeds arbitrary bytes to the reader of the option record "Extra". A refused
// value leaves the record exactly as it was; a value that was read holds only
// values the pages give and writes back to the same bytes.

#include "FEMInterfaceOptionsExtraData.h"

#include <cmath>
#include <initializer_list>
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
    // What the pages give: finite values, switches 0 or 1.
    const CFEMInterfaceOptionsMIVITData& vit = record.m_VITData;
    const CFEMInterfaceOptionsMIWeidmannData& weidmann = record.m_WeidmannData;
    for (double v : {vit.m_dCurve1, vit.m_dCurve2, vit.m_dCurve3, vit.m_dCurve4, vit.m_dFactor1, vit.m_dFactor2,
                     weidmann.m_dCurve1, weidmann.m_dCurve2, weidmann.m_dCurve3, weidmann.m_dFactor1,
                     weidmann.m_dFactor2, weidmann.m_dFactor3})
        if (!std::isfinite(v))
            std::abort();
    if (vit.m_dwSwitch1 > 1 || vit.m_dwSwitch2 > 1 || weidmann.m_dwSwitch > 1)
        std::abort();
    std::vector<BYTE> again;
    if (size != 112 || !record.GetState(again) || again != std::vector<BYTE>(data, data + size))
        std::abort();
    return 0;
}
