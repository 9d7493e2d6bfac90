/*
 * Forwards to the protected Initialize and AddSubElements of one colour map. The map is not owned;
 * it must be non-null and outlive this object.
 */
#include "FEMSurfacePlotFill.h"

#include "FEMSurfacePlotData.h"

CFEMSurfacePlotFill::CFEMSurfacePlotFill(CFEMSurfacePlotData* data) : m_pData(data) {}

void CFEMSurfacePlotFill::Initialize(int subdivisions, int elementCount)
{
    m_pData->Initialize(subdivisions, elementCount);
}

void CFEMSurfacePlotFill::AddSubElements(int element, int subdivisions, double* x, double* y,
                                         double* values)
{
    m_pData->AddSubElements(element, subdivisions, x, y, values);
}
