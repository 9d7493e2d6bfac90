/*
 * Owns a whole project, that is the geometry, the settings and the record lists, and keeps them
 * consistent through edits, unit changes, storing and loading. Named boundaries, named subdomains
 * and materials act as templates, which the Update methods copy into the per-segment and per-curve
 * records by label or material name. CreateInputData then builds the solver's input: boundary
 * conditions come from the named records, but regions come from the per-curve records, so the
 * subdomain and material updates have to run before it after a template has changed. Loading fills
 * a separate project, which replaces the current content only when reading raised no exception and
 * the check found no fault.
 */
#include "FEMInterfaceProjectData.h"

#include "FEMBoundCondFunction.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMCurve.h"
#include "FEMGridSizeFunction.h"
#include "FEMInterfaceCheckSum.h"
#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceFunction.h"
#include "FEMInterfaceProjectCheck.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <algorithm>
#include <unordered_map>

IMPLEMENT_SERIAL(CFEMInterfaceProjectData, CObject, 1)

namespace
{
// Empties the list after deleting its records, so a second call finds nothing left to delete.
template <class T>
void DeleteAll(std::vector<T*>& list)
{
    for (T* item : list)
        delete item;
    list.clear();
}

void ScaleFunction(CFEMInterfaceFunction* function, double factor)
{
    if (function)
        function->Scale(factor);
}

// The second-order value, third-order value and third-order coefficient.
void ScaleFluxFunctions(CFEMInterfaceBoundCondData* record, double factor)
{
    ScaleFunction(record->m_pValue2ord, factor);
    ScaleFunction(record->m_pValue3ord, factor);
    ScaleFunction(record->m_pCoef3ord, factor);
}

// Adds either the type or the parameters, so that the caller decides how the two are interleaved
// over several functions. A missing function adds nothing.
void AddFunction(CFEMInterfaceCheckSum& crc, const CFEMInterfaceFunction* function, bool type)
{
    if (!function)
        return;
    if (type)
    {
        crc.AddInt(function->GetType());
        return;
    }
    std::vector<double> parameters;
    function->GetParameters(&parameters);
    for (double value : parameters)
        crc.AddDouble(value);
}

CFEMBoundCondFunction* Convert(const CFEMInterfaceFunction* function)
{
    return function ? function->ConvertToFEMFunction() : nullptr;
}

// A new record of the list's class; null, a back-reference or another class raise an
// archive exception.
template <class T>
T* ReadRecord(CArchive& ar)
{
    return static_cast<T*>(ar.ReadOwnedObject(T::GetThisClass(), FALSE));
}

// The list without its null entries, in order.
template <class T>
std::vector<T*> NonNull(const std::vector<T*>& list)
{
    std::vector<T*> present;
    for (T* item : list)
        if (item)
            present.push_back(item);
    return present;
}

// Null entries are left out of the count as well as of the output, because the reader takes
// exactly that many records.
template <class T>
void StoreList(CArchive& ar, const std::vector<T*>& list)
{
    int count = 0;
    for (T* record : list)
        if (record)
            ++count;
    ar << count;
    for (T* record : list)
        if (record)
            ar << static_cast<const CObject*>(record);
}

// Each record joins the list as soon as it is read, so the list's owner can free the earlier ones
// when a later read throws. A count of 0 or less appends nothing and is returned as read.
template <class T>
int LoadList(CArchive& ar, std::vector<T*>& list)
{
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i)
        list.push_back(ReadRecord<T>(ar));
    return count;
}
}

CFEMInterfaceProjectData::CFEMInterfaceProjectData()
    : m_GlobalUnitsData(1)
    , m_strVersion(ORX_VERSION_1_3)
    , m_nLoadStatus(0)
    , m_nCheckResult(0)
{
}

CFEMInterfaceProjectData::~CFEMInterfaceProjectData()
{
    DeleteRecordLists(true);
}

// The per-segment and per-curve records go in either case; materials and named records go only
// when all is true.
void CFEMInterfaceProjectData::DeleteRecordLists(bool all)
{
    DeleteAll(m_BoundCondData);
    DeleteAll(m_SubdomainData);
    if (!all)
        return;
    DeleteAll(m_MaterialData);
    DeleteAll(m_NamedBoundCondData);
    DeleteAll(m_NamedSubdomainData);
}

// A non-zero argument keeps its part. The per-segment and per-curve records are dropped even when
// all three are set, and materials and named records count as settings. The version string and the
// check result stay as they are.
void CFEMInterfaceProjectData::ClearAllData(int keepGeometry, int keepSettings, int keepUnits)
{
    if (!keepGeometry)
        m_InputData.ClearData();
    if (!keepUnits)
        m_GlobalUnitsData.SetDefault();
    DeleteRecordLists(false);
    if (!keepSettings)
    {
        m_ProjectPropertyData.SetDefault();
        m_TaskData.SetDefault();
        m_MeshPropertyData.SetDefault();
        m_MeshPropertyData.DeleteMeshSizeData();
        m_SolverData.SetDefault();
        m_PlotPropertyData.SetDefault();
        m_FieldLinesCompData.SetDefault();
        m_WedgeCompData.SetDefault();
        m_StressedVolumeCompData.SetDefault();
        m_CapacitanceData.SetDefault();
        DeleteRecordLists(true);
    }
    m_nLoadStatus = 0;
}

