#pragma once

#include "SoltraneExport.h"

class CFEMSolverProgressData;

// Holds a progress object's lock for its own lifetime; a null progress is no lock.
class SOLTRANE_API CFEMProgressLock
{
public:
    explicit CFEMProgressLock(CFEMSolverProgressData* progress);
    ~CFEMProgressLock();

    CFEMProgressLock(const CFEMProgressLock&) = delete;
    CFEMProgressLock& operator=(const CFEMProgressLock&) = delete;

private:
    CFEMSolverProgressData* m_pProgress;
};
