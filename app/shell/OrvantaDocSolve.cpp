// The document's mesh, solve and refinement operations and their input checks.
#include "OrvantaDocData.h"

#include "OrvantaResource.h"

#include "FEMCancelScope.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceNumberUtils.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMProgressCancelProbe.h"
#include "FEMProgressLock.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSolverData.h"
#include "FEMSolverProgressData.h"
#include "Soltrane.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <set>

namespace {

// Elapsed whole seconds as "hh:mm:ss".
CString ElapsedText(std::time_t start)
{
    // The difference is negative when the system clock was set back during the run; it then counts
    // as 0.
    long seconds = static_cast<long>(std::difftime(std::time(nullptr), start));
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // Hours wrap at 24: 3725 seconds give "01:02:05", and 90061 seconds, a day and 01:01:01, give
    // "01:01:01".
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    return text;
}

// BuildMesh writes this over the project's own element limit before each mesh, and
// ReportMeshResult quotes it from there.
const int kMeshElementLimit = 50000;

// The geometry's tolerance, relative to the drawing's size: a point nearer the
// axis than this lies on it (arcs read from CAD end a rounding error off it).
const double kAxisTolerance = 1e-8;

double AxisTolerance(const CFEMInputData& model)
{
    // Starting at 1.0 keeps the tolerance from falling below 1e-8 for tiny or empty drawings. With
    // a largest coordinate of 250 it becomes 2.5e-6.
    double size = 1.0;
    for (const CFEMNodeHelper* node : model.NodeList)
        if (node)
            size = std::max({size, std::fabs(node->GetX()), std::fabs(node->GetY())});
    return kAxisTolerance * size;
}

} // namespace

// Common end of the failed checks: it returns 0 so that CheckInput can return the call directly. A
// zoom of 1 shows the marked subdomains, 0 the marked boundaries, and a negative value leaves the
// view as it is. The caller has to fill the list of marks first.
int COrvantaDocData::RefuseInput(UINT nID, int zoom)
{
    if (zoom >= 0)
    {
        m_pHost->SwitchView(1);
        m_pHost->ZoomToMarked(zoom);
    }
    m_pHost->UpdateViews();
    m_pHost->AddOutputMessage(nID, 11, 1);
    m_pHost->ShowMessage(nID);
    return 0;
}

