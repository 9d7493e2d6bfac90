#pragma once

#include "GeometrySnap.h"

// The middle of a line.
class PELLWICK_API CGeometrySnapMiddlePoint : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;
};
