/*
 * Lets one adaptive pass be undone. Take moves the problem's mesh and task in here and leaves the
 * problem working on a linked copy of the mesh; Restore moves them back, while Discard or the
 * destructor deletes them. The boundaries stay with the problem, so those that Take recorded must
 * still exist when Restore writes their node lists. Take expects a solved problem, because Restore
 * sets the solved flag without having recorded it.
 */
#include "FEMPassBackup.h"

#include "FEMBoundary.h"
#include "FEMElement.h"
#include "FEMGridRefiner.h"
#include "FEMNode.h"
#include "FEMProblem.h"
#include "FEMTask.h"

#include <algorithm>
#include <cstddef>

namespace
{
// The entry of a numbered list for an object's number, or the object itself when the
// number does not lead back to it.
template <class T> T* Mapped(T* object, const std::vector<T*>& from, const std::vector<T*>& to)
{
    if (!object)
        return nullptr;
    // Numbers are places counted from 1: number 3 is looked up at from[2], and the object there
    // must be this very one.
    const int number = object->GetNumber();
    if (number < 1 || static_cast<std::size_t>(number) > from.size() || from[number - 1] != object)
        return object;
    return to[number - 1];
}
} // namespace

CFEMPassBackup::CFEMPassBackup() : m_pTask(nullptr) {}

CFEMPassBackup::~CFEMPassBackup() { Discard(); }

bool CFEMPassBackup::Take(CFEMProblem& problem)
{
    Discard();
    if (!problem.m_pTask || !CFEMGridRefiner::IsNumbered(problem.m_Nodes, problem.m_Elements))
        return false;

    // A boundary may be reachable through a node but absent from the problem's list, so both
    // sources are gathered; sorting by address lets unique keep each one once.
    std::vector<CFEMBoundary*> boundaries;
    for (CFEMBoundary* b : problem.m_Boundaries)
        if (b)
            boundaries.push_back(b);
    for (CFEMNode* n : problem.m_Nodes)
        for (CFEMBoundary* b : n->BoundaryList)
            if (b)
                boundaries.push_back(b);
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());

    const std::vector<CFEMNode*>& nodes = problem.m_Nodes;
    const std::vector<CFEMElement*>& elements = problem.m_Elements;
    std::vector<CFEMNode*> nodeCopies;
    std::vector<CFEMElement*> elementCopies;
    try
    {
        nodeCopies.reserve(nodes.size());
        for (CFEMNode* n : nodes)
        {
            nodeCopies.push_back(new CFEMNode(n->X, n->Y, n->Number));
            nodeCopies.back()->BoundaryList = n->BoundaryList;
        }
        elementCopies.reserve(elements.size());
        for (CFEMElement* e : elements)
            elementCopies.push_back(new CFEMElement(Mapped(e->Node1, nodes, nodeCopies),
                                                    Mapped(e->Node2, nodes, nodeCopies),
                                                    Mapped(e->Node3, nodes, nodeCopies), e->Region, e->Number));
        // A second pass, since node and element copies refer to each other and the elements did
        // not exist when the nodes were made.
        for (std::size_t i = 0; i < nodes.size(); ++i)
        {
            std::vector<CFEMElement*>& list = nodeCopies[i]->ElementList;
            list.reserve(nodes[i]->ElementList.size());
            for (CFEMElement* e : nodes[i]->ElementList)
                list.push_back(Mapped(e, elements, elementCopies));
        }
        m_BoundaryNodes.reserve(boundaries.size());
        for (CFEMBoundary* b : boundaries)
            m_BoundaryNodes.emplace_back(b, b->NodeList);
    }
    catch (...)
    {
        // The problem has not been touched yet, so dropping the copies undoes everything but the
        // discarded earlier backup.
        for (CFEMElement* e : elementCopies)
            delete e;
        for (CFEMNode* n : nodeCopies)
            delete n;
        m_BoundaryNodes.clear();
        throw;
    }
    for (auto& kept : m_BoundaryNodes)
        for (CFEMNode*& n : kept.first->NodeList)
            n = Mapped(n, nodes, nodeCopies);

    m_Nodes.swap(problem.m_Nodes);
    m_Elements.swap(problem.m_Elements);
    problem.m_Nodes.swap(nodeCopies);
    problem.m_Elements.swap(elementCopies);
    m_pTask = problem.m_pTask;
    problem.m_pTask = nullptr;
    problem.m_IsTask = 0;
    problem.m_IsSolved = 0;
    return true;
}

void CFEMPassBackup::Restore(CFEMProblem& problem)
{
    if (IsEmpty())
        return;
    problem.DeleteTask();
    for (CFEMElement* e : problem.m_Elements)
        delete e;
    for (CFEMNode* n : problem.m_Nodes)
        delete n;
    problem.m_Elements.clear();
    problem.m_Nodes.clear();
    problem.m_Nodes.swap(m_Nodes);
    problem.m_Elements.swap(m_Elements);
    // The boundaries get their original lists back; those of the abandoned pass end up in kept and
    // are dropped by the clear.
    for (auto& kept : m_BoundaryNodes)
        kept.first->NodeList.swap(kept.second);
    m_BoundaryNodes.clear();
    problem.m_pTask = m_pTask;
    m_pTask = nullptr;
    problem.m_IsMesh = 1;
    problem.m_IsTask = 1;
    problem.m_IsSolved = 1;
}

void CFEMPassBackup::Discard()
{
    delete m_pTask;
    m_pTask = nullptr;
    for (CFEMElement* e : m_Elements)
        delete e;
    for (CFEMNode* n : m_Nodes)
        delete n;
    m_Elements.clear();
    m_Nodes.clear();
    m_BoundaryNodes.clear();
}
