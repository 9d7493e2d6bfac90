#pragma once

#include "FEMGridSizeFunctionLineT.h"

// Straight segment source (x1, y1)-(x2, y2): inside the segment's strip, h0 within r of the
// segment, doubling every L beyond r. q is carried, not used.
class BASALTO_API CFEMGridSizeFunctionLineExponential : public CFEMGridSizeFunctionLineT<CFEMGridSizeFunctionLineExponential, 4>
{
public:
    CFEMGridSizeFunctionLineExponential();
    CFEMGridSizeFunctionLineExponential(int number, double x1, double y1, double x2, double y2, double r, double h0,
        double l, double q);
    explicit CFEMGridSizeFunctionLineExponential(CFEMGridSizeFunctionLineExponential* other);
    CFEMGridSizeFunctionLineExponential(const CFEMGridSizeFunctionLineExponential& other);
    CFEMGridSizeFunctionLineExponential& operator=(const CFEMGridSizeFunctionLineExponential& other);
    ~CFEMGridSizeFunctionLineExponential() override;

    static double GrowSize(double h0, double l, double d);
    // Points outside the strip never lower the size; without a positive L the size is h0.
    static constexpr bool kStripOnlyWithRate = false;
};
