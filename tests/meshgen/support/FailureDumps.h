#pragma once

#include "FEMGridGenerator.h"

// The mesher's failure dumps switched on while the object lives.
class FailureDumpsOn
{
public:
    FailureDumpsOn() { CFEMGridGenerator::SetFailureDumps(true); }
    ~FailureDumpsOn() { CFEMGridGenerator::SetFailureDumps(false); }
    FailureDumpsOn(const FailureDumpsOn&) = delete;
    FailureDumpsOn& operator=(const FailureDumpsOn&) = delete;
};
