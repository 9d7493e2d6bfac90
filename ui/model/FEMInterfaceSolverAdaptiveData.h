/*
 * Declares a serializable holder for the adaptive-refinement settings. The fields are public and
 * nothing here checks their ranges, so that is up to the code that fills them.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

// Settings of the adaptive refinement.
class PELLWICK_API CFEMInterfaceSolverAdaptiveData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceSolverAdaptiveData)

public:
    CFEMInterfaceSolverAdaptiveData();
    // Null is accepted and gives the defaults; the pointer is not kept.
    explicit CFEMInterfaceSolverAdaptiveData(const CFEMInterfaceSolverAdaptiveData* other);
    ~CFEMInterfaceSolverAdaptiveData() override;

    CFEMInterfaceSolverAdaptiveData& operator=(const CFEMInterfaceSolverAdaptiveData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    // Returns 1 when equal and 0 when different, the reverse of strcmp-style results.
    int Compare(const CFEMInterfaceSolverAdaptiveData& other) const;

    int m_nAdaptiveSolver;
    int m_nMaxElements;
    int m_nMaxIterations;
    double m_dMaxErrorPercent;

private:
    // Passing by value does not compile; copy through the pointer constructor or by assignment.
    CFEMInterfaceSolverAdaptiveData(const CFEMInterfaceSolverAdaptiveData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceSolverAdaptiveData& a, const CFEMInterfaceSolverAdaptiveData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceSolverAdaptiveData& a, const CFEMInterfaceSolverAdaptiveData& b);
