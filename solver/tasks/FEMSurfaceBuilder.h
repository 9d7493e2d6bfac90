#pragma once

#include "SoltraneExport.h"

class CFEMPlotField;
class CFEMSurfacePlotData;

// Colour-map data: the lattice coordinates and values of every plotted
// element; an element whose values vary by no more than 1 % of their larger
// magnitude is drawn as one triangle.
class SOLTRANE_API CFEMSurfaceBuilder
{
public:
    explicit CFEMSurfaceBuilder(CFEMPlotField* field);

    // Nothing unless the field is solved and smoothed.
    void Build(CFEMSurfacePlotData* data);

private:
    CFEMPlotField* m_Field;
};
