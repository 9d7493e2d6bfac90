/*
 * Decides whether a project can be meshed and solved, and returns the first fault found as a code.
 * Check runs the geometry stage, then the records, then the settings, and a later stage runs only
 * when the earlier ones were sound. The geometry stage collects the model's nodes, segments and
 * curves in sets, so that every pointer met afterwards can be tested for belonging to the model.
 * The record stage depends on that order: it dereferences segments and curves without a null test
 * and looks up by number what the records refer to.
 */
#include "FEMInterfaceProjectCheck.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceSettingLimits.h"
#include "FEMInterfaceSubdomainData.h"

#include "FEMCurve.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
bool Usable(double value)
{
    return CFEMNodeHelper::IsUsableCoordinate(value);
}

// Exact comparison without a tolerance: points that differ in the last bit count as two places,
// and only the length test can still refuse their segment.
bool SamePlace(const CFEMNodeHelper* a, const CFEMNodeHelper* b)
{
    return a->X == b->X && a->Y == b->Y;
}

// A missing function passes; whether the record's kind can do without it is decided in
// CheckBoundary.
bool UsableFunction(const CFEMInterfaceFunction* function)
{
    if (!function)
        return true;
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    for (double value : parameters)
        if (!Usable(value))
            return false;
    return true;
}

// A boundary record's kind and the functions that kind uses.
int CheckBoundary(const CFEMInterfaceBoundCondData* record)
{
    if (record->m_nKind < 0 || record->m_nKind > 4)
        return CFEMInterfaceProjectCheck::checkValue;
    // Kind 1 needs its first-order value, kinds 2 and 3 need all three of the other functions, and
    // kinds 0 and 4 need none.
    if (record->m_nKind == 1 && !record->m_pValue1ord)
        return CFEMInterfaceProjectCheck::checkValue;
    if ((record->m_nKind == 2 || record->m_nKind == 3) &&
        (!record->m_pValue2ord || !record->m_pCoef3ord || !record->m_pValue3ord))
        return CFEMInterfaceProjectCheck::checkValue;
    // Functions the kind does not use are tested too when they are present, so a leftover with an
    // unusable parameter fails the record.
    if (!UsableFunction(record->m_pValue1ord) || !UsableFunction(record->m_pValue2ord) ||
        !UsableFunction(record->m_pValue3ord) || !UsableFunction(record->m_pCoef3ord) ||
        !Usable(record->m_dLength) || !Usable(record->m_dArea))
        return CFEMInterfaceProjectCheck::checkValue;
    return CFEMInterfaceProjectCheck::checkSound;
}

bool UsableValues(const double* values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!Usable(values[i]))
            return false;
    return true;
}

// The coefficient the task solves with: a permittivity in electrostatics, a
// permeability in magnetostatics; no region (kind 0) uses either. A coefficient of +0 is
// one never set (a region the geometry was applied to, a named region made for the other
// kind of task): it loads, and the solver refuses to solve with it.
bool PhysicalRegion(const CFEMInterfaceSubdomainData& record, int task)
{
    if (record.m_nKind == 0)
        return true;
    const double* v = record.m_dValues;
    // Conductivity is tested for every task, ahead of the allowance for a coefficient never set,
    // which therefore does not extend to it.
    if (!CFEMInterfaceSettingLimits::IsConductivity(v[2]))
        return false;
    const double used = task == 2 ? v[1] : v[0];
    // The sign test is needed because -0.0 == 0.0 is true: without it a stored -0 would pass as
    // never set, while with it -0 goes on to the range test.
    if (used == 0.0 && !std::signbit(used))
        return true;
    return task == 2 ? CFEMInterfaceSettingLimits::IsPermeability(used)
                     : CFEMInterfaceSettingLimits::IsPermittivity(used);
}

bool InRange(int index, int count)
{
    return index >= 0 && index < count;
}

} // namespace

int CFEMInterfaceProjectCheck::Check(const CFEMInterfaceProjectData& project)
{
    int result = CheckGeometry(project);
    if (result == checkSound)
        result = CheckRecords(project);
    if (result == checkSound)
        result = CheckSettings(project);
    return result;
}

