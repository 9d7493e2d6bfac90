#pragma once

#include "SoltraneExport.h"

class CFEMProblem;
class CFEMStressVolumeData;

// The batch stressed-volume analysis of a problem: mesh with the request's
// settings, refine, copy the mesh into the request, solve, and collect per
// electrode curve the region beside it where the field exceeds the threshold
// fraction of the curve's highest field.
class SOLTRANE_API CFEMStressVolumeAnalysis
{
public:
    // Largest element count the requested uniform refinements may reach (each
    // one multiplies the count by 4); a request beyond it is refused.
    static const int MaxRefinedElements = 1000000;

    // The mesher's result (1 made; 0 or -1 end the analysis at once); -1 also
    // when the refinements would pass MaxRefinedElements (the mesh then stays
    // unrefined and nothing else is done); 0 for a null request.
    static int Run(CFEMProblem& problem, CFEMStressVolumeData* request);
};
