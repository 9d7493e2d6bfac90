#pragma once

#include "FEMPlotField.h"

class CFEMTaskMS;

// The magnetostatic field for the plot builders: contour kinds 0 A, 1 Bx,
// 2 By, 3 |B|, 4 Hx, 5 Hy, 6 |H|; line-plot kinds 0 A, 1 to 5 B (x, y,
// magnitude, tangential, normal), 6 to 10 H likewise; lines follow grad A,
// that is B and H turned a quarter turn counter-clockwise.
class SOLTRANE_API CFEMPlotFieldMS : public CFEMPlotField
{
public:
    explicit CFEMPlotFieldMS(CFEMTaskMS* task);

    CFEMTask* GetTask() override;
    bool IsReady() override;
    double GetNodeValue(int kind, int row, int r, int k) override;
    void GetLatticeValues(int kind, int row, int r, int count, double** points,
                          double* values) override;
    void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) override;
    double GetNodalMagnitude(int r, int unknown) override;
    bool IsLineKind(int kind) override;
    double GetNodalSolution(int unknown) override;
    double GetNodalLineValue(int kind, int r, int unknown, double nx, double ny, double dx,
                             double dy) override;
    double GetPointLineValue(int kind, CFEMElement* element, int r, double x, double y, double nx,
                             double ny, double dx, double dy) override;
    void GetLineField(CFEMElement* element, double x, double y, double& fx, double& fy,
                      double& m) override;
    void GetLinePointValues(CFEMElement* element, int r, double x, double y, double& u,
                            double& vx, double& vy) override;
    void GetLinePointDirection(double vx, double vy, double& dx, double& dy) override;

private:
    double Stored(double** field, int r, int unknown) const;
    CFEMTaskMS* m_Task;
};
