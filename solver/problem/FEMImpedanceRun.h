#pragma once

#include "SoltraneExport.h"

#include <iosfwd>

class CFEMProblem;

// Test run of the complex-valued tasks: meshes the problem, solves once per
// conductor (every region) at the angular frequency 314159.2654, and prints
// the current matrix I, the linear system for the impedance Z (I Z = D, D the
// diagonal of 1 / conductivity) and Z.
class SOLTRANE_API CFEMImpedanceRun
{
public:
    // Returns 1. A singular system (a zero pivot) prints the header of Z and
    // no entries.
    static int Run(CFEMProblem& problem, std::ostream& out);
};
