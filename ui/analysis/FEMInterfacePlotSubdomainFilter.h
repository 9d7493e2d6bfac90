#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

// The subdomain filter of the plot settings in its two flag words: the named
// subdomain at position n (from 1) is bit n of word 2 for n up to 31 and bit n - 28
// of word 1 for n from 32 to 59; later subdomains have no bit. Bit 0 of each word
// is a display switch.
class PELLWICK_API CFEMInterfacePlotSubdomainFilter
{
public:
    static const int kLastLowPosition = 31;
    static const int kLastHighPosition = 59;

    // Sets the bit of the position; FALSE for a position without a bit.
    static BOOL SetSubdomainBit(DWORD& dwFlags1, DWORD& dwFlags2, int nPosition);
    // Both words from the two switches and the checked flags (one per named subdomain,
    // in list order); the visibility vector gets one entry per subdomain, 1 when checked.
    static void Store(BOOL bSwitch1, BOOL bSwitch2, const std::vector<int>& checked, DWORD& dwFlags1,
                      DWORD& dwFlags2, std::vector<int>& visibility);
};
