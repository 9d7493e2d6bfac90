/*
 * Carries a model through meshing, task creation, solving and result queries. The constructor
 * deep-copies the input, so the problem owns its geometry, materials, mesh and task. Control runs
 * in a fixed order: CreateMesh or a refinement fills the mesh, AddNewTask or ChangeTask builds a
 * task over it, and SolveTask assembles, solves and, in an adaptive run, loops back through
 * refinement. The flags m_IsMesh, m_IsTask and m_IsSolved record how far this has come; a step
 * that replaces the mesh deletes the task and clears the later flags. The query methods pass on to
 * the task or to the analysis classes.
 */
#include "FEMProblem.h"

#include "FEMBoundCondition.h"
#include "FEMBoundary.h"
#include "FEMCancelScope.h"
#include "FEMCancelled.h"
#include "FEMCapacitanceAnalysis.h"
#include "FEMCurve.h"
#include "FEMDataBase.h"
#include "FEMDiagnosticFile.h"
#include "FEMElement.h"
#include "FEMGridRefiner.h"
#include "FEMGridSizeFunction.h"
#include "FEMImpedanceRun.h"
#include "FEMInputData.h"
#include "FEMMeshExportData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMPassBackup.h"
#include "FEMProgressCancelProbe.h"
#include "FEMProgressLock.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSolverProgressData.h"
#include "FEMStressVolumeAnalysis.h"
#include "FEMTask.h"
#include "FEMTaskFactory.h"
#include "Gridmora.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"
#include "Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <unordered_map>
#include <new>

