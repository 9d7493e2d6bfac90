#pragma once

#include "SoltraneExport.h"

class CFEMElement;
class CFEMTask;

// What the plot builders read of a solved field task: the node lattice, the
// plotted quantities and the direction field of the field lines. Elements are
// given by their row (number - 1), regions by index (number - 1).
class SOLTRANE_API CFEMPlotField
{
public:
    virtual ~CFEMPlotField();

    virtual CFEMTask* GetTask() = 0;
    // A solution and its smoothed field exist and there are unknowns.
    virtual bool IsReady() = 0;

    // Contour and colour-map quantity at local node k of a row (0.0 for a kind
    // the task does not plot).
    virtual double GetNodeValue(int kind, int row, int r, int k) = 0;
    // The same quantity at barycentric points; a kind the task does not plot
    // leaves the values.
    virtual void GetLatticeValues(int kind, int row, int r, int count, double** points,
                                  double* values) = 0;
    virtual void GetLatticeNodeXY(CFEMElement* element, int k, double& x, double& y) = 0;
    // Smoothed field magnitude of region r at an unknown (0-based); 0.0 outside.
    virtual double GetNodalMagnitude(int r, int unknown) = 0;

    // Line plot: whether a kind is sampled, the nodal solution, the stored
    // smoothed value of region r at an unknown and the interpolated value at a
    // point of an element; n is the unit normal, d the unit direction.
    virtual bool IsLineKind(int kind) = 0;
    virtual double GetNodalSolution(int unknown) = 0;
    virtual double GetNodalLineValue(int kind, int r, int unknown, double nx, double ny,
                                     double dx, double dy) = 0;
    virtual double GetPointLineValue(int kind, CFEMElement* element, int r, double x, double y,
                                     double nx, double ny, double dx, double dy) = 0;

    // Field lines: the vector the lines follow at a point, with the values of
    // the element's own region, and its magnitude.
    virtual void GetLineField(CFEMElement* element, double x, double y, double& fx, double& fy,
                              double& m) = 0;
    // The recorded values at a point with region r: potential and two components.
    virtual void GetLinePointValues(CFEMElement* element, int r, double x, double y, double& u,
                                    double& vx, double& vy) = 0;
    // The direction (not normalised) the recorded components give.
    virtual void GetLinePointDirection(double vx, double vy, double& dx, double& dy) = 0;
};
