#pragma once

#include "GeometryObjectsCommand.h"

class CGeometryArc;
class CGeometryLine;

// Adds the objects of a shape, which it owns.
class PELLWICK_API CGeometryAddShapeCommand : public CGeometryObjectsCommand
{
public:
    CGeometryAddShapeCommand(CGeometryEditor* editor, UINT nameId);
    ~CGeometryAddShapeCommand() override;

    int Do() override;
    int Undo() override;

    CObList* GetCreated() { return &m_created; }

protected:
    void AddLine(double x1, double y1, double x2, double y2);
    // Arc from the first point through the second to the third.
    void AddArc(double x1, double y1, double x2, double y2, double x3, double y3);
    // Arc about a centre, angles in degrees.
    void AddQuarterArc(double cx, double cy, double radius, double startDeg, double endDeg);

    CObList m_created;
};
