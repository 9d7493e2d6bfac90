#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceLinePlotSegment.h"

#include <vector>

class CFEMLinePlotData;

// A line plot: the quantity and the path, either along chosen boundaries (mode 0)
// or along the user's path of straight and circular pieces (mode 1).
class PELLWICK_API CFEMInterfaceLinePlotData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceLinePlotData)

public:
    CFEMInterfaceLinePlotData();
    explicit CFEMInterfaceLinePlotData(const CFEMInterfaceLinePlotData* other);
    ~CFEMInterfaceLinePlotData() override;

    CFEMInterfaceLinePlotData& operator=(const CFEMInterfaceLinePlotData& other);

    // Loading appends the numbers and segments read to those held.
    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceLinePlotData& other) const;

    // Replaces the target's request by this one, the path scaled; nothing for null.
    void ConvertToSoltraneData(CFEMLinePlotData* target, double scale) const;

    int m_nShow;
    int m_nTaskType;
    int m_nQuantity;
    int m_nPathMode;
    std::vector<int> m_BoundNumbers;
    std::vector<CFEMInterfaceLinePlotSegment> m_Segments;

private:
    CFEMInterfaceLinePlotData(const CFEMInterfaceLinePlotData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceLinePlotData& a, const CFEMInterfaceLinePlotData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceLinePlotData& a, const CFEMInterfaceLinePlotData& b);
