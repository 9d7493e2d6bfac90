/*
 * Declares the list of start boundaries as a settings part with a public vector that owns its
 * entries by value.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceFieldLinesCompFieldLinesData.h"

#include <vector>

// The boundaries field lines start from, in the order added.
class PELLWICK_API CFEMInterfaceFieldLinesCompMainData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesCompMainData)

public:
    CFEMInterfaceFieldLinesCompMainData();
    // Null gives an empty list; otherwise the entries are copied, not shared.
    explicit CFEMInterfaceFieldLinesCompMainData(const CFEMInterfaceFieldLinesCompMainData* other);
    ~CFEMInterfaceFieldLinesCompMainData() override;

    CFEMInterfaceFieldLinesCompMainData& operator=(const CFEMInterfaceFieldLinesCompMainData& other);

    // The count, then each entry; loading appends the entries read.
    void Serialize(CArchive& ar) override;

    // Empties the list, the same state as after default construction.
    void SetDefault();
    // Returns 1 if both lists hold equal entries at the same positions; the same entries in
    // another order give 0.
    int Compare(const CFEMInterfaceFieldLinesCompMainData& other) const;

    std::vector<CFEMInterfaceFieldLinesCompFieldLinesData> m_FieldLines;

private:
    CFEMInterfaceFieldLinesCompMainData(const CFEMInterfaceFieldLinesCompMainData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesCompMainData& a, const CFEMInterfaceFieldLinesCompMainData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesCompMainData& a, const CFEMInterfaceFieldLinesCompMainData& b);