// Overwrites each segment record that carries a named boundary's label with that boundary. When
// two named boundaries share a label, the later one in the list wins.
void CFEMInterfaceProjectData::UpdateBoundsData()
{
    for (CFEMInterfaceBoundCondData* named : m_NamedBoundCondData)
    {
        if (!named)
            continue;
        for (CFEMInterfaceBoundCondData* segment : m_BoundCondData)
        {
            if (!segment || segment->m_strLabel != named->m_strLabel)
                continue;
            // Number, curve number, length and area belong to the single segment, so they are
            // saved before the assignment and put back after it.
            const int number = segment->m_nNumber;
            const int curveNumber = segment->m_nCurveNumber;
            const double length = segment->m_dLength;
            const double area = segment->m_dArea;
            *segment = *named;
            segment->m_nNumber = number;
            segment->m_nCurveNumber = curveNumber;
            segment->m_dLength = length;
            segment->m_dArea = area;
        }
    }
}

// Overwrites each curve record that carries a named subdomain's label with that subdomain, keeping
// what belongs to the single curve.
void CFEMInterfaceProjectData::UpdateSubdomainsData()
{
    for (CFEMInterfaceSubdomainData* named : m_NamedSubdomainData)
    {
        if (!named)
            continue;
        for (CFEMInterfaceSubdomainData* curve : m_SubdomainData)
        {
            if (!curve || curve->m_strLabel != named->m_strLabel)
                continue;
            const CString label = curve->m_strLabel;
            const int number = curve->m_nNumber;
            // Slots 7 and 8 hold the curve's own area and volume, which the named record cannot
            // supply.
            const double area = curve->m_dValues[7];
            const double volume = curve->m_dValues[8];
            *curve = *named;
            curve->m_strLabel = label;
            curve->m_nNumber = number;
            curve->m_dValues[7] = area;
            curve->m_dValues[8] = volume;
        }
    }
}

// Writes slots 0 to 3 of named and per-curve subdomains alike, so a curve whose label no named
// subdomain carries still follows its material. A subdomain whose material is not in the list
// keeps its values.
void CFEMInterfaceProjectData::UpdateMaterialsData()
{
    for (CFEMInterfaceMaterialData* material : m_MaterialData)
    {
        if (!material)
            continue;
        for (std::vector<CFEMInterfaceSubdomainData*>* list : {&m_NamedSubdomainData, &m_SubdomainData})
            for (CFEMInterfaceSubdomainData* subdomain : *list)
            {
                if (!subdomain || subdomain->m_strMaterialName != material->m_strName)
                    continue;
                subdomain->m_dValues[0] = material->m_dEps;
                subdomain->m_dValues[1] = material->m_dMu;
                subdomain->m_dValues[2] = material->m_dSigma;
                subdomain->m_dValues[3] = material->m_dLambda;
            }
    }
}

// Changes the places that refer to the boundary by label; the named record itself is left to the
// caller. The names are taken by value, so oldName stays fixed even when the caller passes one of
// the labels rewritten here.
void CFEMInterfaceProjectData::RenameBoundary(CString oldName, CString newName)
{
    for (CFEMInterfaceBoundCondData* segment : m_BoundCondData)
        if (segment && segment->m_strLabel == oldName)
            segment->m_strLabel = newName;
    for (CString& label : m_PlotPropertyData.m_FieldLinesData.m_BoundLabels)
        if (label == oldName)
            label = newName;
    for (CFEMInterfaceFieldLinesCompFieldLinesData& entry : m_FieldLinesCompData.m_MainData.m_FieldLines)
        if (entry.m_strBoundLabel == oldName)
            entry.m_strBoundLabel = newName;
    for (CFEMInterfaceWedgeData& entry : m_WedgeCompData.m_MainData.m_Wedges)
        if (entry.m_strBoundLabel == oldName)
            entry.m_strBoundLabel = newName;
    for (CFEMInterfaceStressedVolumeData& entry : m_StressedVolumeCompData.m_MainData.m_StressedVolumes)
        if (entry.m_strBoundLabel == oldName)
            entry.m_strBoundLabel = newName;
    // Any target but 0 aims at boundaries, as the grid-size conversion reads it.
    for (CFEMInterfaceMeshSizeData& size : m_MeshPropertyData.m_MeshSizeData)
        if (size.m_nTarget != 0 && size.m_strTargetLabel == oldName)
            size.m_strTargetLabel = newName;
}

