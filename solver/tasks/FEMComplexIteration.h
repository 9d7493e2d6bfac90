#pragma once

#include "SoltraneExport.h"

// Stopping rule of the complex iterations: stop when the residual norm is at
// most max(relative tolerance * |b|, absolute tolerance) or at the iteration
// limit. |b| = 0 counts as 1, so a zero right side converges at once.
class SOLTRANE_API CFEMComplexIteration
{
public:
    enum Status
    {
        Running = -1,
        Converged = 0,
        IterationLimit = 1,
        Breakdown = 2,
        NotFinite = 3
    };

    CFEMComplexIteration(double normB, double relativeTolerance, double absoluteTolerance,
                         int maxIterations);

    // True when the iteration should stop with this residual norm; sets the status.
    bool Finished(double residualNorm);
    // Stops the iteration with a breakdown (a zero or non-finite scalar).
    void Fail(int status);
    void Next() { ++m_Iterations; }

    int GetIterations() const { return m_Iterations; }
    int GetStatus() const { return m_Status; }
    double GetResidual() const { return m_Residual; }
    double GetRelativeResidual() const { return m_Residual / m_NormB; }
    int GetMaxIterations() const { return m_MaxIterations; }

private:
    double m_NormB;
    double m_RelativeTolerance;
    double m_AbsoluteTolerance;
    int m_MaxIterations;
    int m_Iterations;
    int m_Status;
    double m_Residual;
};
