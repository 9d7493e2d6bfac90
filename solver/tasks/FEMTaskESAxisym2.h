#pragma once

#include "FEMTaskESPlane2.h"

// Axisymmetric electrostatics (kind 1) with elements of order 2: x is the radius,
// y the axis. The plane task's numbering, solver, recovery, estimates and point
// values with radius-weighted element matrices; the energy is that of the whole
// body of revolution. The radius is interpolated linearly from the corners, so
// nothing is divided by it and elements on the axis need no special case.
class SOLTRANE_API CFEMTaskESAxisym2 : public CFEMTaskESPlane2
{
public:
    CFEMTaskESAxisym2(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                      std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                      std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskESAxisym2() override;

    // Field energy of region number `region` (0: all regions) over one full turn.
    double GetEnergy(int region) override;

    // The radius-weighted stiffness (row-major 6 x 6) without the material
    // factor, the double area D taken as given (signed or its magnitude).
    static void AxisymStiffness(CFEMElement* element, double D, double* S);

protected:
    void ElementSystem(CFEMElement* element, int row, const CFEMSystemAssembler& assembler,
                       double s, double* K, double* f) override;
};
