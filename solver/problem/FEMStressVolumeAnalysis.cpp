/*
 * Runs one batch analysis from mesh to stressed areas. CopyMesh appends the refined mesh to the
 * request as separate objects, and Run drives the problem through meshing, refining, solving and
 * evaluation. For each requested curve, Run then floods outward from the elements touching the
 * curve, through corners whose field is above the threshold, and adds the stressed triangles and
 * level lines to that curve's entry. The steps depend on their order, since a mesh change discards
 * the task and the curve evaluation needs a usable one.
 */
#include "FEMStressVolumeAnalysis.h"

#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMPlotLattice.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSolverProgressData.h"
#include "FEMStressVolumeCurveData.h"
#include "FEMStressVolumeData.h"
#include "FEMTask.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace
{
// Objects are placed by number behind whatever the request already holds: with 10 nodes present,
// mesh node 3 lands in slot 12. A skipped object leaves its slot null, so readers of the lists
// must expect null entries.
void CopyMesh(CFEMProblem& problem, CFEMStressVolumeData* request)
{
    if (problem.m_Nodes.empty() || problem.m_Elements.empty())
        return;
    const size_t nodeBase = request->m_Nodes.size();
    const size_t elementBase = request->m_Elements.size();
    request->m_Nodes.resize(nodeBase + problem.m_Nodes.size(), nullptr);
    request->m_Elements.resize(elementBase + problem.m_Elements.size(), nullptr);
    auto nodeAt = [&](CFEMNode* meshNode) -> CFEMNode* {
        if (!meshNode)
            return nullptr;
        size_t slot = nodeBase + meshNode->GetNumber() - 1;
        return slot < request->m_Nodes.size() ? request->m_Nodes[slot] : nullptr;
    };
    for (CFEMNode* node : problem.m_Nodes)
    {
        if (!node || node->GetNumber() < 1 ||
            nodeBase + node->GetNumber() - 1 >= request->m_Nodes.size())
            continue;
        CFEMNode*& slot = request->m_Nodes[nodeBase + node->GetNumber() - 1];
        delete slot;
        slot = new CFEMNode(node->X, node->Y, node->GetNumber());
    }
    for (CFEMElement* element : problem.m_Elements)
    {
        if (!element || element->GetNumber() < 1 ||
            elementBase + element->GetNumber() - 1 >= request->m_Elements.size())
            continue;
        CFEMNode* a = nodeAt(element->Node1);
        CFEMNode* b = nodeAt(element->Node2);
        CFEMNode* c = nodeAt(element->Node3);
        if (!a || !b || !c)
            continue;
        CFEMElement*& slot = request->m_Elements[elementBase + element->GetNumber() - 1];
        delete slot;
        // The copy is built on the copied nodes, and their element lists receive the copy, so the
        // new triangles and nodes link to each other and not to the problem's mesh.
        slot = new CFEMElement(a, b, c, nullptr, element->GetNumber());
        a->ElementList.push_back(slot);
        b->ElementList.push_back(slot);
        c->ElementList.push_back(slot);
    }
}
} // namespace

