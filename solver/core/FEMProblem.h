#pragma once

#include "SoltraneExport.h"

#include "FEMGlobalUnitsData.h"
#include "FEMMeshData.h"
#include "FEMSolverData.h"

#include <string>
#include <utility>
#include <vector>

class CFEMBoundCondition;
class CFEMBoundary;
class CFEMCapacitanceData;
class CFEMContourPlotData;
class CFEMCurve;
class CFEMElement;
class CFEMFieldLinesData;
class CFEMGridSizeFunction;
class CFEMInputData;
class CFEMLinePlotData;
class CFEMMeshExportData;
class CFEMNode;
class CFEMNodeHelper;
class CFEMRegion;
class CFEMSegment;
class CFEMSolverProgressData;
class CFEMStressVolumeData;
class CFEMSurfacePlotData;
class CFEMTask;
class CFEMTaskStatistics;
class CFEMWedgeData;

// The solver's working copy of one problem: a deep copy of the caller's model,
// the mesh made from it, the field task on that mesh, the settings and three
// state flags. Every list holds objects numbered 1 to n in list order.
//
// Results of SolveTask: 0 done, 1 adaptive element limit, 2 adaptive pass
// limit, 3 cancelled, -1 nothing solved (no usable task: none was made, the
// mesh changed since, or the mesh is empty).
// A mesh change (meshing, every refinement) deletes the task at once.
// GetCapacitance returns 1 (0 for a null request); SaveToDB and LoadFromDB
// return the results database's codes (CFEMDataBase). GetStressVolume returns
// the mesher's result (CFEMStressVolumeAnalysis); CalculateImpedance prints
// its report to standard output and returns 1 (CFEMImpedanceRun).
class SOLTRANE_API CFEMProblem
{
public:
    enum
    {
        SolveNothing = -1,
        NotDone = -2
    };

    // A deep copy of the model; the problem never refers to the caller's objects.
    explicit CFEMProblem(CFEMInputData* model);
    virtual ~CFEMProblem();

    CFEMProblem(const CFEMProblem&) = delete;
    CFEMProblem& operator=(const CFEMProblem&) = delete;

    // Deletes every object of the model copy, the mesh and the task; path,
    // settings, order, flags and check value stay.
    void DeleteAllData();

    void SetProjectName(const char* name);
    void SetCheckSum(unsigned int checkSum);
    // bit 0 mesh, bit 1 task, bit 2 solved
    unsigned int GetProblemState();

    // The boundary-only preview mesh into the export object; the problem is not changed.
    int PrecreateMesh(CFEMMeshExportData* data);
    // Meshes the model copy (the integer is not used): 1, 0 or -1 from the mesher.
    int CreateMesh(int kind);
    // The refinements return 1, or 0 and change nothing when there is no mesh.
    int RefineMesh();
    int RefineSelectedElements(std::vector<int>* elements);
    int RefineSelectedElements(std::vector<int>* levels, std::vector<int>* elements);
    int RefineRegionsElements(std::vector<int>* regions);

    // The task for the kind and the element-order member (the order argument is
    // not read); null for a pair without a task.
    CFEMTask* CreateTask(int kind, int order);
    // Meshes when there is no mesh, then replaces the task; the mesher result, or 1.
    int AddNewTask(int kind);
    int ChangeTask(int kind, int order);
    // 1 when a task was deleted, 0 when there was none; the flags stay.
    int DeleteTask();

    void SetSolverProperty(CFEMSolverData* data);
    int SolveTask(CFEMSolverProgressData* progress);
    // The mesh into the export object; nothing without nodes or elements.
    void GetMesh(CFEMMeshExportData* data);

    void GetContourPlot(CFEMContourPlotData* data);
    void GetLinePlot(CFEMLinePlotData* data);
    void GetSurfacePlot(CFEMSurfacePlotData* data);
    void GetFieldLinesPlot(CFEMFieldLinesData* data);
    void GetWedgePlot(CFEMWedgeData* data);
    void GetStressedVolume(CFEMStressVolumeData* data);
    void GetTaskStatistics(CFEMTaskStatistics* statistics);
    int GetValue(int kind, double x, double y, double& value);
    CFEMGlobalUnitsData GetGlobalUnits();

    int GetCapacitance(CFEMCapacitanceData* data);
    int GetStressVolume(CFEMStressVolumeData* data);
    int CalculateImpedance();
    int SaveToDB();
    int LoadFromDB();

    // The task when it belongs to the current mesh, else null.
    CFEMTask* GetUsableTask();

    CFEMTask* m_pTask;
    std::vector<CFEMNodeHelper*> m_Points;
    std::vector<CFEMSegment*> m_Segments;
    std::vector<CFEMNode*> m_Nodes;
    std::vector<CFEMElement*> m_Elements;
    std::vector<CFEMRegion*> m_Regions;
    std::vector<CFEMBoundary*> m_Boundaries;
    std::vector<CFEMCurve*> m_Curves;
    std::vector<CFEMBoundCondition*> m_BoundConditions;
    // (segment number, zero-based index into m_BoundConditions)
    std::vector<std::pair<int, int>> m_SegmentBoundConditions;
    std::vector<CFEMGridSizeFunction*> m_RegionGridSizeFunctions;
    std::vector<CFEMGridSizeFunction*> m_BoundaryGridSizeFunctions;
    int m_ElementOrder;
    std::string m_ProjectName;
    CFEMGlobalUnitsData m_GlobalUnits;
    CFEMSolverData m_SolverData;
    CFEMMeshData m_MeshData;
    unsigned char m_IsMesh;
    unsigned char m_IsTask;
    unsigned char m_IsSolved;
    unsigned int m_CheckSum;

private:
    void DeleteMesh();
    template <class Refine> int RunRefinement(Refine refine);
};
