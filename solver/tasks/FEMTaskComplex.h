#pragma once

#include "SoltraneExport.h"

#include "FEMComplexSystem.h"
#include "FEMTask.h"

#include <complex>
#include <memory>
#include <vector>

// Complex-valued task for time-harmonic problems at one angular frequency. It
// has no assembly, storage, recovery, estimates or plots: a caller puts the
// system into m_ComplexMatrix and m_ComplexRightSide, and Solve iterates it.
class SOLTRANE_API CFEMTaskComplex : public CFEMTask
{
public:
    CFEMTaskComplex(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                    std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                    std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskComplex() override;

    int GetResultsSize() override;
    int SaveResults(std::FILE* file) override;
    int LoadResults(std::FILE* file) override;

    void MakeGlobalS() override;
    // Method 0 quasi-minimal residual, 1 conjugate gradients, 2 bi-conjugate
    // gradients, each with the incomplete Cholesky preconditioner; another
    // method iterates nothing. Without a matrix and a right side of its size
    // the task is left unchanged.
    void Solve(int method, double precision, int iterations) override;
    int GetSolverOutcome(int* iterations, double* residual) override;
    virtual void Solver(int method, double tolerance, int maxIterations);
    void SPRGradientRecovery() override;
    void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios, double* estimate) override;

    void GetContourPlot(CFEMContourPlotData* data) override;
    void GetLinePlot(CFEMLinePlotData* data) override;
    void GetSurfacePlot(CFEMSurfacePlotData* data) override;
    void GetFieldLinesPlot(CFEMFieldLinesData* data) override;
    void GetWedgePlot(CFEMWedgeData* data) override;
    void GetStressedVolume(CFEMStressVolumeData* data) override;

    int GetValue(int kind, double x, double y, double& value) override;
    double GetEnergy(int region) override;
    void GetCurveMaxIntensity(int curve, int region, double* maximum, int* node) override;
    void GetIntensityAtLatticePoints(int* element, int* region, int* count, double** points,
                                     double* values) override;
    std::complex<double> GetRegionCurrent(std::complex<double>& result, int region) override;
    // A second per-region quantity; 0 as well.
    virtual std::complex<double> GetRegionVoltage(int region);

    // Shape function k of the task's order at barycentric or at plane coordinates.
    double GetShapeValue(int k, double L1, double L2, double L3) override;
    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override;
    // Coordinates of local node k of the element.
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override;

    // The complex solution at (x, y): 1 in the first element whose area
    // coordinates sum to 1 within 1e-6, else 0 with value 0.
    int GetComplexValue(double x, double y, std::complex<double>& value);

    // Per-solve diagnostics: iterations, final relative residual and the
    // status of the last Solve (CFEMComplexIteration codes, -1 before any).
    int GetSolverIterations() const { return m_SolverIterations; }
    double GetSolverResidual() const { return m_SolverResidual; }
    int GetSolverStatus() const { return m_SolverStatus; }

    double m_Omega;
    std::shared_ptr<FEMComplexMatrix> m_ComplexMatrix;
    std::shared_ptr<FEMComplexVector> m_ComplexRightSide;
    std::vector<std::complex<double>> m_ComplexSolution;

protected:
    // Exponents (i, j, l) of local node k of the task's order; false outside.
    bool GetExponents(int k, int& i, int& j, int& l) const;

    int m_SolverIterations;
    double m_SolverResidual;
    int m_SolverStatus;
};
