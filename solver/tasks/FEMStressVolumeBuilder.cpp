/*
 * Finds, for the requested curve entries, the part of the region near the contour where the field
 * magnitude reaches a given fraction of the contour's maximum. Build resolves the contour and its
 * region, CollectContourElements seeds the stack and finds the maximum, and Fill spreads from
 * there, handing whole elements, clipped pieces and iso-line segments to the entry. Both steps
 * share the flags, indexed by element number minus one, which keep an element from being pushed
 * twice. The maximum must be complete before Fill starts, because the threshold is derived from
 * it.
 */
#include "FEMStressVolumeBuilder.h"

#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMFieldLineTracer.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMPlotField.h"
#include "FEMPlotLattice.h"
#include "FEMRegion.h"
#include "FEMStressVolumeCurveData.h"
#include "FEMStressVolumeData.h"
#include "FEMTask.h"

#include <algorithm>
#include <limits>

CFEMStressVolumeBuilder::CFEMStressVolumeBuilder(CFEMPlotField* field) : m_Field(field) {}

double CFEMStressVolumeBuilder::Magnitude(int r, int row, int k)
{
    // The selector 3 is the one Fill passes to GetLatticeValues; the two must agree, or the
    // threshold would be compared with another quantity than the one it came from.
    return m_Field->GetNodeValue(3, row, r, k);
}

// The region is its number counted from 1, while the field is asked with region - 1. The maximum
// is only raised, so the caller sets its starting value.
void CFEMStressVolumeBuilder::CollectContourElements(std::vector<CFEMBoundary*>& contour,
                                                     std::vector<char>& flags,
                                                     std::vector<CFEMElement*>& stack, int region,
                                                     double& maximum)
{
    CFEMTask* task = m_Field->GetTask();
    const int p = task->m_Order;
    for (CFEMBoundary* boundary : contour)
    {
        if (!boundary)
            continue;
        for (CFEMNode* node : boundary->NodeList)
        {
            if (!node)
                continue;
            maximum = std::max(maximum, m_Field->GetNodalMagnitude(region - 1, node->GetNumber() - 1));
            for (CFEMElement* e : node->ElementList)
            {
                // Nodes on the contour may also belong to elements of other regions, which must
                // not seed the fill.
                if (!e || !e->Region || e->Region->GetNumber() != region)
                    continue;
                int row = e->GetNumber() - 1;
                if (row < 0 || row >= static_cast<int>(flags.size()) || flags[row])
                    continue;
                flags[row] = 1;
                stack.push_back(e);
                if (row >= task->m_ElementCount)
                    continue;
                // Inner lattice nodes of the edges 1-2, 2-3 and 3-1.
                CFEMNode* corners[3] = {e->Node1, e->Node2, e->Node3};
                for (int edge = 0; edge < 3; ++edge)
                {
                    // An element may touch the contour at a single corner; only an edge lying on
                    // this very boundary has its inner nodes read.
                    if (corners[edge]->GetCommonBoundary(corners[(edge + 1) % 3]) != boundary)
                        continue;
                    for (int i = 1; i < p; ++i)
                    {
                        // Lattice rows start at i * (i + 1) / 2. Edge 1-2 takes the first node of
                        // row i, edge 3-1 its last, and edge 2-3 runs along the final row: for p =
                        // 3 these are nodes 1 and 3, 2 and 5, and 7 and 8. Order 1 has no inner
                        // nodes, and the loop does not run.
                        int k = edge == 0 ? i * (i + 1) / 2
                                          : (edge == 1 ? p * (p + 1) / 2 + i : i * (i + 1) / 2 + i);
                        maximum = std::max(maximum, Magnitude(region - 1, row, k));
                    }
                }
            }
        }
    }
}

