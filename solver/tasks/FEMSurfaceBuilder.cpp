/*
 * Samples the requested quantity on one reusable lattice per selected element, tracks where the
 * lowest and highest samples lie, and passes each element's points and values to the fill object.
 * The fill is sized for the whole element list before the loop, so skipped elements need no
 * resizing. SetElement and the value fetch must come before any read of the lattice arrays, which
 * hold one element at a time.
 */
#include "FEMSurfaceBuilder.h"

#include "FEMContourBuilder.h"
#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMPlotField.h"
#include "FEMPlotLattice.h"
#include "FEMRegion.h"
#include "FEMSurfacePlotData.h"
#include "FEMSurfacePlotFill.h"
#include "FEMTask.h"
#include "FEMTaskTools.h"

#include <cmath>

CFEMSurfaceBuilder::CFEMSurfaceBuilder(CFEMPlotField* field) : m_Field(field) {}

void CFEMSurfaceBuilder::Build(CFEMSurfacePlotData* data)
{
    if (!data || !m_Field || !m_Field->IsReady())
        return;
    CFEMTask* task = m_Field->GetTask();
    const int n = task->m_Order;
    CFEMSurfacePlotFill fill(data);
    fill.Initialize(n, static_cast<int>(task->m_Elements.size()));
    CFEMPlotLattice lattice(task, n);
    const int K = lattice.GetPointCount();
    bool first = true;
    for (CFEMElement* e : task->m_Elements)
    {
        if (!e || !CFEMContourBuilder::IsSelected(data->m_RegionSelection, e))
            continue;
        int row = e->GetNumber() - 1;
        if (row < 0 || row >= task->m_ElementCount)
            continue;
        lattice.SetElement(e);
        lattice.Values.assign(K, 0.0);
        m_Field->GetLatticeValues(data->m_Quantity, row, e->Region ? e->Region->GetNumber() - 1 : -1,
                                  K, lattice.GetPoints(), lattice.Values.data());
        int imin = 0, imax = 0;
        FindMinMaxIndex(K, lattice.Values.data(), &imin, &imax);
        double vmin = lattice.Values[imin], vmax = lattice.Values[imax];
        // The flag stays set until an element passes the filters above, so extremes left in data
        // from an earlier use are overwritten, not compared against.
        if (first || vmin < data->m_MinValue)
        {
            data->m_MinValue = vmin;
            data->m_MinPointX = lattice.X[imin];
            data->m_MinPointY = lattice.Y[imin];
        }
        if (first || vmax > data->m_MaxValue)
        {
            data->m_MaxValue = vmax;
            data->m_MaxPointX = lattice.X[imax];
            data->m_MaxPointY = lattice.Y[imax];
        }
        if (first)
        {
            data->m_MinX = data->m_MaxX = e->Node1->X;
            data->m_MinY = data->m_MaxY = e->Node1->Y;
        }
        UpdateElementMinMaxXY(e, data->m_MinX, data->m_MinY, data->m_MaxX, data->m_MaxY);
        first = false;
        double m = std::fabs(vmin) > std::fabs(vmax) ? std::fabs(vmin) : std::fabs(vmax);
        // Values from 99.5 to 100 give 0.5 / 100 = 0.005 and N = 1, while 90 to 100 gives 0.1 and
        // the full order n. An element that is zero throughout has m = 0, and the first test keeps
        // it from dividing by zero.
        int N = m > 0.0 && std::fabs(vmax - vmin) / m > 0.01 ? n : 1;
        fill.AddSubElements(e->GetNumber() - 1, N, lattice.X.data(), lattice.Y.data(),
                            lattice.Values.data());
    }
}
