/*
 * Carries geometry between the editor's objects, the model's nodes and segments and DXF text, and
 * makes fillets and image contours. RoundCorners and ImageObjects leave the selected objects
 * untouched: the first trims clones, the second goes through a temporary model with ToInputData
 * and comes back with FromInputData. Questions and messages run through the dialogs pointer, so
 * without one import, export and imaging make nothing. The radius accepted during a RoundCorners
 * run stays in a member that FilletLines reads for the corners that follow. New objects are handed
 * over in the caller's lists.
 */
#include "GeometryConverter.h"

#include "FEMDXFReader.h"
#include "FEMDXFWriter.h"
#include "FEMGeometryAnalyser.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GeometryArc.h"
#include "GeometryEditorDialogs.h"
#include "GeometryLine.h"
#include "GeometryMath.h"
#include "NumberFormat.h"
#include "Exception.h"
#include "FrameStringIds.h"
#include "pellwick/EditorStringsResource.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
const double kPointTolerance = 1e-6;

// Gives null for anything that is not a line and for lines without length, which have no direction
// to round against.
CGeometryLine* UsableLine(CObject* object)
{
    CGeometryLine* line = dynamic_cast<CGeometryLine*>(object);
    return line != nullptr && line->IsNullLength() == 0 ? line : nullptr;
}

bool IsFinitePoint(const CFEMNodeHelper* node)
{
    return std::isfinite(node->GetX()) && std::isfinite(node->GetY());
}

CGeometryPoint PointOf(const CFEMNodeHelper* node) { return CGeometryPoint(node->GetX(), node->GetY()); }

std::string DxfNumber(double value)
{
    return static_cast<LPCTSTR>(CNumberFormat::Format(value, 'f', 6));
}

// The editor's Release 12 text: extents from the objects' extent rectangles, every number with "%f".
int WriteObjectsDXF(const CString& path, CObList* objects)
{
    if (objects == nullptr || objects->IsEmpty())
        return 2;
    POSITION pos = objects->GetHeadPosition();
    // Starting from a real object's rectangle keeps a made-up value such as 0 out of the extent.
    CGeometryRect extent = static_cast<CGeometryObject*>(objects->GetAt(pos))->GetExtent();
    while (pos != nullptr)
        static_cast<CGeometryObject*>(objects->GetNext(pos))->GetMinMax(extent);
    std::string text =
        CFEMDXFWriter::GetHeader(extent.GetLeft(), extent.GetBottom(), extent.GetRight(), extent.GetTop());
    pos = objects->GetHeadPosition();
    while (pos != nullptr)
    {
        CObject* object = objects->GetNext(pos);
        // Objects that are neither lines nor arcs add nothing to the text, though they have
        // counted in the extent.
        if (object->IsKindOf(RUNTIME_CLASS(CGeometryLine)))
        {
            const CGeometryLine* line = static_cast<const CGeometryLine*>(object);
            const CGeometryPoint s = line->GetStartPoint(), e = line->GetEndPoint();
            text += CFEMDXFWriter::GetLine(DxfNumber(s.GetX()), DxfNumber(s.GetY()), DxfNumber(e.GetX()),
                                           DxfNumber(e.GetY()));
        }
        else if (object->IsKindOf(RUNTIME_CLASS(CGeometryArc)))
        {
            const CGeometryArc* arc = static_cast<const CGeometryArc*>(object);
            const CGeometryPoint c = arc->GetCenterPoint();
            text += CFEMDXFWriter::GetArc(c.GetX(), c.GetY(), arc->GetRadius(), arc->GetStartAngleDeg(),
                                          arc->GetEndAngleDeg());
        }
    }
    text += CFEMDXFWriter::GetFooter();
    return CFEMDXFWriter::WriteText(path, text);
}

// The file name after the last folder separator.
CString FileNameOf(const CString& path)
{
    const std::string text = static_cast<const char*>(path);
    // The colon counts as a separator too, so both "C:\dir\a.dxf" and "C:a.dxf" give "a.dxf". A
    // path that ends in a separator gives an empty name.
    const size_t slash = text.find_last_of("\\/:");
    return CString(slash == std::string::npos ? text.c_str() : text.c_str() + slash + 1);
}
} // namespace

// A radius of 0 means that none has been accepted yet.
CGeometryConverter::CGeometryConverter()
    : m_strDXFFileName("geometry.dxf"), m_dCurrentRadius(0.0), m_dLastRadius(0.0), m_dLastImageDistance(0.0),
      m_pDialogs(nullptr), m_pUnits(nullptr)
{
}

CGeometryConverter::~CGeometryConverter() {}

