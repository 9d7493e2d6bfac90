/*
 * Turns finished tool input and direct requests into command objects and passes them to
 * AddCommand, whose result is returned. The methods that take a tool read points, objects and
 * factors from it and return 0 when it is null; some of them go on to the shape and change
 * methods, which other callers can use with plain values. Image, corner and conversion requests
 * run a converter first and give its output to the command.
 */
#include "GeometryCommandManager.h"

#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryAngleCommand.h"
#include "GeometryArcTool.h"
#include "GeometryChangeArcCommand.h"
#include "GeometryChangeLineCommand.h"
#include "GeometryCircleCommand.h"
#include "GeometryCircleTool.h"
#include "GeometryConvertCommand.h"
#include "GeometryConverter.h"
#include "GeometryCopyCommand.h"
#include "GeometryCopyTool.h"
#include "GeometryDeleteCommand.h"
#include "GeometryEditor.h"
#include "GeometryExtendTool.h"
#include "GeometryImageCommand.h"
#include "GeometryLineTool.h"
#include "GeometryMirrorCommand.h"
#include "GeometryMirrorTool.h"
#include "GeometryMoveCommand.h"
#include "GeometryMovePointTool.h"
#include "GeometryMoveTool.h"
#include "GeometryRectCommand.h"
#include "GeometryRectTool.h"
#include "GeometryReplaceCommand.h"
#include "GeometryRotateCommand.h"
#include "GeometryRotateTool.h"
#include "GeometryRoundRectCommand.h"
#include "GeometryScaleCommand.h"
#include "GeometryScaleTool.h"
#include "GeometryTrimTool.h"

#include <cmath>

CGeometryCommandManager::CGeometryCommandManager(CGeometryEditor* editor, CFEMInterfaceGlobalUnitsData* units)
    : m_pEditor(editor), m_pUnits(units)
{
}

CGeometryCommandManager::~CGeometryCommandManager() {}

int CGeometryCommandManager::AddLine(CGeometryLineTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(
        new CGeometryAddLineCommand(m_pEditor, new CGeometryLine(tool->GetFirstPoint(), tool->GetSecondPoint())));
}

// The first point sets the radius and start angle, the third only the direction of the end. With
// start (5, 0), centre (0, 0) and third point (0, 10) the radius is 5, the angles are 0 and pi/2,
// and the arc ends at (0, 5).
int CGeometryCommandManager::AddArc(CGeometryArcTool* tool)
{
    if (tool == nullptr)
        return 0;
    const CGeometryPoint first = tool->GetFirstPoint(), center = tool->GetSecondPoint(), third = tool->GetThirdPoint();
    CGeometryArc* arc = new CGeometryArc();
    arc->SetPoints(center.GetX(), center.GetY(), center.GetDistance(first),
                   std::atan2(first.GetY() - center.GetY(), first.GetX() - center.GetX()),
                   std::atan2(third.GetY() - center.GetY(), third.GetX() - center.GetX()));
    return AddCommand(new CGeometryAddArcCommand(m_pEditor, arc));
}

// The second point serves only for the radius: centre (0, 0) and point (3, 4) give 5.
int CGeometryCommandManager::AddCircle(CGeometryCircleTool* tool)
{
    if (tool == nullptr)
        return 0;
    const CGeometryPoint center = tool->GetFirstPoint();
    return AddCircleShape(center.GetX(), center.GetY(), center.GetDistance(tool->GetSecondPoint()));
}

int CGeometryCommandManager::AddRect(CGeometryRectTool* tool)
{
    if (tool == nullptr)
        return 0;
    CGeometryRect rect(tool->GetFirstPoint(), tool->GetSecondPoint());
    // The corners may be picked in any order: (4, 1) and (0, 3) become left 0, right 4, bottom 1
    // and top 3. AddRectShape takes both x values before the y values.
    rect.NormalizeRect();
    return AddRectShape(rect.GetLeft(), rect.GetRight(), rect.GetBottom(), rect.GetTop());
}

int CGeometryCommandManager::MoveObjects(CGeometryMoveTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(new CGeometryMoveCommand(m_pEditor, tool->GetObjects(), tool->GetOffset()));
}

int CGeometryCommandManager::ScaleObjects(CGeometryScaleTool* tool)
{
    if (tool == nullptr)
        return 0;
    const double factor = tool->GetScaleFactor();
    // Refuses zero, negative and NaN factors; a factor of zero would collapse the objects into the
    // base point.
    if (!(factor > 0.0))
        return 0;
    return AddCommand(new CGeometryScaleCommand(m_pEditor, tool->GetObjects(), tool->GetBase(), factor));
}

int CGeometryCommandManager::RotateObjects(CGeometryRotateTool* tool)
{
    if (tool == nullptr)
        return 0;
    const double angle = tool->GetRotateAngle();
    // A turn of exactly 0 changes nothing, so no command is made for it.
    if (angle == 0.0)
        return 0;
    return AddCommand(new CGeometryRotateCommand(m_pEditor, tool->GetObjects(), tool->GetBase(), angle));
}

int CGeometryCommandManager::CopyObjects(CGeometryCopyTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(new CGeometryCopyCommand(m_pEditor, tool->GetObjects(), tool->GetOffset()));
}

