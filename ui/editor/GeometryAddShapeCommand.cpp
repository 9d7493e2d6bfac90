/*
 * Adds or removes a group of lines and arcs as one undo step. A derived class fills m_created
 * through the AddLine, AddArc and AddQuarterArc helpers, and Do and Undo then hand that same list
 * to the editor.
 */
#include "GeometryAddShapeCommand.h"

#include "GeometryArc.h"
#include "GeometryEditor.h"
#include "GeometryLine.h"

CGeometryAddShapeCommand::CGeometryAddShapeCommand(CGeometryEditor* editor, UINT nameId)
    : CGeometryObjectsCommand(editor, nameId)
{
}

CGeometryAddShapeCommand::~CGeometryAddShapeCommand() { DeleteObjects(m_created); }

int CGeometryAddShapeCommand::Do()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->AddObjects(&m_created);
    return 1;
}

int CGeometryAddShapeCommand::Undo()
{
    if (m_pEditor == nullptr)
        return 0;
    m_pEditor->RemoveObjects(&m_created);
    return 1;
}

void CGeometryAddShapeCommand::AddLine(double x1, double y1, double x2, double y2)
{
    m_created.AddTail(new CGeometryLine(x1, y1, x2, y2));
}

void CGeometryAddShapeCommand::AddArc(double x1, double y1, double x2, double y2, double x3, double y3)
{
    m_created.AddTail(new CGeometryArc(x1, y1, x2, y2, x3, y3));
}

// The span is endDeg minus startDeg, counter-clockwise; nothing here limits it to 90 degrees.
void CGeometryAddShapeCommand::AddQuarterArc(double cx, double cy, double radius, double startDeg, double endDeg)
{
    CGeometryArc* arc = new CGeometryArc();
    arc->SetPointsDeg(cx, cy, radius, startDeg, endDeg);
    m_created.AddTail(arc);
}