void CGeometryConverter::CopyNumbers(const CGeometryConverter& other)
{
    m_dCurrentRadius = other.m_dCurrentRadius;
    m_dLastRadius = other.m_dLastRadius;
    m_dLastImageDistance = other.m_dLastImageDistance;
}

// Compares pointers, not geometry. Rounding relies on it, because a line rounded at both ends is
// offered to the same list twice.
void CGeometryConverter::AddUnique(CObList* list, CObject* object)
{
    if (list != nullptr && object != nullptr && list->Find(object) == nullptr)
        list->AddTail(object);
}

// An index outside the source list adds nothing.
void CGeometryConverter::AddUniqueAt(int index, CObList* source, CObList* target)
{
    if (source == nullptr || index < 0)
        return;
    POSITION pos = source->FindIndex(index);
    if (pos != nullptr)
        AddUnique(target, source->GetAt(pos));
}

void CGeometryConverter::ToInputData(CObList* objects, CFEMInputData* model)
{
    if (objects == nullptr || model == nullptr)
        return;
    int k = 0;
    // Numbers run from 1 across the whole call: a line followed by an arc gives nodes 1 and 2,
    // then 3, 4 and 5.
    auto node = [&](const CGeometryPoint& point) {
        CFEMNodeHelper* n = new CFEMNodeHelper(++k, point.GetX(), point.GetY());
        model->NodeList.push_back(n);
        return n;
    };
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
    {
        CObject* object = objects->GetNext(pos);
        if (CGeometryLine* line = dynamic_cast<CGeometryLine*>(object))
        {
            // The nodes are made in separate statements because C++ does not fix the order in
            // which arguments are evaluated; inside the constructor call the end could get the
            // lower number.
            CFEMNodeHelper* start = node(line->GetStartPoint());
            CFEMNodeHelper* end = node(line->GetEndPoint());
            model->SegmentList.push_back(new CFEMSegmentLine(line->GetNumber(), start, end));
        }
        else if (CGeometryArc* arc = dynamic_cast<CGeometryArc*>(object))
        {
            CFEMNodeHelper* start = node(arc->GetStartPoint());
            CFEMNodeHelper* middle = node(arc->GetMiddlePoint());
            CFEMNodeHelper* end = node(arc->GetEndPoint());
            model->SegmentList.push_back(new CFEMSegmentArc(arc->GetNumber(), start, middle, end));
        }
    }
}

// Expects two nodes for a segment of type 1 and three (start, middle, end) for type 2; other
// combinations are skipped. The objects keep their segment's number, and the settings argument is
// not read.
void CGeometryConverter::FromInputData(CFEMInputData* model, CObList* objects, CFEMInterfaceGeometryData*)
{
    if (model == nullptr || objects == nullptr)
        return;
    for (CFEMSegment* segment : model->SegmentList)
    {
        if (segment == nullptr)
            continue;
        std::vector<CFEMNodeHelper*> nodes;
        segment->GetNodes(&nodes);
        // One null node or one coordinate that is infinite or not a number rules out the whole
        // segment.
        bool usable = true;
        for (CFEMNodeHelper* node : nodes)
            usable = usable && node != nullptr && IsFinitePoint(node);
        if (!usable)
            continue;
        if (segment->GetType() == 1 && nodes.size() == 2)
        {
            if (nodes[0]->GetDistance(nodes[1]) > kPointTolerance)
            {
                CGeometryLine* line = new CGeometryLine(PointOf(nodes[0]), PointOf(nodes[1]));
                line->SetNumber(segment->GetNumber());
                objects->AddTail(line);
            }
        }
        else if (segment->GetType() == 2 && nodes.size() == 3)
        {
            // Three points fix a circle only if they are distinct, so an arc whose start meets its
            // end is dropped as well.
            if (nodes[0]->GetDistance(nodes[1]) > kPointTolerance && nodes[1]->GetDistance(nodes[2]) > kPointTolerance &&
                nodes[2]->GetDistance(nodes[0]) > kPointTolerance)
            {
                CGeometryArc* arc = new CGeometryArc(PointOf(nodes[0]), PointOf(nodes[1]), PointOf(nodes[2]));
                // Distinct points can still lie on one straight line, which has no finite circle
                // through it, so the radius is tested on the finished arc. A rejected arc is in no
                // list yet and must be deleted here.
                if (arc->GetRadius() > kPointTolerance && std::isfinite(arc->GetRadius()))
                {
                    arc->SetNumber(segment->GetNumber());
                    objects->AddTail(arc);
                }
                else
                    delete arc;
            }
        }
    }
}

