/*
 * Adapts an electrostatic task to the common plot interface, so that contours, line plots and
 * field lines can be drawn without knowing the task's type. The object holds no results of its
 * own: its one member is the task pointer, and answers come from whatever the task holds at the
 * time of the call.
 */
#pragma once

#include "FEMPlotField.h"

class CFEMTaskES;

// The electrostatic field for the plot builders: kinds 0 potential, 1 Ex,
// 2 Ey, 3 |E|; the line plot adds 4 tangential and 5 normal component; lines
// follow E.
class SOLTRANE_API CFEMPlotFieldES : public CFEMPlotField
{
public:
    explicit CFEMPlotFieldES(CFEMTaskES* task);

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
    // Value of a per-region array at a global unknown counted from 0; 0.0 when a table is absent
    // or an index is out of range.
    double Stored(double** field, int r, int unknown) const;
    // Not owned, so the task must outlive this object.
    CFEMTaskES* m_Task;
};
