#pragma once

#include "GeometryCopyCommand.h"

// Adds mirrored copies of objects about the axis through a point at an angle.
class PELLWICK_API CGeometryMirrorCommand : public CGeometryCopyCommand
{
public:
    CGeometryMirrorCommand(CGeometryEditor* editor, const CObList* objects, const CGeometryPoint& axisPoint,
                           double axisAngle);

private:
    CGeometryPoint m_ptAxis;
    double m_dAxisAngle;
};