int CGeometryCommandManager::MirrorObjects(CGeometryMirrorTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(new CGeometryMirrorCommand(m_pEditor, tool->GetObjects(), tool->GetBase(), tool->GetMirrorAngle()));
}

// Trim and extend give the command only the objects and the current point; unlike in RoundCorners,
// no replacement pieces are worked out here.
int CGeometryCommandManager::TrimObject(CGeometryTrimTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(
        new CGeometryReplaceCommand(m_pEditor, CGeometryReplaceCommand::Trim, tool->GetObjects(), tool->GetCurrentPoint()));
}

int CGeometryCommandManager::ExtendObject(CGeometryExtendTool* tool)
{
    if (tool == nullptr)
        return 0;
    return AddCommand(new CGeometryReplaceCommand(m_pEditor, CGeometryReplaceCommand::Extend, tool->GetObjects(),
                                                  tool->GetCurrentPoint()));
}

int CGeometryCommandManager::MoveLinePoint(CGeometryMovePointTool* tool)
{
    if (tool == nullptr)
        return 0;
    tagLINEPOINTSTRUCT points;
    // End code 1 means the start point moves; with another code the end point moves. Start and end
    // keep their roles, so the line is not reversed: moving the start of (0, 0) to (5, 0) onto (1,
    // 2) gives (1, 2) to (5, 0).
    points.StartPoint = tool->GetEndCode() == 1 ? tool->GetMovingPoint() : tool->GetFixedPoint();
    points.EndPoint = tool->GetEndCode() == 1 ? tool->GetFixedPoint() : tool->GetMovingPoint();
    return ChangeLine(tool->GetLine(), points);
}

int CGeometryCommandManager::DeleteObjects(const CObList* objects)
{
    return AddCommand(new CGeometryDeleteCommand(m_pEditor, objects));
}

int CGeometryCommandManager::ImageObjects(CObList* objects)
{
    if (m_pEditor == nullptr)
        return 0;
    // The run works on a copy of the editor's converter, and CopyNumbers then updates the editor's
    // own one from that copy.
    CGeometryConverter converter(*m_pEditor->GetConverter());
    // This list ends with the method, so the command has to take over its contents before the
    // return.
    CObList created;
    // The result is not tested here but passed on, so a command is made whatever its value.
    const int result = converter.ImageObjects(objects, &created, m_pEditor->GetGeometryAnalyseData());
    m_pEditor->GetConverter()->CopyNumbers(converter);
    return AddCommand(new CGeometryImageCommand(m_pEditor, result, &created));
}

int CGeometryCommandManager::RoundCorners(CObList* objects)
{
    if (m_pEditor == nullptr)
        return 0;
    CGeometryConverter converter(*m_pEditor->GetConverter());
    // Two lists are needed because rounding replaces objects: one for those that go, one for those
    // that take their place.
    CObList removed, created;
    const int result = converter.RoundCorners(objects, &removed, &created);
    m_pEditor->GetConverter()->CopyNumbers(converter);
    return AddCommand(
        new CGeometryReplaceCommand(m_pEditor, CGeometryReplaceCommand::RoundCorners, result, &removed, &created));
}

int CGeometryCommandManager::ConvertFromModel(CFEMInputData* model, const CObList* objects)
{
    if (m_pEditor == nullptr)
        return 0;
    CGeometryConverter converter(*m_pEditor->GetConverter());
    CObList created;
    converter.FromInputData(model, &created, m_pEditor->GetGeometryAnalyseData());
    m_pEditor->GetConverter()->CopyNumbers(converter);
    // The converter does not see objects; the list goes straight to the command beside the newly
    // created ones.
    return AddCommand(new CGeometryConvertCommand(m_pEditor, &created, objects));
}

// A null line is not stopped here: the command is still built, and its Do returns 0.
int CGeometryCommandManager::ChangeLine(CGeometryLine* line, const tagLINEPOINTSTRUCT& newPoints)
{
    return AddCommand(new CGeometryChangeLineCommand(m_pEditor, line, newPoints));
}

int CGeometryCommandManager::ChangeArc(CGeometryArc* arc, const tagARCPOINTSTRUCT& newValues)
{
    return AddCommand(new CGeometryChangeArcCommand(m_pEditor, arc, newValues));
}

// Unlike AddRect, this method and the other shape methods below pass their values on without
// sorting them, so callers have to keep to the parameter order, both x values before the y values.
int CGeometryCommandManager::AddRectShape(double x0, double x1, double y0, double y1)
{
    return AddCommand(new CGeometryRectCommand(m_pEditor, x0, x1, y0, y1));
}

int CGeometryCommandManager::AddCircleShape(double cx, double cy, double radius)
{
    return AddCommand(new CGeometryCircleCommand(m_pEditor, cx, cy, radius));
}

int CGeometryCommandManager::AddRoundRectShape(double x0, double x1, double y0, double y1, double r1, double r2,
                                               double r3, double r4)
{
    return AddCommand(new CGeometryRoundRectCommand(m_pEditor, x0, x1, y0, y1, r1, r2, r3, r4));
}

int CGeometryCommandManager::AddAngleShape(int corner, double x0, double x1, double y0, double y1, double a, double b)
{
    return AddCommand(new CGeometryAngleCommand(m_pEditor, corner, x0, x1, y0, y1, a, b));
}
