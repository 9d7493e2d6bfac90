#pragma once

#include "SoltraneExport.h"

class CFEMSurfacePlotData;

// What a field task may do to a colour map while it builds it: size the
// tables for a subdivision and an element count, then add each element's
// lattice points.
class SOLTRANE_API CFEMSurfacePlotFill
{
public:
    explicit CFEMSurfacePlotFill(CFEMSurfacePlotData* data);

    void Initialize(int subdivisions, int elementCount);
    void AddSubElements(int element, int subdivisions, double* x, double* y, double* values);

private:
    CFEMSurfacePlotData* m_pData;
};
