/*
 * Fills and copies the solver settings; SetDefault is the one place that holds the starting
 * values, used by the default constructor, ClearData and a copy from null.
 */
#include "FEMSolverData.h"

CFEMSolverData::CFEMSolverData()
{
    SetDefault();
}

CFEMSolverData::CFEMSolverData(const CFEMSolverData& other) = default;

CFEMSolverData::CFEMSolverData(const CFEMSolverData* other)
{
    // The assignment copies member by member, so no defaults are needed first.
    if (other)
        *this = *other;
    else
        SetDefault();
}

CFEMSolverData::~CFEMSolverData()
{
}

CFEMSolverData& CFEMSolverData::operator=(const CFEMSolverData& other) = default;

void CFEMSolverData::SetDefault()
{
    IterativeSolver = 1;
    SolverPrecision = 1e-6;
    SolverIterations = 5000;
    AdaptiveSolver = 0;
    AdaptiveMaxElements = 20000;
    AdaptiveMaxIterations = 20;
    AdaptiveMaxErrorPercent = 10.0;
}

void CFEMSolverData::ClearData()
{
    SetDefault();
}
