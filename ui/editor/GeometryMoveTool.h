#pragma once

#include "GeometryTransformTool.h"

// Moves the objects by the way from a base point to a target.
class PELLWICK_API CGeometryMoveTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

protected:
    void Finish() override;
};
