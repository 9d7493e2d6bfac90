#pragma once

#include "SoltraneExport.h"

#include "FEMGlobalUnitsData.h"
#include "FEMMeshData.h"
#include "FEMSolverData.h"

#include <iosfwd>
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
class CFEMPassBackup;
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
// limit, 3 cancelled, 4 the solve failed, -1 nothing solved (no usable task:
// none was made, the mesh changed since, or the mesh is empty), -3 out of memory.
// A solve fails (4) when the linear solver breaks down, stops at its iteration
// limit without reaching the tolerance, meets non-finite values or finds no system
// (a task that cannot solve), when an electrostatic problem has no prescribed
// value anywhere, and when an axisymmetric mesh reaches x < 0. A failed solve keeps no solution: the task is made anew for the
// mesh (state 3); the solver's outcome stays in GetSolverOutcome.
// A cancel (CFEMCancelProbe) during an adaptive SolveTask gives 3 at any step: the pass
// under way is dropped and the last completed pass (mesh, task, solution) is put back;
// without one the solution the problem had stays, else the mesh is left with a fresh task
// (state 3). The record's refinement list then holds the kept pass's marks. A cancel
// during CreateMesh gives Cancelled (-5) and leaves no mesh.
// Out of memory (-3) in any operation: meshing leaves no mesh (state 0), a
// refinement leaves the last complete mesh without a task (state 1), a solve
// leaves the mesh without a task (state 1).
// CreateNewProblem returns 1, or -4 (InvalidModel) when the model holds a value
// that is not finite or out of range (ValidateModel); the problem then keeps no
// model, and CreateMesh, AddNewTask, ChangeTask and PrecreateMesh return -4.
// A mesh change (meshing, every refinement) deletes the task at once.
// GetCapacitance returns 1 (0 for a null request; SolveFailed or OutOfMemory,
// and no capacitance, when one of its solves did); SaveToDB and LoadFromDB
// return the results database's codes (CFEMDataBase). GetStressVolume returns
// the mesher's result (CFEMStressVolumeAnalysis); CalculateImpedance prints
// its report to standard output and returns 1 (CFEMImpedanceRun).
class SOLTRANE_API CFEMProblem
{
public:
    enum
    {
        SolveNothing = -1,
        NotDone = -2,
        OutOfMemory = -3,
        InvalidModel = -4,
        Cancelled = -5,
        SolveCancelled = 3,
        SolveFailed = 4
    };

    // Coordinates, material values, condition values and sources of a model are
    // finite and at most this in magnitude.
    static const double MaxModelValue;
    // 1 when every value of the model is finite and within MaxModelValue, else InvalidModel.
    static int ValidateModel(CFEMInputData* model);
    // Whether the coordinates (points, arc centres and radii) are usable coordinates
    // (CFEMNodeHelper) and the material and condition values finite within MaxModelValue.
    // Whether settings are ones the program works with: unit coefficients finite and
    // positive, element order 2 to 4, solver precision, growth ratio and mesh density
    // finite and positive, solver iteration and element limits positive, adaptive limits
    // and error goal not negative, grid-size mode 0 to 2, both solver switches 0 or 1.
    static bool HasUsableSettings(const CFEMGlobalUnitsData& units, const CFEMSolverData& solver,
                                  const CFEMMeshData& mesh, int order);
    static bool HasUsableValues(const std::vector<CFEMNodeHelper*>& points,
                                const std::vector<CFEMSegment*>& segments,
                                const std::vector<CFEMRegion*>& regions,
                                const std::vector<CFEMBoundCondition*>& conditions);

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
    // The refinements return 1, or 0 and change nothing when there is no mesh or its
    // nodes and elements are not numbered 1, 2, ... in list order.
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
    // Status of the last linear solve (the task's codes, -1 before any), its
    // iterations and final relative residual.
    int GetSolverOutcome(int* iterations, double* residual);
    // Leaves the problem consistent after an allocation failed in an operation:
    // the task goes, a mesh that may be incomplete goes with it.
    void RecoverFromOutOfMemory(bool meshIncomplete);
    // Everything the results database holds, swapped with another problem; the
    // path and the check value stay with each problem.
    void SwapContents(CFEMProblem& other);
    // Whether the contents describe a sound problem: usable coordinates and values
    // (HasUsableValues), mesh nodes at usable coordinates, every element
    // counter-clockwise with positive area, every directed edge in at most one
    // element (a conforming mesh: an inner edge is met once each way), the mesh
    // flag set exactly when there are elements, usable settings (HasUsableSettings)
    // and state flags of 0 or 1, every segment-condition pair naming a segment and a
    // condition of the problem.
    bool IsConsistent() const;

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
    // 0 when the model given to the constructor was refused
    unsigned char m_IsModelValid;
    int m_SolverStatus;
    int m_SolverIterations;
    double m_SolverResidual;

private:
    // Whether some boundary of the mesh carries a prescribed value (first or third kind).
    bool HasPrescribedValue() const;
    // Records the task's solver outcome; true when its solution holds.
    bool TakeSolverOutcome(CFEMTask* task);
    int RunSolveLoop(CFEMSolverProgressData* progress, std::ostream& log);
    // The passes of the loop; a cancel leaves them through CFEMCancelled with the last
    // completed pass in the backup (its marks beside it) or the entry solution standing.
    int RunPasses(CFEMSolverProgressData* progress, std::ostream& log, CFEMPassBackup& backup,
                  std::vector<int>& keptMarks, bool& solutionStands);
    // An axisymmetric task needs the mesh on one side of the axis (x >= 0).
    bool IsSolvable(int kind) const;
    // Ends a solve that failed: no solution, a fresh task for the mesh; SolveFailed.
    int FailSolve(int kind, std::ostream& log);
    // No solution: a fresh task of the kind for the mesh.
    void DropSolution(int kind);
    // Whether the settings ask for the adaptive loop.
    bool IsAdaptiveRun() const;
    void DeleteMesh();
    template <class Refine> int RunRefinement(Refine refine);
};
