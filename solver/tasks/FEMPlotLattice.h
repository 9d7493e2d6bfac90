#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMElement;
class CFEMTask;

// Work buffers of the lattice plots for one element order n: the
// (n + 1)(n + 2)/2 barycentric lattice points, the n * n sub-triangles and the
// x, y and value of each lattice point of the current element; with the
// iso-line and band-clipping rules over one sub-triangle.
class SOLTRANE_API CFEMPlotLattice
{
public:
    CFEMPlotLattice(CFEMTask* task, int order);

    int GetOrder() const { return m_Order; }
    int GetPointCount() const { return m_PointCount; }
    int GetSubTriangleCount() const { return m_Order * m_Order; }
    // The lattice indices of the element's corners 1, 2 and 3.
    int GetCornerIndex(int corner) const;
    double** GetPoints() { return m_PointRows.data(); }
    const int* GetSubTriangle(int s) const { return m_TriangleRows[s]; }
    // Lattice x and y of the element.
    void SetElement(CFEMElement* element);

    // The piece of the iso-line value `level` across the sub-triangle (a, b, c)
    // of lattice indices: edges (a, b), (b, c), (c, a) in turn, the crossing at
    // t = (level - fb)/(fa - fb) counted when 0 <= t <= 1; the first crossing and
    // the next one at another point are joined. False when there are not two.
    bool CrossLevel(const int* abc, double level, double& x1, double& y1, double& x2,
                    double& y2) const;
    // The polygon (3 to 5 points, counter-clockwise) of the sub-triangle inside
    // the band low <= value <= high.
    void ClipToBand(const int* abc, double low, double high, std::vector<double>& xs,
                    std::vector<double>& ys) const;

    std::vector<double> X;
    std::vector<double> Y;
    std::vector<double> Values;

private:
    CFEMTask* m_Task;
    int m_Order;
    int m_PointCount;
    std::vector<double> m_PointData;
    std::vector<double*> m_PointRows;
    std::vector<int> m_TriangleData;
    std::vector<int*> m_TriangleRows;
};
