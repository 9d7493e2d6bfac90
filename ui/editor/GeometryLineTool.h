#pragma once

#include "GeometryDrawTool.h"

// Draws a chain of lines: every click ends one line and starts the next.
class PELLWICK_API CGeometryLineTool : public CGeometryDrawTool
{
public:
    using CGeometryDrawTool::CGeometryDrawTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CGeometryPoint OnMouseMove(const CGeometryPoint& point) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

private:
    void AddSegment();
};
