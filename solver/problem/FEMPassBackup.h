#pragma once

#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMNode;
class CFEMProblem;
class CFEMTask;

// The mesh and the solved task of the last completed adaptive pass, kept while the next
// pass refines and solves so that a cancel can put them back. The problem goes on with a
// copy of the mesh (the refiner replaces its input); the kept objects are the problem's
// own, its boundaries stay where they are with their node lists remembered.
class CFEMPassBackup
{
public:
    CFEMPassBackup();
    ~CFEMPassBackup();

    CFEMPassBackup(const CFEMPassBackup&) = delete;
    CFEMPassBackup& operator=(const CFEMPassBackup&) = delete;

    bool IsEmpty() const { return m_pTask == nullptr; }
    // Keeps the problem's nodes, elements and task and gives it a copy of the mesh without
    // a task. False (nothing kept) when the mesh is not numbered 1, 2, ... in list order.
    bool Take(CFEMProblem& problem);
    // The kept mesh and task replace the problem's current ones: solved again.
    void Restore(CFEMProblem& problem);
    // Deletes what is kept.
    void Discard();

private:
    std::vector<CFEMNode*> m_Nodes;
    std::vector<CFEMElement*> m_Elements;
    std::vector<std::pair<CFEMBoundary*, std::vector<CFEMNode*>>> m_BoundaryNodes;
    CFEMTask* m_pTask;
};
