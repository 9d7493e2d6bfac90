#pragma once

#include "OrvCore.h"

#include <vector>

// The list of entries of a computation over volumes (stressed volumes, wedges), each
// entry with its own Serialize and Compare.
class CFEMInterfaceVolumeList
{
public:
    // The count, then each entry; loading appends the entries read.
    template <class TEntry> static void Serialize(CArchive& ar, std::vector<TEntry>& entries)
    {
        if (ar.IsStoring())
        {
            ar << static_cast<int>(entries.size());
            for (TEntry& entry : entries)
                entry.Serialize(ar);
            return;
        }
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            TEntry entry;
            entry.Serialize(ar);
            entries.push_back(entry);
        }
    }

    // 1 when both lists hold equal entries in the same order, else 0.
    template <class TEntry> static int Compare(const std::vector<TEntry>& a, const std::vector<TEntry>& b)
    {
        if (a.size() != b.size())
            return 0;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].Compare(b[i]) != 1)
                return 0;
        return 1;
    }
};
