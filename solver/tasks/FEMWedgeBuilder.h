#pragma once

#include "SoltraneExport.h"

class CFEMTaskES;
class CFEMWedgeData;
class CFEMWedgeSegmentCornerData;

// Wedge stress: beside the bounding box of each group of boundaries, the
// potential difference over 1 mm up from its top and down from its bottom,
// to the left and to the right, as four corner checks.
class SOLTRANE_API CFEMWedgeBuilder
{
public:
    explicit CFEMWedgeBuilder(CFEMTaskES* task);

    // Nothing for a null request or a task without a solved, smoothed field.
    void Build(CFEMWedgeData* data);

private:
    void Probe(CFEMWedgeSegmentCornerData& corner, double x, double y1, double y2, int type);
    CFEMTaskES* m_Task;
};
