/*
 * Packs two display switches and the checked subdomains into two flag words and fills a visibility
 * list beside them.
 */
#include "FEMInterfacePlotSubdomainFilter.h"

BOOL CFEMInterfacePlotSubdomainFilter::SetSubdomainBit(DWORD& dwFlags1, DWORD& dwFlags2, int nPosition)
{
    if (nPosition >= 1 && nPosition <= kLastLowPosition)
    {
        dwFlags2 |= 1u << nPosition;
        return TRUE;
    }
    if (nPosition > kLastLowPosition && nPosition <= kLastHighPosition)
    {
        // Position 32 gives bit 4 and position 59 gives bit 31, the top of the word.
        dwFlags1 |= 1u << (nPosition - 28);
        return TRUE;
    }
    return FALSE;
}

void CFEMInterfacePlotSubdomainFilter::Store(BOOL bSwitch1, BOOL bSwitch2, const std::vector<int>& checked,
                                             DWORD& dwFlags1, DWORD& dwFlags2, std::vector<int>& visibility)
{
    // Assigning clears the old bits, which SetSubdomainBit could only add to.
    dwFlags1 = bSwitch1 ? 1u : 0u;
    dwFlags2 = bSwitch2 ? 1u : 0u;
    visibility.assign(checked.size(), 0);
    for (size_t i = 0; i < checked.size(); ++i)
    {
        if (!checked[i])
            continue;
        SetSubdomainBit(dwFlags1, dwFlags2, static_cast<int>(i) + 1);
        // Set even for position 60 and later, where SetSubdomainBit returned FALSE.
        visibility[i] = 1;
    }
}
