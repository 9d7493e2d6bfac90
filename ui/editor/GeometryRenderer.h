#pragma once

#include "GeometryPoint.h"
#include "PellwickExport.h"

class CGeometryArc;
class CGeometryLine;

// The editor's drawing interface, as far as the drawable objects draw through it.
class PELLWICK_API CGeometryRenderer
{
public:
    virtual ~CGeometryRenderer() {}

    virtual void DrawLine(CGeometryLine* line) = 0;
    virtual void DrawLine(CGeometryPoint start, CGeometryPoint end) = 0;
    virtual void DrawArc(CGeometryArc* arc) = 0;
    virtual void DrawArc(CGeometryPoint start, CGeometryPoint middle, CGeometryPoint end)
    {
        double x1 = start.GetX(), y1 = start.GetY(), x2 = middle.GetX(), y2 = middle.GetY();
        double x3 = end.GetX(), y3 = end.GetY();
        DrawArc(x1, y1, x2, y2, x3, y3);
    }
    virtual void DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) = 0;
};
