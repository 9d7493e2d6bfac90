#pragma once

#include "FEMTaskES.h"

class CFEMSystemAssembler;

// Plane electrostatics with quadratic triangles (kind 0, order 2, 6 nodes).
class SOLTRANE_API CFEMTaskESPlane2 : public CFEMTaskES
{
public:
    CFEMTaskESPlane2(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                     std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                     std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskESPlane2() override;

    void MakeGlobalS() override;
    void SPRGradientRecovery() override;
    void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                           double* estimate) override;

    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override;
    double GetShapeValue(int k, double L1, double L2, double L3) override;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override;

    // Field energy per unit depth of region number `region` (0: all regions).
    double GetEnergy(int region) override;
    void GetElementField(double L1, double L2, double L3, double& x1, double& y1, double& x2,
                         double& y2, double& x3, double& y3, double& D, int& row, double& Ex,
                         double& Ey) override;

protected:
    // Element matrix K (6 x 6, row-major) and load f of element row `row`, with the
    // assembler's flux values; s the source scale. The axisymmetric task replaces it.
    virtual void ElementSystem(CFEMElement* element, int row, const CFEMSystemAssembler& assembler,
                               double s, double* K, double* f);
    // Whether an element's potentials count as constant in the recovery: their range
    // within 10 * m_Tolerance of the solution's global range, or within rounding
    // (1e-12) of their magnitude.
    bool IsConstantPotential(int row, double range) const;
};
