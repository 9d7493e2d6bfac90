#pragma once

#include "GeometrySnap.h"

// End points of lines; start, middle and end points of arcs.
class PELLWICK_API CGeometrySnapPoint : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;
};
