#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

// Field lines of the result plot: the boundaries (by label) the lines start from.
class PELLWICK_API CFEMInterfaceFieldLinesData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceFieldLinesData)

public:
    CFEMInterfaceFieldLinesData();
    explicit CFEMInterfaceFieldLinesData(const CFEMInterfaceFieldLinesData* other);
    ~CFEMInterfaceFieldLinesData() override;

    CFEMInterfaceFieldLinesData& operator=(const CFEMInterfaceFieldLinesData& other);

    // Loading appends the labels read to those held.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceFieldLinesData& other) const;

    int m_nShow;
    int m_nShow2;
    int m_nOptions;   // bit 0 and bit 1: two switches of the page
    std::vector<CString> m_BoundLabels;

private:
    CFEMInterfaceFieldLinesData(const CFEMInterfaceFieldLinesData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceFieldLinesData& a, const CFEMInterfaceFieldLinesData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceFieldLinesData& a, const CFEMInterfaceFieldLinesData& b);