// The checks run in a fixed order and the first failure ends them, so the user sees one problem at
// a time. A refusal is reported whatever the value of report; the argument only decides whether a
// success is announced as well. Returns 1 when the input can be solved.
int COrvantaDocData::CheckInput(int report)
{
    CFEMInterfaceProjectData& project = m_projectData;
    CFEMInputData& model = project.m_InputData;
    const int taskKind = project.m_TaskData.m_nTaskType;

    m_unassignedSubdomains.clear();
    for (CFEMInterfaceSubdomainData* entry : project.m_SubdomainData)
        if (entry && entry->m_strLabel.IsEmpty())
            m_unassignedSubdomains.push_back(entry->m_nNumber);
    if (!m_unassignedSubdomains.empty())
    {
        return RefuseInput(IDS_SOLVE_NO_SUBDOMAIN, 1);
    }

    if (taskKind == 1)
    {
        m_markedBoundaries.clear();
        // With a tolerance of 2.5e-6, a point at x = -1e-7 still counts as on the axis, while one
        // at x = -0.001 marks its segment.
        const double tolerance = AxisTolerance(model);
        for (CFEMSegment* segment : model.SegmentList)
        {
            if (!segment)
                continue;
            std::vector<CFEMNodeHelper*> points;
            segment->GetNodes(&points);
            for (CFEMNodeHelper* point : points)
                if (point && point->GetX() < -tolerance)
                    m_markedBoundaries.push_back(segment->GetNumber());
        }
        if (!m_markedBoundaries.empty())
        {
            return RefuseInput(IDS_SOLVE_AXIS_SIDE, 0);
        }
    }

    // Task type 2 may go without a fixed value; the other types need at least one boundary entry
    // of kind 1 that has a value function.
    if (taskKind != 2)
    {
        bool fixed = false;
        for (CFEMInterfaceBoundCondData* entry : project.m_BoundCondData)
            if (entry && entry->m_nKind == 1 && entry->m_pValue1ord)
                fixed = true;
        if (!fixed)
        {
            return RefuseInput(IDS_SOLVE_NO_FIXED_VALUE, -1);
        }
    }

    // A node shared by fixed-value boundaries must get one value from all of them.
    const size_t nodeCount = model.NodeList.size();
    const size_t segmentCount = model.SegmentList.size();
    // Nodes and segments are numbered from 1, hence the extra element in each array. Index 0 stays
    // unused, and an owner of 0 means that no boundary has set the node yet.
    std::vector<int> owner(nodeCount + 1, 0);
    std::vector<double> value(nodeCount + 1, 0.0);
    std::vector<char> marked(segmentCount + 1, 0);
    for (CFEMInterfaceBoundCondData* entry : project.m_BoundCondData)
    {
        if (!entry || entry->m_nKind != 1 || !entry->m_pValue1ord)
            continue;
        const int s = entry->m_nNumber;
        // Entries whose number matches no segment of the drawing are passed over, which also keeps
        // the index below in range.
        if (s < 1 || static_cast<size_t>(s) > segmentCount || !model.SegmentList[s - 1])
            continue;
        CFEMSegment* segment = model.SegmentList[s - 1];
        CFEMNodeHelper* ends[2] = {segment->GetStartPoint(), segment->GetEndPoint()};
        for (int k = 0; k < 2; ++k)
        {
            CFEMNodeHelper* node = ends[k];
            if (!node)
                continue;
            const int n = node->GetNumber();
            if (n < 1 || static_cast<size_t>(n) > nodeCount)
                continue;
            // The last argument is 0 at the start point and 1 at the end point, so a value that
            // varies along the segment is taken at the end that touches this node.
            const double v = entry->m_pValue1ord->GetValue(node->GetX(), node->GetY(), k == 0 ? 0.0 : 1.0);
            if (owner[n] == 0)
            {
                owner[n] = s;
                value[n] = v;
            }
            else if (!IsEqual(value[n], v))
            {
                // The first boundary to reach a node sets the reference value. If segment 3 gives
                // node 7 the value 100 and segment 5 then gives it 0, owner[7] is 3 and both 3 and
                // 5 are marked. A later segment that also gives 100 is not marked at this node.
                marked[owner[n]] = 1;
                marked[s] = 1;
            }
        }
    }
    bool conflict = false;
    // Going through the flags adds each conflicting segment once here, in ascending order, however
    // many of its nodes disagree.
    for (size_t s = 1; s <= segmentCount; ++s)
        if (marked[s])
        {
            m_markedBoundaries.push_back(static_cast<int>(s));
            conflict = true;
        }
    if (conflict)
    {
        return RefuseInput(IDS_SOLVE_FIXED_VALUE_CONFLICT, -1);
    }

    if (report == 1)
    {
        m_pHost->AddOutputMessage(IDS_SOLVE_INPUT_OK, 10, 1);
        m_pHost->ShowInformation(IDS_SOLVE_INPUT_OK);
    }
    return 1;
}

void COrvantaDocData::FetchMesh()
{
    m_mesh.ClearData();
    m_pSoltrane->GetMesh(&m_mesh);
}

