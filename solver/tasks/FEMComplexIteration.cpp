/*
 * Decides when a solver loop ends and records why. Solvers call Finished with the start residual,
 * then Next and Finished after each step, and Fail when a scalar breaks down.
 */
#include "FEMComplexIteration.h"

#include <cmath>

CFEMComplexIteration::CFEMComplexIteration(double normB, double relativeTolerance,
                                           double absoluteTolerance, int maxIterations)
    : m_NormB(normB > 0.0 && std::isfinite(normB) ? normB : 1.0),
      m_RelativeTolerance(relativeTolerance), m_AbsoluteTolerance(absoluteTolerance),
      m_MaxIterations(maxIterations), m_Iterations(0), m_Status(Running), m_Residual(0.0)
{
}

bool CFEMComplexIteration::Finished(double residualNorm)
{
    m_Residual = residualNorm;
    // NaN fails every comparison below, so without this test the loop would run on to its limit.
    if (!std::isfinite(residualNorm))
    {
        m_Status = NotFinite;
        return true;
    }
    double bound = m_RelativeTolerance * m_NormB;
    if (m_AbsoluteTolerance > bound)
        bound = m_AbsoluteTolerance;
    // Tested before the limit, so reaching the bound on the last allowed step still counts as
    // converged.
    if (residualNorm <= bound)
    {
        m_Status = Converged;
        return true;
    }
    if (m_Iterations >= m_MaxIterations)
    {
        m_Status = IterationLimit;
        return true;
    }
    return false;
}

void CFEMComplexIteration::Fail(int status)
{
    m_Status = status;
}