void CFEMInterfaceProjectData::RenameSubdomain(CString oldName, CString newName)
{
    for (CFEMInterfaceSubdomainData* curve : m_SubdomainData)
        if (curve && curve->m_strLabel == oldName)
            curve->m_strLabel = newName;
    // Only rules aimed at subdomains follow: a boundary may bear the same label, and rules aimed
    // at it have to keep it.
    for (CFEMInterfaceMeshSizeData& size : m_MeshPropertyData.m_MeshSizeData)
        if (size.m_nTarget == 0 && size.m_strTargetLabel == oldName)
            size.m_strTargetLabel = newName;
}

// Changes the references in both subdomain lists; the record in the material list is not touched.
void CFEMInterfaceProjectData::RenameMaterial(CString oldName, CString newName)
{
    for (std::vector<CFEMInterfaceSubdomainData*>* list : {&m_SubdomainData, &m_NamedSubdomainData})
        for (CFEMInterfaceSubdomainData* subdomain : *list)
            if (subdomain && subdomain->m_strMaterialName == oldName)
                subdomain->m_strMaterialName = newName;
}

// Renames the rules themselves, each one that bears the old name.
void CFEMInterfaceProjectData::RenameMeshSize(CString oldName, CString newName)
{
    for (CFEMInterfaceMeshSizeData& size : m_MeshPropertyData.m_MeshSizeData)
        if (size.m_strName == oldName)
            size.m_strName = newName;
}

// Converts stored numbers so that they describe the same quantities in the new units. The new
// units have to be in m_GlobalUnitsData already, with the old ones passed in. Among the records
// and settings, only a change of length, voltage or charge unit has an effect, and each is handled
// on its own, so several changes at once multiply.
void CFEMInterfaceProjectData::ChangeGlobalUnits(CFEMInterfaceGlobalUnitsData& previous)
{
    CFEMInterfaceGlobalUnitsData& current = m_GlobalUnitsData;
    // The model is given the new units before it is asked to convert from the previous ones.
    m_InputData.GlobalUnitsData = current.ConvertToSoltraneData();
    m_InputData.ChangeGlobalUnits(previous.ConvertToSoltraneData());

    // Named records are scaled together with the per-segment and per-curve ones; otherwise the
    // next update would copy values in the old units over converted ones.
    std::vector<CFEMInterfaceBoundCondData*> bounds(m_NamedBoundCondData);
    bounds.insert(bounds.end(), m_BoundCondData.begin(), m_BoundCondData.end());
    std::vector<CFEMInterfaceSubdomainData*> subdomains(m_NamedSubdomainData);
    subdomains.insert(subdomains.end(), m_SubdomainData.begin(), m_SubdomainData.end());
    // With the null entries removed, the loops below can dereference every record.
    bounds.erase(std::remove(bounds.begin(), bounds.end(), nullptr), bounds.end());
    subdomains.erase(std::remove(subdomains.begin(), subdomains.end(), nullptr), subdomains.end());
    double& threshold = m_FieldLinesCompData.m_ShowData.m_dThreshold;

    if (current.m_nLengthUnits != previous.m_nLengthUnits)
    {
        // Example: with a coefficient of 0.01 before and 1 now, s is 100. A length of 5 becomes
        // 0.05, values per area are multiplied by 10000 and values per volume by 1000000.
        const double s = current.GetLengthUnitsCoef(-1) / previous.GetLengthUnitsCoef(-1);
        for (CFEMInterfaceBoundCondData* record : bounds)
            ScaleFluxFunctions(record, s * s);
        const int task = m_TaskData.m_nTaskType;
        // Slots 4 and 5 scale as a value per volume for tasks 0 and 1 and as a value per area for
        // task 2; for any other task they stay as they are.
        const double volume = task == 0 || task == 1 ? s * s * s : task == 2 ? s * s : 1.0;
        for (CFEMInterfaceSubdomainData* record : subdomains)
        {
            record->m_dValues[4] *= volume;
            record->m_dValues[5] *= volume;
        }
        for (CFEMInterfaceFieldLinesCompFieldLinesData& entry : m_FieldLinesCompData.m_MainData.m_FieldLines)
            entry.m_dBoundDelta /= s;
        for (CFEMInterfaceWedgeData& entry : m_WedgeCompData.m_MainData.m_Wedges)
        {
            entry.m_dInnerOffset /= s;
            entry.m_dOuterOffset /= s;
        }
        for (CFEMInterfaceStressedVolumeData& entry : m_StressedVolumeCompData.m_MainData.m_StressedVolumes)
        {
            entry.m_dLeftBound /= s;
            entry.m_dRightBound /= s;
            entry.m_dBottomBound /= s;
            entry.m_dTopBound /= s;
        }
        for (CFEMInterfaceMeshSizeData& size : m_MeshPropertyData.m_MeshSizeData)
            size.Scale(1.0 / s);
        for (CFEMInterfaceLinePlotSegment& segment : m_PlotPropertyData.m_LinePlotData.m_Segments)
            segment.Scale(1.0 / s);
        // The threshold behaves as a voltage per length: it is multiplied by s here and by v in
        // the voltage branch, so a change of both units applies both factors.
        threshold *= s;
    }
    if (current.m_nVoltageUnits != previous.m_nVoltageUnits)
    {
        // The ratio is the inverse of the one used for s, since these are plain amounts and not
        // amounts per length. From a coefficient of 1 to one of 1000, v is 0.001 and 5000 becomes
        // 5.
        const double v = previous.GetVoltageUnitsCoef(-1) / current.GetVoltageUnitsCoef(-1);
        for (CFEMInterfaceBoundCondData* record : bounds)
            ScaleFunction(record->m_pValue1ord, v);
        threshold *= v;
    }
    if (current.m_nChargeUnits != previous.m_nChargeUnits)
    {
        // The charge stands in the numerator of the flux functions and of slots 4 and 5, so one
        // factor serves them all; the length part was dealt with above.
        const double q = previous.GetChargeUnitsCoef(-1) / current.GetChargeUnitsCoef(-1);
        for (CFEMInterfaceBoundCondData* record : bounds)
            ScaleFluxFunctions(record, q);
        for (CFEMInterfaceSubdomainData* record : subdomains)
        {
            record->m_dValues[4] *= q;
            record->m_dValues[5] *= q;
        }
    }
}

