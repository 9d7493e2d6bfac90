#pragma once

#include "SoltraneExport.h"

#include "FEMCancelProbe.h"

class CFEMSolverProgressData;

// A cancel probe on a progress record's cancel flag, read under the record's lock. Only a
// flag that turns to 1 after the probe was made counts: one already set then is left to
// the adaptive loop's own look after each pass.
class SOLTRANE_API CFEMProgressCancelProbe : public CFEMCancelProbe
{
public:
    explicit CFEMProgressCancelProbe(CFEMSolverProgressData* progress);
    ~CFEMProgressCancelProbe() override;

    bool IsCancelled() override;

private:
    CFEMSolverProgressData* m_pProgress;
    bool m_bArmed;
};
