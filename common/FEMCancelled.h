#pragma once

#include "BasaltoExport.h"

// Thrown by CFEMCancelProbe::Check when the user asked to stop; caught by the operation
// that installed the probe or by the one that started the computation.
class BASALTO_API CFEMCancelled
{
public:
    CFEMCancelled();
    virtual ~CFEMCancelled();
};
