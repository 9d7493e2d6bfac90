/*
 * Keeps the drawing as an ordered list of object pointers and turns user actions into changes of
 * that list. Selecting works directly on the objects' flags, while edits such as deleting,
 * rounding, property changes and imports go to the command manager, whose commands, the image
 * command for one, call back into AddObjects and RemoveObjects. At most one tool is active: the
 * Start methods replace it through SetTool, and clicks and cursor moves are passed on to it.
 * Drawing and selecting by screen position need a renderer, the wizard and the property pages need
 * the editor dialogs; without them these calls end early.
 */
#include "GeometryEditor.h"

#include "GeometryArc.h"
#include "GeometryArcTool.h"
#include "GeometryCircleTool.h"
#include "GeometryCopyTool.h"
#include "GeometryDXFImportCommand.h"
#include "GeometryEditorDialogs.h"
#include "GeometryExtendTool.h"
#include "GeometryLine.h"
#include "GeometryLineTool.h"
#include "GeometryMirrorTool.h"
#include "GeometryMovePointTool.h"
#include "GeometryMoveTool.h"
#include "GeometryObject.h"
#include "GeometryRectTool.h"
#include "GeometryRenderer.h"
#include "GeometryRotateTool.h"
#include "GeometryScaleTool.h"
#include "GeometryTrimTool.h"

#include "GeometryMath.h"

#include <utility>
#include "pellwick/EditorStringsResource.h"

namespace
{
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kRed = RGB(255, 0, 0);

// The list stores plain CObject pointers, so the unchecked cast relies on only CGeometryObject
// items being put in it.
CGeometryObject* ObjectAt(POSITION pos, const CObList& list)
{
    return static_cast<CGeometryObject*>(list.GetAt(pos));
}
} // namespace

// Members are built in the order the class declares them, so the command manager and the snap
// engine receive the addresses of this editor and of m_units before m_units is constructed. Their
// constructors may store these pointers but must not read through them.
CGeometryEditor::CGeometryEditor()
    : m_bAxisymmetric(0), m_objects(10), m_commandManager(this, &m_units), m_pTool(nullptr), m_pRenderer(nullptr),
      m_snapEngine(this), m_units(1), m_pGeometryData(nullptr), m_pToolDialogs(nullptr), m_pEditorDialogs(nullptr)
{
    m_converter.SetUnits(&m_units);
}

void CGeometryEditor::SetEditorDialogs(CGeometryEditorDialogs* dialogs)
{
    m_pEditorDialogs = dialogs;
    m_converter.SetDialogs(dialogs);
}

// Assigns in place because the converter and the command manager hold the address of m_units and
// so see the new values at once. A tool is handed its angle coefficient when it starts, so a
// changed coefficient reaches it only with the next Start call.
void CGeometryEditor::SetGlobalUnits(const CFEMInterfaceGlobalUnitsData& units) { m_units = units; }

CGeometryEditor::~CGeometryEditor()
{
    // The tool goes first, while the command manager and the snap engine it points to still exist.
    // The objects in the list are not deleted here.
    delete m_pTool;
    m_pTool = nullptr;
}

// Ignores null and an object already listed, so running a command twice cannot enter an object
// twice. Find walks the list, which makes adding many objects quadratic.
void CGeometryEditor::AddObject(CGeometryObject* object)
{
    if (object != nullptr && m_objects.Find(object) == nullptr)
        m_objects.AddTail(object);
}

void CGeometryEditor::AddObjects(CObList* objects)
{
    if (objects == nullptr)
        return;
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
        AddObject(static_cast<CGeometryObject*>(objects->GetNext(pos)));
}

// Takes the object out of the list without deleting it, since an undo may need it again. Its mark
// is cleared so that it comes back unselected; an object that is not listed keeps its mark.
void CGeometryEditor::RemoveObject(CGeometryObject* object)
{
    POSITION pos = object != nullptr ? m_objects.Find(object) : nullptr;
    if (pos == nullptr)
        return;
    m_objects.RemoveAt(pos);
    object->SetSelected(0);
}

