#pragma once

// Where the document's solve stands: the solver's last mesh and task results, whether
// a solution exists, whether the views must rebuild their display lists or the result
// plots, and the results database's status at the last open.
class COrvantaSolveState
{
public:
    COrvantaSolveState();

    // Everything 0: no mesh, task or solution.
    void Reset();

    // 1 when a solution exists.
    int IsSolved() const { return m_bSolved; }
    void MarkSolved() { m_bSolved = 1; }
    void DropSolution() { m_bSolved = 0; }

    // The result of the last CSoltrane::AddNewTask (or ChangeTask); a task exists when above 0.
    int GetTaskState() const { return m_nTaskState; }
    int HasTask() const { return m_nTaskState > 0; }
    void SetTaskState(int nState) { m_nTaskState = nState; }

    // The result of the last CSoltrane::CreateMesh: 1 a mesh exists, 0 a region could not
    // be closed, -1 the element limit, below that the mesher's failures.
    int GetMeshState() const { return m_nMeshState; }
    int HasMesh() const { return m_nMeshState == 1; }
    void SetMeshState(int nState) { m_nMeshState = nState; }

    // Mesh, task and solution dropped: the next solve meshes again.
    void ResetResults();
    // The solver's stored problem state (CSoltrane::GetProblemState): bit 0 a mesh,
    // bit 1 a task, bit 2 a solution.
    void TakeStoredState(int nProblemState);

    // The views rebuild their display lists; the view that draws first clears it.
    int IsDisplayStale() const { return m_bDisplayStale; }
    void MarkDisplayStale() { m_bDisplayStale = 1; }
    void DisplayRebuilt() { m_bDisplayStale = 0; }

    // The plot objects were refilled; the result plot view clears it after rebuilding.
    int PlotsChanged() const { return m_bPlotsChanged; }
    void MarkPlotsChanged() { m_bPlotsChanged = 1; }
    void PlotsRebuilt() { m_bPlotsChanged = 0; }

    // CSoltrane::LoadFromDB's status at the last open, or the document's own codes.
    int GetResultsLoadStatus() const { return m_nResultsLoadStatus; }
    void SetResultsLoadStatus(int nStatus) { m_nResultsLoadStatus = nStatus; }

private:
    int m_bDisplayStale;
    int m_bSolved;
    int m_bPlotsChanged;
    int m_nTaskState;
    int m_nMeshState;
    int m_nResultsLoadStatus;
};