// Sums up the geometry, the per-segment and per-curve records and the task, unit, solver and mesh
// settings. Named records, materials and plot settings are not included, so an edited template
// shows only after it was copied into the records. The order of the additions is part of the
// result: moving one changes the checksum of an unchanged project.
DWORD CFEMInterfaceProjectData::GetCheckSum()
{
    CFEMInterfaceCheckSum crc;
    const CFEMInputData& model = m_InputData;
    for (const CFEMNodeHelper* node : model.NodeList)
    {
        if (!node)
            continue;
        crc.AddInt(node->Number);
        crc.AddDouble(node->X);
        crc.AddDouble(node->Y);
    }
    for (CFEMSegment* segment : model.SegmentList)
    {
        if (!segment)
            continue;
        crc.AddInt(segment->Number);
        crc.AddInt(segment->Type);
        std::vector<CFEMNodeHelper*> nodes;
        segment->GetNodes(&nodes);
        for (const CFEMNodeHelper* node : nodes)
            if (node)
                crc.AddInt(node->Number);
    }
    for (const CFEMCurve* curve : model.CurveList)
    {
        if (!curve)
            continue;
        crc.AddInt(curve->Number);
        for (const CFEMNodeHelper* node : curve->NodeList)
            if (node)
                crc.AddInt(node->Number);
        for (const CFEMSegment* segment : curve->SegmentList)
            if (segment)
                crc.AddInt(segment->Number);
        for (int direction : curve->DirectionList)
            crc.AddInt(direction);
        // A curve without a parent adds nothing here, not a 0.
        if (curve->Parent)
            crc.AddInt(curve->Parent->Number);
    }
    for (const CFEMInterfaceBoundCondData* record : m_BoundCondData)
    {
        if (!record)
            continue;
        crc.AddInt(record->m_nNumber);
        crc.AddInt(record->m_nCurveNumber);
        crc.AddString(record->m_strLabel);
        crc.AddInt(record->m_nKind);
        // Only the functions that the kind uses are added, so leftovers of another kind do not
        // change the result. For kinds 2 and 3 the three types come first, then the three sets of
        // parameters.
        if (record->m_nKind == 1)
        {
            AddFunction(crc, record->m_pValue1ord, true);
            AddFunction(crc, record->m_pValue1ord, false);
        }
        else if (record->m_nKind == 2 || record->m_nKind == 3)
        {
            const CFEMInterfaceFunction* functions[] = {record->m_pValue2ord, record->m_pCoef3ord,
                                                        record->m_pValue3ord};
            for (const CFEMInterfaceFunction* function : functions)
                AddFunction(crc, function, true);
            for (const CFEMInterfaceFunction* function : functions)
                AddFunction(crc, function, false);
        }
        crc.AddDouble(record->m_dLength);
        crc.AddDouble(record->m_dArea);
    }
    for (const CFEMInterfaceSubdomainData* record : m_SubdomainData)
    {
        if (!record)
            continue;
        crc.AddString(record->m_strLabel);
        crc.AddInt(record->m_nNumber);
        crc.AddString(record->m_strMaterialName);
        crc.AddInt(record->m_nKind);
        for (double value : record->m_dValues)
            crc.AddDouble(value);
    }
    crc.AddInt(m_TaskData.m_nTaskType);
    crc.AddInt(m_TaskData.m_nElementOrder);
    const CFEMInterfaceGlobalUnitsData& units = m_GlobalUnitsData;
    for (int index : {units.m_nAngleUnits, units.m_nCapacitanceUnits, units.m_nChargeUnits, units.m_nCurrentUnits,
                      units.m_nInductanceUnits, units.m_nLengthUnits, units.m_nResistanceUnits,
                      units.m_nTemperatureUnits, units.m_nVoltageUnits})
        crc.AddInt(index);
    const CFEMInterfaceSolverMainData& main = m_SolverData.m_MainData;
    const CFEMInterfaceSolverAdaptiveData& adaptive = m_SolverData.m_AdaptiveData;
    crc.AddInt(main.m_nIterativeSolver);
    crc.AddInt(main.m_nMaxIterations);
    crc.AddDouble(main.m_dPrecision);
    crc.AddInt(adaptive.m_nAdaptiveSolver);
    crc.AddInt(adaptive.m_nMaxElements);
    crc.AddInt(adaptive.m_nMaxIterations);
    crc.AddDouble(adaptive.m_dMaxErrorPercent);
    const CFEMInterfaceMeshPropertyData& mesh = m_MeshPropertyData;
    crc.AddInt(mesh.m_nGridSizeMode);
    crc.AddDouble(mesh.m_dRatioLimit);
    crc.AddDouble(mesh.m_dMeshDensity);
    for (const CFEMInterfaceMeshSizeData& size : mesh.m_MeshSizeData)
    {
        crc.AddInt(size.m_nType);
        crc.AddString(size.m_strName);
        crc.AddInt(size.m_nTarget);
        crc.AddString(size.m_strTargetLabel);
        for (double value : size.m_dValues)
            crc.AddDouble(value);
    }
    return crc.GetValue();
}