void CGeometryEditor::RemoveObjects(CObList* objects)
{
    if (objects == nullptr)
        return;
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
        RemoveObject(static_cast<CGeometryObject*>(objects->GetNext(pos)));
}

int CGeometryEditor::HasObjects() const { return m_objects.IsEmpty() ? 0 : 1; }

// The first match in list order wins where objects overlap. Without a renderer the tolerance is 0.
CGeometryObject* CGeometryEditor::GetObjectAtPoint(const CGeometryPoint& point)
{
    const double tolerance = m_pRenderer != nullptr ? m_pRenderer->GetPickSize() : 0.0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(m_objects.GetNext(pos));
        if (object->PtInObject(point, tolerance))
            return object;
    }
    return nullptr;
}

CGeometryRect CGeometryEditor::GetExtent()
{
    if (m_objects.IsEmpty())
        return CGeometryRect();
    // The first object's own extent is the seed, so a default rectangle's corners cannot get into
    // the result; each object then widens it, the first one harmlessly a second time.
    CGeometryRect extent = static_cast<CGeometryObject*>(m_objects.GetHead())->GetExtent();
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->GetMinMax(extent);
    return extent;
}

int CGeometryEditor::GetSelObjectsCount() const
{
    int count = 0;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        if (static_cast<CGeometryObject*>(m_objects.GetNext(pos))->IsSelected())
            ++count;
    return count;
}

void CGeometryEditor::SelectAllObjects()
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->SetSelected(1);
}

void CGeometryEditor::UnselectAllObjects()
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
        static_cast<CGeometryObject*>(m_objects.GetNext(pos))->SetSelected(0);
}

// Appends to list without clearing it, so callers pass an empty one. The order is that of the
// drawing.
void CGeometryEditor::GetSelectedList(CObList& list) const
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CObject* object = m_objects.GetNext(pos);
        if (static_cast<CGeometryObject*>(object)->IsSelected())
            list.AddTail(object);
    }
}

void CGeometryEditor::SelectAtPoint(const CPoint& point, int kind)
{
    if (kind == 0)
        UnselectAllObjects();
    if (m_pRenderer == nullptr)
        return;
    const CGeometryPoint p = m_pRenderer->ScreenToWorld(point);
    const double tolerance = m_pRenderer->GetPickSize();
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(m_objects.GetNext(pos));
        if (object->SelectObject(p, tolerance))
        {
            // SelectObject flips the mark on a hit. That is right for kind 1, and for kind 0 after
            // everything was unselected, but kind 2 must set the mark again or an already selected
            // object would drop out.
            if (kind == 2)
                object->SetSelected(1);
            return;
        }
    }
}

void CGeometryEditor::SelectInRect(const CRect& rect, int kind)
{
    if (kind == 0)
        UnselectAllObjects();
    if (m_pRenderer == nullptr)
        return;
    CGeometryRect r = m_pRenderer->ScreenToWorld(rect);
    const double tolerance = m_pRenderer->GetPickSize();
    // The drag direction picks the mode and must be read before NormalizeRect loses it. A
    // rectangle from x 2 to x 5 takes only the objects SelectObject accepts as lying inside; one
    // from x 5 to x 2 also takes those that cross its edges.
    const bool window = r.GetRight() - r.GetLeft() >= 0.0;
    r.NormalizeRect();
    CGeometryLine edges[4] = {CGeometryLine(r.GetLeft(), r.GetBottom(), r.GetRight(), r.GetBottom()),
                              CGeometryLine(r.GetRight(), r.GetBottom(), r.GetRight(), r.GetTop()),
                              CGeometryLine(r.GetRight(), r.GetTop(), r.GetLeft(), r.GetTop()),
                              CGeometryLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom())};
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(m_objects.GetNext(pos));
        if (object->SelectObject(r, tolerance))
        {
            if (kind == 2)
                object->SetSelected(1);
            // The object inside is already marked; testing the edges too could flip it back under
            // kind 1.
            continue;
        }
        if (window)
            continue;
        // The object acts as cutter and the edge as the line being cut, so crossings receives
        // positions along the edge. Only whether there are any matters here.
        for (CGeometryLine& edge : edges)
        {
            std::vector<double> crossings;
            object->GetCrossPoint(&edge, crossings, 0);
            if (!crossings.empty())
            {
                object->SetSelected(kind == 1 ? !object->IsSelected() : 1);
                // One crossing is enough. An object that passes through two edges would otherwise
                // be toggled twice under kind 1 and end up unchanged.
                break;
            }
        }
    }
}