namespace
{
const double kPi = 3.1415926536;
const double kTwoPi = 6.2831853072;
const double kTwoPiByThree = 2.0943951024;

template <class T> void DeleteObjects(std::vector<T*>& list)
{
    for (T* object : list)
        delete object;
    list.clear();
}

// Objects by number; with repeated numbers the first or the last one wins.
template <class T> class NumberIndex
{
public:
    void Add(int number, T* object, bool lastWins)
    {
        auto inserted = m_Map.emplace(number, object);
        if (!inserted.second && lastWins)
            inserted.first->second = object;
    }
    T* Find(int number) const
    {
        auto found = m_Map.find(number);
        return found == m_Map.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<int, T*> m_Map;
};

// A copy of the segment bound by number to the copied points. The points are looked up
// in the index; a segment with a point that is not there is bound against the whole
// list, which then grows by that point.
CFEMSegment* CopySegment(CFEMSegment* segment, std::vector<CFEMNodeHelper*>& points,
                         NumberIndex<CFEMNodeHelper>& index)
{
    std::vector<CFEMNodeHelper*> ends;
    segment->GetNodes(&ends);
    std::vector<CFEMNodeHelper*> local;
    for (CFEMNodeHelper* end : ends)
        if (CFEMNodeHelper* copy = end ? index.Find(end->GetNumber()) : nullptr)
            local.push_back(copy);
    const std::size_t found = local.size();
    CFEMSegment* copy = segment->GetCopy(&local, 0.0, true);
    if (local.size() == found)
        return copy;
    // GetCopy had to make a point of its own, so the trial copy and the points it added are thrown
    // away. The second call works on the shared list, and its new points enter the index, where
    // later segments with the same point number find them.
    for (std::size_t i = found; i < local.size(); ++i)
        delete local[i];
    delete copy;
    const std::size_t before = points.size();
    copy = segment->GetCopy(&points, 0.0, true);
    for (std::size_t i = before; i < points.size(); ++i)
        index.Add(points[i]->GetNumber(), points[i], true);
    return copy;
}

// Copies of the model's points, segments and curves onto the given lists, bound by
// number as the copying constructors bind them (a curve's points: the first point of
// the number; its segments, region and parent: the last of the number). Each copied
// curve gets the copied curve of its source parent's number.
void CopyGeometry(const std::vector<CFEMNodeHelper*>& sourcePoints,
                  const std::vector<CFEMSegment*>& sourceSegments,
                  const std::vector<CFEMCurve*>& sourceCurves,
                  std::vector<CFEMNodeHelper*>& points, std::vector<CFEMSegment*>& segments,
                  std::vector<CFEMRegion*>& regions, std::vector<CFEMCurve*>& curves)
{
    // Order matters: segments bind to copied points, and curves to copied points, segments and
    // regions, so each index is built once its list is complete. The curve list must come in
    // empty, because the parent pass pairs curves[i] with sources[i]; the regions must already be
    // filled in.
    NumberIndex<CFEMNodeHelper> lastPoint;
    for (CFEMNodeHelper* point : sourcePoints)
        if (point)
        {
            points.push_back(new CFEMNodeHelper(point->GetNumber(), point->GetX(), point->GetY()));
            lastPoint.Add(point->GetNumber(), points.back(), true);
        }
    for (CFEMSegment* segment : sourceSegments)
    {
        if (!segment)
            continue;
        CFEMSegment* copy = CopySegment(segment, points, lastPoint);
        if (copy)
            segments.push_back(copy);
    }

    NumberIndex<CFEMNodeHelper> firstPoint;
    for (CFEMNodeHelper* point : points)
        if (point)
            firstPoint.Add(point->GetNumber(), point, false);
    NumberIndex<CFEMSegment> lastSegment;
    for (CFEMSegment* segment : segments)
        if (segment)
            lastSegment.Add(segment->GetNumber(), segment, true);
    NumberIndex<CFEMRegion> lastRegion;
    for (CFEMRegion* region : regions)
        if (region)
            lastRegion.Add(region->GetNumber(), region, true);

    std::vector<CFEMCurve*> sources;
    for (CFEMCurve* curve : sourceCurves)
    {
        if (!curve)
            continue;
        CFEMCurve* copy = new CFEMCurve(nullptr, nullptr, curve->Number);
        curves.push_back(copy);
        sources.push_back(curve);
        copy->Region = curve->Region ? lastRegion.Find(curve->Region->GetNumber()) : nullptr;
        for (CFEMNodeHelper* node : curve->NodeList)
            if (CFEMNodeHelper* target = node ? firstPoint.Find(node->GetNumber()) : nullptr)
                copy->NodeList.push_back(target);
        for (std::size_t i = 0; i < curve->SegmentList.size(); ++i)
        {
            CFEMSegment* segment = curve->SegmentList[i];
            CFEMSegment* match = segment ? lastSegment.Find(segment->GetNumber()) : nullptr;
            if (!match)
                continue;
            // A segment without a copy is left out together with its direction, so the two lists
            // stay aligned: if the second of three is missing, the third moves to index 1 in both.
            // A direction missing at the source becomes 0.
            copy->SegmentList.push_back(match);
            copy->DirectionList.push_back(i < curve->DirectionList.size() ? curve->DirectionList[i] : 0);
        }
    }
    NumberIndex<CFEMCurve> lastCurve;
    for (CFEMCurve* curve : curves)
        lastCurve.Add(curve->Number, curve, true);
    // Parents wait for a second loop because a parent may stand after its child in the list.
    for (std::size_t i = 0; i < curves.size(); ++i)
    {
        CFEMCurve* parent = sources[i]->Parent;
        curves[i]->Parent = parent ? lastCurve.Find(parent->GetNumber()) : nullptr;
    }
}

// Writes a member of the progress record under its lock; nothing without a record.
void SetStage(CFEMSolverProgressData* progress, int stage)
{
    if (!progress)
        return;
    CFEMProgressLock lock(progress);
    progress->m_Stage = stage;
}

CFEMRegion* PlaceholderRegion(int number)
{
    return new CFEMRegion(number, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
}

template <class T> T* AtNumber(std::vector<T*>& list, int number)
{
    if (number < 1 || static_cast<std::size_t>(number) > list.size())
        return nullptr;
    return list[static_cast<std::size_t>(number - 1)];
}

template <class T> bool PutAtNumber(std::vector<T*>& list, int number, T* object)
{
    // A false result leaves the object with the caller, who must delete it. Of two objects with
    // the same number the first keeps the place.
    if (number < 1 || static_cast<std::size_t>(number) > list.size() ||
        list[static_cast<std::size_t>(number - 1)])
        return false;
    list[static_cast<std::size_t>(number - 1)] = object;
    return true;
}

// Copies of the elements, each at its number, between the export data's copied nodes and
// regions; an element whose nodes were not copied, or whose place is taken, is left out.
void CopyElements(const std::vector<CFEMElement*>& elements, CFEMMeshExportData* data)
{
    for (CFEMElement* element : elements)
    {
        if (!element || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        CFEMNode* n1 = AtNumber(data->m_Nodes, element->Node1->Number);
        CFEMNode* n2 = AtNumber(data->m_Nodes, element->Node2->Number);
        CFEMNode* n3 = AtNumber(data->m_Nodes, element->Node3->Number);
        if (!n1 || !n2 || !n3)
            continue;
        CFEMRegion* region =
            element->Region ? AtNumber(data->m_Regions, element->Region->GetNumber()) : nullptr;
        CFEMElement* copy = new CFEMElement(n1, n2, n3, region, element->Number);
        if (!PutAtNumber(data->m_Elements, element->Number, copy))
        {
            delete copy;
            continue;
        }
        n1->ElementList.push_back(copy);
        n2->ElementList.push_back(copy);
        n3->ElementList.push_back(copy);
    }
}

bool Usable(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

bool UsableCondition(CFEMBoundCondition* condition, double limit)
{
    // A condition may vary with t, so each of its three quantities is sampled at t = 0, 0.5 and 1,
    // with x and y held at 0.
    for (double t : {0.0, 0.5, 1.0})
        if (!Usable(condition->GetValue(0.0, 0.0, t), limit) ||
            !Usable(condition->GetCoef(0.0, 0.0, t), limit) ||
            !Usable(condition->GetValue2(0.0, 0.0, t), limit))
            return false;
    return true;
}

bool UsableRegion(CFEMRegion* region, double limit)
{
    return Usable(region->GetEps(), limit) && Usable(region->GetMu(), limit) &&
           Usable(region->GetSigma(), limit) && Usable(region->GetLambda(), limit) &&
           Usable(region->GetSource(), limit) && Usable(region->GetCoef(), limit) &&
           Usable(region->GetValue(), limit);
}

// The mesher's input over the problem's own model.
void ModelInput(CFEMProblem& p, CGridmoraInData& in)
{
    in.GridmoraMethod = 0;
    in.MeshData = p.m_MeshData;
    in.NodeList = &p.m_Points;
    in.SegmentList = &p.m_Segments;
    in.CurveList = &p.m_Curves;
    in.RegionGridSizeList = &p.m_RegionGridSizeFunctions;
    in.BoundaryGridSizeList = &p.m_BoundaryGridSizeFunctions;
}
} // namespace

// Applies to the magnitude, so -1e100 still passes. The product of three such values, 1e300, stays
// within the range of a double, which ends near 1.8e308.
const double CFEMProblem::MaxModelValue = 1e100;

int CFEMProblem::ValidateModel(CFEMInputData* model)
{
    if (!model)
        return 1;
    return HasUsableValues(model->NodeList, model->SegmentList, model->RegionList, model->BoundCondList)
               ? 1
               : InvalidModel;
}

// Null entries are passed over; a single value that is not finite or too large refuses the whole
// set. ValidateModel and IsConsistent both come through here, so new models and existing problems
// meet the same limits.
bool CFEMProblem::HasUsableValues(const std::vector<CFEMNodeHelper*>& points,
                                  const std::vector<CFEMSegment*>& segments,
                                  const std::vector<CFEMRegion*>& regions,
                                  const std::vector<CFEMBoundCondition*>& conditions)
{
    for (CFEMNodeHelper* point : points)
        if (point && (!CFEMNodeHelper::IsUsableCoordinate(point->GetX()) ||
                      !CFEMNodeHelper::IsUsableCoordinate(point->GetY())))
            return false;
    for (CFEMSegment* segment : segments)
    {
        if (!segment || segment->GetType() != 2)
            continue;
        // Type 2 is the arc, which is what makes the cast valid. A nearly flat arc has a centre
        // and radius far beyond its end points, so checking the points alone would let huge values
        // through.
        CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(segment);
        if (!CFEMNodeHelper::IsUsableCoordinate(arc->GetCenterPointX()) ||
            !CFEMNodeHelper::IsUsableCoordinate(arc->GetCenterPointY()) ||
            !CFEMNodeHelper::IsUsableCoordinate(arc->GetRadius()))
            return false;
    }
    for (CFEMRegion* region : regions)
        if (region && !UsableRegion(region, MaxModelValue))
            return false;
    for (CFEMBoundCondition* condition : conditions)
        if (condition && !UsableCondition(condition, MaxModelValue))
            return false;
    return true;
}

CFEMProblem::CFEMProblem(CFEMInputData* model)
    : m_pTask(nullptr), m_ElementOrder(2), m_IsMesh(0), m_IsTask(0), m_IsSolved(0), m_CheckSum(0),
      m_IsModelValid(1), m_SolverStatus(-1), m_SolverIterations(0), m_SolverResidual(0.0)
{
    if (!model)
        return;
    m_ProjectName = model->ModelName;
    m_ElementOrder = model->FEMElementOrder;
    m_GlobalUnits = model->GlobalUnitsData;
    m_MeshData = model->MeshData;
    if (ValidateModel(model) != 1)
    {
        // Nothing of a refused model is carried into meshing or solving.
        m_IsModelValid = 0;
        return;
    }

    // Regions come first, because CopyGeometry binds each curve to its region by looking the
    // number up in m_Regions.
    for (CFEMRegion* region : model->RegionList)
        if (region)
            m_Regions.push_back(new CFEMRegion(region));
    CopyGeometry(model->NodeList, model->SegmentList, model->CurveList, m_Points, m_Segments,
                 m_Regions, m_Curves);
    // Null conditions are left out: the pairs are renumbered to the kept ones, and a pair
    // naming no condition is dropped.
    std::vector<int> kept(model->BoundCondList.size(), -1);
    for (std::size_t i = 0; i < model->BoundCondList.size(); ++i)
        if (CFEMBoundCondition* condition = model->BoundCondList[i])
        {
            kept[i] = static_cast<int>(m_BoundConditions.size());
            m_BoundConditions.push_back(condition->Clone());
        }
    // For conditions A, null, B the table is 0, -1, 1: the pair (7, 2) becomes (7, 1), while (7,
    // 1) is dropped with its null condition. The first member, the segment number, is kept as it
    // is.
    for (const std::pair<int, int>& pair : model->SegmentBoundCondList)
        if (pair.second >= 0 && static_cast<std::size_t>(pair.second) < kept.size() &&
            kept[static_cast<std::size_t>(pair.second)] >= 0)
            m_SegmentBoundConditions.push_back(std::make_pair(pair.first, kept[static_cast<std::size_t>(pair.second)]));
    for (CFEMGridSizeFunction* function : model->RegionGridSizeList)
        if (function)
            m_RegionGridSizeFunctions.push_back(function->Clone());
    for (CFEMGridSizeFunction* function : model->BoundaryGridSizeList)
        if (function)
            m_BoundaryGridSizeFunctions.push_back(function->Clone());
}

CFEMProblem::~CFEMProblem() { DeleteAllData(); }

// Leaves the flags to the caller. Curves keep pointers to boundaries in BoundaryList, so whoever
// deletes the mesh while the curves live on must clear those lists too, as CreateMesh and
// RecoverFromOutOfMemory do.
void CFEMProblem::DeleteMesh()
{
    DeleteObjects(m_Boundaries);
    DeleteObjects(m_Elements);
    DeleteObjects(m_Nodes);
}

void CFEMProblem::DeleteAllData()
{
    DeleteTask();
    // Curves first: nothing else refers to them.
    DeleteObjects(m_Curves);
    DeleteMesh();
    DeleteObjects(m_Segments);
    DeleteObjects(m_Points);
    DeleteObjects(m_Regions);
    DeleteObjects(m_BoundConditions);
    m_SegmentBoundConditions.clear();
    DeleteObjects(m_RegionGridSizeFunctions);
    DeleteObjects(m_BoundaryGridSizeFunctions);
}

void CFEMProblem::SetProjectName(const char* name)
{
    if (name)
        m_ProjectName = name;
}

void CFEMProblem::SetCheckSum(unsigned int checkSum) { m_CheckSum = checkSum; }

// One bit for each stage reached: 1 mesh, 2 task, 4 solved. A meshed problem with an unsolved task
// gives 3, a solved one 7.
unsigned int CFEMProblem::GetProblemState()
{
    return (m_IsMesh ? 1u : 0u) | (m_IsTask ? 2u : 0u) | (m_IsSolved ? 4u : 0u);
}

// Both are tested because DeleteTask clears the pointer but not the flag. The solved flag is not
// asked for, so a task that has not been solved counts as usable.
CFEMTask* CFEMProblem::GetUsableTask()
{
    return (m_pTask && m_IsTask) ? m_pTask : nullptr;
}

// Gives 1 for a finished mesh, InvalidModel, OutOfMemory or Cancelled, or another code from the
// mesher. The old mesh and task are deleted before the mesher starts, so a run that fails does not
// bring them back; with a refused model nothing is touched.
int CFEMProblem::CreateMesh(int /*kind*/)
{
    if (!m_IsModelValid)
        return InvalidModel;
    CGridmoraInData in;
    ModelInput(*this, in);

    // The curves outlive the mesh, and their boundary pointers would dangle once DeleteMesh has
    // run.
    for (CFEMCurve* curve : m_Curves)
        if (curve)
            curve->BoundaryList.clear();
    // The task describes the old mesh.
    DeleteTask();
    DeleteMesh();
    m_IsMesh = 0;
    m_IsTask = 0;
    m_IsSolved = 0;

    CGridmoraOutData out;
    int result = 1;
    try
    {
        // These lists hold the problem's own conditions and regions, which is why the failure
        // branch below deletes elements, nodes and boundaries but leaves them alone.
        out.BoundCondList = m_BoundConditions;
        out.SegmentBoundCondList = m_SegmentBoundConditions;
        out.RegionList = m_Regions;
        CGridmora mesher(&in);
        result = mesher.CreateGrid(&out);
    }
    catch (const std::bad_alloc&)
    {
        result = OutOfMemory;
    }
    catch (const CFEMCancelled&)
    {
        result = Cancelled;
    }
    if (result == OutOfMemory || result == Cancelled)
    {
        // What the mesher made so far goes; the model copy stays.
        DeleteObjects(out.ElementList);
        DeleteObjects(out.NodeList);
        DeleteObjects(out.BoundaryList);
        for (CFEMCurve* curve : m_Curves)
            if (curve)
                curve->BoundaryList.clear();
        return result;
    }
    // With any other result code the mesher's objects are still taken over, and so owned and later
    // freed here, but m_IsMesh becomes 1 for code 1 alone.
    m_Boundaries.swap(out.BoundaryList);
    m_Elements.swap(out.ElementList);
    m_Nodes.swap(out.NodeList);

    m_IsMesh = result == 1 ? 1 : 0;
    return result;
}

// Shared frame for the refinements: refine gets a mesher and the mesh lists to work on. The result
// is 0 when nothing was done, 1 when the refinement ran through and OutOfMemory when it was cut
// short; a cancel leaves as an exception.
template <class Refine> int CFEMProblem::RunRefinement(Refine refine)
{
    if (!m_IsMesh || m_Elements.empty())
        return 0;
    // A mesh the refiner cannot index is left as it is, task and all.
    if (!CFEMGridRefiner::IsNumbered(m_Nodes, m_Elements))
        return 0;
    // The task describes the old mesh.
    DeleteTask();
    m_IsTask = 0;
    m_IsSolved = 0;

    CGridmoraInData in;
    ModelInput(*this, in);

    CGridmoraOutData out;
    int result = 1;
    try
    {
        // The vectors are copied, the objects are not: out and the problem name the same nodes and
        // elements until the refiner changes out's lists. The swap is therefore needed on each
        // path on which the refiner ran, also after a cancel or a lack of memory.
        out.BoundCondList = m_BoundConditions;
        out.BoundaryList = m_Boundaries;
        out.ElementList = m_Elements;
        out.SegmentBoundCondList = m_SegmentBoundConditions;
        out.NodeList = m_Nodes;
        out.RegionList = m_Regions;
        CGridmora mesher(&in);
        refine(mesher, out);
    }
    catch (const std::bad_alloc&)
    {
        // Each refinement cycle either completes or leaves its input: the lists hold
        // the last complete mesh (unless they were never filled).
        result = OutOfMemory;
        // An empty list means that memory ran out while the vectors were being copied, before the
        // refiner started; the problem's lists are still right then and must not be swapped away.
        if (out.NodeList.empty() || out.ElementList.empty())
            return result;
    }
    catch (const CFEMCancelled&)
    {
        // The same for a cancel: the last complete mesh is taken over, then the cancel
        // goes on to the solve loop.
        if (!out.NodeList.empty() && !out.ElementList.empty())
        {
            m_Boundaries.swap(out.BoundaryList);
            m_Elements.swap(out.ElementList);
            m_Nodes.swap(out.NodeList);
            m_IsMesh = 1;
        }
        throw;
    }
    m_Boundaries.swap(out.BoundaryList);
    m_Elements.swap(out.ElementList);
    m_Nodes.swap(out.NodeList);

    m_IsMesh = 1;
    return result;
}

int CFEMProblem::RefineMesh()
{
    return RunRefinement([](CGridmora& mesher, CGridmoraOutData& out) { mesher.RefineGrid(&out); });
}

int CFEMProblem::RefineSelectedElements(std::vector<int>* elements)
{
    if (!elements)
        return 0;
    return RunRefinement([elements](CGridmora& mesher, CGridmoraOutData& out) {
        mesher.RefineSelectedElements(2, elements, &out);
    });
}

int CFEMProblem::RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements)
{
    if (!levels || !elements)
        return 0;
    return RunRefinement([levels, elements](CGridmora& mesher, CGridmoraOutData& out) {
        mesher.RefineSelectedElements(levels, elements, &out);
    });
}

int CFEMProblem::RefineRegionsElements(std::vector<int>* regions)
{
    if (!regions)
        return 0;
    // The flags are indexed by region number, so repeated numbers do no harm and numbers outside
    // the list are ignored. An empty selection is still passed on and, when the mesh can be
    // refined, costs the problem its task.
    std::vector<char> flags(m_Regions.size(), 0);
    for (int number : *regions)
        if (number >= 1 && static_cast<std::size_t>(number) <= flags.size())
            flags[static_cast<std::size_t>(number - 1)] = 1;
    std::vector<int> elements;
    for (CFEMElement* element : m_Elements)
    {
        if (!element || !element->Region)
            continue;
        int number = element->Region->GetNumber();
        if (number >= 1 && static_cast<std::size_t>(number) <= flags.size() &&
            flags[static_cast<std::size_t>(number - 1)])
            elements.push_back(element->Number);
    }
    return RefineSelectedElements(&elements);
}

// The order argument has no effect: m_ElementOrder decides, so a new order has to be stored before
// the call, as ChangeTask does. The task gets the addresses of the problem's lists, not copies.
CFEMTask* CFEMProblem::CreateTask(int kind, int /*order*/)
{
    return CFEMTaskFactory::CreateTask(kind, m_ElementOrder, &m_Nodes, &m_Elements, &m_Curves,
                                       &m_Regions, &m_Boundaries, &m_GlobalUnits);
}

// Reuses an existing mesh and makes one otherwise. The result speaks of the mesh: when the factory
// gives no task it is still positive, and m_IsTask shows the difference.
int CFEMProblem::AddNewTask(int kind)
{
    int result = m_IsMesh ? 1 : CreateMesh(kind);
    DeleteTask();
    if (m_IsMesh && result > 0)
    {
        m_pTask = CreateTask(kind, m_ElementOrder);
        m_IsMesh = 1;
        m_IsTask = m_pTask ? 1 : 0;
        m_IsSolved = 0;
    }
    else
    {
        m_IsMesh = 0;
        m_IsTask = 0;
        m_IsSolved = 0;
    }
    return result;
}

int CFEMProblem::ChangeTask(int kind, int order)
{
    int result = m_IsMesh ? 1 : CreateMesh(kind);
    DeleteTask();
    // The order enters the task, not the mesh, so an existing mesh is kept. Unlike AddNewTask,
    // this leaves m_IsMesh as CreateMesh set it.
    m_ElementOrder = order;
    if (m_IsMesh)
        m_pTask = CreateTask(kind, order);
    m_IsTask = m_pTask ? 1 : 0;
    m_IsSolved = 0;
    return result;
}

// Gives 1 when a task was deleted and 0 when there was none. m_IsTask and m_IsSolved are left
// alone, so resetting them is up to the callers.
int CFEMProblem::DeleteTask()
{
    if (!m_pTask)
        return 0;
    delete m_pTask;
    m_pTask = nullptr;
    return 1;
}

void CFEMProblem::SetSolverProperty(CFEMSolverData* data)
{
    if (data)
        m_SolverData = *data;
}

// Results from the passes: 0 for a plain solve or a met error goal, 1 when refinement would exceed
// the element limit, 2 when the pass limit is reached, 3 when the record's cancel flag is seen
// after a finished pass. The other codes are SolveNothing without a task or elements, SolveFailed,
// SolveCancelled and OutOfMemory.
int CFEMProblem::SolveTask(CFEMSolverProgressData* progress)
{
    CFEMDiagnosticFile logFile("Result_Time_Electro.txt");
    std::ostream& log = logFile.Stream();
    log << "Start" << std::endl;

    if (!GetUsableTask() || m_Elements.empty())
        return SolveNothing;
    // An adaptive run stops at any step when the user cancels; a probe the caller
    // installed (one that covers its meshing too) stays in place of the record's.
    CFEMProgressCancelProbe probe(progress);
    CFEMCancelScope scope(progress && IsAdaptiveRun() ? &probe : nullptr, true);
    try
    {
        return RunSolveLoop(progress, log);
    }
    catch (const std::bad_alloc&)
    {
        // The mesh is whole and stays, hence false; the task goes, since its system may be half
        // built. The backup lived in RunSolveLoop and is already destroyed here, so no earlier
        // pass can be put back.
        RecoverFromOutOfMemory(false);
        return OutOfMemory;
    }
}

int CFEMProblem::RunSolveLoop(CFEMSolverProgressData* progress, std::ostream& log)
{
    // Read now because a cancel can arrive while the task is deleted or moved into the backup, and
    // DropSolution still needs the kind.
    const int kind = m_pTask->m_TaskKind;
    // The last completed pass while the next one runs, and the elements its estimate marked.
    CFEMPassBackup backup;
    std::vector<int> keptMarks;
    // A solved adaptive problem goes on from its solution, which stands until a refinement.
    bool solutionStands = m_IsSolved && m_SolverData.AdaptiveSolver != 0;
    try
    {
        return RunPasses(progress, log, backup, keptMarks, solutionStands);
    }
    catch (const CFEMCancelled&)
    {
        // The pass under way goes: the last completed one is put back, else the
        // solution the problem had, else none.
        if (!backup.IsEmpty())
            backup.Restore(*this);
        else if (solutionStands)
            keptMarks.clear();
        else
            DropSolution(kind);
        // The marks belong to the mesh that was put back: they are the elements its estimate
        // wanted refined. Without a restored backup the list is empty.
        if (progress)
        {
            CFEMProgressLock lock(progress);
            progress->m_RefineElements = keptMarks;
        }
        return SolveCancelled;
    }
}

// Each round solves the current mesh, estimates the error and marks elements; the next round
// begins by refining those marks. keptMarks and solutionStands are references so that RunSolveLoop
// knows, after a cancel has thrown, which state can be put back.
int CFEMProblem::RunPasses(CFEMSolverProgressData* progress, std::ostream& log, CFEMPassBackup& backup,
                           std::vector<int>& keptMarks, bool& solutionStands)
{
    const int kind = m_pTask->m_TaskKind;
    const CFEMSolverData& settings = m_SolverData;
    int result = 0;
    int pass = 1;
    std::vector<int> levels;
    std::vector<int> marked;
    CStopwatch step;
    CStopwatch total;
    bool refine = false;

    do
    {
        if (!marked.empty())
        {
            CFEMCancelProbe::Check();
            step.Start();
            // Taking a new backup discards the one of the round before, so at most one earlier
            // mesh is held. The marks remain valid for the problem, whose copied elements keep
            // their numbers; if nothing could be kept, no marks are kept either.
            keptMarks = backup.Take(*this) ? marked : std::vector<int>();
            solutionStands = false;
            if (RefineSelectedElements(&levels, &marked) == OutOfMemory)
                return OutOfMemory;
            // The mesh flag is set, so this makes a task without meshing again. It also clears
            // m_IsSolved; otherwise the solve block below would be skipped for the refined mesh.
            AddNewTask(kind);
            if (!GetUsableTask())
                return SolveNothing;
            SetStage(progress, 6);
            step.Stop();
            log << "RefineSelectedElements " << step << std::endl;
            log << "nElements = " << m_Elements.size() << std::endl;
        }
        CFEMTask* task = m_pTask;

        // An adaptive problem that is already solved goes on from its solution.
        if (!(m_IsSolved && settings.AdaptiveSolver != 0))
        {
            if (!IsSolvable(kind))
            {
                m_SolverStatus = -1;
                m_SolverIterations = 0;
                m_SolverResidual = 0.0;
                return FailSolve(kind, log);
            }
            CFEMCancelProbe::Check();
            step.Start();
            total.Start();
            // Stage numbers as the record sees them: 1 while the system is assembled, 2 while it
            // is solved, 3 during gradient recovery, 4 during the error estimate, 5 once that is
            // done, 6 after a refinement.
            SetStage(progress, 1);
            task->MakeGlobalS();
            CFEMCancelProbe::Check();
            SetStage(progress, 2);
            step.Stop();
            log << "MakeGlobalS " << step << std::endl;
            log << "m_SolverData.GetSolverPrecision() = " << settings.SolverPrecision << std::endl;

            step.Start();
            task->Solve(1, settings.SolverPrecision, settings.SolverIterations);
            SetStage(progress, 3);
            step.Stop();
            log << "Solver " << step << std::endl;
            if (!TakeSolverOutcome(task))
                return FailSolve(kind, log);

            CFEMCancelProbe::Check();
            step.Start();
            task->SPRGradientRecovery();
            SetStage(progress, 4);
            step.Stop();
            log << "SPRGradientRecovery " << step << std::endl;

            total.Stop();
            log << "total time " << total << std::endl;
        }

        if (!(settings.AdaptiveSolver == 1 && settings.AdaptiveMaxElements >= 1 &&
              settings.AdaptiveMaxIterations >= 1))
            break;
        log << "m_SolverData.IsAdaptiveSolver() == 1" << std::endl;

        CFEMCancelProbe::Check();
        step.Start();
        std::vector<double> ratios;
        double estimate = 0.0;
        task->GetErrorEstimates(settings.AdaptiveMaxErrorPercent, &ratios, &estimate);
        SetStage(progress, 5);
        step.Stop();
        log << "GetErrorEstimates " << step << std::endl;

        // Mark the elements that miss the goal and predict the refined size.
        levels.clear();
        marked.clear();
        long long predicted = static_cast<long long>(m_Elements.size());
        long long made = predicted;
        refine = false;
        // The error of an element falls roughly with its size to the power of the order, so this
        // root of the ratio tells how many times smaller the element should be. With m_Order 2 and
        // a ratio of 9, c is 3.
        const double exponent = 1.0 / task->m_Order;
        std::size_t count = std::min(ratios.size(), m_Elements.size());
        for (std::size_t i = 0; i < count; ++i)
        {
            double c = std::pow(ratios[i], exponent);
            // Written as a negated comparison so that a NaN is passed over as well; values below 1
            // meet the goal.
            if (!(std::floor(c) >= 1.0))
                continue;
            refine = true;
            // Capped at 7 before the conversion, so an infinite c cannot overflow the int.
            // Continuing the example, c = 3 gives level 3 and adds 4 to predicted.
            int level = static_cast<int>(std::min(std::floor(c + 0.5), 7.0));
            predicted += 1LL << (2 * (level / 2));
            // The refiner splits the element (level + 1) / 2 times into four and closes
            // each split edge of its outline with one more element beside it: the limit
            // is held against that count.
            const int splits = (level + 1) / 2;
            // Level 3 means 2 splits: one element becomes 16, which adds 15, and its three edges,
            // each cut into 4 parts, add 3 * 3 = 9 beside it, 24 in all.
            made += ((1LL << (2 * splits)) - 1) + 3 * ((1LL << splits) - 1);
            levels.push_back(level);
            marked.push_back(m_Elements[i] ? m_Elements[i]->Number : static_cast<int>(i) + 1);
        }

        // The limit is tested before refining, so the mesh just solved stays the final one and its
        // solution is kept.
        if (predicted > settings.AdaptiveMaxElements || made > settings.AdaptiveMaxElements)
        {
            refine = false;
            result = 1;
        }
        ++pass;
        // pass already counts the round to come. With a limit of 3 it reaches 4 after the third
        // solve, and the run ends there; the result is then 2 even when that round left nothing to
        // refine, and it replaces a 1 set above.
        if (pass > settings.AdaptiveMaxIterations)
        {
            refine = false;
            result = 2;
        }

        if (progress)
        {
            CFEMTaskStatistics statistics;
            task->GetTaskStatistics(&statistics);
            // A pass that went on from a stored solution built no system: its mesh's counts.
            if (statistics.m_ElementCount == 0)
            {
                statistics.m_ElementCount = static_cast<int>(m_Elements.size());
                statistics.m_NodeCount = static_cast<int>(m_Nodes.size());
                statistics.m_UnknownCount = task->m_UnknownCount;
            }
            CFEMProgressLock lock(progress);
            progress->m_ElementCounts.push_back(statistics.m_ElementCount);
            progress->m_NodeCounts.push_back(statistics.m_NodeCount);
            progress->m_UnknownCounts.push_back(statistics.m_UnknownCount);
            progress->m_ErrorEstimates.push_back(estimate);

            // Progress is the larger share of the two limits: with 500 of 2000 elements predicted
            // and pass 2 under a limit of 3, a is 25, b is 2 * 100 / 4 = 50, and 50 is shown.
            double a = std::min(predicted * 100.0 / settings.AdaptiveMaxElements, 100.0);
            double b = std::min(pass * 100.0 / (settings.AdaptiveMaxIterations + 1.0), 100.0);
            progress->m_Percent = static_cast<int>(std::max(a, b));
            if (pass <= settings.AdaptiveMaxIterations)
                progress->m_Iteration = pass;
            // This cancel is seen after the round is complete, so its solution stands and the run
            // ends with 3; one found by a check between the steps throws and ends with
            // SolveCancelled.
            if (progress->m_Cancel == 1)
            {
                refine = false;
                result = 3;
            }
            if (!refine)
                progress->m_RefineElements = marked;
        }
    } while (refine);

    // Reached on a normal end of the loop; the early returns above leave the flag at 0.
    m_IsSolved = 1;
    return result;
}

// A limit of 0 switches adaption off even when AdaptiveSolver is 1.
bool CFEMProblem::IsAdaptiveRun() const
{
    return m_SolverData.AdaptiveSolver == 1 && m_SolverData.AdaptiveMaxElements >= 1 &&
           m_SolverData.AdaptiveMaxIterations >= 1;
}

void CFEMProblem::DropSolution(int kind)
{
    DeleteTask();
    m_IsSolved = 0;
    m_pTask = CreateTask(kind, m_ElementOrder);
    m_IsTask = m_pTask ? 1 : 0;
}

int CFEMProblem::GetSolverOutcome(int* iterations, double* residual)
{
    if (iterations)
        *iterations = m_SolverIterations;
    if (residual)
        *residual = m_SolverResidual;
    return m_SolverStatus;
}

int CFEMProblem::FailSolve(int kind, std::ostream& log)
{
    // No solution that does not hold is kept: a fresh task for the mesh.
    log << "Solver failed, status " << m_SolverStatus << std::endl;
    DropSolution(kind);
    return SolveFailed;
}

bool CFEMProblem::IsSolvable(int kind) const
{
    if (kind != 1)
        return true;
    // Axial symmetry: the mesh lies at r = x >= 0.
    double extent = 0.0;
    for (CFEMNode* node : m_Nodes)
        if (node)
            extent = std::max(extent, std::max(std::fabs(node->X), std::fabs(node->Y)));
    // The tolerance follows the size of the mesh: with an extent of 10, x down to -1e-8 still
    // counts as lying on the axis. An empty mesh passes.
    for (CFEMNode* node : m_Nodes)
        if (node && node->X < -1e-9 * extent)
            return false;
    return true;
}

bool CFEMProblem::HasPrescribedValue() const
{
    for (CFEMBoundary* boundary : m_Boundaries)
    {
        CFEMBoundCondition* condition = boundary ? boundary->GetBoundCond() : nullptr;
        if (!condition)
            continue;
        if (condition->GetType() == 1)
            return true;
        // A type 3 condition ties down the level of the potential through its coefficient; when
        // that is 0 at t = 0.5 the condition is passed over and the search goes on.
        if (condition->GetType() == 3 && condition->GetCoef(0.0, 0.0, 0.5) != 0.0)
            return true;
    }
    return false;
}

bool CFEMProblem::TakeSolverOutcome(CFEMTask* task)
{
    m_SolverStatus = task->GetSolverOutcome(&m_SolverIterations, &m_SolverResidual);
    // Status -1 is accepted at once, before the test for a prescribed value; 0 still has to pass
    // that test for kinds 0 and 1, and any other status is a failure.
    if (m_SolverStatus == -1)
        return true;
    if (m_SolverStatus != 0)
        return false;
    // Electrostatics without a prescribed value anywhere has no unique potential.
    if ((task->m_TaskKind == 0 || task->m_TaskKind == 1) && !HasPrescribedValue())
        return false;
    return true;
}

void CFEMProblem::RecoverFromOutOfMemory(bool meshIncomplete)
{
    DeleteTask();
    m_IsTask = 0;
    m_IsSolved = 0;
    if (!meshIncomplete)
        return;
    for (CFEMCurve* curve : m_Curves)
        if (curve)
            curve->BoundaryList.clear();
    DeleteMesh();
    m_IsMesh = 0;
}

void CFEMProblem::GetMesh(CFEMMeshExportData* data)
{
    if (!data || m_Nodes.empty() || m_Elements.empty())
        return;
    // Adds empty places, one for each object. Copies are placed by number counted from the start
    // of the list, so the export data is expected to come in empty; an object numbered beyond its
    // list is left out.
    data->m_Nodes.resize(data->m_Nodes.size() + m_Nodes.size(), nullptr);
    data->m_Elements.resize(data->m_Elements.size() + m_Elements.size(), nullptr);
    data->m_Regions.resize(data->m_Regions.size() + m_Regions.size(), nullptr);

    for (CFEMRegion* region : m_Regions)
    {
        if (!region)
            continue;
        CFEMRegion* copy = PlaceholderRegion(region->GetNumber());
        if (!PutAtNumber(data->m_Regions, region->GetNumber(), copy))
            delete copy;
    }
    for (CFEMNode* node : m_Nodes)
    {
        if (!node)
            continue;
        CFEMNode* copy = new CFEMNode(node->X, node->Y, node->Number);
        if (!PutAtNumber(data->m_Nodes, node->Number, copy))
            delete copy;
    }
    CopyElements(m_Elements, data);
    data->FindMinMaxXY();
}

// Meshes a temporary copy of the geometry and reports the mesh, lengths, areas and volumes of
// revolution in data. The problem's own mesh, task and flags stay as they are.
int CFEMProblem::PrecreateMesh(CFEMMeshExportData* data)
{
    if (!data)
        return 0;
    if (!m_IsModelValid)
        return InvalidModel;
    std::vector<CFEMNodeHelper*> points;
    std::vector<CFEMSegment*> segments;
    std::vector<CFEMCurve*> curves;
    // The copied curves are bound to the problem's own regions, which are not copied, so points,
    // segments and curves are what has to be deleted at the end.
    CopyGeometry(m_Points, m_Segments, m_Curves, points, segments, m_Regions, curves);

    CGridmoraInData in;
    in.GridmoraMethod = 2;
    in.MeshData = m_MeshData;
    in.NodeList = &points;
    in.SegmentList = &segments;
    in.CurveList = &curves;
    in.RegionGridSizeList = &m_RegionGridSizeFunctions;
    in.BoundaryGridSizeList = nullptr;

    CGridmoraOutData out;
    int result;
    {
        CGridmora mesher(&in);
        result = mesher.CreateGrid(&out);
    }

    data->m_Nodes.resize(data->m_Nodes.size() + out.NodeList.size(), nullptr);
    data->m_Elements.resize(data->m_Elements.size() + out.ElementList.size(), nullptr);
    data->m_Boundaries.resize(data->m_Boundaries.size() + out.BoundaryList.size(), nullptr);
    data->m_Regions.resize(data->m_Regions.size() + out.RegionList.size(), nullptr);

    for (CFEMBoundary* boundary : out.BoundaryList)
    {
        if (!boundary)
            continue;
        CFEMBoundary* copy = new CFEMBoundary(boundary->Number);
        if (!PutAtNumber(data->m_Boundaries, boundary->Number, copy))
            delete copy;
    }
    for (CFEMRegion* region : out.RegionList)
    {
        if (!region)
            continue;
        CFEMRegion* copy = PlaceholderRegion(region->GetNumber());
        if (!PutAtNumber(data->m_Regions, region->GetNumber(), copy))
            delete copy;
    }
    for (CFEMNode* node : out.NodeList)
    {
        if (!node)
            continue;
        CFEMNode* copy = new CFEMNode(node->X, node->Y, node->Number);
        if (!PutAtNumber(data->m_Nodes, node->Number, copy))
        {
            delete copy;
            continue;
        }
        for (CFEMBoundary* boundary : node->BoundaryList)
        {
            CFEMBoundary* target = boundary ? AtNumber(data->m_Boundaries, boundary->Number) : nullptr;
            if (!target)
                continue;
            copy->BoundaryList.push_back(target);
            target->NodeList.push_back(copy);
        }
    }
    CopyElements(out.ElementList, data);
    data->FindMinMaxXY();

    for (CFEMSegment* segment : m_Segments)
    {
        if (!segment || !segment->StartPoint || !segment->EndPoint)
            continue;
        if (segment->GetType() == 1)
        {
            double length = segment->GetLength();
            data->m_SegmentLengths.push_back(length);
            // Area of the surface swept when the segment turns about the axis x = 0: pi times the
            // sum of the end radii times the length. From x = 1 to x = 3 with length 5 this is 20
            // pi.
            data->m_SegmentSurfaces.push_back(
                kPi * (segment->StartPoint->GetX() + segment->EndPoint->GetX()) * length);
        }
        else if (segment->GetType() == 2)
        {
            CFEMSegmentArc* arc = static_cast<CFEMSegmentArc*>(segment);
            double radius = arc->GetRadius();
            double sweep = arc->GetArcLength();
            data->m_SegmentLengths.push_back(radius * sweep);
            // This is 2 pi times the integral of x along the arc, with sweep as an angle in
            // radians. A half circle of radius 1 about the origin, from (0, -1) to (0, 1), gives 2
            // pi * (1 + 1 + 0) = 4 pi, the surface of a unit sphere.
            data->m_SegmentSurfaces.push_back(
                kTwoPi * radius *
                (arc->EndPoint->GetY() - arc->StartPoint->GetY() + sweep * arc->GetCenterPointX()));
        }
    }

    std::size_t firstArea = data->m_RegionAreas.size();
    for (std::size_t i = 0; i < out.RegionList.size(); ++i)
    {
        data->m_RegionAreas.push_back(0.0);
        data->m_RegionVolumes.push_back(0.0);
    }
    for (CFEMElement* element : out.ElementList)
    {
        if (!element || !element->Region || !element->Node1 || !element->Node2 || !element->Node3)
            continue;
        int number = element->Region->GetNumber();
        if (number < 1 || static_cast<std::size_t>(number) > out.RegionList.size())
            continue;
        std::size_t slot = firstArea + static_cast<std::size_t>(number - 1);
        double area = element->GetDoubleSquare() / 2.0;
        double sumX = element->Node1->X + element->Node2->X + element->Node3->X;
        data->m_RegionAreas[slot] += area;
        // The centroid's x is sumX / 3, and the volume of revolution is 2 pi times that times the
        // area. Corners at x = 1, 1 and 4 with area 3 give 2 pi / 3 * 6 * 3 = 12 pi.
        data->m_RegionVolumes[slot] += kTwoPiByThree * sumX * area;
    }

    out.ClearData();
    DeleteObjects(curves);
    DeleteObjects(segments);
    DeleteObjects(points);
    return result;
}

// Like the other plot methods below, this does nothing without a task or without data, and the
// caller is not told. GetUsableTask does not look at m_IsSolved, so an unsolved task is asked too.
void CFEMProblem::GetContourPlot(CFEMContourPlotData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetContourPlot(data);
}

void CFEMProblem::GetLinePlot(CFEMLinePlotData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetLinePlot(data);
}

void CFEMProblem::GetSurfacePlot(CFEMSurfacePlotData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetSurfacePlot(data);
}

void CFEMProblem::GetFieldLinesPlot(CFEMFieldLinesData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetFieldLinesPlot(data);
}

void CFEMProblem::GetWedgePlot(CFEMWedgeData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetWedgePlot(data);
}

void CFEMProblem::GetStressedVolume(CFEMStressVolumeData* data)
{
    if (CFEMTask* task = GetUsableTask())
        if (data)
            task->GetStressedVolume(data);
}

void CFEMProblem::GetTaskStatistics(CFEMTaskStatistics* statistics)
{
    if (CFEMTask* task = GetUsableTask())
        task->GetTaskStatistics(statistics);
}

int CFEMProblem::GetValue(int kind, double x, double y, double& value)
{
    CFEMTask* task = GetUsableTask();
    return task ? task->GetValue(kind, x, y, value) : 0;
}

CFEMGlobalUnitsData CFEMProblem::GetGlobalUnits() { return m_GlobalUnits; }

int CFEMProblem::GetCapacitance(CFEMCapacitanceData* data)
{
    return CFEMCapacitanceAnalysis::Run(*this, data);
}

int CFEMProblem::GetStressVolume(CFEMStressVolumeData* data)
{
    return CFEMStressVolumeAnalysis::Run(*this, data);
}

// Changes the problem: Run meshes it anew, sets the region sources to 0 and the element order to
// 2, and leaves it without a task, whatever was solved before.
int CFEMProblem::CalculateImpedance()
{
    return CFEMImpedanceRun::Run(*this, std::cout);
}

// Swaps pointers and settings without copying a model object, so destroying other afterwards frees
// what this problem held. The project name, the check sum, the model-valid flag and the last
// solver outcome stay with each object.
void CFEMProblem::SwapContents(CFEMProblem& other)
{
    CFEMProblem& a = *this;
    CFEMProblem& b = other;
    std::swap(a.m_pTask, b.m_pTask);
    a.m_Points.swap(b.m_Points);
    a.m_Segments.swap(b.m_Segments);
    a.m_Nodes.swap(b.m_Nodes);
    a.m_Elements.swap(b.m_Elements);
    a.m_Regions.swap(b.m_Regions);
    a.m_Boundaries.swap(b.m_Boundaries);
    a.m_Curves.swap(b.m_Curves);
    a.m_BoundConditions.swap(b.m_BoundConditions);
    a.m_SegmentBoundConditions.swap(b.m_SegmentBoundConditions);
    a.m_RegionGridSizeFunctions.swap(b.m_RegionGridSizeFunctions);
    a.m_BoundaryGridSizeFunctions.swap(b.m_BoundaryGridSizeFunctions);
    std::swap(a.m_ElementOrder, b.m_ElementOrder);
    std::swap(a.m_GlobalUnits, b.m_GlobalUnits);
    std::swap(a.m_SolverData, b.m_SolverData);
    std::swap(a.m_MeshData, b.m_MeshData);
    std::swap(a.m_IsMesh, b.m_IsMesh);
    std::swap(a.m_IsTask, b.m_IsTask);
    std::swap(a.m_IsSolved, b.m_IsSolved);
}

bool CFEMProblem::HasUsableSettings(const CFEMGlobalUnitsData& u, const CFEMSolverData& s,
                                    const CFEMMeshData& m, int order)
{
    auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    for (double coef : {u.AngleUnitsCoef, u.CapacitanceUnitsCoef, u.ChargeUnitsCoef, u.CurrentUnitsCoef,
                        u.InductanceUnitsCoef, u.LengthUnitsCoef, u.ResistanceUnitsCoef,
                        u.TemperatureUnitsCoef, u.VoltageUnitsCoef})
        if (!positive(coef))
            return false;
    auto isSwitch = [](int v) { return v == 0 || v == 1; };
    // Order 2 to 4 and grid size mode 0 to 2 are accepted, ends included. The adaptive limits may
    // be 0, which IsAdaptiveRun takes as adaption off, while the solver iterations and the
    // mesher's element limit must be at least 1.
    return order >= 2 && order <= 4 && isSwitch(s.IterativeSolver) && positive(s.SolverPrecision) &&
           s.SolverIterations > 0 && isSwitch(s.AdaptiveSolver) && s.AdaptiveMaxElements >= 0 &&
           s.AdaptiveMaxIterations >= 0 && std::isfinite(s.AdaptiveMaxErrorPercent) &&
           s.AdaptiveMaxErrorPercent >= 0.0 && m.GridSizeMode >= 0 && m.GridSizeMode <= 2 && m.MaxElements > 0 &&
           positive(m.OtnMinMax) && positive(m.MeshDensity);
}

bool CFEMProblem::IsConsistent() const
{
    const CFEMProblem& p = *this;
    if (!CFEMProblem::HasUsableValues(p.m_Points, p.m_Segments, p.m_Regions, p.m_BoundConditions))
        return false;
    if (!HasUsableSettings(p.m_GlobalUnits, p.m_SolverData, p.m_MeshData, p.m_ElementOrder) || p.m_IsMesh > 1 ||
        p.m_IsTask > 1 || p.m_IsSolved > 1)
        return false;
    for (const std::pair<int, int>& pair : p.m_SegmentBoundConditions)
    {
        // The second member is an index into the conditions, counted from 0, while the first is a
        // segment's number and has to be searched for.
        if (pair.second < 0 || pair.second >= static_cast<int>(p.m_BoundConditions.size()))
            return false;
        if (std::none_of(p.m_Segments.begin(), p.m_Segments.end(),
                         [&](const CFEMSegment* s) { return s && s->GetNumber() == pair.first; }))
            return false;
    }
    for (const CFEMNode* node : p.m_Nodes)
        if (node && (!CFEMNodeHelper::IsUsableCoordinate(node->X) || !CFEMNodeHelper::IsUsableCoordinate(node->Y)))
            return false;
    if ((p.m_IsMesh != 0) != !p.m_Elements.empty())
        return false;
    std::vector<std::uint64_t> edges;
    edges.reserve(3 * p.m_Elements.size());
    for (const CFEMElement* e : p.m_Elements)
    {
        if (!e || !e->Node1 || !e->Node2 || !e->Node3)
            return false;
        // Written as a negated comparison so that a NaN area fails as well as a zero or negative
        // one.
        if (!(e->GetDoubleSquare2() > 0.0))
            return false;
        const CFEMNode* corners[3] = {e->Node1, e->Node2, e->Node3};
        for (int j = 0; j < 3; ++j)
        {
            // An edge becomes one 64-bit key made of its start and end numbers. Neighbours that
            // turn the same way run along a shared edge in opposite directions, 3 to 7 and 7 to 3,
            // which are different keys; the same key twice thus reveals a repeated, inverted or
            // overlapping element. Going through uint32 first keeps a negative number from filling
            // the upper half of the key.
            const std::uint64_t a = static_cast<std::uint32_t>(corners[j]->Number);
            const std::uint64_t b = static_cast<std::uint32_t>(corners[(j + 1) % 3]->Number);
            edges.push_back((a << 32) | b);
        }
    }
    // Sorting brings equal keys together, so comparing neighbours finds a repeat without testing
    // each pair.
    std::sort(edges.begin(), edges.end());
    return std::adjacent_find(edges.begin(), edges.end()) == edges.end();
}

int CFEMProblem::SaveToDB()
{
    CFEMDataBase database(this);
    return database.Save();
}

int CFEMProblem::LoadFromDB()
{
    CFEMDataBase database(this);
    return database.Load();
}
