#pragma once

#include "SoltraneExport.h"

#include "FEMWedgeSegmentData.h"

#include <vector>

// Request and result of the wedge analysis.
class SOLTRANE_API CFEMWedgeData
{
public:
    CFEMWedgeData();
    CFEMWedgeData(const CFEMWedgeData& other);
    virtual ~CFEMWedgeData();
    CFEMWedgeData& operator=(const CFEMWedgeData& other);

    void ClearData();

    // selects the allowable field strength (0 to 4)
    int m_WedgeType;
    std::vector<CFEMWedgeSegmentData> m_Segments;
};