// Works from the shared corner v and the far ends a and b. The lines are changed only after every
// check has passed, so results 0 and -1 leave both as they were. Example used below: v (0, 0), a
// (10, 0), b (0, 10) and radius 2.
int CGeometryConverter::FilletLines(const tagFILLETCORNER& corner, CObList* arcs)
{
    CGeometryLine* first = corner.FirstLine;
    CGeometryLine* second = corner.SecondLine;
    if (first == nullptr || second == nullptr || corner.Kind < 1 || corner.Kind > 4)
        return 0;
    const bool firstAtStart = corner.Kind <= 2;
    const bool secondAtStart = corner.Kind == 1 || corner.Kind == 3;
    const CGeometryPoint v = firstAtStart ? first->GetStartPoint() : first->GetEndPoint();
    const CGeometryPoint a = firstAtStart ? first->GetEndPoint() : first->GetStartPoint();
    const CGeometryPoint b = secondAtStart ? second->GetEndPoint() : second->GetStartPoint();

    const double u1x = a.GetX() - v.GetX(), u1y = a.GetY() - v.GetY();
    const double u2x = b.GetX() - v.GetX(), u2y = b.GetY() - v.GetY();
    const double l1 = std::sqrt(u1x * u1x + u1y * u1y), l2 = std::sqrt(u2x * u2x + u2y * u2y);
    // Twice the signed area of the triangle a, b, v. Its sign tells on which side of the first
    // line the second one lies, and a value near 0 means the lines are in one direction; the
    // example gives -100.
    const double c = (b.GetY() - a.GetY()) * (v.GetX() - a.GetX()) - (v.GetY() - a.GetY()) * (b.GetX() - a.GetX());
    // Directions of 170 and -170 degrees differ by 340 here; the fold below turns that into the
    // real angle of 20.
    double phi = std::fabs(std::atan2(u2y, u2x) - std::atan2(u1y, u1x));
    if (phi > GeometryMath::kPi)
        phi = GeometryMath::k2Pi - phi;
    // Written as a negated list of demands so that a NaN, which fails every comparison, is refused
    // too.
    if (!(l1 > 1e-6 && l2 > 1e-6 && std::fabs(c) > 1e-12 && phi > 1e-6 && phi < GeometryMath::kPi - 1e-6))
        return 0;

    // Asks only while no radius is set, so one answer serves the remaining corners, even if the
    // corner that caused the question turns out too short. The last accepted radius is the
    // suggestion. Without dialogs, or when the answer is cancelled, too small or not finite, the
    // result is -1 and neither stored radius changes.
    if (m_dCurrentRadius < 1e-6)
    {
        double radius = m_dLastRadius > 1e-6 ? m_dLastRadius : 0.0;
        const CFEMInterfaceGlobalUnitsData fallback(0);
        if (m_pDialogs == nullptr ||
            !m_pDialogs->EnterRadius(radius, IDS_EDITORSTRINGS_FILLET_RADIUS, m_pUnits ? *m_pUnits : fallback) ||
            !(radius >= 1e-6) || !std::isfinite(radius))
            return -1;
        m_dCurrentRadius = radius;
        m_dLastRadius = radius;
    }
    const double radius = m_dCurrentRadius;
    // Distance from the corner to each tangent point, radius / tan(phi / 2). In the example phi is
    // 90 degrees and t is 2, so the tangent points are (2, 0) and (0, 2). Sharper corners need
    // more length.
    const double t = std::tan(GeometryMath::kHalfPi - phi * 0.5) * radius;
    // A tangent point beyond the far end would turn the line round: that corner stays sharp.
    if (!(t < l1 - 1e-6 && t < l2 - 1e-6))
        return 0;
    const CGeometryPoint t1(v.GetX() + t * u1x / l1, v.GetY() + t * u1y / l1);
    const CGeometryPoint t2(v.GetX() + t * u2x / l2, v.GetY() + t * u2y / l2);
    // Unit normal of the first line, turned towards the second line by the sign of c. The example
    // has c below 0 and gets (0, 1), which puts the center at (2, 2).
    const double nx = c >= 0.0 ? u1y / l1 : -u1y / l1;
    const double ny = c >= 0.0 ? -u1x / l1 : u1x / l1;
    const CGeometryPoint center(t1.GetX() + radius * nx, t1.GetY() + radius * ny);

    CGeometryArc* arc = new CGeometryArc();
    // Positive when the turn from t1 to t2 about the center is counterclockwise. Otherwise the
    // ends are swapped, so the arc is always given its ends counterclockwise along the short way;
    // the example yields -4 and starts at (0, 2).
    const double cross = (t1.GetX() - center.GetX()) * (t2.GetY() - center.GetY()) -
                         (t1.GetY() - center.GetY()) * (t2.GetX() - center.GetX());
    if (cross > 0.0)
        arc->SetMiddlePoint(t1, center, t2);
    else
        arc->SetMiddlePoint(t2, center, t1);
    // Without a list the arc is discarded, yet the lines are still shortened and the result is 1.
    if (arcs != nullptr)
        arcs->AddTail(arc);
    else
        delete arc;

    if (firstAtStart)
        first->SetStartPoint(t1.GetX(), t1.GetY());
    else
        first->SetEndPoint(t1.GetX(), t1.GetY());
    if (secondAtStart)
        second->SetStartPoint(t2.GetX(), t2.GetY());
    else
        second->SetEndPoint(t2.GetX(), t2.GetY());
    return 1;
}

