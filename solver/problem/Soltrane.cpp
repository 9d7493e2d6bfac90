/*
 * Forwards calls to the single problem the facade owns and turns memory exhaustion into a result
 * code. Meshing, refinement, task creation, solving, analyses and database calls go through
 * Guarded, which catches std::bad_alloc and lets the problem repair itself before returning.
 * CreateNewProblem has its own handler, because there is no problem to repair at that point.
 * fnSoltrane works apart from the facade, on a problem of its own.
 */
#include "Soltrane.h"

#include "FEMDataBaseResult.h"
#include "FEMInputData.h"
#include "FEMProblem.h"
#include "Stopwatch.h"

#include <iostream>
#include <new>

namespace
{
// A thread's first throw sets up the runtime's exception state for the thread, in blocks
// it allocates then (MinGW: emulated thread-local storage); on an exhausted heap that throw
// ends the program instead of reaching its handler. One throw on each thread, while memory
// is still there, makes them exist before an operation can run out.
void PrepareThrow()
{
    // One flag per thread, since the exception state being prepared also belongs to a single
    // thread. Later calls on the same thread return at once.
    static thread_local bool prepared = false;
    if (prepared)
        return;
    try
    {
        throw std::bad_alloc();
    }
    catch (const std::bad_alloc&)
    {
        prepared = true;
    }
}

// Runs the operation and passes its result through. On std::bad_alloc the problem, if given, is
// repaired first, and meshIncomplete decides whether its mesh is dropped along with the task.
// Other exceptions pass on to the caller. A null problem means there is nothing to repair.
template <class Run> int Guarded(CFEMProblem* problem, bool meshIncomplete, Run run)
{
    PrepareThrow();
    try
    {
        return run();
    }
    catch (const std::bad_alloc&)
    {
        if (problem)
            problem->RecoverFromOutOfMemory(meshIncomplete);
        return CFEMProblem::OutOfMemory;
    }
}

template <class Run> void GuardedVoid(CFEMProblem* problem, Run run)
{
    Guarded(problem, false, [&] {
        run();
        return 0;
    });
}
} // namespace

CSoltrane::CSoltrane() : m_pProblem(nullptr) {}

CSoltrane::~CSoltrane() { delete m_pProblem; }

int CSoltrane::CreateNewProblem(CFEMInputData* model)
{
    // The old problem goes before the new one is built, so the two are never in memory together.
    // The pointer is cleared at once, because a throwing constructor would otherwise leave it
    // dangling for the destructor and the other members.
    delete m_pProblem;
    m_pProblem = nullptr;
    PrepareThrow();
    try
    {
        m_pProblem = new CFEMProblem(model);
    }
    catch (const std::bad_alloc&)
    {
        // Nothing of a half-made copy is kept; the facade is without a problem.
        return CFEMProblem::OutOfMemory;
    }
    // A refused model still leaves a problem object in the facade, so later meshing calls reach it
    // and report InvalidModel instead of the 0 given without a problem.
    return m_pProblem->m_IsModelValid ? 1 : CFEMProblem::InvalidModel;
}

void CSoltrane::SetProjectName(const char* name)
{
    if (m_pProblem)
        m_pProblem->SetProjectName(name);
}

void CSoltrane::SetCheckSum(unsigned int checkSum)
{
    if (m_pProblem)
        m_pProblem->SetCheckSum(checkSum);
}

int CSoltrane::SaveToDB()
{
    if (!m_pProblem)
        return DataBaseCode(FEMDataBaseResult::NoProblem);
    return Guarded(m_pProblem, false, [&] { return m_pProblem->SaveToDB(); });
}

int CSoltrane::LoadFromDB()
{
    if (!m_pProblem)
        return DataBaseCode(FEMDataBaseResult::NoProblem);
    return Guarded(m_pProblem, false, [&] { return m_pProblem->LoadFromDB(); });
}

unsigned int CSoltrane::GetProblemState() { return m_pProblem ? m_pProblem->GetProblemState() : 0; }

int CSoltrane::PrecreateMesh(CFEMInputData* model, CFEMMeshExportData* data)
{
    if (!model || !data)
        return 0;
    // Null is passed because the current problem takes no part. The temporary one is destroyed on
    // return and also when an exception unwinds.
    return Guarded(nullptr, false, [&] {
        CFEMProblem preview(model);
        return preview.PrecreateMesh(data);
    });
}

int CSoltrane::PrecreateMesh(CFEMMeshExportData* data)
{
    return m_pProblem ? Guarded(nullptr, false, [&] { return m_pProblem->PrecreateMesh(data); }) : 0;
}

int CSoltrane::CreateMesh(int kind)
{
    // True, because running out of memory here can leave a half-built mesh, which must not be
    // kept.
    return m_pProblem ? Guarded(m_pProblem, true, [&] { return m_pProblem->CreateMesh(kind); }) : 0;
}

