#pragma once

#include "GeometryPoint.h"
#include "OrvTypes.h"
#include "PellwickExport.h"

// The point dialogs the tools open; the editor view supplies them. Each returns 1 on OK and
// then has written the entered values, 0 on Cancel with the values unchanged.
class PELLWICK_API CGeometryToolDialogs
{
public:
    virtual ~CGeometryToolDialogs() {}

    // A point by its coordinates.
    virtual int EnterPoint(CGeometryPoint& point, UINT titleId) = 0;
    // One value: kind 1 a factor, 2 an angle.
    virtual int EnterValue(double& value, UINT titleId, int kind) = 0;
    // A point absolutely or relative to the base point; the relative choice starts off.
    virtual int EnterNextPoint(const CGeometryPoint& basePoint, CGeometryPoint& point, UINT titleId) = 0;
    // Tells the user why an entered point was refused.
    virtual void ShowMessage(UINT textId) = 0;
};
