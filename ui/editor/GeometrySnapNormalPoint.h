#pragma once

#include "GeometryPoint.h"
#include "GeometrySnap.h"

// The foot of the perpendicular from the base point on a line; the nearest and farthest points of an arc.
class PELLWICK_API CGeometrySnapNormalPoint : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override;
    void GetSnapPoint(CGeometryLine* line) override;
    void Apply() override;

    void SetBasePoint(const CGeometryPoint& point) { m_ptBase = point; }
    const CGeometryPoint& GetBasePoint() const { return m_ptBase; }

private:
    CGeometryPoint m_ptBase;
};