// Positions count from 1 in list order: with the first and third of three objects selected the
// result is 1, 3. They fit SetSelectedObjects only as long as the list keeps its order.
void CGeometryEditor::GetSelectedObjects(std::vector<int>& positions) const
{
    positions.clear();
    int index = 1;
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr; ++index)
        if (static_cast<CGeometryObject*>(m_objects.GetNext(pos))->IsSelected())
            positions.push_back(index);
}

void CGeometryEditor::SetSelectedObjects(const std::vector<int>& positions)
{
    UnselectAllObjects();
    for (int v : positions)
    {
        // Positions outside the list are skipped, as a saved selection may be longer than the
        // drawing; FindIndex counts from 0, hence the shift by one.
        if (v <= 0 || v > m_objects.GetCount())
            continue;
        POSITION pos = m_objects.FindIndex(v - 1);
        if (pos != nullptr)
            ObjectAt(pos, m_objects)->SetSelected(1);
    }
}

// Starts dragging the end of a selected line: SelectPoint tells which end was hit, 1 for the start
// and 2 for the end, and the new tool gets that number. Other kinds of object are passed over even
// when one of their points is hit. Returns 0 and keeps the current tool if nothing fits.
int CGeometryEditor::SelectObjectPoint(const CPoint& point)
{
    if (m_pRenderer == nullptr)
        return 0;
    const CGeometryPoint p = m_pRenderer->ScreenToWorld(point);
    const double tolerance = m_pRenderer->GetPickSize();
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(m_objects.GetNext(pos));
        if (!object->IsSelected())
            continue;
        const int end = object->SelectPoint(p, tolerance);
        CGeometryLine* line = dynamic_cast<CGeometryLine*>(object);
        if (end > 0 && line != nullptr)
        {
            SetTool(new CGeometryMovePointTool(&m_commandManager, &m_snapEngine, line, end, AngleUnitsCoef()));
            return 1;
        }
    }
    return 0;
}

// Takes ownership of the tool and deletes the one before it; null just ends the current tool. The
// dialogs are handed over here, after construction, so a tool's constructor cannot use them.
void CGeometryEditor::SetTool(CGeometryTool* tool)
{
    delete m_pTool;
    m_pTool = tool;
    if (m_pTool != nullptr)
        m_pTool->SetDialogs(m_pToolDialogs);
}

void CGeometryEditor::StartLine() { SetTool(new CGeometryLineTool(&m_commandManager, &m_snapEngine, AngleUnitsCoef())); }
void CGeometryEditor::StartArc() { SetTool(new CGeometryArcTool(&m_commandManager, &m_snapEngine, AngleUnitsCoef())); }
void CGeometryEditor::StartCircle() { SetTool(new CGeometryCircleTool(&m_commandManager, &m_snapEngine, AngleUnitsCoef())); }
void CGeometryEditor::StartRect() { SetTool(new CGeometryRectTool(&m_commandManager, &m_snapEngine, AngleUnitsCoef())); }

