#pragma once

#include "GeometryTransformTool.h"

// Scales the objects about a centre; the distance of the second point gives the factor.
class PELLWICK_API CGeometryScaleTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

    // The larger of the horizontal and vertical distance from the centre to the current point.
    double GetScaleFactor() const;

protected:
    void Finish() override;
};
