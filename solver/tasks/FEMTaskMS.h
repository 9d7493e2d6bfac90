#pragma once

#include "SoltraneExport.h"

#include "FEMTask.h"

#include <Eigen/SparseCore>

#include <cstdio>
#include <iosfwd>
#include <vector>

class CFEMBinaryReader;
class CFEMBinaryWriter;

// Permeability of free space of the magnetostatic tasks, with pi as 3.1415926536.
constexpr double MU0 = 4e-7 * 3.1415926536;

// Base of the magnetostatic tasks. The unknown is the z component of the
// magnetic vector potential A; after the recovery the task holds, per region,
// the smoothed flux density B = (dA/dy, -dA/dx) and the field strength
// H = B / (mur * L * MU0), L the length-units coefficient. Value kinds:
// 0 A, 1 Bx, 2 By, 3 |B|, 4 Hx, 5 Hy, 6 |H| (3 and 6 interpolate the stored
// nodal magnitudes). Everything that depends on the element order comes from
// the subclass.
class SOLTRANE_API CFEMTaskMS : public CFEMTask
{
public:
    CFEMTaskMS(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
               std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
               std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskMS() override;

    // Results block: counts, element table, unknown map, solution and the six
    // smoothed arrays per region (0, or 4 on a failed write or a damaged block;
    // a damaged block leaves the task without results).
    int GetResultsSize() override;
    int SaveResults(std::FILE* file) override;
    int SaveResults(std::ostream& stream) override;
    int LoadResults(std::FILE* file) override;
    int LoadResults(std::istream& stream) override;

    void MakeGlobalS() override = 0;
    // Conjugate gradients with an incomplete Cholesky preconditioner; the
    // method is ignored. Without an assembled system nothing changes; a
    // non-finite result is not kept. The outcome goes to the solver members.
    void Solve(int method, double precision, int iterations) override;
    int GetSolverOutcome(int* iterations, double* residual) override;
    virtual void Solver(int method, double tolerance, int maxIterations);
    void SPRGradientRecovery() override = 0;
    void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                           double* estimate) override = 0;

    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override = 0;
    double GetShapeValue(int k, double L1, double L2, double L3) override = 0;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override = 0;

    // Contour, colour map and line plot of the kinds above (the line plot:
    // 0 A, 1 to 5 B, 6 to 10 H); nothing without a solution and smoothed field.
    void GetContourPlot(CFEMContourPlotData* data) override;
    void GetLinePlot(CFEMLinePlotData* data) override;
    void GetSurfacePlot(CFEMSurfacePlotData* data) override;
    // Forwards to CalcFieldLinesMI.
    void GetFieldLinesPlot(CFEMFieldLinesData* data) override;
    // No wedge analysis and no stressed volume for the magnetic field.
    void GetWedgePlot(CFEMWedgeData* data) override;
    void GetStressedVolume(CFEMStressVolumeData* data) override;

    // Kinds 0 to 6 as above; 1 and the value when an element holds (x, y).
    int GetValue(int kind, double x, double y, double& value) override;

    // Lines along grad A (crossing the flux lines at right angles), recording
    // A, Hx, Hy and |H| per point.
    virtual void CalcFieldLinesMI(CFEMFieldLinesData* data);

    // A at count barycentric points of the element with that row index.
    virtual int GetPotentialAtPoints(int element, int count, double** points, double* values);
    virtual int GetPotential(double x, double y, double& value);
    // Smoothed values: at barycentric points of one element with the values of
    // one region (0-based), at (x, y) within the region of that number, and at
    // (x, y) with the values of the region of the element found.
    virtual void GetBXAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetBXInRegion(double x, double y, int region, double& value);
    virtual int GetBX(double x, double y, double& value);
    virtual void GetBYAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetBYInRegion(double x, double y, int region, double& value);
    virtual int GetBY(double x, double y, double& value);
    virtual void GetBAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetBInRegion(double x, double y, int region, double& value);
    virtual int GetB(double x, double y, double& value);
    virtual void GetHXAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetHX(double x, double y, double& value);
    virtual void GetHYAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetHY(double x, double y, double& value);
    virtual void GetHAtPoints(int element, int region, int count, double** points, double* values);
    virtual int GetH(double x, double y, double& value);

