#pragma once

#include "GeometryAddShapeCommand.h"

// A rectangle with a quarter arc at every corner whose radius is positive
// (radii from the lower left corner counter-clockwise).
class PELLWICK_API CGeometryRoundRectCommand : public CGeometryAddShapeCommand
{
public:
    CGeometryRoundRectCommand(CGeometryEditor* editor, double x0, double x1, double y0, double y1, double r1, double r2,
                              double r3, double r4);
};