int CFEMInterfaceProjectCheck::CheckGeometry(const CFEMInterfaceProjectData& project)
{
    const CFEMInputData& model = project.m_InputData;
    std::unordered_set<const CFEMNodeHelper*> nodes;
    std::unordered_set<int> nodeNumbers;
    for (const CFEMNodeHelper* node : model.NodeList)
    {
        if (!node)
            return checkReference;
        if (!Usable(node->X) || !Usable(node->Y))
            return checkCoordinate;
        // Segments, curves and records are referred to by number, so a repeated number would make
        // such a reference ambiguous; insert reports the repeat through its second member.
        if (!nodeNumbers.insert(node->Number).second)
            return checkDuplicate;
        nodes.insert(node);
    }

    std::unordered_set<const CFEMSegment*> segments;
    std::unordered_set<int> segmentNumbers;
    for (CFEMSegment* segment : model.SegmentList)
    {
        if (!segment)
            return checkReference;
        if (!segmentNumbers.insert(segment->GetNumber()).second)
            return checkDuplicate;
        std::vector<CFEMNodeHelper*> ends;
        segment->GetNodes(&ends);
        // Type 1 has two points and type 2 three; any other type leaves wanted at 0 and is refused
        // whatever GetNodes returned.
        const size_t wanted = segment->GetType() == 1 ? 2u : segment->GetType() == 2 ? 3u : 0u;
        if (wanted == 0 || ends.size() != wanted)
            return checkReference;
        for (const CFEMNodeHelper* node : ends)
            if (!node || !nodes.count(node))
                return checkReference;
        // Every pair is compared, so an arc is refused also when its two ends meet, not only when
        // neighbouring points coincide.
        for (size_t i = 0; i < ends.size(); ++i)
            for (size_t j = i + 1; j < ends.size(); ++j)
                if (SamePlace(ends[i], ends[j]))
                    return checkZeroLength;
        // Written as a negated comparison so that a NaN length, for which every comparison is
        // false, is refused as well.
        if (!(segment->GetLength() > 0.0) || !Usable(segment->GetLength()))
            return checkZeroLength;
        if (segment->GetType() == 2)
        {
            // Three usable points lying almost on a straight line can still give a centre and a
            // radius far out of bounds, so these derived values are tested in addition to the
            // nodes. The cast relies on type 2 being an arc.
            const CFEMSegmentArc* arc = static_cast<const CFEMSegmentArc*>(segment);
            if (!Usable(arc->GetCenterPointX()) || !Usable(arc->GetCenterPointY()) || !Usable(arc->GetRadius()))
                return checkCoordinate;
        }
        segments.insert(segment);
    }

    std::unordered_set<const CFEMCurve*> curves;
    std::unordered_set<int> curveNumbers;
    for (const CFEMCurve* curve : model.CurveList)
    {
        if (!curve)
            return checkReference;
        if (!curveNumbers.insert(curve->Number).second)
            return checkDuplicate;
        curves.insert(curve);
    }
    // A second pass over the curves, because a parent may stand later in the list than its child
    // and the set has to be complete before parents are looked up.
    for (const CFEMCurve* curve : model.CurveList)
    {
        for (const CFEMNodeHelper* node : curve->NodeList)
            if (!node || !nodes.count(node))
                return checkReference;
        if (curve->Parent && !curves.count(curve->Parent))
            return checkReference;
        if (curve->DirectionList.size() != curve->SegmentList.size())
            return checkDirection;
        for (int direction : curve->DirectionList)
            if (direction != 0 && direction != 1)
                return checkDirection;
        // A closed chain meets every end point an even number of times, runs along each
        // of its segments once and passes exactly the curve's own nodes.
        std::unordered_map<const CFEMNodeHelper*, int> ends;
        std::unordered_set<const CFEMSegment*> along;
        std::unordered_set<const CFEMNodeHelper*> passed;
        for (CFEMSegment* segment : curve->SegmentList)
        {
            if (!segment || !segments.count(segment))
                return checkReference;
            // A segment listed twice would add two to the count of each of its ends and leave the
            // parity as it was, so repeats are refused separately.
            if (!along.insert(segment).second)
                return checkOpenCurve;
            // Example: in a square over nodes 1 to 4 each node ends two segments. Without the side
            // from 4 to 1, nodes 4 and 1 are counted once each, and the odd count marks the curve
            // as open.
            ++ends[segment->GetStartPoint()];
            ++ends[segment->GetEndPoint()];
            std::vector<CFEMNodeHelper*> chain;
            segment->GetNodes(&chain);
            // GetNodes yields three points for an arc, so the curve's own node list has to name
            // all three, not just the two ends.
            passed.insert(chain.begin(), chain.end());
        }
        for (const auto& end : ends)
            if (end.second % 2 != 0)
                return checkOpenCurve;
        // Compared as sets: the order of the curve's nodes and a node listed more than once make
        // no difference.
        const std::unordered_set<const CFEMNodeHelper*> own(curve->NodeList.begin(), curve->NodeList.end());
        if (own != passed)
            return checkOpenCurve;
    }
    // Runs after the loop above has shown that each parent is itself one of the model's curves.
    if (CFEMCurve::HasParentCycle(model.CurveList))
        return checkParentCycle;
    return checkSound;
}

