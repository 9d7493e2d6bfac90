#pragma once

#include "GeometryAddShapeCommand.h"

// A circle as two half arcs.
class PELLWICK_API CGeometryCircleCommand : public CGeometryAddShapeCommand
{
public:
    CGeometryCircleCommand(CGeometryEditor* editor, double cx, double cy, double radius);
};
