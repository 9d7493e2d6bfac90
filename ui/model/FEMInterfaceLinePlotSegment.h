#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceLinePlotNode.h"

#include <vector>

// A piece of a line-plot path: kind 1 a straight piece (start, end), kind 2 an arc
// (start, a point between the ends, end).
class PELLWICK_API CFEMInterfaceLinePlotSegment : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceLinePlotSegment)

public:
    CFEMInterfaceLinePlotSegment();
    CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b);
    CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b,
                                 const CFEMInterfaceLinePlotNode& c);
    explicit CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotSegment* other);
    CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotSegment& other);
    ~CFEMInterfaceLinePlotSegment() override;

    CFEMInterfaceLinePlotSegment& operator=(const CFEMInterfaceLinePlotSegment& other);

    // The kind, then kind + 1 points. Loading appends the points read; a kind other
    // than 1 or 2 raises an archive exception.
    void Serialize(CArchive& ar) override;

    int Compare(const CFEMInterfaceLinePlotSegment& other) const;
    void Scale(double factor);

    int m_nKind;
    std::vector<CFEMInterfaceLinePlotNode> m_Nodes;
};

PELLWICK_API bool operator==(const CFEMInterfaceLinePlotSegment& a, const CFEMInterfaceLinePlotSegment& b);
PELLWICK_API bool operator!=(const CFEMInterfaceLinePlotSegment& a, const CFEMInterfaceLinePlotSegment& b);
