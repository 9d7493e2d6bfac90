#include "FEMInterfaceProjectCheck.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceSubdomainData.h"

#include "FEMCurve.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
bool Usable(double value)
{
    return CFEMNodeHelper::IsUsableCoordinate(value);
}

bool SamePlace(const CFEMNodeHelper* a, const CFEMNodeHelper* b)
{
    return a->X == b->X && a->Y == b->Y;
}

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
    if (record->m_nKind == 1 && !record->m_pValue1ord)
        return CFEMInterfaceProjectCheck::checkValue;
    if ((record->m_nKind == 2 || record->m_nKind == 3) &&
        (!record->m_pValue2ord || !record->m_pCoef3ord || !record->m_pValue3ord))
        return CFEMInterfaceProjectCheck::checkValue;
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

std::string Key(const CString& text)
{
    return std::string(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
}

bool InRange(int index, int count)
{
    return index >= 0 && index < count;
}

bool Finite(double value)
{
    return std::isfinite(value);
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
        const size_t wanted = segment->GetType() == 1 ? 2u : segment->GetType() == 2 ? 3u : 0u;
        if (wanted == 0 || ends.size() != wanted)
            return checkReference;
        for (const CFEMNodeHelper* node : ends)
            if (!node || !nodes.count(node))
                return checkReference;
        for (size_t i = 0; i < ends.size(); ++i)
            for (size_t j = i + 1; j < ends.size(); ++j)
                if (SamePlace(ends[i], ends[j]))
                    return checkZeroLength;
        if (!(segment->GetLength() > 0.0) || !Usable(segment->GetLength()))
            return checkZeroLength;
        if (segment->GetType() == 2)
        {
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
        // A closed chain meets every end point an even number of times.
        std::unordered_map<const CFEMNodeHelper*, int> ends;
        for (const CFEMSegment* segment : curve->SegmentList)
        {
            if (!segment || !segments.count(segment))
                return checkReference;
            ++ends[segment->GetStartPoint()];
            ++ends[segment->GetEndPoint()];
        }
        for (const auto& end : ends)
            if (end.second % 2 != 0)
                return checkOpenCurve;
    }
    if (CFEMCurve::HasParentCycle(model.CurveList))
        return checkParentCycle;
    return checkSound;
}

int CFEMInterfaceProjectCheck::CheckRecords(const CFEMInterfaceProjectData& project)
{
    const CFEMInputData& model = project.m_InputData;
    std::unordered_set<int> segmentNumbers;
    for (const CFEMSegment* segment : model.SegmentList)
        segmentNumbers.insert(segment->GetNumber());
    std::unordered_set<int> curveNumbers;
    for (const CFEMCurve* curve : model.CurveList)
        curveNumbers.insert(curve->Number);

    std::unordered_set<std::string> boundaryLabels;
    for (const CFEMInterfaceBoundCondData* named : project.m_NamedBoundCondData)
    {
        if (!named)
            return checkReference;
        const int result = CheckBoundary(named);
        if (result != checkSound)
            return result;
        boundaryLabels.insert(Key(named->m_strLabel));
    }
    for (const CFEMInterfaceBoundCondData* record : project.m_BoundCondData)
    {
        if (!record || !segmentNumbers.count(record->m_nNumber))
            return checkReference;
        if (record->m_nCurveNumber != 0 && !curveNumbers.count(record->m_nCurveNumber))
            return checkReference;
        if (!record->m_strLabel.IsEmpty() && !boundaryLabels.count(Key(record->m_strLabel)))
            return checkReference;
        const int result = CheckBoundary(record);
        if (result != checkSound)
            return result;
    }

    std::unordered_set<std::string> materials;
    for (const CFEMInterfaceMaterialData* material : project.m_MaterialData)
    {
        if (!material)
            return checkReference;
        if (!Usable(material->m_dEps) || !Usable(material->m_dMu) || !Usable(material->m_dSigma) ||
            !Usable(material->m_dLambda))
            return checkValue;
        materials.insert(Key(material->m_strName));
    }
    std::unordered_set<std::string> subdomainLabels;
    for (const CFEMInterfaceSubdomainData* named : project.m_NamedSubdomainData)
    {
        if (!named)
            return checkReference;
        if (!named->m_strMaterialName.IsEmpty() && !materials.count(Key(named->m_strMaterialName)))
            return checkReference;
        if (!UsableValues(named->m_dValues, CFEMInterfaceSubdomainData::ValueCount))
            return checkValue;
        subdomainLabels.insert(Key(named->m_strLabel));
    }
    // Record j describes curve j: none beyond the last curve.
    if (project.m_SubdomainData.size() > model.CurveList.size())
        return checkReference;
    for (const CFEMInterfaceSubdomainData* record : project.m_SubdomainData)
    {
        if (!record)
            return checkReference;
        if (!record->m_strLabel.IsEmpty() && !subdomainLabels.count(Key(record->m_strLabel)))
            return checkReference;
        if (!record->m_strMaterialName.IsEmpty() && !materials.count(Key(record->m_strMaterialName)))
            return checkReference;
        if (!UsableValues(record->m_dValues, CFEMInterfaceSubdomainData::ValueCount))
            return checkValue;
    }
    for (const CFEMInterfaceMeshSizeData& size : project.m_MeshPropertyData.m_MeshSizeData)
        if (!UsableValues(size.m_dValues, CFEMInterfaceMeshSizeData::ValueCount))
            return checkValue;
    return checkSound;
}

int CFEMInterfaceProjectCheck::CheckSettings(const CFEMInterfaceProjectData& project)
{
    const int order = project.m_TaskData.m_nElementOrder;
    if (order < 2 || order > 4)
        return checkSetting;

    const CFEMInterfaceGlobalUnitsData& units = project.m_GlobalUnitsData;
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

    const CFEMInterfaceSolverMainData& solver = project.m_SolverData.m_MainData;
    if (!Finite(solver.m_dPrecision) || !(solver.m_dPrecision > 0.0) || !(solver.m_dPrecision < 1.0) ||
        solver.m_nMaxIterations < 1)
        return checkSetting;
    const CFEMInterfaceSolverAdaptiveData& adaptive = project.m_SolverData.m_AdaptiveData;
    if (adaptive.m_nMaxElements < 1 || adaptive.m_nMaxIterations < 1 || !Finite(adaptive.m_dMaxErrorPercent) ||
        !(adaptive.m_dMaxErrorPercent > 0.0) || !(adaptive.m_dMaxErrorPercent <= 100.0))
        return checkSetting;

    // The mesher takes ratios from 1.1 to 10 and densities from 1 to 100; the mesh page
    // gives no density below 1.
    const CFEMInterfaceMeshPropertyData& mesh = project.m_MeshPropertyData;
    if (mesh.m_nGridSizeMode < 0 || mesh.m_nGridSizeMode > 2 || mesh.m_nMaxElements < 1 ||
        !Finite(mesh.m_dRatioLimit) || !(mesh.m_dRatioLimit >= 1.0) || !(mesh.m_dRatioLimit <= 10.0) ||
        !Finite(mesh.m_dMeshDensity) || !(mesh.m_dMeshDensity > 0.0) || !(mesh.m_dMeshDensity <= 1e6))
        return checkSetting;
    return checkSound;
}
