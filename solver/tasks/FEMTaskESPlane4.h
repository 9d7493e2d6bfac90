#pragma once

#include "FEMTaskES.h"

// Plane electrostatics with quartic triangles (kind 0, order 4, 15 nodes): the
// element's geometry and shape functions only. It assembles, solves and
// recovers nothing; its located point values find nothing and its energy is 0.
class SOLTRANE_API CFEMTaskESPlane4 : public CFEMTaskES
{
public:
    CFEMTaskESPlane4(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                     std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                     std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskESPlane4() override;

    void MakeGlobalS() override;
    void SPRGradientRecovery() override;
    // Leaves the list and the estimate as the caller gave them.
    void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                           double* estimate) override;

    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override;
    double GetShapeValue(int k, double L1, double L2, double L3) override;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override;

    int GetValue(int kind, double x, double y, double& value) override;
    int GetPotential(double x, double y, double& value) override;
    int GetFieldInRegion(double x, double y, int region, double& value) override;
    int GetField(double x, double y, double& value) override;
    int GetFieldXInRegion(double x, double y, int region, double& value) override;
    int GetFieldX(double x, double y, double& value) override;
    int GetFieldYInRegion(double x, double y, int region, double& value) override;
    int GetFieldY(double x, double y, double& value) override;

    double GetEnergy(int region) override;
    // Leaves Ex and Ey as the caller gave them.
    void GetElementField(double L1, double L2, double L3, double& x1, double& y1, double& x2,
                         double& y2, double& x3, double& y3, double& D, int& row, double& Ex,
                         double& Ey) override;
};