// Rounds clones of the selection, corner by corner. The clones keep the order of selected, so an
// index into work also finds the original that goes to removed. The created list should come in
// empty, since the result only tells whether it holds anything.
int CGeometryConverter::RoundCorners(CObList* selected, CObList* removed, CObList* created)
{
    // Makes every run ask for its radius again, while the last radius survives as the suggestion.
    m_dCurrentRadius = 0.0;
    if (selected == nullptr || removed == nullptr || created == nullptr)
        return 0;
    std::vector<CGeometryObject*> work;
    for (POSITION pos = selected->GetHeadPosition(); pos != nullptr;)
        work.push_back(static_cast<CGeometryObject*>(selected->GetNext(pos))->Clone());
    // Marks clones that now belong to created; those without a mark are deleted at the end.
    std::vector<int> changed(work.size(), 0);
    const int count = static_cast<int>(work.size());

    for (int k = 0; k < count; ++k)
    {
        CGeometryLine* line = UsableLine(work[k]);
        if (line == nullptr)
            continue;
        // Counts the line ends that touch each end of this line. An end is rounded only if exactly
        // one other meets it; where three lines join, no pair is preferred and the point stays
        // sharp.
        int startCount = 0, endCount = 0, startIndex = -1, endIndex = -1, startKind = 0, endKind = 0;
        for (int j = 0; j < count; ++j)
        {
            CGeometryLine* other = j != k ? UsableLine(work[j]) : nullptr;
            if (other == nullptr || line->IntersectObject(other) == 0)
                continue;
            // Read from the clones, which earlier rounds may have shortened. After a right angle
            // is rounded with radius 2 the ends lie about 2.83 apart, so the partner line does not
            // find the same corner again.
            const CGeometryPoint s = line->GetStartPoint(), e = line->GetEndPoint();
            const CGeometryPoint os = other->GetStartPoint(), oe = other->GetEndPoint();
            const int kinds[4][2] = {{1, s.GetDistance(os) < 1e-6}, {2, s.GetDistance(oe) < 1e-6},
                                     {3, e.GetDistance(os) < 1e-6}, {4, e.GetDistance(oe) < 1e-6}};
            for (const auto& kind : kinds)
            {
                if (!kind[1])
                    continue;
                if (kind[0] <= 2)
                    ++startCount, startIndex = j, startKind = kind[0];
                else
                    ++endCount, endIndex = j, endKind = kind[0];
            }
        }
        // Rounds one end against the clone at index and, on success, records the partner at once.
        // This line's own mark and removed entry are set further down.
        auto round = [&](int index, int kind) {
            const int result = FilletLines({line, static_cast<CGeometryLine*>(work[index]), kind}, created);
            if (result == 1)
            {
                changed[index] = 1;
                AddUniqueAt(index, selected, removed);
                AddUnique(created, line);
                AddUnique(created, work[index]);
            }
            return result;
        };
        int startResult = 0;
        // A refused radius ends the whole run. It can only happen before a first radius is
        // accepted, so no clone has reached created by then and the break cannot skip a needed
        // mark.
        if (startCount == 1 && (startResult = round(startIndex, startKind)) == -1)
            break;
        if (endCount == 1)
        {
            // Sees the line as the start left it. With right angles at both ends, long neighbours
            // and radius 6, a line of 10 keeps 4 after the first corner, so the second one is
            // refused.
            const int endResult = round(endIndex, endKind);
            if (endResult == -1)
                break;
            if (endResult == 1)
            {
                changed[k] = 1;
                AddUniqueAt(k, selected, removed);
            }
        }
        if (startResult == 1)
        {
            changed[k] = 1;
            AddUniqueAt(k, selected, removed);
        }
    }
    for (int k = 0; k < count; ++k)
        if (!changed[k])
            delete work[k];
    return created->IsEmpty() ? 0 : 1;
}

