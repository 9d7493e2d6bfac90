#pragma once

#include "GeometryTransformTool.h"

// Adds mirror images of the objects about the axis from the base point towards the target.
class PELLWICK_API CGeometryMirrorTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    void DrawFeedback(CGeometryRenderer* renderer) override;
    CString GetPrompt() override;
    CString GetMenuString() override;

    // Angle of the axis from the base point towards the current point.
    double GetMirrorAngle() const;
protected:
    void Finish() override;
};
