#pragma once

#include "PellwickExport.h"

// Result of the add-shape wizard: the shape's kind and its rectangle, size and parameters.
// Kind 1 rectangle, 2 circle, 3 rounded rectangle, 4 to 7 the angle shapes with the corner at the
// lower left, lower right, upper right, upper left. Mode 0 gives the second corner, 1 the size.
class PELLWICK_API CFEMInterfaceAddCompositeObjectData
{
public:
    CFEMInterfaceAddCompositeObjectData();
    CFEMInterfaceAddCompositeObjectData(const CFEMInterfaceAddCompositeObjectData& other) = default;
    CFEMInterfaceAddCompositeObjectData& operator=(const CFEMInterfaceAddCompositeObjectData& other) = default;
    virtual ~CFEMInterfaceAddCompositeObjectData();

    int m_nKind;
    int m_nMode;
    double m_dWidth;
    double m_dHeight;
    double m_dX1;
    double m_dX2;
    double m_dY1;
    double m_dY2;
    // Circle: radius; rounded rectangle: the four corner radii; angle: the two leg widths.
    double m_dParameter1;
    double m_dParameter2;
    double m_dParameter3;
    double m_dParameter4;
};
