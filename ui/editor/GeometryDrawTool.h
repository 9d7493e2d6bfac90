#pragma once

#include "GeometryTool.h"

// Base of the tools that draw new objects from the points they collect.
class PELLWICK_API CGeometryDrawTool : public CGeometryTool
{
public:
    using CGeometryTool::CGeometryTool;

    const CGeometryPoint& GetFirstPoint() const { return m_ptFirst; }
    const CGeometryPoint& GetSecondPoint() const { return m_ptSecond; }
    // The first point while a second one is awaited.
    int GetBasePoint(CGeometryPoint& point) override;

protected:
    // Take the current point as the first, then the second point: 2 once both are taken,
    // 1 after the first, 0 when the point is refused.
    int TakeClickedPoint();
    int TakeEnteredPoint(UINT nFirstPromptId, UINT nNextPromptId);

    CGeometryPoint m_ptFirst;
    CGeometryPoint m_ptSecond;
};