// Rebuilds everything in the model that derives from records and settings, and leaves nodes,
// segments and curves in place apart from the curves' region pointers. The lists are emptied
// before they are filled, so it can be called again after each change.
void CFEMInterfaceProjectData::CreateInputData()
{
    CFEMInputData& model = m_InputData;
    DeleteAll(model.BoundCondList);
    model.SegmentBoundCondList.clear();
    for (const CFEMInterfaceBoundCondData* named : m_NamedBoundCondData)
    {
        if (!named || named->m_nKind <= 0 || named->m_nKind > 4)
            continue;
        // Numbers count the conditions made, not the named records: with named kinds 1, 0 and 4
        // the third record becomes condition 2, stored at index 1.
        const int number = static_cast<int>(model.BoundCondList.size()) + 1;
        CFEMBoundCondition* condition = nullptr;
        if (named->m_nKind == 1)
        {
            CFEMBoundCondFunction* value = Convert(named->m_pValue1ord);
            condition = new CFEMBoundCondition1ord(number, value);
            // The converted function is deleted right after the constructor returns, so a
            // condition class has to take what it needs during construction. The same goes for the
            // three functions below.
            delete value;
        }
        else if (named->m_nKind == 4)
            condition = new CFEMBoundConditionEquipotential(number);
        else
        {
            CFEMBoundCondFunction* value2 = Convert(named->m_pValue2ord);
            CFEMBoundCondFunction* coef3 = Convert(named->m_pCoef3ord);
            CFEMBoundCondFunction* value3 = Convert(named->m_pValue3ord);
            condition = new CFEMBoundCondition3ord(number, value2, coef3, value3);
            delete value2;
            delete coef3;
            delete value3;
        }
        model.BoundCondList.push_back(condition);
        const int index = static_cast<int>(model.BoundCondList.size()) - 1;
        // Segments get a condition only through a matching label; one whose label no named record
        // carries is not listed, whatever kind its own record has. The pair holds the segment's
        // number and the zero-based index of the condition.
        for (const CFEMInterfaceBoundCondData* segment : m_BoundCondData)
            if (segment && segment->m_strLabel == named->m_strLabel)
                model.SegmentBoundCondList.push_back(std::make_pair(segment->m_nNumber, index));
    }

    DeleteAll(model.RegionList);
    // The regions were just deleted, so every curve's pointer is cleared first; a curve without a
    // record or with kind 0 gets no new region and would otherwise keep a dangling one.
    for (CFEMCurve* curve : model.CurveList)
        if (curve)
            curve->Region = nullptr;
    // Records and curves are paired by position, so the shorter list sets the limit.
    const size_t count = std::min(m_SubdomainData.size(), model.CurveList.size());
    for (size_t j = 0; j < count; ++j)
    {
        const CFEMInterfaceSubdomainData* record = m_SubdomainData[j];
        if (!record || record->m_nKind == 0)
            continue;
        // Slots 0 to 6 describe the region; the area and volume in slots 7 and 8 are not passed
        // on.
        const double* v = record->m_dValues;
        CFEMRegion* region = new CFEMRegion(static_cast<int>(model.RegionList.size()) + 1, v[0], v[1], v[2], v[3],
                                            v[4], v[5], v[6]);
        model.RegionList.push_back(region);
        if (model.CurveList[j])
            model.CurveList[j]->Region = region;
    }

    model.FEMElementOrder = m_TaskData.m_nElementOrder;
    model.MeshData = m_MeshPropertyData.ConvertToSoltraneData();
    model.GlobalUnitsData = m_GlobalUnitsData.ConvertToSoltraneData();
    DeleteAll(model.RegionGridSizeList);
    DeleteAll(model.BoundaryGridSizeList);
    for (const CFEMInterfaceMeshSizeData& size : m_MeshPropertyData.m_MeshSizeData)
        size.ConvertToFEMFunction(&model.RegionGridSizeList, &model.BoundaryGridSizeList, &m_SubdomainData,
                                  &m_BoundCondData);
}

