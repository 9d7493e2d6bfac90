#pragma once

#include "FEMCancelProbe.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMPatchFit.h"
#include "FEMRaggedArray.h"
#include "FEMTaskTools.h"

#include <vector>

// The node loop of the superconvergent patch recovery, shared by the plane field
// tasks. Around each node the elements are gathered per region into patches
// (small ones grown), the field sampled over a patch is fitted by a polynomial,
// and the fit is stored at the node and at the element lattice nodes nearest to
// it; a lattice node that already holds a value from another patch of its region
// gets the mean of both.
//
// The task gives its tables (the unknowns of each element row, each region's
// places of the unknowns and their counts) and describes its field through a policy with these members:
//   int Region(const CFEMElement*)   region index of a patch element; -1 when the
//                                    element belongs to no patch
//   int Row(const CFEMElement*)      the element's row when its field can be
//                                    sampled; -1 otherwise
//   void Sample(CFEMPatchFit&, CFEMElement*, int row)
//   int Nearest(const CFEMElement*, const CFEMNode*, int* locals)
//                                    the local lattice nodes stored from the
//                                    node's fit, in store order (0 when the node
//                                    is no corner of the element)
//   void Point(CFEMElement*, int local, double& x, double& y)
//   void Set(int unknown, int r, double ex, double ey)
//   void Average(int unknown, int r, double ex, double ey)
class CFEMPatchRecovery
{
public:
    // degree 2 fits on patch-scaled coordinates, degree 3 on raw offsets. A patch
    // without samples stores the empty fit (zero) when storeEmpty, else nothing.
    CFEMPatchRecovery(int degree, bool storeEmpty) : m_Degree(degree), m_StoreEmpty(storeEmpty) {}

    // The middles of the two edges of a six-node triangle that leave the node
    // (local nodes 1: edge 1-2, 2: edge 1-3, 4: edge 2-3); 0 when the node is no
    // corner of the element.
    static int EdgeMiddlesAt(const CFEMElement* element, const CFEMNode* node, int* locals)
    {
        if (element->Node1 == node)
            locals[0] = 1, locals[1] = 2;
        else if (element->Node2 == node)
            locals[0] = 1, locals[1] = 4;
        else if (element->Node3 == node)
            locals[0] = 2, locals[1] = 4;
        else
            return 0;
        return 2;
    }

    template <class Policy>
    void Run(const std::vector<CFEMNode*>& nodes, int regions, int unknowns,
             const CFEMRaggedArray<int>& elementUnknowns, const CFEMRaggedArray<int>& regionLocal,
             const int* regionCounts, Policy& field)
    {
        std::vector<std::vector<unsigned char>> marked(static_cast<size_t>(regions));
        for (int r = 0; r < regions; ++r)
            marked[r].assign(static_cast<size_t>(regionCounts[r]) + 1, 0);
        auto store = [&](int unknown, int r, double ex, double ey) {
            if (unknown < 0 || unknown >= unknowns)
                return;
            const int local = regionLocal[r][unknown];
            if (local <= 0)
                return;
            if (marked[r][local])
                field.Average(unknown, r, ex, ey);
            else
                field.Set(unknown, r, ex, ey);
            marked[r][local] = 1;
        };

        std::vector<std::vector<CFEMElement*>> patches(static_cast<size_t>(regions));
        std::vector<int> counts(static_cast<size_t>(regions));
        std::size_t visited = 0;
        for (CFEMNode* node : nodes)
        {
            CFEMCancelProbe::Check(visited++);
            if (!node)
                continue;
            const int nodeUnknown = node->Number - 1;
            if (nodeUnknown < 0 || nodeUnknown >= unknowns)
                continue;
            for (auto& patch : patches)
                patch.clear();
            for (CFEMElement* element : node->ElementList)
            {
                const int r = field.Region(element);
                if (r >= 0 && r < regions)
                    patches[r].push_back(element);
            }
            for (int r = 0; r < regions; ++r)
                counts[r] = static_cast<int>(patches[r].size());
            GrowSmallPatches(node, patches);
            for (int r = 0; r < regions; ++r)
            {
                if (counts[r] < 1)
                    continue;
                CFEMPatchFit fit(m_Degree, node->X, node->Y,
                                 m_Degree == 2 ? CFEMPatchFit::GetPatchSize(node, patches[r]) : 1.0);
                for (CFEMElement* element : patches[r])
                {
                    const int row = field.Row(element);
                    if (row >= 0)
                        field.Sample(fit, element, row);
                }
                if (fit.GetSampleCount() == 0 && !m_StoreEmpty)
                    continue;
                // Too few samples in general position give the patch's mean field.
                fit.Solve();
                store(nodeUnknown, r, fit.GetNodeX(), fit.GetNodeY());
                for (CFEMElement* element : node->ElementList)
                {
                    if (field.Region(element) != r)
                        continue;
                    const int row = field.Row(element);
                    if (row < 0)
                        continue;
                    int locals[4];
                    const int count = field.Nearest(element, node, locals);
                    for (int k = 0; k < count; ++k)
                    {
                        double x = 0.0, y = 0.0, ex = 0.0, ey = 0.0;
                        field.Point(element, locals[k], x, y);
                        fit.Evaluate(x, y, ex, ey);
                        store(elementUnknowns[row][locals[k]] - 1, r, ex, ey);
                    }
                }
            }
        }
    }

private:
    int m_Degree;
    bool m_StoreEmpty;
};
