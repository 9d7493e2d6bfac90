#pragma once

#include "SoltraneExport.h"

class CFEMCapacitanceData;
class CFEMProblem;

// The capacitance matrix of a problem's conductors: one electrostatic solve per
// pair of conductors (both at unit potential, the rest and the zero boundaries
// at 0), the energies of the solves turned into the partial capacitances by one
// small dense system. The problem's own conditions, element order and task kind
// come back afterwards; a log of the solve times goes to
// "Results_GetCapacitance.txt" in the current folder.
class SOLTRANE_API CFEMCapacitanceAnalysis
{
public:
    // 1; 0 for a null request; SolveFailed or OutOfMemory (CFEMProblem), and no
    // capacitance, when one of the solves did.
    static int Run(CFEMProblem& problem, CFEMCapacitanceData* data);
};
