#pragma once

#include "SoltraneExport.h"

#include "FEMGlobalUnitsData.h"

#include <vector>

class CFEMCapacitanceData;
class CFEMContourPlotData;
class CFEMFieldLinesData;
class CFEMInputData;
class CFEMLinePlotData;
class CFEMMeshExportData;
class CFEMProblem;
class CFEMSolverData;
class CFEMSolverProgressData;
class CFEMStressVolumeData;
class CFEMSurfacePlotData;
class CFEMTaskStatistics;
class CFEMWedgeData;

// The solver library's facade: it holds the current problem, a deep copy of
// the caller's model with its mesh, task and state, and forwards to it. It
// keeps no pointer to anything the caller passes in.
//
// Without a problem (before the first CreateNewProblem) the members do
// nothing and return 0 (the state, the mesher, refinement, task, value,
// preview and analysis members), -1 (SolveTask, SaveToDB, LoadFromDB) or
// default units (GetGlobalUnits).
//
// CreateNewProblem: 1, -4 the model holds a value that is not finite or out of
// range (CFEMProblem::ValidateModel; the problem keeps no model and meshing
// returns -4), -3 out of memory (no problem is left).
// SolveTask: 0 done, 1 adaptive element limit, 2 adaptive pass limit,
// 3 cancelled, 4 the solve failed (no solution is kept: breakdown, iteration
// limit without the tolerance, non-finite values, a task that cannot solve,
// electrostatics without a prescribed value, an axisymmetric mesh reaching
// x < 0), -1 nothing solved (no usable
// task or an empty mesh). GetSolverOutcome gives the linear solver's status
// (0 converged, 1 iteration limit, 2 breakdown, 3 non-finite, 4 no system,
// 5 no factor; -1 none), iterations and final relative residual of the last solve.
// Out of memory in meshing, refinement, task creation, solving, the analyses
// or the results database: the operation returns -3 (CFEMProblem::OutOfMemory)
// and the problem stays consistent (see CFEMProblem).
// The refinements return 0 and change nothing when there is no mesh.
// SaveToDB and LoadFromDB return the results database's codes (CFEMDataBase);
// GetCapacitance returns 1 (0 for a null request; 4 or -3 and no capacitance
// when one of its solves failed or ran out of memory). GetStressVolume runs the
// stressed-volume analysis and returns the mesher's result (1 when the mesh
// was made).
class SOLTRANE_API CSoltrane
{
public:
    CSoltrane();
    virtual ~CSoltrane();

    // A facade owns its problem exclusively: no copies.
    CSoltrane(const CSoltrane&) = delete;
    CSoltrane& operator=(const CSoltrane&) = delete;

    int CreateNewProblem(CFEMInputData* model);
    void SetProjectName(const char* name);
    void SetCheckSum(unsigned int checkSum);
    int SaveToDB();
    int LoadFromDB();
    // bit 0 mesh, bit 1 task, bit 2 solved
    unsigned int GetProblemState();

    // The preview mesh of a temporary problem made from the model; the current
    // problem is not used.
    int PrecreateMesh(CFEMInputData* model, CFEMMeshExportData* data);
    int PrecreateMesh(CFEMMeshExportData* data);
    int CreateMesh(int kind);
    int RefineMesh();
    int RefineSelectedElements(std::vector<int>* elements);
    int RefineRegionsElements(std::vector<int>* regions);
    int AddNewTask(int kind);
    int ChangeTask(int kind, int order);
    int DeleteTask();
    void SetSolverProperty(CFEMSolverData* data);
    int SolveTask(CFEMSolverProgressData* progress);
    void GetMesh(CFEMMeshExportData* data);
    CFEMGlobalUnitsData GetGlobalUnits();

    void GetContourPlot(CFEMContourPlotData* data);
    void GetLinePlot(CFEMLinePlotData* data);
    void GetSurfacePlot(CFEMSurfacePlotData* data);
    void GetFieldLinesPlot(CFEMFieldLinesData* data);
    void GetWedgePlot(CFEMWedgeData* data);
    void GetStressedVolume(CFEMStressVolumeData* data);
    void GetTaskStatistics(CFEMTaskStatistics* statistics);
    int GetValue(int kind, double x, double y, double& value);
    int GetCapacitance(CFEMCapacitanceData* data);
    int GetStressVolume(CFEMStressVolumeData* data);
    int GetSolverOutcome(int* iterations, double* residual);

protected:
    CFEMProblem* GetCurFEMProblem();

private:
    CFEMProblem* m_pProblem;
};

class CFEMInputData;

// Test entry: builds a problem from the model and, when its run mode is 2,
// runs the impedance test; prints "Time -" with the duration to standard
// output. Returns the impedance run's result, or 0 when it is not run.
SOLTRANE_API int fnSoltrane(CFEMInputData* model);