int CFEMInterfaceProjectCheck::CheckRecords(const CFEMInterfaceProjectData& project)
{
    // A label that no named record carries and a material name that the project does not
    // list are sound: such a record keeps its own kind and values.
    const CFEMInputData& model = project.m_InputData;
    std::unordered_set<int> segmentNumbers;
    for (const CFEMSegment* segment : model.SegmentList)
        segmentNumbers.insert(segment->GetNumber());
    std::unordered_set<int> curveNumbers;
    for (const CFEMCurve* curve : model.CurveList)
        curveNumbers.insert(curve->Number);

    // A named record stands for a label and not for one segment, so its segment and curve numbers
    // are not looked up, unlike those of the records in the next loop.
    for (const CFEMInterfaceBoundCondData* named : project.m_NamedBoundCondData)
    {
        if (!named)
            return checkReference;
        const int result = CheckBoundary(named);
        if (result != checkSound)
            return result;
    }
    for (const CFEMInterfaceBoundCondData* record : project.m_BoundCondData)
    {
        if (!record || !segmentNumbers.count(record->m_nNumber))
            return checkReference;
        // Curve number 0 means that the record names no curve.
        if (record->m_nCurveNumber != 0 && !curveNumbers.count(record->m_nCurveNumber))
            return checkReference;
        const int result = CheckBoundary(record);
        if (result != checkSound)
            return result;
    }

    for (const CFEMInterfaceMaterialData* material : project.m_MaterialData)
    {
        if (!material)
            return checkReference;
        if (!Usable(material->m_dEps) || !Usable(material->m_dMu) || !Usable(material->m_dSigma) ||
            !Usable(material->m_dLambda))
            return checkValue;
        // Both coefficients have to be in range whatever the task, and a 0 gets no allowance here,
        // unlike in PhysicalRegion.
        if (!CFEMInterfaceSettingLimits::IsPermittivity(material->m_dEps) ||
            !CFEMInterfaceSettingLimits::IsPermeability(material->m_dMu) ||
            !CFEMInterfaceSettingLimits::IsConductivity(material->m_dSigma))
            return checkValue;
    }
    // The task type is used here before CheckSettings has tested it; PhysicalRegion copes with any
    // value, as everything other than 2 selects the permittivity.
    const int task = project.m_TaskData.m_nTaskType;
    for (const CFEMInterfaceSubdomainData* named : project.m_NamedSubdomainData)
    {
        if (!named)
            return checkReference;
        if (!UsableValues(named->m_dValues, CFEMInterfaceSubdomainData::ValueCount) ||
            !PhysicalRegion(*named, task))
            return checkValue;
    }
    // Record j describes curve j: none beyond the last curve, each numbering a curve.
    if (project.m_SubdomainData.size() > model.CurveList.size())
        return checkReference;
    for (const CFEMInterfaceSubdomainData* record : project.m_SubdomainData)
    {
        if (!record || !curveNumbers.count(record->m_nNumber))
            return checkReference;
        if (!UsableValues(record->m_dValues, CFEMInterfaceSubdomainData::ValueCount) ||
            !PhysicalRegion(*record, task))
            return checkValue;
    }
    for (const CFEMInterfaceMeshSizeData& size : project.m_MeshPropertyData.m_MeshSizeData)
        if (!UsableValues(size.m_dValues, CFEMInterfaceMeshSizeData::ValueCount))
            return checkValue;
    return checkSound;
}

int CFEMInterfaceProjectCheck::CheckSettings(const CFEMInterfaceProjectData& project)
{
    if (!CFEMInterfaceSettingLimits::IsTaskType(project.m_TaskData.m_nTaskType) ||
        !CFEMInterfaceSettingLimits::IsElementOrder(project.m_TaskData.m_nElementOrder))
        return checkSetting;

    const CFEMInterfaceGlobalUnitsData& units = project.m_GlobalUnitsData;
    // A unit is an index into the units of its quantity: with a count of 3, the indices 0 to 2
    // pass while -1 and 3 fail.
    if (!InRange(units.m_nAngleUnits, units.GetAngleUnitsCount()) ||
        !InRange(units.m_nCapacitanceUnits, units.GetCapacitanceUnitsCount()) ||
        !InRange(units.m_nChargeUnits, units.GetChargeUnitsCount()) ||
        !InRange(units.m_nCurrentUnits, units.GetCurrentUnitsCount()) ||
        !InRange(units.m_nInductanceUnits, units.GetInductanceUnitsCount()) ||
        !InRange(units.m_nLengthUnits, units.GetLengthUnitsCount()) ||
        !InRange(units.m_nResistanceUnits, units.GetResistanceUnitsCount()) ||
        !InRange(units.m_nTemperatureUnits, units.GetTemperatureUnitsCount()) ||
        !InRange(units.m_nVoltageUnits, units.GetVoltageUnitsCount()))
        return checkSetting;

    typedef CFEMInterfaceSettingLimits Limits;
    const CFEMInterfaceSolverMainData& solver = project.m_SolverData.m_MainData;
    if (!Limits::IsPrecision(solver.m_dPrecision) || !Limits::IsIterationCount(solver.m_nMaxIterations))
        return checkSetting;
    const CFEMInterfaceSolverAdaptiveData& adaptive = project.m_SolverData.m_AdaptiveData;
    if (!Limits::IsElementCount(adaptive.m_nMaxElements) || !Limits::IsPassCount(adaptive.m_nMaxIterations) ||
        !Limits::IsErrorPercent(adaptive.m_dMaxErrorPercent))
        return checkSetting;

    const CFEMInterfaceMeshPropertyData& mesh = project.m_MeshPropertyData;
    if (mesh.m_nGridSizeMode < 0 || mesh.m_nGridSizeMode > 2 || !Limits::IsElementCount(mesh.m_nMaxElements) ||
        !Limits::IsRatioLimit(mesh.m_dRatioLimit) || !Limits::IsMeshDensity(mesh.m_dMeshDensity))
        return checkSetting;
    return checkSound;
}
