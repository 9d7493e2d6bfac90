#pragma once

#include "GeometrySnap.h"

// Keeps the result on the horizontal or vertical through the tool's base point.
class PELLWICK_API CGeometrySnapOrtho : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;
};