// Rebuilds the input from the project, hands it to the solver, meshes it and adds a task for it.
// Success shows as a task state above 0, which Solve tests afterwards; the reason for a failure
// stays in the mesh state for ReportMeshResult.
void COrvantaDocData::BuildMesh()
{
    CFEMInterfaceProjectData& project = m_projectData;
    const int taskKind = project.m_TaskData.m_nTaskType;
    project.m_MeshPropertyData.m_nMaxElements = kMeshElementLimit;
    project.CreateInputData();
    project.m_InputData.ModelName = static_cast<LPCTSTR>(m_pHost->GetDocumentPath());
    const std::time_t start = std::time(nullptr);

    m_pSoltrane->CreateNewProblem(&project.m_InputData);
    m_pSoltrane->DeleteTask();
    m_solveState.SetMeshState(m_pSoltrane->CreateMesh(taskKind));
    // Reset first, so that a failed mesh cannot leave the state of an earlier task behind and let
    // Solve go on with it.
    m_solveState.SetTaskState(0);
    if (m_solveState.GetMeshState() > 0)
        m_solveState.SetTaskState(m_pSoltrane->AddNewTask(taskKind));
    project.m_MeshUnitsData = m_pSoltrane->GetGlobalUnits();

    // Without a task the displayed mesh stays empty, and the report below then shows 0 elements
    // and 0 nodes.
    m_mesh.ClearData();
    if (m_solveState.GetTaskState() > 0)
    {
        m_pSoltrane->GetMesh(&m_mesh);
        m_pHost->AddOutputMessage(IDS_SOLVE_MESH_BUILT, 9, 1);
        m_pHost->OnModelChanged();
    }
    m_meshReport.m_strTime = ElapsedText(start);
    m_meshReport.m_nElements = static_cast<int>(m_mesh.m_Elements.size());
    m_meshReport.m_nNodes = static_cast<int>(m_mesh.m_Nodes.size());
    m_solveState.DisplayRebuilt();
    // A solution computed on the previous mesh does not belong to the new one.
    m_solveState.DropSolution();
}

void COrvantaDocData::ReportMeshResult()
{
    if (m_solveState.GetTaskState() > 0)
        return;
    // A cancelled build passes both branches without a message, because Solve has already written
    // that line to the output.
    const int mesh = m_solveState.GetMeshState();
    if (mesh == -1)
    {
        CString text;
        text.Format(m_pHost->LoadText(IDS_SOLVE_MESH_LIMIT), m_projectData.m_MeshPropertyData.m_nMaxElements);
        m_pHost->AddOutputText(text, 12, 1);
        m_pHost->ShowMessageText(text);
    }
    else if (mesh == 0 || (mesh < -1 && mesh != CFEMProblem::Cancelled))
    {
        // Out of memory (-3) and a model with unusable values (-4) are failures too.
        m_pHost->AddOutputMessage(IDS_SOLVE_MESH_FAILED, 12, 1);
        m_pHost->ShowMessage(IDS_SOLVE_MESH_FAILED);
    }
}

