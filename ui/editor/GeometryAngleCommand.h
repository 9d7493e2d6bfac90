#pragma once

#include "GeometryAddShapeCommand.h"

// An L-shaped strip of width 2a along the two rectangle sides that meet at one corner,
// outer corner radius b. Corners: 4 lower left, 5 lower right, 6 upper right, 7 upper left.
class PELLWICK_API CGeometryAngleCommand : public CGeometryAddShapeCommand
{
public:
    CGeometryAngleCommand(CGeometryEditor* editor, int corner, double x0, double x1, double y0, double y1, double a,
                          double b);

    static UINT NameId(int corner);
};
