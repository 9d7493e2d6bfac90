#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMContourPlotData;
class CFEMElement;
class CFEMPlotField;

// Iso-lines and filled bands of one quantity, cut sub-triangle by
// sub-triangle from each element's node lattice.
class SOLTRANE_API CFEMContourBuilder
{
public:
    explicit CFEMContourBuilder(CFEMPlotField* field);

    // Nothing unless the field is solved and smoothed.
    void Build(CFEMContourPlotData* data);

    // Whether an element of this region takes part under the selection.
    static bool IsSelected(const std::vector<int>& selection, CFEMElement* element);

private:
    CFEMPlotField* m_Field;
};