// Runs the whole sequence: checks, a mesh if there is no task yet, the solve, storing, reports and
// plots. A mesh that already has a task is reused. The return value is the solved state, so a
// finished run that was cancelled too early still counts as unsolved.
int COrvantaDocData::Solve()
{
    // Dropped before anything can fail, so that the early returns below leave the document
    // unsolved.
    m_solveState.DropSolution();
    if (!HasGeometry())
    {
        m_pHost->ShowMessage(IDS_SAVE_NO_GEOMETRY);
        ReportMeshResult();
        m_pHost->UpdateViews();
        return m_solveState.IsSolved();
    }
    if (!CheckInput(0))
        return 0;
    m_pHost->ShowSolveHint();

    CFEMInterfaceSolverData& settings = m_projectData.m_SolverData;
    const int adaptive = settings.m_AdaptiveData.m_nAdaptiveSolver ? 1 : 0;
    CFEMSolverProgressData* progress = new CFEMSolverProgressData;
    {
        CFEMProgressLock lock(progress);
        progress->m_Stage = m_solveState.GetTaskState() == 1 ? 1 : 0;
        progress->m_Iteration = adaptive;
    }
    m_pHost->BeginProgress(progress);
    {
    // An adaptive solve stops at a cancel from the progress window in any step, its
    // mesh build included (a probe already installed stays).
    CFEMProgressCancelProbe probe(progress);
    CFEMCancelScope scope(adaptive ? &probe : nullptr, true);

    if (m_solveState.GetTaskState() <= 0)
        BuildMesh();
    if (m_solveState.GetTaskState() <= 0 && m_solveState.GetMeshState() == CFEMProblem::Cancelled)
        m_pHost->AddOutputText(m_pHost->LoadText(IDS_SOLVE_FINISHED) + m_pHost->LoadText(IDS_SOLVE_CANCELLED), 6, 1);
    if (m_solveState.GetTaskState() > 0)
    {
        // Plots and field lines come from the former solution. They are cleared only once a task
        // exists, so a failed mesh build does not reach this step.
        m_contourPlot.DeleteAllData();
        m_surfacePlot.DeleteAllData();
        m_fieldLines.ClearData();
        m_linePlot.ClearData();
        m_fieldLinesComparison.SetDefault();

        m_pHost->AddOutputMessage(IDS_SOLVE_STARTED, 6, 1);
        const std::time_t start = std::time(nullptr);
        CFEMSolverData solverData = settings.ConvertToSoltraneSolverData();
        m_pSoltrane->SetSolverProperty(&solverData);
        const int result = m_pSoltrane->SolveTask(progress);
        // Results 0 to 3 are normal ends and serve as the index into reasons below; anything else
        // is a failure and must not reach that table.
        const bool finished = result >= 0 && result <= 3;
        // A cancel before the first pass was complete leaves no solution.
        const bool solved = finished && (m_pSoltrane->GetProblemState() & 4u) != 0;

        // A failed solve keeps no solution: a stored database is not replaced by it.
        // An untitled project has no place for one, and the database beside a changed
        // project belongs to its saved file: saving it writes the database.
        if (solved && m_pHost->GetSaveResults() == 1 && !m_pHost->GetDocumentPath().IsEmpty() &&
            !m_pHost->IsDocumentModified())
            m_pHost->StoreResults();
        // Fetched again after the solve, whatever its result, because an adaptive run can change
        // the mesh and the display and element numbers have to match it.
        FetchMesh();

        if (finished)
        {
            static const UINT reasons[] = {0, IDS_SOLVE_ELEMENT_LIMIT, IDS_SOLVE_ITERATION_LIMIT, IDS_SOLVE_CANCELLED};
            CString text = m_pHost->LoadText(IDS_SOLVE_FINISHED);
            // Result 0 has no reason and leaves the plain text; result 2 adds the iteration limit.
            if (reasons[result])
                text += m_pHost->LoadText(reasons[result]);
            m_pHost->AddOutputText(text, 6, 1);
        }
        else
        {
            m_pHost->AddOutputMessage(IDS_SOLVE_FAILED, 11, 1);
        }

        // Copied out under the lock and used after it is released, so that the host calls below do
        // not run while the record is locked.
        std::vector<int> refine;
        {
            CFEMProgressLock lock(progress);
            m_solverReport.m_strTime = ElapsedText(start);
            m_solverReport.m_nPeakMemory = progress->m_PeakMemory;
            m_solverReport.m_nResult = result;
            m_solverReport.m_nAdaptiveSolver = settings.m_AdaptiveData.m_nAdaptiveSolver;
            m_solverReport.m_nMaxElements = settings.m_AdaptiveData.m_nMaxElements;
            m_solverReport.m_nMaxIterations = settings.m_AdaptiveData.m_nMaxIterations;
            m_solverReport.m_dMaxErrorPercent = settings.m_AdaptiveData.m_dMaxErrorPercent;
            m_solverReport.m_Elements = progress->m_ElementCounts;
            m_solverReport.m_Nodes = progress->m_NodeCounts;
            m_solverReport.m_Unknowns = progress->m_UnknownCounts;
            m_solverReport.m_ErrorEstimates = progress->m_ErrorEstimates;
            refine = progress->m_RefineElements;
        }

        if (solved)
        {
            // Marked before the host is called, so that a view redrawn by the switch below already
            // finds the document solved.
            m_solveState.MarkSolved();
            m_pHost->SolveFinishedBeep();
            if (adaptive && !refine.empty())
            {
                m_refinedElements = refine;
                m_pHost->SwitchView(2);
            }
        }
    }
    }

    // The record outlives the progress window's last look at it.
    m_pHost->EndProgress();
    delete progress;

    // Speaks up only when no task came out of the mesh build; after a failed solve on a good mesh
    // it stays silent.
    ReportMeshResult();
    if (m_solveState.IsSolved())
        RebuildShownPlots();
    m_pHost->UpdateViews();
    return m_solveState.IsSolved();
}

