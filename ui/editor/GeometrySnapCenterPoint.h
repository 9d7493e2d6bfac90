#pragma once

#include "GeometrySnap.h"

// The centre of an arc.
class PELLWICK_API CGeometrySnapCenterPoint : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;
};
