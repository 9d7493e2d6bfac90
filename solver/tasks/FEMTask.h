#pragma once

#include "SoltraneExport.h"

#include "FEMRaggedArray.h"

#include "FEMTaskStatistics.h"

#include <complex>
#include <cstdio>
#include <iosfwd>
#include <utility>
#include <vector>

class CFEMBoundary;
class CFEMContourPlotData;
class CFEMCurve;
class CFEMElement;
class CFEMFieldLinesData;
class CFEMGlobalUnitsData;
class CFEMLinePlotData;
class CFEMNode;
class CFEMRegion;
class CFEMStressVolumeData;
class CFEMSurfacePlotData;
class CFEMWedgeData;

// Root of the field tasks. A task solves on the mesh of its problem: it keeps
// references to the problem's lists and units (it owns none of them) and is
// valid only for the mesh that existed when it was made. Every operation runs
// on the caller's thread.
class SOLTRANE_API CFEMTask
{
public:
    // The pointers must not be null; the task keeps them and counts the regions.
    CFEMTask(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
             std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
             std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    virtual ~CFEMTask();

    CFEMTask(const CFEMTask&) = delete;
    CFEMTask& operator=(const CFEMTask&) = delete;

    // Results storage: the byte count of the block plus 40; write and read the
    // block at the handle's position (0, or 4 when a write or read fails).
    virtual int GetResultsSize() = 0;
    virtual int SaveResults(std::FILE* file) = 0;
    virtual int LoadResults(std::FILE* file) = 0;
    // The same block on byte streams. A task without storage writes and reads
    // nothing and returns 0 (the default here).
    virtual int SaveResults(std::ostream& stream);
    virtual int LoadResults(std::istream& stream);

    // Solve pass: assemble, solve iteratively (the relative residual at most the
    // precision, or the iteration limit), recover the nodal gradients.
    virtual void MakeGlobalS() = 0;
    virtual void Solve(int method, double precision, int iterations) = 0;
    virtual void SPRGradientRecovery() = 0;
    // Outcome of the last Solve: the status (0 converged, 1 iteration limit without the
    // tolerance, 2 breakdown, 3 non-finite values, 4 no system to solve, 5 no factor), its
    // iterations and final relative residual. -1 when the task keeps no outcome (the
    // default here); the solve is then taken as it is.
    virtual int GetSolverOutcome(int* iterations, double* residual);
    // Empties the list and appends one ratio per element in element-list order
    // (1 or more: the element misses its share of the error goal); sets the
    // global estimate to the largest ratio times the percentage.
    virtual void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                                   double* estimate) = 0;

    // Element numerics of the task's order: N_k at (x, y) of the element and at
    // barycentric coordinates, and the coordinates of local node k. A task without
    // them answers 0.0 and leaves x and y (the default here).
    virtual double GetShapeValueXY(CFEMElement* element, int k, double x, double y);
    virtual double GetShapeValue(int k, double L1, double L2, double L3);
    virtual void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y);

    // Fill the caller's exchange objects from the solution.
    virtual void GetContourPlot(CFEMContourPlotData* data) = 0;
    virtual void GetLinePlot(CFEMLinePlotData* data) = 0;
    virtual void GetSurfacePlot(CFEMSurfacePlotData* data) = 0;
    virtual void GetFieldLinesPlot(CFEMFieldLinesData* data) = 0;
    virtual void GetWedgePlot(CFEMWedgeData* data) = 0;
    virtual void GetStressedVolume(CFEMStressVolumeData* data) = 0;

    // 1 and the value when (x, y) lies in an element of the mesh, else 0 and
    // the value is left. Kinds: 0 potential, 1 and 2 field components, 3 magnitude.
    virtual int GetValue(int kind, double x, double y, double& value) = 0;
    // Electrostatic field energy in the elements of the region (0: all regions).
    virtual double GetEnergy(int region) = 0;
    // Largest recovered field strength with the region's values over the mesh
    // nodes of the curve's boundaries, and that node's zero-based index; -1 when
    // it cannot be determined.
    virtual void GetCurveMaxIntensity(int curve, int region, double* maximum, int* node) = 0;
    // Field strength at n barycentric points of one element, with one region's values.
    virtual void GetIntensityAtLatticePoints(int* element, int* region, int* count,
                                             double** points, double* values) = 0;
    // Complex-valued tasks: the region's current (0 in every task).
    virtual std::complex<double> GetRegionCurrent(std::complex<double>& result, int region) = 0;

    // Copies the four counts of the last assembly.
    void GetTaskStatistics(CFEMTaskStatistics* statistics);
    // Smallest and largest of n values (n at least 1).
    void FindMinMax(int n, double* values, double* minimum, double* maximum);
    // Barycentric lattice of order p, (p + 1)(p + 2)/2 rows of three doubles:
    // row i holds i + 1 points ((p - i)/p, (i - j)/p, j/p).
    void MakeLatticeSimplexCoordinates(int p, double** lattice);
    // The p * p sub-triangles of that lattice, strip by strip, upright and
    // inverted alternating: three lattice-point indices each.
    void MakeSubTriangleIndices(int p, int** triangles);
    // x and y of n barycentric points over the element's three corners.
    void LatticeToXY(CFEMElement* element, int n, double** points, double* x, double* y);
    // Frees the element table and the unknown map.
    void ClearTables();

    // Look-ups and list helpers shared by the tasks (see FEMTaskTools.h).
    static CFEMBoundary* FindBoundaryOfNode(CFEMNode* node);
    static CFEMBoundary* FindBoundaryOfEdge(CFEMNode* a, CFEMNode* b);
    static void GetPolynomialBasis(int degree, double x, double y, double* basis);
    static void AddPatchElements(CFEMNode* node, int regionIndex,
                                 std::vector<std::vector<CFEMElement*>>& patches);
    static void FindMinMaxIndex(int n, const double* values, int* minIndex, int* maxIndex);
    static void UpdateElementMinMaxXY(CFEMElement* element, double& minX, double& minY,
                                      double& maxX, double& maxY);
    static void AddNodeElements(CFEMNode* node, std::vector<CFEMElement*>& list);
    static void AddNodeElementsOfRegion(CFEMNode* node, int regionNumber,
                                        std::vector<CFEMElement*>& list);
    static void AddUniqueAbscissa(double s, CFEMBoundary* boundary,
                                  std::vector<std::pair<double, CFEMBoundary*>>& list);

    std::vector<CFEMNode*>& m_Nodes;
    std::vector<CFEMElement*>& m_Elements;
    std::vector<CFEMCurve*>& m_Curves;
    std::vector<CFEMRegion*>& m_Regions;
    std::vector<CFEMBoundary*>& m_Boundaries;
    int m_UnknownCount;
    int m_RegionCount;
    int m_ElementCount;
    // per element row: the 1-based unknown of each local node
    CFEMRaggedArray<int> m_ElementUnknowns;
    // per unknown: the 0-based unknown that carries its value
    int* m_UnknownMap;
    // 0 electrostatic plane, 1 electrostatic axisymmetric, 2 magnetostatic plane, 4 complex
    int m_TaskKind;
    int m_Order;
    int m_NodesPerElement;
    double m_Tolerance;
    CFEMGlobalUnitsData* m_Units;
    CFEMTaskStatistics m_Statistics;
};
