#pragma once

#include "GeometryAddShapeCommand.h"

// A rectangle as four lines, counter-clockwise from the lower left corner.
class PELLWICK_API CGeometryRectCommand : public CGeometryAddShapeCommand
{
public:
    CGeometryRectCommand(CGeometryEditor* editor, double x0, double x1, double y0, double y1);
};