void CFEMInterfaceProjectData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        Store(ar);
        return;
    }
    // Read into a root of its own, so that a damaged body leaves this one as it was; so
    // does a body that reads but holds what the program never writes.
    CFEMInterfaceProjectData read;
    // Load compares the stored version with its own object's, so the temporary project needs this
    // one's version first.
    read.m_strVersion = m_strVersion;
    read.Load(ar);
    // A load that ended early with a status is not checked: what was read so far is taken over
    // together with that status, which the caller has to look at. The check result is set before
    // the exception is raised, so it still tells the reason afterwards.
    m_nCheckResult = read.m_nLoadStatus == 0 ? CFEMInterfaceProjectCheck::Check(read) : 0;
    if (m_nCheckResult != CFEMInterfaceProjectCheck::checkSound)
        AfxThrowArchiveException(CArchiveException::badIndex);
    TakeOver(read);
}

// The order of these calls is the file layout, and Load has to repeat it step by step.
void CFEMInterfaceProjectData::Store(CArchive& ar)
{
    ar << m_strVersion;
    SerializeInputData(ar);
    m_ProjectPropertyData.Serialize(ar);
    m_TaskData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
    m_SolverData.Serialize(ar);
    m_MeshPropertyData.Serialize(ar);
    m_PlotPropertyData.m_strVersion = m_strVersion;
    m_PlotPropertyData.Serialize(ar);
    m_FieldLinesCompData.Serialize(ar);
    // The wedge settings are present only in versions after 1.3; Load makes the same test with the
    // stored version, so both sides agree on whether they follow.
    if (IsLaterThanORX13(m_strVersion))
        m_WedgeCompData.Serialize(ar);
    m_CapacitanceData.Serialize(ar);
    StoreList(ar, m_BoundCondData);
    StoreList(ar, m_SubdomainData);
    StoreList(ar, m_MaterialData);
    StoreList(ar, m_NamedBoundCondData);
    StoreList(ar, m_NamedSubdomainData);
    m_nLoadStatus = 0;
}

// Leaves a status instead of raising an exception in three cases: 1 for a version out of range or
// a geometry without nodes, 2 for one without segments.
void CFEMInterfaceProjectData::Load(CArchive& ar)
{
    // Kept aside because m_strVersion takes the stored version next, which then governs how the
    // rest is read.
    const CString program = m_strVersion;
    ClearAllData(0, 0, 0);
    CString stored;
    ar >> stored;
    m_strVersion = stored;
    // Accepts versions from 1.3 up to the program's own; for any other, nothing after the version
    // string is read.
    if (program < stored || stored < ORX_VERSION_1_3)
    {
        m_nLoadStatus = 1;
        return;
    }
    m_nLoadStatus = SerializeInputData(ar);
    // An empty geometry leaves the rest of it unread: what follows would be out of step.
    if (m_nLoadStatus != 0)
        return;
    m_ProjectPropertyData.Serialize(ar);
    m_TaskData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
    m_SolverData.Serialize(ar);
    m_MeshPropertyData.Serialize(ar);
    m_PlotPropertyData.m_strVersion = m_strVersion;
    m_PlotPropertyData.Serialize(ar);
    m_FieldLinesCompData.Serialize(ar);
    if (IsLaterThanORX13(m_strVersion))
        m_WedgeCompData.Serialize(ar);
    m_CapacitanceData.Serialize(ar);
    LoadList(ar, m_BoundCondData);
    LoadList(ar, m_SubdomainData);
    LoadList(ar, m_MaterialData);
    LoadList(ar, m_NamedBoundCondData);
    const int named = LoadList(ar, m_NamedSubdomainData);
    // The visibility list can only be built here, because the number of named subdomains is the
    // last thing the archive yields.
    m_PlotPropertyData.UpdatePlotInSubdomain(named);
}

// Returns 0 when the geometry was stored or read, 1 when it has no nodes and 2 when it has no
// segments. In the last case the nodes are already in the model.
int CFEMInterfaceProjectData::SerializeInputData(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreNodes(ar);
        StoreSegments(ar);
        StoreCurves(ar);
        return 0;
    }
    // Segments and curves refer to nodes by number: a number given twice, like a
    // reference to a number that no node bears, is damage (the writer never does either).
    NodesByNumber nodes;
    if (!LoadNodes(ar, nodes))
        return 1;
    SegmentsByNumber segments;
    if (!LoadSegments(ar, nodes, segments))
        return 2;
    LoadCurves(ar, nodes, segments);
    return 0;
}

