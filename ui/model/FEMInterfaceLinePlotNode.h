/*
 * Declares the point from which line-plot segments are built: two doubles with accessors, which
 * may also be reached directly as public fields.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// A point of a line-plot path, in the project's length unit.
class PELLWICK_API CFEMInterfaceLinePlotNode : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceLinePlotNode)

public:
    CFEMInterfaceLinePlotNode();
    CFEMInterfaceLinePlotNode(double x, double y);
    // Null gives the point (0, 0).
    explicit CFEMInterfaceLinePlotNode(const CFEMInterfaceLinePlotNode* other);
    CFEMInterfaceLinePlotNode(const CFEMInterfaceLinePlotNode& other);
    ~CFEMInterfaceLinePlotNode() override;

    CFEMInterfaceLinePlotNode& operator=(const CFEMInterfaceLinePlotNode& other);

    void Serialize(CArchive& ar) override;

    // Returns 1 for equal and 0 for different, unlike strcmp-style functions.
    int Compare(const CFEMInterfaceLinePlotNode& other) const;

    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    void SetX(double x) { m_dX = x; }
    void SetY(double y) { m_dY = y; }
    // Changes the point in place, so factors accumulate: two calls with 0.1 multiply by 0.01.
    void Scale(double factor);

    double m_dX;
    double m_dY;
};

PELLWICK_API bool operator==(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b);
PELLWICK_API bool operator!=(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b);
