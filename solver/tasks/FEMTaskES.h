#pragma once

#include "FEMTask.h"

#include <Eigen/SparseCore>

#include <cstdint>
#include <iosfwd>

class CFEMBinaryReader;
class CFEMBinaryWriter;
class CFEMSystemAssembler;

// Vacuum permittivity of the electrostatic tasks.
constexpr double EPS0 = 8.854187817e-12;

// Base of the electrostatic tasks: the system, its solution, the smoothed field
// per region, results storage and the point values, for every element order.
// The order-specific parts are the shape functions, the assembly, the recovery,
// the estimates, the energy and the element field.
class SOLTRANE_API CFEMTaskES : public CFEMTask
{
public:
    CFEMTaskES(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
               std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
               std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskES() override;

    // Results block (0 success, 4 failure). A damaged block leaves no results.
    int GetResultsSize() override;
    int SaveResults(std::FILE* file) override;
    int SaveResults(std::ostream& stream) override;
    int LoadResults(std::FILE* file) override;
    int LoadResults(std::istream& stream) override;

    // Preconditioned conjugate gradients on the assembled system; the method is
    // ignored. Without a system nothing changes. The outcome is kept in the solver
    // status members below.
    void Solve(int method, double precision, int iterations) override;
    int GetSolverOutcome(int* iterations, double* residual) override;
    virtual void Solver(int method, double tolerance, int maxIterations);

    // Element numerics of the task's order.
    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override = 0;
    double GetShapeValue(int k, double L1, double L2, double L3) override = 0;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override = 0;

    // Contour, line plot, colour map, field lines, wedge and stressed volume;
    // nothing without a solution and its smoothed field.
    void GetContourPlot(CFEMContourPlotData* data) override;
    void GetLinePlot(CFEMLinePlotData* data) override;
    void GetSurfacePlot(CFEMSurfacePlotData* data) override;
    void GetFieldLinesPlot(CFEMFieldLinesData* data) override;
    void GetWedgePlot(CFEMWedgeData* data) override;
    void GetStressedVolume(CFEMStressVolumeData* data) override;
    // The field-line tracer behind GetFieldLinesPlot; the places of the older
    // tracer and of the detailed wedge evaluation, which nothing calls, do nothing.
    virtual void CalcFieldLinesMI(CFEMFieldLinesData* data);
    virtual void CalcFieldLines(CFEMFieldLinesData* data);
    virtual void CalcWedgeSegment(CFEMWedgeData* data);

    // Kind 0 potential, 1 and 2 the field components, 3 the magnitude.
    int GetValue(int kind, double x, double y, double& value) override;
    void GetCurveMaxIntensity(int curve, int region, double* maximum, int* node) override;
    void GetIntensityAtLatticePoints(int* element, int* region, int* count, double** points,
                                     double* values) override;
    std::complex<double> GetRegionCurrent(std::complex<double>& result, int region) override;

    // Point values. Elements are given by their row (element number - 1), regions
    // by index (number - 1) in the *AtPoints members and by number in the *InRegion
    // ones. Located members return 1 found, 0 not found (value left unchanged).
    // Without a solution (field members: without a smoothed field) nothing is
    // found and nothing is written.
    virtual int GetPotentialAtPoints(int element, int count, double** points, double* values);
    virtual int GetPotential(double x, double y, double& value);
    virtual void GetFieldAtPoints(int element, int region, int count, double** points,
                                  double* values);
    virtual int GetFieldInRegion(double x, double y, int region, double& value);
    virtual int GetField(double x, double y, double& value);
    virtual void GetFieldXAtPoints(int element, int region, int count, double** points,
                                   double* values);
    virtual int GetFieldXInRegion(double x, double y, int region, double& value);
    virtual int GetFieldX(double x, double y, double& value);
    virtual void GetFieldYAtPoints(int element, int region, int count, double** points,
                                   double* values);
    virtual int GetFieldYInRegion(double x, double y, int region, double& value);
    virtual int GetFieldY(double x, double y, double& value);
    virtual double GetAuxIntegral();
    // Largest smoothed magnitude of region number `region` over the nodes of the
    // mesh boundaries of curve number `curve`; -1 when it cannot be determined.
    virtual void GetMaxFieldOnCurve(int curve, int region, double& maximum, int& node);
    // -grad u_h at a barycentric point of the element in table row `row`; D is the
    // doubled area as the caller passes it.
    virtual void GetElementField(double L1, double L2, double L3, double& x1, double& y1,
                                 double& x2, double& y2, double& x3, double& y3, double& D,
                                 int& row, double& Ex, double& Ey) = 0;
    // Potential and smoothed components of region index r at (x, y) in the element.
    virtual void GetValuesInElement(CFEMElement* element, int r, double x, double y,
                                    double& potential, double& ex, double& ey);
    // Smoothed components of the element's region at (x, y) and their magnitude.
    virtual void GetFieldInElement(CFEMElement* element, double x, double y, double& ex,
                                   double& ey, double& e);

    // Helpers of the family.
    // Frees the previous solution and smoothed field and makes n zeros.
    void AllocSolution();
    // Frees the smoothed field and the per-region numbering.
    void ClearRecoveredField();
    // Frees matrix and right side.
    void ClearSystem();
    // Frees everything the task holds (tables, system, solution, field).
    void ClearResults();
    // Per-region numbering and zeroed field arrays (frees the previous field).
    void BuildRegionNumbering();
    void SetFieldValue(int unknown, int r, double ex, double ey);
    void AverageFieldValue(int unknown, int r, double ex, double ey);
    // Where the patch recovery puts its fits: the lattice points and the field of
    // a region at an unknown (the task's policies derive from it).
    struct RecoveryStore
    {
        CFEMTaskES& task;
        void Point(CFEMElement* element, int local, double& x, double& y)
        {
            task.GetLatticeNodeXY(element, local, x, y);
        }
        void Set(int unknown, int r, double ex, double ey) { task.SetFieldValue(unknown, r, ex, ey); }
        void Average(int unknown, int r, double ex, double ey)
        {
            task.AverageFieldValue(unknown, r, ex, ey);
        }
    };
    bool HasSolution() const { return m_Solution != nullptr; }
    bool HasField() const { return m_FieldAbs != nullptr; }
    // The element of row e of the table when the table and the solution fit it.
    bool IsUsableRow(int row) const;
    // Sum of N_k(L) * values[k] over the row's nodes: potential (field == null) or
    // one smoothed array of region index r.
    double Interpolate(int row, int r, double* const* field, double L1, double L2, double L3);

    Eigen::SparseMatrix<double>* m_Matrix;
    Eigen::VectorXd* m_RightSide;
    double* m_Solution;
    CFEMRaggedArray<double> m_FieldX;
    CFEMRaggedArray<double> m_FieldY;
    CFEMRaggedArray<double> m_FieldAbs;
    CFEMRaggedArray<int> m_RegionLocal;
    int* m_RegionCounts;
    CFEMRaggedArray<int> m_RegionOrder;

    // Sizes the solution and the field arrays were made with.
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
    // Whether node k is entry k - 1 of the node list and every element has its three
    // corners among them, as the numbering of the system relies on.
    bool IsNumberedForSystem() const;
    // Takes a numbering of n unknowns: the counts, the statistics (subElements per
    // mesh element) and an identity unknown map; then the boundary classes, the
    // matrix pattern and a zero right side. False when there are no unknowns.
    bool BeginSystem(CFEMSystemAssembler& assembler, int n, int nodesPerElement, int subElements);
    // An unknown that no element touches keeps an empty row: it is given x = 0.
    void CloseSystem();

private:
    // Located member body: value kind 0 potential, 1 x, 2 y, 3 magnitude.
    int LocatedValue(int kind, double x, double y, int regionNumber, double& value);
    void FieldAtPoints(double** field, int element, int region, int count, double** points,
                       double* values);
    int WriteBlock(CFEMBinaryWriter& out);
    int ReadBlock(CFEMBinaryReader& in);
};