// The count of nodes, then number and coordinates of each.
void CFEMInterfaceProjectData::StoreNodes(CArchive& ar) const
{
    const std::vector<CFEMNodeHelper*> nodes = NonNull(m_InputData.NodeList);
    ar << static_cast<int>(nodes.size());
    for (const CFEMNodeHelper* node : nodes)
        ar << node->Number << node->X << node->Y;
}

// The count of segments, then number, type and end-node numbers of each.
void CFEMInterfaceProjectData::StoreSegments(CArchive& ar) const
{
    const std::vector<CFEMSegment*> segments = NonNull(m_InputData.SegmentList);
    ar << static_cast<int>(segments.size());
    for (CFEMSegment* segment : segments)
    {
        std::vector<CFEMNodeHelper*> ends;
        segment->GetNodes(&ends);
        ar << segment->Number << segment->Type << static_cast<int>(ends.size());
        for (const CFEMNodeHelper* node : ends)
            ar << (node ? node->Number : 0);
    }
}

void CFEMInterfaceProjectData::StoreCurves(CArchive& ar) const
{
    const std::vector<CFEMCurve*> curves = NonNull(m_InputData.CurveList);
    ar << static_cast<int>(curves.size());
    for (const CFEMCurve* curve : curves)
        StoreCurve(ar, *curve);
}

// Number, node numbers, segment numbers with one direction flag per segment written, a
// reserved zero and the parent's number.
void CFEMInterfaceProjectData::StoreCurve(CArchive& ar, const CFEMCurve& curve)
{
    ar << curve.Number;
    std::vector<int> numbers;
    for (const CFEMNodeHelper* node : curve.NodeList)
        if (node)
            numbers.push_back(node->Number);
    ar << static_cast<int>(numbers.size());
    for (int number : numbers)
        ar << number;
    std::vector<int> directions;
    numbers.clear();
    // Numbers and flags are gathered in one pass so that leaving out a null segment also drops its
    // flag. Segments A, null, B with flags 1, 0, 1 are written as A, B and 1, 1. A segment beyond
    // the end of the flags gets 0.
    for (size_t i = 0; i < curve.SegmentList.size(); ++i)
    {
        if (!curve.SegmentList[i])
            continue;
        numbers.push_back(curve.SegmentList[i]->Number);
        directions.push_back(i < curve.DirectionList.size() ? curve.DirectionList[i] : 0);
    }
    ar << static_cast<int>(numbers.size());
    for (int number : numbers)
        ar << number;
    for (int direction : directions)
        ar << direction;
    ar << 0 << (curve.Parent ? curve.Parent->Number : 0);
}

// False when no node is stored.
bool CFEMInterfaceProjectData::LoadNodes(CArchive& ar, NodesByNumber& nodes)
{
    int nodeCount = 0;
    ar >> nodeCount;
    if (nodeCount == 0)
        return false;
    for (int i = 0; i < nodeCount; ++i)
    {
        int number = 0;
        double x = 0.0;
        double y = 0.0;
        ar >> number >> x >> y;
        CFEMNodeHelper* node = new CFEMNodeHelper(number, x, y);
        // The node joins the model before the test for a repeated number, so it already has an
        // owner when the exception is raised.
        m_InputData.NodeList.push_back(node);
        if (!nodes.emplace(number, node).second)
            AfxThrowArchiveException(CArchiveException::badIndex);
    }
    return true;
}

// False when no segment is stored. A number given twice refers to its first segment.
bool CFEMInterfaceProjectData::LoadSegments(CArchive& ar, const NodesByNumber& nodes, SegmentsByNumber& segments)
{
    int segmentCount = 0;
    ar >> segmentCount;
    if (segmentCount == 0)
        return false;
    for (int i = 0; i < segmentCount; ++i)
    {
        int number = 0;
        int kind = 0;
        int count = 0;
        ar >> number >> kind >> count;
        // Kind and count have to agree before any end is read, which also keeps the loop below
        // within the three entries of ends.
        if (!((kind == 1 && count == 2) || (kind == 2 && count == 3)))
            AfxThrowArchiveException(CArchiveException::generic);
        CFEMNodeHelper* ends[3] = {nullptr, nullptr, nullptr};
        for (int k = 0; k < count; ++k)
        {
            int nodeNumber = 0;
            ar >> nodeNumber;
            ends[k] = StoredNode(nodes, nodeNumber);
        }
        // The cast gives both branches of the conditional a common type; pointers to two sibling
        // classes would not compile without it.
        CFEMSegment* segment = kind == 1 ? static_cast<CFEMSegment*>(new CFEMSegmentLine(number, ends[0], ends[1]))
                                         : new CFEMSegmentArc(number, ends[0], ends[1], ends[2]);
        m_InputData.SegmentList.push_back(segment);
        // Unlike a repeated node number, a repeated segment number raises no exception here; the
        // segment stays in the list, where CheckGeometry reports the repeat.
        segments.emplace(number, segment);
    }
    return true;
}

