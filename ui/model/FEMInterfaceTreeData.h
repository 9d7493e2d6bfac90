#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include <vector>

class CFEMInterfaceBoundCondData;
class CFEMInterfaceGlobalUnitsData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshPropertyData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfacePlotPropertyData;
class CFEMInterfaceSolverData;
class CFEMInterfaceSubdomainData;
class CFEMInterfaceTaskData;

// A snapshot of a project's lists for the project tree. Flags 1-5 mark the task,
// units, solver, mesh and plot links, flags 6-9 the named boundary, named subdomain,
// material and mesh-size lists as to be taken over. Nothing it points to is owned.
class PELLWICK_API CFEMInterfaceTreeData : public CObject
{
public:
    CFEMInterfaceTreeData();
    ~CFEMInterfaceTreeData() override;

    int m_nUpdateTask;
    int m_nUpdateUnits;
    int m_nUpdateSolver;
    int m_nUpdateMesh;
    int m_nUpdatePlot;
    int m_nUpdateBounds;
    int m_nUpdateSubdomains;
    int m_nUpdateMaterials;
    int m_nUpdateMeshSizes;

    CFEMInterfaceTaskData* m_pTaskData;
    CFEMInterfaceGlobalUnitsData* m_pGlobalUnitsData;
    CFEMInterfaceSolverData* m_pSolverData;
    CFEMInterfaceMeshPropertyData* m_pMeshPropertyData;
    CFEMInterfacePlotPropertyData* m_pPlotPropertyData;

    std::vector<CFEMInterfaceBoundCondData*> m_NamedBoundCondData;
    std::vector<CFEMInterfaceSubdomainData*> m_NamedSubdomainData;
    std::vector<CFEMInterfaceMaterialData*> m_MaterialData;
    std::vector<CFEMInterfaceMeshSizeData*> m_MeshSizeData;
    // One per named record: 1 when a segment or curve record carries its label.
    std::vector<int> m_NamedBoundCondUsed;
    std::vector<int> m_NamedSubdomainUsed;

private:
    CFEMInterfaceTreeData(const CFEMInterfaceTreeData&) = delete;
    CFEMInterfaceTreeData& operator=(const CFEMInterfaceTreeData&) = delete;
};
