/*
 * Declares the combined solver settings, with both parts held by value so that they live and die
 * with the object. Editing code works on the parts directly, and the conversion takes a snapshot
 * of them.
 */
#pragma once

#include "PellwickExport.h"

#include "OrvCore.h"

#include "FEMInterfaceSolverAdaptiveData.h"
#include "FEMInterfaceSolverMainData.h"
#include "FEMSolverData.h"

// A project's solver settings: the linear solver and the adaptive refinement.
class PELLWICK_API CFEMInterfaceSolverData : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceSolverData)

public:
    CFEMInterfaceSolverData();
    explicit CFEMInterfaceSolverData(const CFEMInterfaceSolverData* other);
    ~CFEMInterfaceSolverData() override;

    CFEMInterfaceSolverData& operator=(const CFEMInterfaceSolverData& other);

    void Serialize(CArchive& ar) override;

    void SetDefault();
    int Compare(const CFEMInterfaceSolverData& other) const;
    // Returns an independent copy without range checks; later changes to the settings do not reach
    // it.
    CFEMSolverData ConvertToSoltraneSolverData() const;

    // The adaptive part follows this one in the archive as well.
    CFEMInterfaceSolverMainData m_MainData;
    CFEMInterfaceSolverAdaptiveData m_AdaptiveData;

private:
    CFEMInterfaceSolverData(const CFEMInterfaceSolverData&) = delete;
};

PELLWICK_API bool operator==(const CFEMInterfaceSolverData& a, const CFEMInterfaceSolverData& b);
PELLWICK_API bool operator!=(const CFEMInterfaceSolverData& a, const CFEMInterfaceSolverData& b);
