#pragma once

#include "FEMTaskMS.h"

class CFEMSystemAssembler;

// Plane magnetostatics with quadratic triangles (kind 2, order 2, 6 nodes) for
// every requested order. The field equation is
// -div(grad A / (mur * L * MU0)) = J, J the region's source; a model without
// any prescribed value gets A = 0 at its leftmost (then lowest) boundary node.
class SOLTRANE_API CFEMTaskMSPlane : public CFEMTaskMS
{
public:
    CFEMTaskMSPlane(std::vector<CFEMNode*>* nodes, std::vector<CFEMElement*>* elements,
                    std::vector<CFEMCurve*>* curves, std::vector<CFEMRegion*>* regions,
                    std::vector<CFEMBoundary*>* boundaries, CFEMGlobalUnitsData* units);
    ~CFEMTaskMSPlane() override;

    void MakeGlobalS() override;
    void SPRGradientRecovery() override;
    void GetErrorEstimates(double maxErrorPercent, std::vector<double>* ratios,
                           double* estimate) override;

    double GetShapeValueXY(CFEMElement* element, int k, double x, double y) override;
    double GetShapeValue(int k, double L1, double L2, double L3) override;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override;

    // Half the stiffness form of the solution, (1/2) A^T K A, over the elements
    // of region number `region` (0: all): the magnetic energy per unit depth in
    // the task's units.
    double GetEnergy(int region) override;
    double GetAuxIntegral() override;
    void GetElementGradient(double L1, double L2, double L3, const double& x1, const double& y1,
                            const double& x2, const double& y2, const double& x3,
                            const double& y3, const double& D, const int& element, double& gx,
                            double& gy) override;

    // The boundary node that receives A = 0 when no condition prescribes a
    // value (null when no boundary has nodes); the pin goes to the unknown that
    // carries that node's value.
    CFEMNode* FindGaugeNode() const;

protected:
    // Whether the lists describe a mesh the assembly can number (node k and
    // element e at entries k - 1 and e - 1, three corners each).
    bool IsNumberedMesh() const;
    // Adds one element to the system. A merged unknown's own row becomes x = 0
    // and its equation goes to the unknown that carries its value.
    void ScatterElement(const CFEMSystemAssembler& assembler, const int* row, const double* K,
                        const double* f);
};