// The curves, then the parents they name, which may come later in the list.
void CFEMInterfaceProjectData::LoadCurves(CArchive& ar, const NodesByNumber& nodes, const SegmentsByNumber& segments)
{
    int curveCount = 0;
    ar >> curveCount;
    std::vector<int> parents;
    for (int i = 0; i < curveCount; ++i)
    {
        CFEMCurve* curve = new CFEMCurve();
        // Handed to the model before it is read, since LoadCurve can throw on an unknown node or
        // segment number.
        m_InputData.CurveList.push_back(curve);
        parents.push_back(LoadCurve(ar, nodes, segments, *curve));
    }
    LinkCurveParents(parents);
}

// Reads one curve; returns the number of its parent, 0 for none.
int CFEMInterfaceProjectData::LoadCurve(CArchive& ar, const NodesByNumber& nodes, const SegmentsByNumber& segments,
                                        CFEMCurve& curve)
{
    ar >> curve.Number;
    int count = 0;
    ar >> count;
    for (int k = 0; k < count; ++k)
    {
        int number = 0;
        ar >> number;
        curve.NodeList.push_back(StoredNode(nodes, number));
    }
    ar >> count;
    for (int k = 0; k < count; ++k)
    {
        int number = 0;
        ar >> number;
        auto it = segments.find(number);
        if (it == segments.end())
            AfxThrowArchiveException(CArchiveException::badIndex);
        curve.SegmentList.push_back(it->second);
    }
    // The flags carry no count of their own; the number of segments just read tells how many
    // follow.
    for (size_t k = 0; k < curve.SegmentList.size(); ++k)
    {
        int direction = 0;
        ar >> direction;
        curve.DirectionList.push_back(direction);
    }
    curve.Region = nullptr;
    curve.Parent = nullptr;
    int reserved = 0;
    int parent = 0;
    ar >> reserved >> parent;
    return parent;
}

// parents[i] is the number of curve i's parent: the first curve bearing it.
void CFEMInterfaceProjectData::LinkCurveParents(const std::vector<int>& parents)
{
    CFEMInputData& model = m_InputData;
    std::unordered_map<int, CFEMCurve*> firstCurve;
    for (CFEMCurve* curve : model.CurveList)
        firstCurve.emplace(curve->Number, curve);
    for (size_t i = 0; i < parents.size(); ++i)
    {
        if (parents[i] == 0)
            continue;
        auto it = firstCurve.find(parents[i]);
        if (it == firstCurve.end())
            AfxThrowArchiveException(CArchiveException::badIndex);
        model.CurveList[i]->Parent = it->second;
    }
}

// The node a stored number refers to; a number no node bears is damage.
CFEMNodeHelper* CFEMInterfaceProjectData::StoredNode(const NodesByNumber& nodes, int number)
{
    auto it = nodes.find(number);
    if (it == nodes.end())
        AfxThrowArchiveException(CArchiveException::badIndex);
    return it->second;
}

// Moves the content of the loaded project into this one. Own content is freed first, so each swap
// hands empty lists back; copying the pointers instead would leave two owners deleting the same
// objects. Of the model only nodes, segments and curves are taken, so CreateInputData has to build
// the solver's lists anew.
void CFEMInterfaceProjectData::TakeOver(CFEMInterfaceProjectData& read)
{
    ClearAllData(0, 0, 0);
    m_InputData.NodeList.swap(read.m_InputData.NodeList);
    m_InputData.SegmentList.swap(read.m_InputData.SegmentList);
    m_InputData.CurveList.swap(read.m_InputData.CurveList);
    m_ProjectPropertyData = read.m_ProjectPropertyData;
    m_TaskData = read.m_TaskData;
    m_GlobalUnitsData = read.m_GlobalUnitsData;
    m_SolverData = read.m_SolverData;
    m_MeshPropertyData = read.m_MeshPropertyData;
    m_PlotPropertyData = read.m_PlotPropertyData;
    m_FieldLinesCompData = read.m_FieldLinesCompData;
    m_WedgeCompData = read.m_WedgeCompData;
    m_CapacitanceData = read.m_CapacitanceData;
    m_BoundCondData.swap(read.m_BoundCondData);
    m_SubdomainData.swap(read.m_SubdomainData);
    m_MaterialData.swap(read.m_MaterialData);
    m_NamedBoundCondData.swap(read.m_NamedBoundCondData);
    m_NamedSubdomainData.swap(read.m_NamedSubdomainData);
    m_strVersion = read.m_strVersion;
    // Assigning the plot settings keeps the target's version string, so it is brought into line
    // separately.
    m_PlotPropertyData.m_strVersion = read.m_strVersion;
    m_nLoadStatus = read.m_nLoadStatus;
}