// The old tool is deleted before the selection is read, so nothing it does on ending can come
// between the list and the new tool. The list is local to the call, so the tool's constructor must
// copy what it needs from it. An empty selection still starts the tool.
#define ORV_START_TRANSFORM(Name, Tool)                                                                                \
    void CGeometryEditor::Name()                                                                                       \
    {                                                                                                                  \
        SetTool(nullptr);                                                                                              \
        CObList selected;                                                                                              \
        GetSelectedList(selected);                                                                                     \
        SetTool(new Tool(&m_commandManager, &m_snapEngine, &selected, AngleUnitsCoef()));                             \
    }
ORV_START_TRANSFORM(StartCopy, CGeometryCopyTool)
ORV_START_TRANSFORM(StartMove, CGeometryMoveTool)
ORV_START_TRANSFORM(StartRotate, CGeometryRotateTool)
ORV_START_TRANSFORM(StartScale, CGeometryScaleTool)
ORV_START_TRANSFORM(StartMirror, CGeometryMirrorTool)
ORV_START_TRANSFORM(StartTrim, CGeometryTrimTool)
ORV_START_TRANSFORM(StartExtend, CGeometryExtendTool)
#undef ORV_START_TRANSFORM

void CGeometryEditor::EndTool() { SetTool(nullptr); }

void CGeometryEditor::ToolClick()
{
    if (m_pTool != nullptr)
        m_pTool->OnClick();
}

void CGeometryEditor::ToolEnterPoint()
{
    if (m_pTool != nullptr)
        m_pTool->OnEnterPoint();
}

// Returns the point the tool settles on, which may differ from the cursor; without a tool the
// point comes back unchanged.
CGeometryPoint CGeometryEditor::TrackCursor(const CGeometryPoint& point)
{
    return m_pTool != nullptr ? m_pTool->OnMouseMove(point) : point;
}

int CGeometryEditor::GetToolBasePoint(CGeometryPoint& point)
{
    return m_pTool != nullptr && m_pTool->GetBasePoint(point) ? 1 : 0;
}

// The value -1 means no tool, as 0 is already the step of a tool that awaits its first point.
int CGeometryEditor::GetToolStep() const { return m_pTool != nullptr ? m_pTool->GetStep() : -1; }
CString CGeometryEditor::GetToolPrompt() const { return m_pTool != nullptr ? m_pTool->GetPrompt() : CString(); }
CString CGeometryEditor::GetToolMenuString() const { return m_pTool != nullptr ? m_pTool->GetMenuString() : CString(); }

void CGeometryEditor::DeleteSelectedObjects()
{
    CObList selected;
    GetSelectedList(selected);
    if (!selected.IsEmpty())
        m_commandManager.DeleteObjects(&selected);
}

void CGeometryEditor::ShowObjectProperty()
{
    if (GetSelObjectsCount() != 1)
        return;
    CObList selected;
    GetSelectedList(selected);
    // The object calls back the page that fits it, as a line does with ShowLineProperty, so the
    // editor need not know the type.
    static_cast<CGeometryObject*>(selected.GetHead())->ShowProperty(this);
}

CString CGeometryEditor::GetPropertyMenuString() const
{
    const int count = GetSelObjectsCount();
    CString text;
    if (count == 1)
    {
        CObList selected;
        GetSelectedList(selected);
        return static_cast<CGeometryObject*>(selected.GetHead())->GetPropertyString();
    }
    text.LoadString(count == 0 ? IDS_EDITORSTRINGS_PROPERTY_NONE : IDS_EDITORSTRINGS_PROPERTY_SEVERAL);
    return text;
}

// Draws the objects whose mark matches selected. Both sides are reduced to true or false first, so
// any nonzero value counts as selected.
void CGeometryEditor::DrawObjects(int selected)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos != nullptr;)
    {
        CGeometryObject* object = static_cast<CGeometryObject*>(m_objects.GetNext(pos));
        if ((object->IsSelected() != 0) == (selected != 0))
            object->Draw(m_pRenderer);
    }
}

