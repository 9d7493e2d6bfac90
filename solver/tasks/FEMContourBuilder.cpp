/*
 * Plots one field quantity in two passes over the selected elements. The first pass finds the
 * value range, the points where the extremes lie and the bounding box. The second samples each
 * element on a lattice of sub-triangles and cuts these at every level into line segments and
 * filled polygons, which go to the plot data through the fill helper. The order matters, because
 * the topmost band is closed by the maximum found in the first pass.
 */
#include "FEMContourBuilder.h"

#include "FEMContourPlotData.h"
#include "FEMContourPlotFill.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMPlotField.h"
#include "FEMPlotLattice.h"
#include "FEMRegion.h"
#include "FEMTask.h"
#include "FEMTaskTools.h"

CFEMContourBuilder::CFEMContourBuilder(CFEMPlotField* field) : m_Field(field) {}

// Region numbers count from 1, so region 3 is looked up at index 2. An element without a region
// gets number 0 and passes only when the selection is empty.
bool CFEMContourBuilder::IsSelected(const std::vector<int>& selection, CFEMElement* element)
{
    if (selection.empty())
        return true;
    int r = element && element->Region ? element->Region->GetNumber() : 0;
    return r >= 1 && r <= static_cast<int>(selection.size()) && selection[r - 1] != 0;
}

void CFEMContourBuilder::Build(CFEMContourPlotData* data)
{
    if (!data || !m_Field || !m_Field->IsReady())
        return;
    CFEMTask* task = m_Field->GetTask();
    CFEMContourPlotFill fill(data);
    std::vector<CFEMElement*>& elements = task->m_Elements;
    const int kind = data->m_Quantity;
    // Turns the one-based element number into a zero-based row, or -1 when it falls outside the
    // task's element count; both passes skip such elements.
    auto rowOf = [task](CFEMElement* e) {
        int row = e->GetNumber() - 1;
        return row >= 0 && row < task->m_ElementCount ? row : -1;
    };
    auto regionOf = [](CFEMElement* e) { return e->Region ? e->Region->GetNumber() - 1 : -1; };

    // Value range over the local nodes of the plotted elements.
    bool first = true;
    CFEMElement* minElement = nullptr;
    CFEMElement* maxElement = nullptr;
    int minK = 0, maxK = 0;
    bool box = false;
    for (CFEMElement* e : elements)
    {
        if (!e || !IsSelected(data->m_RegionSelection, e))
            continue;
        int row = rowOf(e);
        if (row < 0)
            continue;
        int r = regionOf(e);
        for (int k = 0; k < task->m_NodesPerElement; ++k)
        {
            double v = m_Field->GetNodeValue(kind, row, r, k);
            if (first || v < data->m_MinValue)
            {
                data->m_MinValue = v;
                minElement = e;
                minK = k;
            }
            if (first || v > data->m_MaxValue)
            {
                data->m_MaxValue = v;
                maxElement = e;
                maxK = k;
            }
            first = false;
        }
        if (!box)
        {
            // Seeds the box with a corner of the first plotted element, so that whatever the plot
            // data held before does not count.
            data->m_MinX = data->m_MaxX = e->Node1->X;
            data->m_MinY = data->m_MaxY = e->Node1->Y;
            box = true;
        }
        UpdateElementMinMaxXY(e, data->m_MinX, data->m_MinY, data->m_MaxX, data->m_MaxY);
    }
    fill.UpdateLevelValues();
    const int E = static_cast<int>(elements.size());
    fill.ReserveMemory(E, E);
    if (minElement)
        m_Field->GetLatticeNodeXY(minElement, minK, data->m_MinPointX, data->m_MinPointY);
    if (maxElement)
        m_Field->GetLatticeNodeXY(maxElement, maxK, data->m_MaxPointX, data->m_MaxPointY);
    // No value was read, so there is no range to cut and the second pass is left out.
    if (first)
        return;

    CFEMPlotLattice lattice(task, task->m_Order);
    const int K = lattice.GetPointCount();
    const int levels = data->m_LevelCount;
    std::vector<double> xs, ys;
    for (CFEMElement* e : elements)
    {
        if (!e || !IsSelected(data->m_RegionSelection, e))
            continue;
        int row = rowOf(e);
        if (row < 0)
            continue;
        lattice.SetElement(e);
        lattice.Values.assign(K, 0.0);
        m_Field->GetLatticeValues(kind, row, regionOf(e), K, lattice.GetPoints(),
                                  lattice.Values.data());
        double emin = 0.0, emax = 0.0;
        task->FindMinMax(K, lattice.Values.data(), &emin, &emax);
        for (int i = 0; i < levels; ++i)
        {
            double low = data->GetLevelValue(i);
            // Each band ends at the next level and the last one at the maximum: levels 10, 20, 30
            // with a maximum of 37 give 10 to 20, 20 to 30 and 30 to 37.
            double high = i + 1 < levels ? data->GetLevelValue(i + 1) : data->m_MaxValue;
            bool wantFills = data->m_IsFills;
            // An element lying wholly inside the band is filled as one triangle from its corners.
            // Clearing wantFills then keeps its sub-triangles from being filled again, while the
            // loop below still looks for level lines.
            if (wantFills && low <= emin && emax <= high)
            {
                fill.AddContourFillSegment(i, e->Node1->X, e->Node1->Y, e->Node2->X, e->Node2->Y,
                                           e->Node3->X, e->Node3->Y);
                wantFills = false;
            }
            for (int s = 0; s < lattice.GetSubTriangleCount(); ++s)
            {
                const int* abc = lattice.GetSubTriangle(s);
                double fa = lattice.Values[abc[0]], fb = lattice.Values[abc[1]],
                       fc = lattice.Values[abc[2]];
                double vmin = fa < fb ? (fa < fc ? fa : fc) : (fb < fc ? fb : fc);
                double vmax = fa > fb ? (fa > fc ? fa : fc) : (fb > fc ? fb : fc);
                double x1, y1, x2, y2;
                // The strict comparisons leave out a sub-triangle that merely touches the level
                // with a corner.
                if (vmin < low && low < vmax && lattice.CrossLevel(abc, low, x1, y1, x2, y2))
                    fill.AddContourSegment(i, x1, y1, x2, y2);
                if (!wantFills || !(vmin < high && vmax > low))
                    continue;
                if (low <= vmin && vmax <= high)
                {
                    fill.AddContourFillSegment(i, lattice.X[abc[0]], lattice.Y[abc[0]],
                                               lattice.X[abc[1]], lattice.Y[abc[1]],
                                               lattice.X[abc[2]], lattice.Y[abc[2]]);
                    continue;
                }
                // The sub-triangle is partly outside the band here, so just the polygon between
                // low and high is filled.
                lattice.ClipToBand(abc, low, high, xs, ys);
                fill.AddContourFillSegment(i, xs, ys);
            }
        }
    }
}
