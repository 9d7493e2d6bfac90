#pragma once

#include "GeometryTransformTool.h"

// Rotates the objects about a centre from a reference direction to a new direction.
class PELLWICK_API CGeometryRotateTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

    // Direction of the current point less the reference direction, both taken in 0 .. 2 pi.
    double GetRotateAngle() const;

private:
    void Finish() override;
};
