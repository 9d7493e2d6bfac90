#pragma once

#include "GeometryTransformTool.h"

// Trims the object under every click against the cutting edges.
class PELLWICK_API CGeometryTrimTool : public CGeometryTransformTool
{
public:
    using CGeometryTransformTool::CGeometryTransformTool;

    int OnClick() override;
    int OnEnterPoint() override;
    int GetBasePoint(CGeometryPoint& point) override;
    CGeometryPoint OnMouseMove(const CGeometryPoint& point) override;
    CString GetPrompt() override;
};