// Colour, line width and point size stay in force until changed, so width 2 and size 5 serve the
// tool's feedback and the objects alike. Grey is set again after the red pass for the unselected
// objects, and width and size go back to 1 at the end for whatever is drawn next.
void CGeometryEditor::Draw()
{
    if (m_pRenderer == nullptr)
        return;
    m_axes.Draw(m_pRenderer);
    m_pRenderer->SetColor(kGrey);
    m_pRenderer->SetLineWidth(2.0);
    m_pRenderer->SetPointSize(5.0);
    if (m_pTool != nullptr)
        m_pTool->DrawFeedback(m_pRenderer);
    m_pRenderer->SetColor(kRed);
    DrawObjects(1);
    m_pRenderer->SetColor(kGrey);
    DrawObjects(0);
    m_pRenderer->SetLineWidth(1.0);
    m_pRenderer->SetPointSize(1.0);
}

int CGeometryEditor::AddComposite()
{
    if (m_pEditorDialogs == nullptr)
        return 0;
    CFEMInterfaceAddCompositeObjectData record;
    if (m_pEditorDialogs->RunCompositeWizard(IDS_EDITORSTRINGS_ADD_SHAPE, record, m_units, m_bAxisymmetric ? 1 : 0) !=
        CGeometryEditorDialogs::WizardFinish)
        return 0;
    // Mode 1 gives a width and a height instead of the second corner. The corner must be worked
    // out before the swaps below, because a negative size puts it on the other side: X1 10 with
    // width -4 gives X2 6, which is then ordered as 6 to 10.
    if (record.m_nMode == 1)
    {
        record.m_dX2 = record.m_dX1 + record.m_dWidth;
        record.m_dY2 = record.m_dY1 + record.m_dHeight;
    }
    if (record.m_dX1 > record.m_dX2)
        std::swap(record.m_dX1, record.m_dX2);
    if (record.m_dY1 > record.m_dY2)
        std::swap(record.m_dY1, record.m_dY2);
    const CFEMInterfaceAddCompositeObjectData& r = record;
    switch (r.m_nKind)
    {
    case 1:
        m_commandManager.AddRectShape(r.m_dX1, r.m_dX2, r.m_dY1, r.m_dY2);
        break;
    case 2:
        m_commandManager.AddCircleShape(r.m_dX1, r.m_dY1, r.m_dParameter1);
        break;
    case 3:
        m_commandManager.AddRoundRectShape(r.m_dX1, r.m_dX2, r.m_dY1, r.m_dY2, r.m_dParameter1, r.m_dParameter2,
                                           r.m_dParameter3, r.m_dParameter4);
        break;
    // The four angle shapes share one call, which gets the kind to tell them apart.
    case 4:
    case 5:
    case 6:
    case 7:
        m_commandManager.AddAngleShape(r.m_nKind, r.m_dX1, r.m_dX2, r.m_dY1, r.m_dY2, r.m_dParameter1, r.m_dParameter2);
        break;
    default:
        break;
    }
    return 1;
}

void CGeometryEditor::ImageSelected()
{
    CObList selected;
    GetSelectedList(selected);
    if (!selected.IsEmpty())
        m_commandManager.ImageObjects(&selected);
}

void CGeometryEditor::RoundSelected()
{
    CObList selected;
    GetSelectedList(selected);
    if (!selected.IsEmpty())
        m_commandManager.RoundCorners(&selected);
}