    double GetEnergy(int region) override = 0;
    virtual double GetAuxIntegral() = 0;
    // Largest smoothed |B| of a region (number) over the nodes of a curve's mesh
    // boundaries, and that node's zero-based index; -1 when not available.
    virtual void GetMaxFieldOnCurve(int curve, int region, double& maximum, int& node);
    // grad A in the element of that row index at barycentric coordinates;
    // D is twice the element's area.
    virtual void GetElementGradient(double L1, double L2, double L3, const double& x1,
                                    const double& y1, const double& x2, const double& y2,
                                    const double& x3, const double& y3, const double& D,
                                    const int& element, double& gx, double& gy) = 0;
    // A and the smoothed values of one region (0-based) at (x, y) in an element.
    virtual void GetValuesInElement(CFEMElement* element, int region, double x, double y,
                                    double& a, double& bx, double& by, double& hx, double& hy);
    virtual void GetFluxValuesInElement(CFEMElement* element, int region, double x, double y,
                                        double& a, double& bx, double& by);
    // Bx, By of the element's own region at (x, y) and the magnitude of that pair.
    virtual void GetFieldInElement(CFEMElement* element, double x, double y, double& bx,
                                   double& by, double& b);

    void GetCurveMaxIntensity(int curve, int region, double* maximum, int* node) override;
    void GetIntensityAtLatticePoints(int* element, int* region, int* count, double** points,
                                     double* values) override;
    std::complex<double> GetRegionCurrent(std::complex<double>& result, int region) override;

    // Frees the solution and the smoothed set and allocates n values.
    void AllocSolution();
    void FreeSolution();
    // Per-region local numbering and six zeroed arrays per region.
    void BuildRegionNumbering();
    void ClearRecoveredField();
    // Stores B at unknown k (0-based) of region r (0-based) with its magnitude
    // and H; the averaging form takes the mean with the stored B first.
    void SetFieldValue(int k, int r, double bx, double by);
    void AverageFieldValue(int k, int r, double bx, double by);

    // Length-units coefficient (1 without units).
    double GetLengthCoef() const;
    // mur * L * MU0 of the region (0-based).
    double GetHFactor(int r) const;

    Eigen::SparseMatrix<double>* m_Matrix;
    Eigen::VectorXd* m_RightSide;
    double* m_Solution;
    CFEMRaggedArray<double> m_BX;
    CFEMRaggedArray<double> m_BY;
    CFEMRaggedArray<double> m_BAbs;
    CFEMRaggedArray<double> m_HX;
    CFEMRaggedArray<double> m_HY;
    CFEMRaggedArray<double> m_HAbs;
    CFEMRaggedArray<int> m_RegionLocal;
    int* m_RegionCounts;
    CFEMRaggedArray<int> m_RegionOrder;

    // Sizes the solution and the smoothed arrays were made with.
    int m_SolutionCount;
    int m_FieldRegionCount;
    int m_FieldUnknownCount;

    // Outcome of the last Solver call (CFEMPCGSolver status; -1 before any call),
    // its iterations, final relative residual and diagonal shift of the factor.
    int m_SolverStatus;
    int m_SolverIterations;
    double m_SolverResidual;
    double m_SolverShift;

protected:
    bool HasSolution() const;
    bool HasField() const;
    // Row of an element number in the element table, -1 when it has none.
    int ElementRow(const CFEMElement* element) const;
    // 0-based region of an element, -1 when it has none within the field.
    int ElementRegion(const CFEMElement* element) const;
    // The smoothed array of a value kind 1 to 6 (null for any other kind).
    double** Quantity(int quantity) const;
    // Interpolation of a value kind in an element row: kind 0 from the solution,
    // kinds 1 to 6 from the arrays of the region (0-based).
    double Interpolate(int row, int region, int quantity, double L1, double L2, double L3);
    void AtPoints(int quantity, int element, int region, int count, double** points,
                  double* values);
    int Located(int quantity, double x, double y, int regionNumber, double& value);
    void FreeSystem();
    void FreeAll();

private:
    int WriteBlock(CFEMBinaryWriter& out);
    int ReadBlock(CFEMBinaryReader& in);
};
