#pragma once

#include "GeometryObjectsCommand.h"
#include "GeometryPoint.h"

// Scales objects it does not own about a centre.
class PELLWICK_API CGeometryScaleCommand : public CGeometryObjectsCommand
{
public:
    CGeometryScaleCommand(CGeometryEditor* editor, const CObList* objects, const CGeometryPoint& center, double factor);

    int Do() override;
    int Undo() override;

private:
    void Apply(double factor);

    CObList m_objects;
    CGeometryPoint m_ptCenter;
    double m_dFactor;
};
