#pragma once

#include "GeometryPoint.h"
#include "GeometrySnap.h"

// Points where a line from the base point touches an arc.
class PELLWICK_API CGeometrySnapTangentPoint : public CGeometrySnap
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
