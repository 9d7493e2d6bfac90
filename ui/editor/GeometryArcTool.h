#pragma once

#include "GeometryDrawTool.h"

// Draws a chain of arcs: start point, centre, then the direction of the end.
class PELLWICK_API CGeometryArcTool : public CGeometryDrawTool
{
public:
    using CGeometryDrawTool::CGeometryDrawTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    int GetBasePoint(CGeometryPoint& point) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

    const CGeometryPoint& GetThirdPoint() const { return m_ptThird; }

private:
    void FinishArc();

    CGeometryPoint m_ptThird;
};