void COrvantaDocData::RebuildShownPlots()
{
    const CFEMInterfacePlotPropertyData& plot = m_projectData.m_PlotPropertyData;
    // While the flag is set a build is already under way, and starting another from here would
    // nest it. With no plot switched on there is nothing to rebuild either.
    if (m_bBuildingPlots || !(plot.m_SurfacePlotData.m_nShow || plot.m_ContourPlotData.m_nShow ||
                              plot.m_FieldLinesData.m_nShow || plot.m_LinePlotData.m_nShow))
        return;
    BuildPlots(nullptr, 0);
    // The views draw the new plots where they are; none is switched to.
    m_solveState.MarkPlotsChanged();
    m_editState.SetResultDisplayMode(0);
}

// Common end of the three refinements, called with the solver's result after the mesh has changed.
// The task is added anew for that mesh, and whatever referred to the old one is dropped. A result
// other than 1 is reported last, once the document and the views agree again.
void COrvantaDocData::FinishRefinement(int result)
{
    m_solveState.SetTaskState(m_pSoltrane->AddNewTask(m_projectData.m_TaskData.m_nTaskType));
    m_solveState.DisplayRebuilt();
    m_solveState.DropSolution();
    // These are element numbers of the mesh before the refinement and would point to other
    // elements in the new one.
    m_refinedElements.clear();
    if (m_solveState.GetTaskState() != 0)
    {
        FetchMesh();
        m_pHost->UpdateViews();
    }
    m_meshReport.m_nElements = static_cast<int>(m_mesh.m_Elements.size());
    m_meshReport.m_nNodes = static_cast<int>(m_mesh.m_Nodes.size());
    if (result != 1)
        m_pHost->ShowMessageText("Error in refine mesh");
}

void COrvantaDocData::RefineMesh()
{
    m_pHost->SwitchView(2);
    if (m_solveState.GetMeshState() != 1)
        return;
    // The refinement runs while the argument is evaluated, so FinishRefinement already finds the
    // new mesh in the solver.
    FinishRefinement(m_pSoltrane->RefineMesh());
}

void COrvantaDocData::RefineSelectedElements()
{
    if (m_solveState.GetMeshState() != 1)
        return;
    // The solver gets a pointer to a copy, so the document's own list is changed only by
    // FinishRefinement.
    std::vector<int> elements = m_refinedElements;
    FinishRefinement(m_pSoltrane->RefineSelectedElements(&elements));
}

void COrvantaDocData::RefineSelectedRegions()
{
    if (m_solveState.GetMeshState() != 1)
        return;
    // The set reduces the elements to distinct regions: elements 4 and 9 in region 2 and element
    // 12 in region 1 give the list 1, 2.
    std::set<int> regions;
    for (int e : m_refinedElements)
    {
        // Element numbers count from 1, the vector from 0. A number outside the current mesh is
        // skipped rather than used as an index.
        if (e < 1 || static_cast<size_t>(e) > m_mesh.m_Elements.size())
            continue;
        const CFEMElement* element = m_mesh.m_Elements[static_cast<size_t>(e) - 1];
        if (element && element->Region && element->Region->GetNumber() >= 1)
            regions.insert(element->Region->GetNumber());
    }
    std::vector<int> list(regions.begin(), regions.end());
    FinishRefinement(m_pSoltrane->RefineRegionsElements(&list));
}
