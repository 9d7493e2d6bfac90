/*
 * Starts a tree snapshot with all flags 0, all links null and the lists empty, so nothing is
 * marked until a caller fills it in.
 */
#include "FEMInterfaceTreeData.h"

CFEMInterfaceTreeData::CFEMInterfaceTreeData()
    : m_nUpdateTask(0)
    , m_nUpdateUnits(0)
    , m_nUpdateSolver(0)
    , m_nUpdateMesh(0)
    , m_nUpdatePlot(0)
    , m_nUpdateBounds(0)
    , m_nUpdateSubdomains(0)
    , m_nUpdateMaterials(0)
    , m_nUpdateMeshSizes(0)
    , m_pTaskData(nullptr)
    , m_pGlobalUnitsData(nullptr)
    , m_pSolverData(nullptr)
    , m_pMeshPropertyData(nullptr)
    , m_pPlotPropertyData(nullptr)
{
}

// The lists free only their own storage; the records they point to stay with their owners.
CFEMInterfaceTreeData::~CFEMInterfaceTreeData()
{
}
