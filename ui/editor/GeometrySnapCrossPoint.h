/*
 * Gives the engine a handler it can hold and switch like the others.
 */
#pragma once

#include "GeometrySnap.h"

// Crossings of objects: offers nothing.
class PELLWICK_API CGeometrySnapCrossPoint : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;
};
