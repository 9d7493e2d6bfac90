#pragma once

#include "GeometryObjectsCommand.h"
#include "GeometryPoint.h"

// Rotates objects it does not own about a centre, angle in radians.
class PELLWICK_API CGeometryRotateCommand : public CGeometryObjectsCommand
{
public:
    CGeometryRotateCommand(CGeometryEditor* editor, const CObList* objects, const CGeometryPoint& center, double angle);

    int Do() override;
    int Undo() override;

private:
    void Apply(double angle);

    CObList m_objects;
    CGeometryPoint m_ptCenter;
    double m_dAngle;
};
