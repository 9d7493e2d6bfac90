#pragma once

#include "BasaltoExport.h"

class CFEMCancelProbe;

// Installs a probe for its own lifetime and puts the previous one back. With keep set an
// already installed probe stays (an outer caller's probe wins).
class BASALTO_API CFEMCancelScope
{
public:
    explicit CFEMCancelScope(CFEMCancelProbe* probe, bool keep = false);
    ~CFEMCancelScope();

    CFEMCancelScope(const CFEMCancelScope&) = delete;
    CFEMCancelScope& operator=(const CFEMCancelScope&) = delete;

private:
    CFEMCancelProbe* m_pPrevious;
};
