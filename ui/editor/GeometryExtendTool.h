#pragma once

#include "GeometryTransformTool.h"

// Extends the object under every click to the nearest boundary.
class PELLWICK_API CGeometryExtendTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    int GetBasePoint(CGeometryPoint& point) override;
    CGeometryPoint OnMouseMove(const CGeometryPoint& point) override;
    CString GetPrompt() override;
};