int CFEMStressVolumeAnalysis::Run(CFEMProblem& problem, CFEMStressVolumeData* request)
{
    if (!request)
        return 0;
    problem.m_MeshData = request->m_MeshData;
    const int result = problem.CreateMesh(request->m_TaskKind);
    if (result < 1)
        return result;
    const int refinements = std::max(0, request->m_Refinements);
    // Counted in double so that repeated multiplication cannot overflow an int. For example, 50000
    // elements refined twice give 800000 and pass, while 300000 refined once give 1200000 and are
    // refused before any refinement starts.
    double predicted = static_cast<double>(problem.m_Elements.size());
    for (int i = 0; i < refinements; ++i)
        predicted *= 4.0;
    if (predicted > MaxRefinedElements)
        return -1;
    for (int i = 0; i < refinements; ++i)
        problem.RefineMesh();
    // Copied before the solve, so the request has the refined mesh even if no usable task results.
    CopyMesh(problem, request);

    // The task is made after the last refinement because each refinement deletes it. The request's
    // solver settings must be in place before SolveTask.
    problem.AddNewTask(request->m_TaskKind);
    problem.SetSolverProperty(&request->m_SolverData);
    problem.SolveTask(request->m_pProgressData);
    if (CFEMSolverProgressData* progress = request->m_pProgressData)
    {
        progress->m_Lock.Lock();
        progress->m_Stage = 7;
        progress->m_Lock.Unlock();
    }
    // Fetched only after the solve, which may replace the task. Without a usable one the curve
    // entries stay untouched, and the mesher's result is still returned.
    CFEMTask* task = problem.GetUsableTask();
    if (!task)
        return result;

    const double Lc = problem.m_GlobalUnits.GetLengthUnitsCoef();
    const double Vc = problem.m_GlobalUnits.GetVoltageUnitsCoef();
    CFEMPlotLattice lattice(task, task->m_Order);
    const int K = lattice.GetPointCount();
    const int curveCount = static_cast<int>(problem.m_Curves.size());
    std::vector<char> visited;
    std::vector<CFEMElement*> stack;
    std::vector<double> xs, ys;
    for (CFEMStressVolumeCurveData* entry : request->m_Curves)
    {
        if (!entry)
            continue;
        const int n = entry->m_CurveNumber;
        if (n < 1 || n > curveCount || !problem.m_Curves[n - 1])
        {
            entry->CalculateSafetyMargin(Lc);
            continue;
        }
        CFEMCurve* curve = problem.m_Curves[n - 1];
        CFEMRegion* region = curve->Parent ? curve->Parent->Region : curve->Region;
        if (!region)
            continue;
        const int R = region->GetNumber();
        // Starts negative so that a call that finds no maximum is handled like a zero field. The
        // negated test below also catches NaN, which a plain "emax <= 0" would let through.
        double emax = -1.0;
        int node = 0;
        task->GetCurveMaxIntensity(n, R, &emax, &node);
        // Without a known, positive maximum nothing is stressed.
        if (!(emax > 0.0))
        {
            entry->CalculateSafetyMargin(Lc);
            continue;
        }
        // With emax 2, Vc 1000 and Lc 0.001 this gives 1000 * 2 * 1e-6 / 0.001 = 2. The threshold
        // T stays in the unscaled units of emax, because it is compared with raw lattice values.
        entry->m_MaxStress = Vc * emax * 1e-6 / Lc;
        const double T = emax * request->m_Threshold;

        visited.assign(problem.m_Elements.size(), 0);
        stack.clear();
        // Admits an element only if it lies in the curve's region and was not queued before.
        // Marking at push time, not at pop time, keeps an element reached through several nodes
        // from being stacked and added twice. Element number 7 uses row 6.
        auto push = [&](CFEMElement* e) {
            if (!e || !e->Region || e->Region->GetNumber() != R)
                return;
            size_t row = static_cast<size_t>(e->GetNumber() - 1);
            if (row >= visited.size() || visited[row])
                return;
            visited[row] = 1;
            stack.push_back(e);
        };
        for (CFEMBoundary* boundary : curve->BoundaryList)
            if (boundary)
                for (CFEMNode* meshNode : boundary->NodeList)
                    if (meshNode)
                        for (CFEMElement* e : meshNode->ElementList)
                            push(e);
        while (!stack.empty())
        {
            CFEMElement* e = stack.back();
            stack.pop_back();
            int row = e->GetNumber() - 1;
            int r = e->Region ? e->Region->GetNumber() - 1 : 0;
            int count = K;
            lattice.SetElement(e);
            lattice.Values.assign(K, 0.0);
            task->GetIntensityAtLatticePoints(&row, &r, &count, lattice.GetPoints(),
                                              lattice.Values.data());
            double vmin = 0.0, vmax = 0.0;
            task->FindMinMax(K, lattice.Values.data(), &vmin, &vmax);
            // With T = 4, an element whose values span 4.5 to 5 is added whole, one spanning 3 to
            // 5 is cut up by sub-triangles, and one whose highest value is exactly 4 adds nothing.
            if (vmin >= T)
                entry->AddStressVolumeElement(e->Node1->X, e->Node1->Y, e->Node2->X, e->Node2->Y,
                                              e->Node3->X, e->Node3->Y);
            else if (vmax > T)
                for (int s = 0; s < lattice.GetSubTriangleCount(); ++s)
                {
                    const int* abc = lattice.GetSubTriangle(s);
                    double x1, y1, x2, y2;
                    if (lattice.CrossLevel(abc, T, x1, y1, x2, y2))
                        entry->AddStressVolumeLine(x1, y1, x2, y2);
                    double smin = std::min(lattice.Values[abc[0]],
                                           std::min(lattice.Values[abc[1]], lattice.Values[abc[2]]));
                    if (smin >= T)
                    {
                        entry->AddStressVolumeElement(lattice.X[abc[0]], lattice.Y[abc[0]],
                                                      lattice.X[abc[1]], lattice.Y[abc[1]],
                                                      lattice.X[abc[2]], lattice.Y[abc[2]]);
                        continue;
                    }
                    // The infinite upper bound leaves the lower level T as the only cut, so what
                    // remains is the part of the sub-triangle at or above T.
                    lattice.ClipToBand(abc, T, std::numeric_limits<double>::infinity(), xs, ys);
                    entry->AddStressVolumeElement(xs, ys);
                }
            CFEMNode* corners[3] = {e->Node1, e->Node2, e->Node3};
            // The flood passes only through corners strictly above T, into the elements sharing
            // that node. A stressed spot that no such chain links to the curve is therefore not
            // collected.
            for (int c = 0; c < 3; ++c)
                if (lattice.Values[lattice.GetCornerIndex(c + 1)] > T)
                    for (CFEMElement* next : corners[c]->ElementList)
                        push(next);
        }
        entry->CalculateSafetyMargin(Lc);
    }
    return result;
}
