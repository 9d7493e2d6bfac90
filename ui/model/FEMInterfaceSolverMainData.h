/*
 * Declares a serializable holder for the linear-solver settings, with public fields that are not
 * checked on assignment or loading.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Settings of the linear solver.
class PELLWICK_API CFEMInterfaceSolverMainData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceSolverMainData)

public:
    CFEMInterfaceSolverMainData();
    // A null pointer gives a default object, so callers need not test for it.
    explicit CFEMInterfaceSolverMainData(const CFEMInterfaceSolverMainData* other);
    ~CFEMInterfaceSolverMainData() override;

    CFEMInterfaceSolverMainData& operator=(const CFEMInterfaceSolverMainData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Gives 1 for equal and 0 for different, so do not treat 0 as a match.
    int Compare(const CFEMInterfaceSolverMainData& other) const;

    int m_nIterativeSolver;
    int m_nMaxIterations;
    double m_dPrecision;

private:
    // Deleted so that copies are made only through the pointer constructor or assignment.
    CFEMInterfaceSolverMainData(const CFEMInterfaceSolverMainData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceSolverMainData& a, const CFEMInterfaceSolverMainData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceSolverMainData& a, const CFEMInterfaceSolverMainData& b);
