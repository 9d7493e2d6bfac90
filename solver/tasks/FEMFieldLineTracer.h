#pragma once

#include "SoltraneExport.h"

#include <vector>

class CFEMBoundary;
class CFEMElement;
class CFEMFieldLine;
class CFEMFieldLinesBoundGroup;
class CFEMFieldLinesData;
class CFEMNode;
class CFEMPlotField;
class CFEMRegion;

// Field lines from every mesh node of the requested start boundaries, traced
// with embedded Runge-Kutta steps (Cash-Karp) through the mesh and across
// interfaces, then assessed and ranked by the request.
class SOLTRANE_API CFEMFieldLineTracer
{
public:
    explicit CFEMFieldLineTracer(CFEMPlotField* field);

    // Nothing without elements, bound groups or a solved, smoothed field.
    void Trace(CFEMFieldLinesData* data);

    // The region a line starts into from a boundary: the region of the parent of
    // the first curve on its segment, else of the first two curves the one of
    // smaller permittivity (the second on a tie), else whichever exists.
    static CFEMRegion* StartRegion(std::vector<class CFEMCurve*>& curves, CFEMBoundary* boundary);

private:
    // One line from the node, numbered with the next number; null when none
    // starts (no field) or it is discarded (its number stays used).
    CFEMFieldLine* TraceLine(CFEMNode* node, CFEMRegion* region, int& number);
    // The line's first point a short step from the node along the field (dx, dy), else
    // against it (reversed, the direction turned); the step size h. False when neither
    // lies in the mesh.
    bool FirstPoint(CFEMNode* node, CFEMElement* element, double& dx, double& dy, bool& reversed,
                    double& h, double& px, double& py) const;
    // One step from p: 1 accepted (the next point q, its error), 2 a mesh boundary
    // crossed first (in element X at c), 0 the step failed; h is the step size tried last.
    int TakeStep(bool reversed, double px, double py, double dx, double dy, double& h, double& error,
                 double& lastError, double& qx, double& qy, CFEMElement*& X, double& cx, double& cy) const;
    bool FindCrossing(double px, double py, double ex2, double ey2, CFEMElement*& X, double& cx,
                      double& cy) const;
    // The element of another region at a crossing point next to X, or null.
    CFEMElement* ElementAcross(CFEMElement* X, double cx, double cy, int regionNumber) const;
    CFEMElement* Locate(double x, double y) const;
    bool Direction(bool reversed, double x, double y, double& dx, double& dy) const;
    bool Step(bool reversed, double x, double y, double dx, double dy, double h, double& nx,
              double& ny, double& ex, double& ey) const;
    void Candidates(CFEMElement* element, int regionNumber);
    void Append(CFEMFieldLine* line, CFEMElement* element, int r, double x, double y, double* vx,
                double* vy);

    CFEMPlotField* m_Field;
    CFEMFieldLinesData* m_Data;
    std::vector<CFEMElement*> m_Candidates;
};