// Fills the page from the line and passes the edited ends to the command manager instead of
// writing them to the line itself. Any answer but 1 leaves the line as it was.
void CGeometryEditor::ShowLineProperty(CGeometryLine* line)
{
    if (line == nullptr || m_pEditorDialogs == nullptr)
        return;
    const CGeometryPoint start = line->GetStartPoint(), end = line->GetEndPoint();
    tagLINEPROPERTYDATA values = {};
    values.x1 = start.GetX();
    values.y1 = start.GetY();
    values.x2 = end.GetX();
    values.y2 = end.GetY();
    values.dx = values.x2 - values.x1;
    values.dy = values.y2 - values.y1;
    values.mode = 0;
    values.firstPointEditable = 1;
    values.coordinateMode = m_bAxisymmetric ? 1 : 0;
    if (m_pEditorDialogs->ShowLineProperty(IDS_EDITORSTRINGS_LINE_PROPERTIES, values, m_units) != 1)
        return;
    // In mode 1 the shift decides, counted from the start point as edited in the dialog: start (1,
    // 2) with shift (3, 4) ends at (4, 6).
    if (values.mode == 1)
    {
        values.x2 = values.x1 + values.dx;
        values.y2 = values.y1 + values.dy;
    }
    tagLINEPOINTSTRUCT points;
    points.StartPoint = CGeometryPoint(values.x1, values.y1);
    points.EndPoint = CGeometryPoint(values.x2, values.y2);
    m_commandManager.ChangeLine(line, points);
}

void CGeometryEditor::ShowArcProperty(CGeometryArc* arc)
{
    if (arc == nullptr || m_pEditorDialogs == nullptr)
        return;
    const double coef = AngleUnitsCoef();
    const double startAngle = arc->GetStartAngle();
    double endAngle = arc->GetEndAngle();
    // An arc that passes through angle 0 has an end smaller than its start. Adding a full turn
    // keeps the shown range rising: 3*pi/2 to pi/2 becomes 3*pi/2 to 5*pi/2, shown as 270 to 450
    // when coef is pi/180.
    if (endAngle < startAngle)
        endAngle += GeometryMath::k2Pi;
    const CGeometryPoint center = arc->GetCenterPoint(), start = arc->GetStartPoint(), end = arc->GetEndPoint();
    tagARCPROPERTYDATA values = {};
    values.startAngle = startAngle / coef;
    values.endAngle = endAngle / coef;
    values.radius = arc->GetRadius();
    values.centerX = center.GetX();
    values.centerY = center.GetY();
    values.startX = start.GetX();
    values.startY = start.GetY();
    values.endX = end.GetX();
    values.endY = end.GetY();
    values.mode = 0;
    values.startEditable = 1;
    values.coordinateMode = m_bAxisymmetric ? 1 : 0;
    if (m_pEditorDialogs->ShowArcProperty(IDS_EDITORSTRINGS_ARC_PROPERTIES, values, m_units) != 1)
        return;
    // A temporary arc turns either kind of input into the same set of points, so the command needs
    // one form only. The angles are multiplied by the coef they were divided by above.
    CGeometryArc changed;
    if (values.mode == 1)
        changed.SetPoints(values.centerX, values.centerY, values.radius, values.startAngle * coef,
                          values.endAngle * coef);
    else
        changed.SetMiddlePoint(values.startX, values.startY, values.centerX, values.centerY, values.endX, values.endY);
    tagARCPOINTSTRUCT points;
    changed.GetPoints(points);
    m_commandManager.ChangeArc(arc, points);
}

// Runs the import on a copy of the converter and then takes the copy's numbers back into
// m_converter. The list of created objects ends with this call, so the command must take them over
// while it is constructed.
int CGeometryEditor::ImportDXF()
{
    CGeometryConverter converter(m_converter);
    CObList created;
    const int result = converter.DXFImport(&created);
    m_converter.CopyNumbers(converter);
    return m_commandManager.AddCommand(new CGeometryDXFImportCommand(this, result, &created));
}

// Writes the whole drawing, whatever is selected.
int CGeometryEditor::ExportDXF() { return m_converter.DXFExport(&m_objects); }

void CGeometryEditor::ConvertToSoltraneData(CFEMInputData* model) { m_converter.ToInputData(&m_objects, model); }

// Goes through the command manager, unlike the conversion above, because it changes the drawing.
int CGeometryEditor::ConvertToGeometryData(CFEMInputData* model)
{
    return m_commandManager.ConvertFromModel(model, &m_objects);
}