// The analyser first judges the selection, then the dialog asks for distance and side, and only
// then are contours made. Null settings mean default analyser data.
int CGeometryConverter::ImageObjects(CObList* selected, CObList* created, CFEMInterfaceGeometryData* settings)
{
    if (selected == nullptr || created == nullptr)
        return 0;
    CFEMInputData model;
    ToInputData(selected, &model);
    CFEMGeometryAnalyserData data = settings != nullptr ? settings->ConvertToFEMData() : CFEMGeometryAnalyserData();
    CFEMGeometryAnalyser analyser(&data);
    std::vector<int> numbers;
    for (int i = 1; i <= static_cast<int>(model.SegmentList.size()); ++i)
        numbers.push_back(i);
    const int prepared = analyser.PrepareImageObjects(&model, &numbers);
    if (prepared < 0)
    {
        if (m_pDialogs != nullptr)
            m_pDialogs->ShowMessage(prepared == -1   ? IDS_EDITORSTRINGS_IMAGE_NOT_CLOSED
                                    : prepared == -2 ? IDS_EDITORSTRINGS_IMAGE_OPEN_END
                                                     : 0u);
        return 0;
    }
    // The dialog works on a local value, so cancelling keeps the remembered distance.
    double distance = m_dLastImageDistance;
    int otherSide = 0;
    const CFEMInterfaceGlobalUnitsData fallback(0);
    if (m_pDialogs != nullptr && m_pDialogs->EnterImage(distance, otherSide, prepared, m_pUnits ? *m_pUnits : fallback) &&
        std::isfinite(distance))
    {
        m_dLastImageDistance = distance;
        // Has to come after PrepareImageObjects and before ImageObjects: the same model receives
        // the contours, and source segments left in it would be converted along with them.
        model.ClearData();
        analyser.ImageObjects(&model, distance, otherSide);
        FromInputData(&model, created, settings);
    }
    // Also reached when the dialog is cancelled, with nothing added to created.
    return 1;
}

int CGeometryConverter::DXFImport(CObList* objects)
{
    if (objects == nullptr || m_pDialogs == nullptr)
        return 0;
    CString path;
    if (!m_pDialogs->ChooseOpenFile(path, IDS_EDITORSTRINGS_DXF_OPEN_FILTER, IDS_EDITORSTRINGS_DXF_OPEN_TITLE))
        return 0;
    CFEMDXFReader reader;
    const int result = reader.ReadDXF(path);
    if (result != 0)
    {
        // Results 1 to 7 pick consecutive string ids, so 3 selects the first id plus 2. Those
        // seven texts must keep their order and stay adjacent in the resources.
        m_pDialogs->ShowMessage(result >= 1 && result <= 7
                                    ? IDS_EDITORSTRINGS_DXF_HEADER_FAILED + static_cast<UINT>(result - 1)
                                    : IDS_EDITORSTRINGS_DXF_NO_EOF);
        return 0;
    }
    // A drawing without entities reads, but the user is told that it brought nothing.
    if (!reader.HasEntitiesSection())
    {
        m_pDialogs->ShowMessage(IDS_EDITORSTRINGS_DXF_NO_ENTITIES);
        return 0;
    }
    reader.ConvertToGeometryData(objects);
    return 1;
}

// Returns 0 on every path, so the result does not tell whether a file was written. An empty
// drawing ends without a message, because only result 1 is reported.
int CGeometryConverter::DXFExport(CObList* objects)
{
    if (m_pDialogs == nullptr)
        return 0;
    CString path;
    if (!m_pDialogs->ChooseSaveFile(path, m_strDXFFileName, "dxf", IDS_EDITORSTRINGS_DXF_SAVE_FILTER,
                                    IDS_EDITORSTRINGS_DXF_SAVE_TITLE))
        return 0;
    // Remembered before writing, so the name is suggested again even after a failed attempt.
    m_strDXFFileName = FileNameOf(path);
    // A file that could not be written is reported; the old file stays as it was.
    if (WriteDXF(path, objects) == 1)
        m_pDialogs->ShowMessage(AFX_IDP_FAILED_TO_SAVE_DOC);
    return 0;
}

// Turns a thrown CException into result 1. The handler must call Delete on it, as is the rule for
// MFC exceptions caught by pointer.
int CGeometryConverter::WriteDXF(const CString& path, CObList* objects)
{
    try
    {
        return WriteObjectsDXF(path, objects);
    }
    catch (CException* e)
    {
        e->Delete();
        return 1;
    }
}