// Depth-first flood fill that empties the stack. Here t is an absolute field value, not the
// fraction from the request.
void CFEMStressVolumeBuilder::Fill(CFEMStressVolumeCurveData* entry, std::vector<char>& flags,
                                   std::vector<CFEMElement*>& stack, int region, double t)
{
    CFEMTask* task = m_Field->GetTask();
    CFEMPlotLattice lattice(task, task->m_Order);
    const int K = lattice.GetPointCount();
    std::vector<double> xs, ys;
    while (!stack.empty())
    {
        CFEMElement* e = stack.back();
        stack.pop_back();
        int row = e->GetNumber() - 1;
        if (row < 0 || row >= task->m_ElementCount)
            continue;
        lattice.SetElement(e);
        lattice.Values.assign(K, 0.0);
        m_Field->GetLatticeValues(3, row, region - 1, K, lattice.GetPoints(), lattice.Values.data());
        double vmin = 0.0, vmax = 0.0;
        task->FindMinMax(K, lattice.Values.data(), &vmin, &vmax);
        // An element at or above t at all its lattice points is added whole; one with no point
        // above t adds nothing, yet both go through the corner test below.
        if (vmin >= t)
            entry->AddStressVolumeElement(e->Node1->X, e->Node1->Y, e->Node2->X, e->Node2->Y,
                                          e->Node3->X, e->Node3->Y);
        else if (vmax > t)
            for (int s = 0; s < lattice.GetSubTriangleCount(); ++s)
            {
                const int* abc = lattice.GetSubTriangle(s);
                double fa = lattice.Values[abc[0]], fb = lattice.Values[abc[1]],
                       fc = lattice.Values[abc[2]];
                double smin = std::min(fa, std::min(fb, fc)), smax = std::max(fa, std::max(fb, fc));
                double x1, y1, x2, y2;
                // The line needs values strictly on both sides of t, so a sub-triangle that merely
                // touches the level draws none.
                if (smin < t && t < smax && lattice.CrossLevel(abc, t, x1, y1, x2, y2))
                    entry->AddStressVolumeLine(x1, y1, x2, y2);
                if (smin >= t)
                {
                    entry->AddStressVolumeElement(lattice.X[abc[0]], lattice.Y[abc[0]],
                                                  lattice.X[abc[1]], lattice.Y[abc[1]],
                                                  lattice.X[abc[2]], lattice.Y[abc[2]]);
                    continue;
                }
                // Everything at or above the threshold is stressed, also above the
                // contour's maximum.
                lattice.ClipToBand(abc, t, std::numeric_limits<double>::infinity(), xs, ys);
                entry->AddStressVolumeElement(xs, ys);
            }
        CFEMNode* corners[3] = {e->Node1, e->Node2, e->Node3};
        for (int c = 0; c < 3; ++c)
        {
            // The fill passes only through corners strictly above t, so a stressed patch that is
            // linked to the contour by no such corner is not reached. The negated comparison also
            // stops at a NaN value.
            if (!(lattice.Values[lattice.GetCornerIndex(c + 1)] > t))
                continue;
            for (CFEMElement* next : corners[c]->ElementList)
            {
                if (!next || !next->Region || next->Region->GetNumber() != region)
                    continue;
                int r = next->GetNumber() - 1;
                if (r < 0 || r >= static_cast<int>(flags.size()) || flags[r])
                    continue;
                // Flagged when pushed rather than when popped, so that several corners or
                // neighbours cannot queue the same element again.
                flags[r] = 1;
                stack.push_back(next);
            }
        }
    }
}

void CFEMStressVolumeBuilder::Build(CFEMStressVolumeData* data)
{
    if (!data || !m_Field || !m_Field->IsReady())
        return;
    CFEMTask* task = m_Field->GetTask();
    // Without unit data both coefficients are 1, and values are used unscaled.
    const double Lc = task->m_Units ? task->m_Units->GetLengthUnitsCoef() : 1.0;
    const double Vc = task->m_Units ? task->m_Units->GetVoltageUnitsCoef() : 1.0;
    const int curveCount = static_cast<int>(task->m_Curves.size());
    std::vector<char> flags;
    std::vector<CFEMElement*> stack;
    for (CFEMStressVolumeCurveData* entry : data->m_Curves)
    {
        if (!entry)
            continue;
        entry->SetAxialMode(task->m_TaskKind == 1);
        std::vector<CFEMBoundary*> contour;
        CFEMRegion* region = nullptr;
        const int c = entry->m_CurveNumber;
        // Curve numbers count from 1. A valid curve takes precedence over the entry's own boundary
        // list, which is used only when the number matches no curve.
        if (c >= 1 && c <= curveCount && task->m_Curves[c - 1])
        {
            CFEMCurve* curve = task->m_Curves[c - 1];
            contour = curve->BoundaryList;
            // A curve with a parent takes the region of that parent curve instead of its own.
            region = curve->Parent ? curve->Parent->Region : curve->Region;
        }
        else if (entry->m_Boundaries.empty())
        {
            // Neither a curve nor boundaries: nothing can be filled, but the margin is still
            // calculated for the entry.
            entry->CalculateSafetyMargin(Lc);
            continue;
        }
        else
        {
            // The contour follows the order of the requested numbers. That order matters, since
            // the first boundary found decides the region; numbers without a match are passed
            // over.
            for (int number : entry->m_Boundaries)
                for (CFEMBoundary* b : task->m_Boundaries)
                    if (b && b->GetNumber() == number)
                    {
                        contour.push_back(b);
                        break;
                    }
            if (!contour.empty())
                region = CFEMFieldLineTracer::StartRegion(task->m_Curves, contour.front());
        }
        if (!region)
            continue;
        const int r = region->GetNumber();
        // Reset for each entry, so contours with overlapping stressed parts are filled
        // independently.
        flags.assign(task->m_Elements.size(), 0);
        stack.clear();
        // If this stayed 0, the threshold would be 0 as well and the test vmin >= t would accept
        // elements without any field, hence the check before Fill.
        double maximum = 0.0;
        CollectContourElements(contour, flags, stack, r, maximum);
        // The unit scaling goes only into the reported stress; Fill works on the unscaled values,
        // so a maximum of 8 and m_Threshold of 0.9 give it t = 7.2.
        entry->m_MaxStress = maximum * Vc * 1e-6 / Lc;
        // Without a field on the contour there is no stressed part.
        if (maximum > 0.0)
            Fill(entry, flags, stack, r, maximum * data->m_Threshold);
        // Comes last, after the maximum stress is set and the stressed pieces have been added to
        // the entry.
        entry->CalculateSafetyMargin(Lc);
    }
}
