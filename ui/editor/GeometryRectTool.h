#pragma once

#include "GeometryDrawTool.h"

// Draws rectangles: a corner, then the opposite corner.
class PELLWICK_API CGeometryRectTool : public CGeometryDrawTool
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
};
