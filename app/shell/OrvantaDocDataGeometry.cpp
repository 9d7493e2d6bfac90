// Geometry editing: the records kept while the geometry is in the editor, the
// analysis of the edited drawing, the carry-over of the user's records onto the
// new segments and curves, and the DXF export of the model.
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "FEMCurve.h"
#include "FEMDXFReader.h"
#include "FEMDXFWriter.h"
#include "FEMGeometryAnalyser.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"

#include <algorithm>
#include <cmath>

namespace {

// Segment, curve and record numbers start at 1 here, and 0 stands for none. The first test turns 0
// away, which the size test alone would let through; callers then index with value - 1.
bool InRange(int value, size_t size)
{
    return value >= 1 && static_cast<size_t>(value) <= size;
}

// Compares addresses, not geometry: the curve must hold this very segment object. A null curve
// holds nothing.
bool CurveHasSegment(const CFEMCurve* curve, const CFEMSegment* segment)
{
    return curve && std::find(curve->SegmentList.begin(), curve->SegmentList.end(), segment) !=
                        curve->SegmentList.end();
}

// An index past the end gives 0, so a record can still be made when the preview mesh has no value
// for it.
double MeasureAt(const std::vector<double>& values, size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

// The segment's type, then its defining points.
std::vector<double> SegmentShape(CFEMSegment* segment)
{
    // The type sits at [0], and x and y of point k at [1 + 2k] and [2 + 2k]; two points give five
    // values. SameShape relies on this layout.
    std::vector<double> shape{static_cast<double>(segment->GetType())};
    std::vector<CFEMNodeHelper*> points;
    segment->GetNodes(&points);
    for (const CFEMNodeHelper* point : points)
    {
        // A null point still takes two slots, so the points after it keep their places.
        shape.push_back(point ? point->GetX() : 0.0);
        shape.push_back(point ? point->GetY() : 0.0);
    }
    return shape;
}

// The same type and points, in the same or the reverse order, within the tolerance.
bool SameShape(const std::vector<double>& a, const std::vector<double>& b, double tolerance)
{
    // Equal sizes are needed before the loop reads both lists at the same indices. The type went
    // in as an integer, so it can be compared exactly.
    if (a.size() != b.size() || a.empty() || a[0] != b[0])
        return false;
    const size_t n = (a.size() - 1) / 2;
    bool forward = true, backward = true;
    for (size_t k = 0; k < n; ++k)
    {
        // Point k of a is held against point k of b for the forward reading and against point n -
        // 1 - k for the backward one; with two points, 0 meets 1 and 1 meets 0. One reading that
        // survives all points is enough.
        const size_t r = n - 1 - k;
        forward = forward && std::fabs(a[1 + 2 * k] - b[1 + 2 * k]) <= tolerance &&
                  std::fabs(a[2 + 2 * k] - b[2 + 2 * k]) <= tolerance;
        backward = backward && std::fabs(a[1 + 2 * k] - b[1 + 2 * r]) <= tolerance &&
                   std::fabs(a[2 + 2 * k] - b[2 + 2 * r]) <= tolerance;
    }
    return forward || backward;
}

} // namespace

// Copies the records and notes the curves and the shape of every segment, so that RebuildRecords
// can carry the user's data over once the edited drawing has been analysed.
void COrvantaDocData::SaveRecordsForEdit()
{
    // The saved entries are looked up by position, so the lists must not start with those of an
    // earlier edit.
    FreeSavedRecords();
    for (CFEMInterfaceBoundCondData* record : m_projectData.m_BoundCondData)
        if (record)
            m_savedBoundaries.push_back(new CFEMInterfaceBoundCondData(record));
    for (CFEMInterfaceSubdomainData* record : m_projectData.m_SubdomainData)
        if (record)
            m_savedSubdomains.push_back(new CFEMInterfaceSubdomainData(record));
    const CFEMInputData& model = m_projectData.m_InputData;
    // Every segment adds one entry to both lists, a null one too, so entry i belongs to old
    // segment i + 1.
    for (const CFEMSegment* segment : model.SegmentList)
    {
        int first = 0, second = 0;
        // Stops at the second curve found. A segment between curves 2 and 5 saves (2, 5), one on
        // curve 2 alone (2, 0).
        for (size_t c = 0; c < model.CurveList.size() && !second; ++c)
        {
            if (!CurveHasSegment(model.CurveList[c], segment))
                continue;
            if (!first)
                first = static_cast<int>(c + 1);
            else
                second = static_cast<int>(c + 1);
        }
        m_savedSegmentCurves.emplace_back(first, second);
        // A null segment saves an empty shape, which SameShape never accepts.
        m_savedSegmentShapes.push_back(segment ? SegmentShape(const_cast<CFEMSegment*>(segment)) : std::vector<double>());
    }
}

// Fills zeros in the map, where entry i holds the old number of new segment i + 1. A segment the
// analysis traced to no old one, such as a line deleted and drawn again in place, is matched by
// shape with a saved segment.
void COrvantaDocData::MatchRedrawnSegments(std::vector<int>& segmentMap) const
{
    const CFEMInputData& model = m_projectData.m_InputData;
    if (segmentMap.size() != model.SegmentList.size() || m_savedSegmentShapes.empty())
        return;
    // The tolerance follows the largest saved coordinate, with 1 as the least size: a drawing that
    // reaches 500 is matched within 5e-6, one that reaches 0.2 within 1e-8.
    double size = 1.0;
    for (const std::vector<double>& shape : m_savedSegmentShapes)
        for (size_t k = 1; k < shape.size(); ++k)
            size = std::max(size, std::fabs(shape[k]));
    const double tolerance = 1e-8 * size;
    // Old segments the map already names are out of the running, so their records don't also go to
    // a redrawn segment.
    std::vector<bool> taken(m_savedSegmentShapes.size(), false);
    for (int old : segmentMap)
        if (InRange(old, taken.size()))
            taken[old - 1] = true;
    for (size_t i = 0; i < segmentMap.size(); ++i)
    {
        if (segmentMap[i] != 0 || !model.SegmentList[i])
            continue;
        const std::vector<double> shape = SegmentShape(model.SegmentList[i]);
        for (size_t j = 0; j < m_savedSegmentShapes.size(); ++j)
            if (!taken[j] && SameShape(shape, m_savedSegmentShapes[j], tolerance))
            {
                // The first free match wins and is used up; a second new segment of the same shape
                // needs another saved one.
                segmentMap[i] = static_cast<int>(j + 1);
                taken[j] = true;
                break;
            }
    }
}

// Makes a boundary record for each segment and a subdomain record for each curve of the current
// model, from a saved record where the map leads to one and from defaults elsewhere. It uses up
// the saved records.
void COrvantaDocData::RebuildRecords(const std::vector<int>& segmentMap)
{
    CFEMInputData& model = m_projectData.m_InputData;
    // A map of another length can't be read by segment position, so then no record is carried
    // over. This is the case for the empty map of an import.
    const bool carry = segmentMap.size() == model.SegmentList.size();

    ClearContents(1, 1, 1);
    m_pHost->UpdateProjectTree(0);
    // The loops below read lengths, surfaces, areas and volumes from the preview mesh by position,
    // so it has to be refreshed first.
    UpdatePreviewMesh();
    const bool axisymmetric = m_projectData.m_TaskData.m_nTaskType == 1;

    // Boundary records, one per segment.
    for (size_t i = 0; i < model.SegmentList.size(); ++i)
    {
        const CFEMSegment* segment = model.SegmentList[i];
        int curve = 0, count = 0;
        for (size_t c = 0; c < model.CurveList.size(); ++c)
            if (CurveHasSegment(model.CurveList[c], segment))
            {
                curve = static_cast<int>(c + 1);
                ++count;
            }
        // A segment on exactly one curve keeps that curve's number; one shared by two curves, or
        // on none, gets 0.
        if (count != 1)
            curve = 0;
        const int number = segment ? segment->GetNumber() : static_cast<int>(i + 1);
        const double length = MeasureAt(m_previewMesh.m_SegmentLengths, i);
        const double area = axisymmetric ? MeasureAt(m_previewMesh.m_SegmentSurfaces, i) : length;
        const int origin = carry ? segmentMap[i] : 0;
        CFEMInterfaceBoundCondData* record;
        // Several new segments may have the same origin: after old segment 3 is cut in two, the
        // map holds 3 twice and both parts start from saved record 3.
        if (carry && !m_savedBoundaries.empty() && InRange(origin, m_savedBoundaries.size()))
            record = new CFEMInterfaceBoundCondData(m_savedBoundaries[origin - 1]);
        else
            record = new CFEMInterfaceBoundCondData(number, curve, "", 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        // Number, curve and measures come from the new geometry, for a carried record as well.
        record->m_nNumber = number;
        record->m_nCurveNumber = curve;
        record->m_dLength = length;
        record->m_dArea = area;
        m_projectData.m_BoundCondData.push_back(record);
    }

    // Subdomain records, one per closed curve, voted for by the old curves of its segments.
    for (size_t c = 0; c < model.CurveList.size(); ++c)
    {
        const int number = static_cast<int>(c + 1);
        const double area = MeasureAt(m_previewMesh.m_RegionAreas, c);
        const double volume = axisymmetric ? MeasureAt(m_previewMesh.m_RegionVolumes, c) : area;
        const CFEMInterfaceSubdomainData* winner = nullptr;
        if (carry && !m_savedSubdomains.empty() && model.CurveList[c])
        {
            // votes[k] counts for saved subdomain k + 1. Each new curve is decided by itself, so
            // an old region cut in two can win both parts.
            std::vector<int> votes(m_savedSubdomains.size(), 0);
            auto vote = [&](int old) {
                if (InRange(old, votes.size()))
                    ++votes[old - 1];
            };
            for (const CFEMSegment* segment : model.CurveList[c]->SegmentList)
            {
                // The map is read by segment number here and by position above, so the numbers
                // must follow the order of SegmentList by now.
                const int s = segment ? segment->GetNumber() : 0;
                if (!InRange(s, segmentMap.size()))
                    continue;
                const int g = segmentMap[s - 1];
                if (g < 1)
                    continue;
                // A segment that lay on old curve 2 alone votes for it twice, through its record
                // and through the saved pair. One shared by 2 and 3 has curve 0 in its record,
                // which the range test drops, so it gives each one vote. Outer segments thus weigh
                // more than shared ones.
                if (InRange(g, m_savedBoundaries.size()) && m_savedBoundaries[g - 1])
                    vote(m_savedBoundaries[g - 1]->m_nCurveNumber);
                if (InRange(g, m_savedSegmentCurves.size()))
                {
                    vote(m_savedSegmentCurves[g - 1].first);
                    vote(m_savedSegmentCurves[g - 1].second);
                }
            }
            // Votes {2, 4, 4} end in a tie; with {4, 4, 6} the early tie is cleared when 6 takes
            // the lead.
            size_t best = 0;
            bool tie = false;
            for (size_t k = 1; k < votes.size(); ++k)
            {
                if (votes[k] > votes[best])
                {
                    best = k;
                    tie = false;
                }
                else if (votes[k] == votes[best])
                    tie = true;
            }
            // Without any vote, or with a shared top count, the region starts from defaults
            // instead of taking the properties of an arbitrary neighbour.
            if (votes[best] >= 1 && !tie)
                winner = m_savedSubdomains[best];
        }
        CFEMInterfaceSubdomainData* record;
        if (winner)
        {
            record = new CFEMInterfaceSubdomainData(winner);
            record->m_nNumber = number;
            record->m_dValues[7] = area;
            record->m_dValues[8] = volume;
        }
        else
            record = new CFEMInterfaceSubdomainData(number, "", "", 1, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, area,
                                                    volume);
        m_projectData.m_SubdomainData.push_back(record);
    }

    // A line-plot path over an old segment now runs over every segment made from it.
    std::vector<int>& path = m_projectData.m_PlotPropertyData.m_LinePlotData.m_BoundNumbers;
    // The order of the path is kept: path {2, 1} with map {1, 2, 2} becomes {2, 3, 1}. Old
    // segments without a successor drop out, and an empty map empties the path.
    std::vector<int> renumbered;
    for (int old : path)
        for (size_t i = 0; i < segmentMap.size(); ++i)
            if (segmentMap[i] == old)
                renumbered.push_back(static_cast<int>(i + 1));
    path.swap(renumbered);

    // Must come after both loops, which read the saved records up to their last pass.
    FreeSavedRecords();
    m_pHost->UpdateProjectTree(0);
    m_solveState.MarkDisplayStale();
    m_solveState.DropSolution();
    m_pHost->OnModelChanged();
}

void COrvantaDocData::BeginGeometryEditing()
{
    // Goes first, since it reads the records and the segment and curve lists that the next calls
    // clear away for the editor.
    SaveRecordsForEdit();
    ClearContents(1, 1, 1);
    m_pHost->UpdateProjectTree(0);
    m_projectData.m_InputData.ClearAndSaveGeomData();
    m_editState.BeginGeometryEditing();
    m_solveState.MarkDisplayStale();
    m_pHost->SetDocumentModified();
    m_pHost->AddOutputMessage(IDS_GEOMETRY_EDITING, 4, 1);
}

// Analyses the edited drawing and, on result 0, ends the editing and rebuilds the records. On any
// other result the editing state and the saved records stay for another try, and the caller gets
// the analyser's code.
int COrvantaDocData::ApplyEditedGeometry(CFEMInterfaceGeometryData* pSettings, std::vector<int>& selection,
                                         std::vector<int>& segmentMap)
{
    CFEMInputData& model = m_projectData.m_InputData;
    CFEMGeometryAnalyserData settings;
    if (pSettings)
        settings = pSettings->ConvertToFEMData();
    segmentMap.clear();
    CFEMGeometryAnalyser analyser(&settings, &selection, &segmentMap);
    const int result = analyser.AnalyseGeometry(&model);
    if (result != 0)
    {
        // When a failed analysis still left one entry per segment, the segments take the entries
        // as their numbers, so the link to the old segments is kept in the drawing.
        if (segmentMap.size() == model.SegmentList.size())
            for (size_t i = 0; i < model.SegmentList.size(); ++i)
                if (model.SegmentList[i])
                    model.SegmentList[i]->SetNumber(segmentMap[i]);
        return result;
    }
    m_editState.EndGeometryEditing();
    m_pHost->SetDocumentModified();
    m_pHost->AddOutputMessage(IDS_GEOMETRY_APPLIED, 10, 1);
    // The map is completed by shape first, because RebuildRecords reads it and then frees the
    // saved shapes.
    MatchRedrawnSegments(segmentMap);
    RebuildRecords(segmentMap);
    m_pHost->SwitchView(1);
    m_meshReport.m_strTime = "00:00:00";
    m_meshReport.m_nElements = 0;
    m_meshReport.m_nNodes = 0;
    return 0;
}

CString COrvantaDocData::GetDXFFileName(const CString& title, const CString& untitled)
{
    if (title.IsEmpty() || title == untitled)
        return "geometry.dxf";
    CString name = title;
    // The ending is compared with case: "coil.orx" gives "coil.dxf", but "coil.ORX" gives
    // "coil.ORX.dxf".
    if (name.GetLength() >= 4 && name.Right(4) == ".orx")
        name = name.Left(name.GetLength() - 4);
    return name + ".dxf";
}

int COrvantaDocData::ExportDXFFile(LPCSTR lpszPathName)
{
    CFEMDXFWriter writer;
    return writer.WriteDXF(lpszPathName, DXFACAD12, &m_projectData.m_InputData);
}

// Reads into the caller's model and leaves the document's geometry alone, so a bad drawing costs
// nothing; TakeImportedGeometry moves a good one in. Returns 0 on success, 1 to 7 when reading
// fails and 8 when the analysis fails.
int COrvantaDocData::ReadDXFDrawing(LPCSTR lpszPathName, const CFEMInterfaceGeometryData* pSettings,
                                    CFEMInputData& model)
{
    CFEMDXFReader reader;
    const int read = reader.ReadDXF(lpszPathName);
    if (read != 0)
    {
        m_pHost->AddOutputMessage(IDS_DXF_IMPORT_FAILED, 11, 1);
        // Codes 1 to 7 choose the message by offset, code 3 giving IDS_DXF_HEADER_FAILED + 2, so
        // those resource ids must stay consecutive. Any other code is reported as a missing end of
        // file and returned as 7.
        m_pHost->ShowMessage(read >= 1 && read <= 7 ? IDS_DXF_HEADER_FAILED + read - 1 : IDS_DXF_NO_EOF);
        return read >= 1 && read <= 7 ? read : 7;
    }
    m_pHost->AddOutputMessage(IDS_DXF_IMPORT_READ, 10, 1);
    CFEMGeometryAnalyserData settings;
    if (pSettings)
        settings = pSettings->ConvertToFEMData();
    const int analysis = reader.ConvertToSoltraneData(&model, &settings);
    if (analysis != 0)
    {
        model.ClearData();
        m_pHost->AddOutputMessage(IDS_GEOMETRY_NOT_APPLIED, 11, 1);
        m_pHost->ShowMessage(analysis == 1 ? IDS_GEOMETRY_OPEN_PATHS : (analysis == 2 ? IDS_GEOMETRY_CROSSINGS : IDS_GEOMETRY_FAILED));
        return 8;
    }
    return 0;
}

// Swapping moves the nodes, segments and curves into the document without copying them; model is
// left with the document's former lists.
void COrvantaDocData::TakeImportedGeometry(CFEMInputData& model)
{
    CFEMInputData& target = m_projectData.m_InputData;
    target.ClearData();
    target.NodeList.swap(model.NodeList);
    target.SegmentList.swap(model.SegmentList);
    target.CurveList.swap(model.CurveList);
    m_pHost->SetDocumentModified();
    m_pHost->AddOutputMessage(IDS_GEOMETRY_APPLIED, 10, 1);
    // The empty map says that no new segment comes from an old one, so all records start from
    // defaults.
    RebuildRecords(std::vector<int>());
    m_pHost->SwitchView(1);
    m_meshReport.m_strTime = "00:00:00";
    m_meshReport.m_nElements = 0;
    m_meshReport.m_nNodes = 0;
}
