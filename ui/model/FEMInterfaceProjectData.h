#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMGlobalUnitsData.h"
#include "FEMInputData.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceCapacitanceData.h"
#include "FEMInterfaceFieldLinesCompData.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMeshPropertyData.h"
#include "FEMInterfaceMeshReportData.h"
#include "FEMInterfacePlotPropertyData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceSolverData.h"
#include "FEMInterfaceSolverReportData.h"
#include "FEMInterfaceStressedVolumeCompData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTaskData.h"
#include "FEMInterfaceWedgeCompData.h"

#include <unordered_map>
#include <vector>

// The root of a project: the model, every settings record and the record lists.
// Segment records describe the model's boundary segments, curve records its closed
// curves (index-parallel to the curve list); both take kind and values from the named
// record of the same label. The root owns every record in its five lists.
class PELLWICK_API CFEMInterfaceProjectData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceProjectData)

public:
    CFEMInterfaceProjectData();
    ~CFEMInterfaceProjectData() override;

    // Set the version member to the program's version first. Loading refuses a newer
    // version or one older than 1.3 with load status 1 and an empty project, and an
    // empty geometry with status 1 (no nodes) or 2 (no segments). A damaged body raises
    // an archive exception and leaves the project as it was.
    void Serialize(CArchive& ar) override;

    // Empties the project; the segment and curve records go in every case.
    void ClearAllData(int keepGeometry, int keepSettings, int keepUnits);

    // Copy the named records and materials onto the records that use them.
    void UpdateBoundsData();
    void UpdateSubdomainsData();
    void UpdateMaterialsData();

    // Carry a new name into every place that refers to the old one.
    void RenameBoundary(CString oldName, CString newName);
    void RenameSubdomain(CString oldName, CString newName);
    void RenameMaterial(CString oldName, CString newName);
    void RenameMeshSize(CString oldName, CString newName);

    // Rescales the project after its units were set; previous holds the units before.
    void ChangeGlobalUnits(CFEMInterfaceGlobalUnitsData& previous);

    // CRC-32 of everything that decides a mesh and a solution.
    DWORD GetCheckSum();

    // Rebuilds the model's conditions, regions, element order, mesh settings, unit
    // factors and grid-size functions from the records; the geometry stays.
    void CreateInputData();

    CFEMInputData m_InputData;
    CFEMInterfaceProjectPropertyData m_ProjectPropertyData;
    CFEMInterfaceTaskData m_TaskData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    CFEMGlobalUnitsData m_MeshUnitsData;      // the program's: units of its mesh and results
    CFEMGlobalUnitsData m_PreviewUnitsData;   // the program's: units of its preview mesh
    CFEMInterfaceSolverData m_SolverData;
    CFEMInterfaceMeshPropertyData m_MeshPropertyData;
    CFEMInterfacePlotPropertyData m_PlotPropertyData;
    CFEMInterfaceFieldLinesCompData m_FieldLinesCompData;
    CFEMInterfaceWedgeCompData m_WedgeCompData;
    CFEMInterfaceStressedVolumeCompData m_StressedVolumeCompData;
    CFEMInterfaceCapacitanceData m_CapacitanceData;
    std::vector<CFEMInterfaceBoundCondData*> m_BoundCondData;        // per segment
    std::vector<CFEMInterfaceSubdomainData*> m_SubdomainData;        // per closed curve
    std::vector<CFEMInterfaceMaterialData*> m_MaterialData;
    std::vector<CFEMInterfaceBoundCondData*> m_NamedBoundCondData;
    std::vector<CFEMInterfaceSubdomainData*> m_NamedSubdomainData;
    CString m_strVersion;
    int m_nLoadStatus;
    // Why the last body read was refused although it could be read (CFEMInterfaceProjectCheck, 0 none).
    int m_nCheckResult;

    // The program's, neither stored nor reset here.
    CFEMInterfaceGeometryData m_GeometryData;
    CFEMInterfaceSolverReportData m_SolverReportData;
    CFEMInterfaceMeshReportData m_MeshReportData;

private:
    CFEMInterfaceProjectData(const CFEMInterfaceProjectData&) = delete;
    CFEMInterfaceProjectData& operator=(const CFEMInterfaceProjectData&) = delete;

    void Store(CArchive& ar);
    void Load(CArchive& ar);
    // The geometry section: 0 complete, 1 no nodes stored, 2 no segments stored.
    int SerializeInputData(CArchive& ar);
    // The steps of SerializeInputData: nodes, segments, curves, then the curves' parents.
    using NodesByNumber = std::unordered_map<int, CFEMNodeHelper*>;
    using SegmentsByNumber = std::unordered_map<int, CFEMSegment*>;
    void StoreNodes(CArchive& ar) const;
    void StoreSegments(CArchive& ar) const;
    void StoreCurves(CArchive& ar) const;
    static void StoreCurve(CArchive& ar, const CFEMCurve& curve);
    bool LoadNodes(CArchive& ar, NodesByNumber& nodes);
    bool LoadSegments(CArchive& ar, const NodesByNumber& nodes, SegmentsByNumber& segments);
    void LoadCurves(CArchive& ar, const NodesByNumber& nodes, const SegmentsByNumber& segments);
    static int LoadCurve(CArchive& ar, const NodesByNumber& nodes, const SegmentsByNumber& segments, CFEMCurve& curve);
    void LinkCurveParents(const std::vector<int>& parents);
    static CFEMNodeHelper* StoredNode(const NodesByNumber& nodes, int number);
    // Takes over everything another root has read.
    void TakeOver(CFEMInterfaceProjectData& read);
    void DeleteRecordLists(bool all);
};
