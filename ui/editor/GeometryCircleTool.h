#pragma once

#include "GeometryDrawTool.h"

// Draws circles: the centre, then a point on the circle.
class PELLWICK_API CGeometryCircleTool : public CGeometryDrawTool
{
public:
    using CGeometryDrawTool::CGeometryDrawTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

private:
    void Finish();
    int RefuseZeroRadius();
};
