#pragma once

#include "FEMTaskES.h"

class CFEMSystemAssembler;

// Plane electrostatics with cubic triangles (kind 0, order 3, 10 nodes).
//
// Unknowns: the mesh nodes 1 .. N, then per element in list order its interior
// node and, for each edge met for the first time (1-2, 1-3, 2-3), its two edge
// nodes, the one nearer the edge's first-named corner first.
class SOLTRANE_API CFEMTaskESPlane3 : public CFEMTaskES
{
public:
    CFEMTaskESPlane3(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                     std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                     std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskESPlane3() override;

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

    // Cubic numbering of the element list: fills table[e] (10 entries, local
    // order) for every row e, resets the assembler to n unknowns with their
    // positions and boundaries. Returns n = nodes + 2 * edges + elements.
    static int NumberCubic(const std::vector<CFEMNode*>& nodes,
                           const std::vector<CFEMElement*>& elements, int** table,
                           CFEMSystemAssembler& assembler);

    // The element's stiffness (row-major 10 x 10) without the material factor,
    // the double area D taken as given (signed or its magnitude).
    static void CubicStiffness(CFEMElement* element, double D, double* S);

protected:
    // Element matrix K (10 x 10, row-major) and load f of element row `row`, with
    // the assembler's flux values; s the source scale. The axisymmetric task
    // replaces it.
    virtual void ElementSystem(CFEMElement* element, int row, const CFEMSystemAssembler& assembler,
                               double s, double* K, double* f);
    // Stiffness form U^T K0 U of the element in row `row` without the material
    // factor; the energy sums it. The axisymmetric task replaces it.
    virtual double ElementEnergyForm(CFEMElement* element, int row);
    // Relative permittivity of the element's region; 0 without a region.
    static double ElementEps(CFEMElement* element);

private:
    bool IsConstantPotential(int row, double range) const;
    // Largest minus smallest potential; 0 when that is only rounding of a
    // constant potential (below 1e-10 of the largest magnitude).
    double SolutionRange() const;
};
