/*
 * Gives callers of the task interface the shape functions and lattice points of the quartic
 * triangle, and answers the assembly, recovery and query calls with an empty result. The
 * constructor hands the problem's lists to the base class, then fixes the order and node count.
 * The shape and lattice methods forward straight to shared helpers and read no solution, so they
 * work without a solve.
 */
#include "FEMTaskESPlane4.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "FEMShapeFunctions.h"

CFEMTaskESPlane4::CFEMTaskESPlane4(std::vector<CFEMNode*>* nodes,
                                   std::vector<CFEMElement*>* elements,
                                   std::vector<CFEMCurve*>* curves,
                                   std::vector<CFEMRegion*>* regions,
                                   std::vector<CFEMBoundary*>* boundaries,
                                   CFEMGlobalUnitsData* units)
    : CFEMTaskES(nodes, elements, curves, regions, boundaries, units)
{
    // A full polynomial of degree p on a triangle has (p + 1)(p + 2) / 2 nodes, here 5 * 6 / 2 =
    // 15, so both values must change together.
    m_Order = 4;
    m_NodesPerElement = 15;
}

CFEMTaskESPlane4::~CFEMTaskESPlane4() = default;

void CFEMTaskESPlane4::MakeGlobalS() {}
void CFEMTaskESPlane4::SPRGradientRecovery() {}
void CFEMTaskESPlane4::GetErrorEstimates(double, std::vector<double>*, double*) {}

double CFEMTaskESPlane4::GetShapeValueXY(CFEMElement* element, int k, double x, double y)
{
    return ShapeFunction4XY(element, k, x, y);
}

double CFEMTaskESPlane4::GetShapeValue(int k, double L1, double L2, double L3)
{
    return ShapeFunction4(k, L1, L2, L3);
}

void CFEMTaskESPlane4::GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y)
{
    GetLatticePointXY(element, 4, k, x, y);
}

// The point queries return 0 and leave value as it was, so a caller has to test the result before
// reading value.
int CFEMTaskESPlane4::GetValue(int, double, double, double&) { return 0; }
int CFEMTaskESPlane4::GetPotential(double, double, double&) { return 0; }
int CFEMTaskESPlane4::GetFieldInRegion(double, double, int, double&) { return 0; }
int CFEMTaskESPlane4::GetField(double, double, double&) { return 0; }
int CFEMTaskESPlane4::GetFieldXInRegion(double, double, int, double&) { return 0; }
int CFEMTaskESPlane4::GetFieldX(double, double, double&) { return 0; }
int CFEMTaskESPlane4::GetFieldYInRegion(double, double, int, double&) { return 0; }
int CFEMTaskESPlane4::GetFieldY(double, double, double&) { return 0; }
double CFEMTaskESPlane4::GetEnergy(int) { return 0.0; }

void CFEMTaskESPlane4::GetElementField(double, double, double, double&, double&, double&, double&,
                                       double&, double&, double&, int&, double&, double&)
{
}
