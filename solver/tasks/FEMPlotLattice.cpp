/*
 * Holds the lattice of one element order and works out iso-lines and bands on it, one sub-triangle
 * at a time. The constructor has the task fill the barycentric points and sub-triangle indices
 * once; SetElement then refreshes X and Y for an element, and the caller writes Values. CrossLevel
 * and ClipToBand read all three arrays through the given index triple, so coordinates and values
 * must belong to the same element.
 */
#include "FEMPlotLattice.h"

#include "FEMTask.h"

#include <algorithm>
#include <cmath>

CFEMPlotLattice::CFEMPlotLattice(CFEMTask* task, int order)
    : m_Task(task), m_Order(order > 0 ? order : 1)
{
    m_PointCount = (m_Order + 1) * (m_Order + 2) / 2;
    m_PointData.assign(3 * m_PointCount, 0.0);
    // The rows point into the flat buffer, which must keep its size from here on: a reallocation
    // would leave them dangling.
    for (int i = 0; i < m_PointCount; ++i)
        m_PointRows.push_back(&m_PointData[3 * i]);
    m_TriangleData.assign(3 * m_Order * m_Order, 0);
    for (int s = 0; s < m_Order * m_Order; ++s)
        m_TriangleRows.push_back(&m_TriangleData[3 * s]);
    m_Task->MakeLatticeSimplexCoordinates(m_Order, m_PointRows.data());
    m_Task->MakeSubTriangleIndices(m_Order, m_TriangleRows.data());
    X.assign(m_PointCount, 0.0);
    Y.assign(m_PointCount, 0.0);
    Values.assign(m_PointCount, 0.0);
}

int CFEMPlotLattice::GetCornerIndex(int corner) const
{
    switch (corner)
    {
    // The last lattice row runs from corner 2 to corner 3: order 2 has 6 points, with corner 2 at
    // 6 - 2 - 1 = 3 and corner 3 at 5.
    case 2: return m_PointCount - m_Order - 1;
    case 3: return m_PointCount - 1;
    default: return 0;
    }
}

void CFEMPlotLattice::SetElement(CFEMElement* element)
{
    m_Task->LatticeToXY(element, m_PointCount, m_PointRows.data(), X.data(), Y.data());
}

bool CFEMPlotLattice::CrossLevel(const int* abc, double level, double& x1, double& y1,
                                 double& x2, double& y2) const
{
    // Crossings closer than this are one point (a corner met from two edges).
    double extent = 0.0;
    for (int e = 0; e < 3; ++e)
    {
        int a = abc[e], b = abc[(e + 1) % 3];
        extent = std::max(extent, std::fabs(X[a] - X[b]) + std::fabs(Y[a] - Y[b]));
    }
    const double same = 1e-9 * extent;
    int found = 0;
    for (int e = 0; e < 3 && found < 2; ++e)
    {
        int a = abc[e], b = abc[(e + 1) % 3];
        double fa = Values[a], fb = Values[b];
        // Equal end values give no single crossing and would divide by zero below.
        if (fa == fb)
            continue;
        // t is the weight of a: fa = 10, fb = 20 and level 12 give 0.8, a point near a.
        double t = (level - fb) / (fa - fb);
        if (t < 0.0 || t > 1.0)
            continue;
        double x = t * X[a] + (1.0 - t) * X[b];
        double y = t * Y[a] + (1.0 - t) * Y[b];
        if (found == 0)
        {
            x1 = x;
            y1 = y;
            found = 1;
        }
        else if (std::fabs(x - x1) + std::fabs(y - y1) > same)
        {
            x2 = x;
            y2 = y;
            found = 2;
        }
    }
    return found == 2;
}

void CFEMPlotLattice::ClipToBand(const int* abc, double low, double high,
                                 std::vector<double>& xs, std::vector<double>& ys) const
{
    xs.clear();
    ys.clear();
    for (int e = 0; e < 3; ++e)
    {
        int a = abc[e], b = abc[(e + 1) % 3];
        double fa = Values[a], fb = Values[b];
        bool insideA = low <= fa && fa <= high;
        bool insideB = low <= fb && fb <= high;
        if (insideA)
        {
            xs.push_back(X[a]);
            ys.push_back(Y[a]);
        }
        if ((insideA && insideB) || fa == fb)
            continue;
        double tl = (low - fb) / (fa - fb);
        double th = (high - fb) / (fa - fb);
        // The larger t lies nearer a, so taking it first keeps the polygon's points in order from
        // a to b.
        double first = tl > th ? tl : th, second = tl > th ? th : tl;
        // The strict bounds leave out the corners, which the inside test adds, and drop the
        // infinite t that an infinite high gives.
        for (double t : {first, second})
            if (t > 0.0 && t < 1.0)
            {
                xs.push_back(t * X[a] + (1.0 - t) * X[b]);
                ys.push_back(t * Y[a] + (1.0 - t) * Y[b]);
            }
    }
}
