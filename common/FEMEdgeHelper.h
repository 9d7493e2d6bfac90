#pragma once

#include "BasaltoExport.h"
#include "FEMNodeHelper.h"

class CFEMArcHelper;

// Straight edge given by coordinates: distances, point tests, crossings, arrow marks.
class BASALTO_API CFEMEdgeHelper
{
public:
    CFEMEdgeHelper();
    CFEMEdgeHelper(const double& x1, const double& y1, const double& x2, const double& y2);
    CFEMEdgeHelper(const CFEMNodeHelper& start, const CFEMNodeHelper& end);
    CFEMEdgeHelper(CFEMEdgeHelper const& other);
    CFEMEdgeHelper& operator=(CFEMEdgeHelper const& other);
    virtual ~CFEMEdgeHelper();

    CFEMNodeHelper GetStartPoint() const { return StartPoint; }
    CFEMNodeHelper GetEndPoint() const { return EndPoint; }
    double GetMinX() const { return MinX; }
    double GetMaxX() const { return MaxX; }
    double GetMinY() const { return MinY; }
    double GetMaxY() const { return MaxY; }
    double GetLength() const { return Length; }
    double GetdX() const { return dX; }
    double GetdY() const { return dY; }
    double GetM() const { return M; }

    // Unsigned distance from the edge, -1 when the foot of the perpendicular falls outside it.
    double GetDistance(const double& x, const double& y) const;
    double GetDistance(const CFEMNodeHelper& node) const;
    // Signed distance written to the last argument; 1 when the foot falls on the edge, else 0.
    int GetDistance(const double& x, const double& y, double& distance) const;
    int GetDistance(const CFEMNodeHelper& node, double& distance) const;

    // Crossing with the edge (x1, y1)-(x2, y2): t on this edge, s on that one.
    int GetCross(const double& x1, const double& y1, const double& x2, const double& y2, double& t,
                 double& s) const;
    // Crossing with another edge, positions snapped to 0 and 1.
    int GetCross(const CFEMEdgeHelper& edge, double& t, double& s) const;
    // Crossings with an arc: their count and positions along this edge (smaller first).
    int GetCross(const CFEMArcHelper& arc, double& t1, double& t2) const;

    void GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                        double& x3, double& y3, double& x4, double& y4) const;

    // Point-on-edge test by relative positions.
    int PtInEdge(double x, double y, double tolerance) const;
    // Point-on-edge test by perpendicular distance.
    int PtInEdge2(double x, double y, double tolerance) const;

public:
    CFEMNodeHelper StartPoint;
    CFEMNodeHelper EndPoint;
    double MinX;
    double MaxX;
    double MinY;
    double MaxY;
    double Length;
    double dX;
    double dY;
    double M;  // slope dY/dX, 0 for an axis-parallel edge

private:
    void UpdateData();
    // Whether the foot of the perpendicular from (x, y) falls on the edge (angle test).
    bool FootOnEdge(double x, double y) const;
};
