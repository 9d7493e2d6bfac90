/*
 * Declares the list part of the wedge settings, which holds its entries by value, so copying the
 * list copies every entry.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceWedgeData.h"

#include <vector>

// The boundaries of the wedge analysis, in the order added.
class PELLWICK_API CFEMInterfaceWedgeCompMainData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceWedgeCompMainData)

public:
    CFEMInterfaceWedgeCompMainData();
    explicit CFEMInterfaceWedgeCompMainData(const CFEMInterfaceWedgeCompMainData* other);
    ~CFEMInterfaceWedgeCompMainData() override;

    CFEMInterfaceWedgeCompMainData& operator=(const CFEMInterfaceWedgeCompMainData& other);

    // The count, then each entry; loading appends the entries read.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceWedgeCompMainData& other) const;

    // Holding entries by value requires the public copy constructor of CFEMInterfaceWedgeData.
    // Adding to the vector may move its contents, so pointers to entries should not be kept across
    // a change.
    std::vector<CFEMInterfaceWedgeData> m_Wedges;

private:
    // Assignment is still allowed and replaces the whole list.
    CFEMInterfaceWedgeCompMainData(const CFEMInterfaceWedgeCompMainData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceWedgeCompMainData& a, const CFEMInterfaceWedgeCompMainData& b);
