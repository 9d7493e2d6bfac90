#pragma once

#include "GeometryTransformTool.h"

// Places copies of the objects; every further click places another copy from the same base point.
class PELLWICK_API CGeometryCopyTool : public CGeometryTransformTool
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