int CSoltrane::RefineMesh()
{
    // False, because a refinement that runs out of memory leaves the last complete mesh, which is
    // worth keeping; only the task is lost.
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->RefineMesh(); }) : 0;
}

int CSoltrane::RefineSelectedElements(std::vector<int>* elements)
{
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->RefineSelectedElements(elements); })
                      : 0;
}

int CSoltrane::RefineRegionsElements(std::vector<int>* regions)
{
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->RefineRegionsElements(regions); })
                      : 0;
}

int CSoltrane::AddNewTask(int kind)
{
    // AddNewTask meshes first when there is no mesh, and only then can a failure leave a partial
    // one. The flag is read before the operation starts, so an existing mesh survives a failed
    // task creation.
    return m_pProblem ? Guarded(m_pProblem, !m_pProblem->m_IsMesh, [&] { return m_pProblem->AddNewTask(kind); })
                      : 0;
}

int CSoltrane::ChangeTask(int kind, int order)
{
    return m_pProblem ? Guarded(m_pProblem, !m_pProblem->m_IsMesh, [&] { return m_pProblem->ChangeTask(kind, order); })
                      : 0;
}

int CSoltrane::DeleteTask() { return m_pProblem ? m_pProblem->DeleteTask() : 0; }

void CSoltrane::SetSolverProperty(CFEMSolverData* data)
{
    if (m_pProblem)
        m_pProblem->SetSolverProperty(data);
}

int CSoltrane::SolveTask(CFEMSolverProgressData* progress)
{
    // Without a problem the answer is SolveNothing, since 0 would tell the caller that the solve
    // was done.
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->SolveTask(progress); })
                      : CFEMProblem::SolveNothing;
}

void CSoltrane::GetMesh(CFEMMeshExportData* data)
{
    if (m_pProblem)
        m_pProblem->GetMesh(data);
}

CFEMGlobalUnitsData CSoltrane::GetGlobalUnits()
{
    return m_pProblem ? m_pProblem->GetGlobalUnits() : CFEMGlobalUnitsData();
}

void CSoltrane::GetContourPlot(CFEMContourPlotData* data)
{
    if (m_pProblem)
        m_pProblem->GetContourPlot(data);
}

void CSoltrane::GetLinePlot(CFEMLinePlotData* data)
{
    if (m_pProblem)
        m_pProblem->GetLinePlot(data);
}

void CSoltrane::GetSurfacePlot(CFEMSurfacePlotData* data)
{
    if (m_pProblem)
        m_pProblem->GetSurfacePlot(data);
}

void CSoltrane::GetFieldLinesPlot(CFEMFieldLinesData* data)
{
    if (m_pProblem)
        m_pProblem->GetFieldLinesPlot(data);
}

void CSoltrane::GetWedgePlot(CFEMWedgeData* data)
{
    if (m_pProblem)
        m_pProblem->GetWedgePlot(data);
}

void CSoltrane::GetStressedVolume(CFEMStressVolumeData* data)
{
    if (m_pProblem)
        m_pProblem->GetStressedVolume(data);
}

void CSoltrane::GetTaskStatistics(CFEMTaskStatistics* statistics)
{
    if (m_pProblem)
        m_pProblem->GetTaskStatistics(statistics);
}

int CSoltrane::GetValue(int kind, double x, double y, double& value)
{
    return m_pProblem ? m_pProblem->GetValue(kind, x, y, value) : 0;
}

int CSoltrane::GetCapacitance(CFEMCapacitanceData* data)
{
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->GetCapacitance(data); }) : 0;
}

int CSoltrane::GetStressVolume(CFEMStressVolumeData* data)
{
    return m_pProblem ? Guarded(m_pProblem, false, [&] { return m_pProblem->GetStressVolume(data); }) : 0;
}

int CSoltrane::GetSolverOutcome(int* iterations, double* residual)
{
    // The outputs are optional, and those supplied are zeroed, so the caller never reads stale
    // numbers beside the -1 status.
    if (!m_pProblem)
    {
        if (iterations)
            *iterations = 0;
        if (residual)
            *residual = 0.0;
        return -1;
    }
    return m_pProblem->GetSolverOutcome(iterations, residual);
}

CFEMProblem* CSoltrane::GetCurFEMProblem() { return m_pProblem; }

int fnSoltrane(CFEMInputData* model)
{
    CStopwatch watch;
    watch.Start();
    CFEMProblem* problem = new CFEMProblem(model);
    watch.Start();
    // The condition covers both tests: a null model or a run mode other than 2 gives 0. The
    // problem is built in either case, so the constructor also receives a null model.
    int result = model && model->RunMode == 2 ? problem->CalculateImpedance() : 0;
    watch.Stop();
    std::cout << "Time -" << watch << std::endl;
    delete problem;
    return result;
}
