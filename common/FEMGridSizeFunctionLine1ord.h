#pragma once

#include "FEMGridSizeFunctionLineT.h"

// Straight segment source (x1, y1)-(x2, y2): inside the segment's strip, h0 within r of the
// segment, growing by k per unit beyond r. q is carried, not used.
class BASALTO_API CFEMGridSizeFunctionLine1ord : public CFEMGridSizeFunctionLineT<CFEMGridSizeFunctionLine1ord, 5>
{
public:
    CFEMGridSizeFunctionLine1ord();
    CFEMGridSizeFunctionLine1ord(int number, double x1, double y1, double x2, double y2, double r, double h0,
        double k, double q);
    explicit CFEMGridSizeFunctionLine1ord(CFEMGridSizeFunctionLine1ord* other);
    CFEMGridSizeFunctionLine1ord(const CFEMGridSizeFunctionLine1ord& other);
    CFEMGridSizeFunctionLine1ord& operator=(const CFEMGridSizeFunctionLine1ord& other);
    ~CFEMGridSizeFunctionLine1ord() override;

    static double GrowSize(double h0, double k, double d);
    // Without a positive rate the size is h0 everywhere, with no strip test.
    static constexpr bool kStripOnlyWithRate = true;
};
