#include "FEMSolverData.h"

CFEMSolverData::CFEMSolverData()
{
    SetDefault();
}

CFEMSolverData::CFEMSolverData(const CFEMSolverData& other)
{
    *this = other;
}

CFEMSolverData::CFEMSolverData(const CFEMSolverData* other)
{
    if (other)
        *this = *other;
    else
        SetDefault();
}

CFEMSolverData::~CFEMSolverData()
{
}

CFEMSolverData& CFEMSolverData::operator=(const CFEMSolverData& other)
{
    IterativeSolver = other.IterativeSolver;
    SolverPrecision = other.SolverPrecision;
    SolverIterations = other.SolverIterations;
    AdaptiveSolver = other.AdaptiveSolver;
    AdaptiveMaxElements = other.AdaptiveMaxElements;
    AdaptiveMaxIterations = other.AdaptiveMaxIterations;
    AdaptiveMaxErrorPercent = other.AdaptiveMaxErrorPercent;
    return *this;
}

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
