#pragma once

#include "BasaltoExport.h"
#include "FEMNodeHelper.h"

class CFEMEdgeHelper;

// Circular arc given by coordinates, running counter-clockwise from its start point through its
// middle point to its end point. Collinear or coinciding points leave it invalid.
class BASALTO_API CFEMArcHelper
{
public:
    CFEMArcHelper();
    CFEMArcHelper(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                  const double& y3);
    CFEMArcHelper(const CFEMNodeHelper& first, const CFEMNodeHelper& middle, const CFEMNodeHelper& last);
    CFEMArcHelper(CFEMArcHelper const& other);
    CFEMArcHelper& operator=(CFEMArcHelper const& other);
    virtual ~CFEMArcHelper();

    // Arc through three points.
    void SetPoints(double x1, double y1, double x2, double y2, double x3, double y3);
    // Arc from start point, centre and end point (counter-clockwise from start to end).
    void SetMiddlePoint(double startX, double startY, double centerX, double centerY, double endX, double endY);
    void SetMiddlePoint(CFEMNodeHelper start, CFEMNodeHelper center, CFEMNodeHelper end);
    // Arc from centre, start and end angle (radians) and radius.
    void SetMiddlePoint(double centerX, double centerY, double startAngle, double endAngle, double radius);
    // The same with the angles in degrees.
    void SetMiddlePointDeg(double centerX, double centerY, double startAngle, double endAngle, double radius);

    CFEMNodeHelper& GetCenterPoint() { return CenterPoint; }
    CFEMNodeHelper& GetStartPoint() { return StartPoint; }
    CFEMNodeHelper& GetMiddlePoint() { return MiddlePoint; }
    CFEMNodeHelper& GetEndPoint() { return EndPoint; }
    const CFEMNodeHelper& GetCenterPoint() const { return CenterPoint; }
    const CFEMNodeHelper& GetStartPoint() const { return StartPoint; }
    const CFEMNodeHelper& GetMiddlePoint() const { return MiddlePoint; }
    const CFEMNodeHelper& GetEndPoint() const { return EndPoint; }
    double GetRadius() const { return Radius; }
    double GetStartAngle() const { return StartAngle; }
    double GetMiddleAngle() const { return MiddleAngle; }
    double GetEndAngle() const { return EndAngle; }
    double GetStartAngleDeg() const;
    double GetMiddleAngleDeg() const;
    double GetEndAngleDeg() const;
    // 2 * (middle angle - start angle), radians.
    double GetArcLength() const;
    bool IsValid() const { return Valid; }

    // Crossings with an edge: count and positions along the edge (smaller first, snapped).
    int GetCross(const CFEMEdgeHelper& edge, double& t1, double& t2) const;
    // The same roots unsorted and unsnapped, outputs untouched where there is no root.
    int GetCross2(const CFEMEdgeHelper& edge, double& t1, double& t2) const;
    // Crossings with another arc, as points.
    int GetCross(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2) const;
    // The same, but circles touching within the tolerance give none.
    int GetCross2(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2) const;

    void GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                        double& x3, double& y3, double& x4, double& y4) const;

    int PtInArc(double x, double y, double tolerance) const;

    // Angle of (x, y) about the centre, unwrapped against the arc; the end angle unwrapped.
    double UnwrappedAngle(double x, double y) const;
    double UnwrappedEndAngle() const;

public:
    CFEMNodeHelper CenterPoint;
    CFEMNodeHelper StartPoint;
    CFEMNodeHelper MiddlePoint;
    CFEMNodeHelper EndPoint;
    double Radius;
    double StartAngle;
    double MiddleAngle;
    double EndAngle;
    bool Valid;

private:
    void SetMiddleAngle();
    int CrossArc(const CFEMArcHelper& arc, double& x1, double& y1, double& x2, double& y2, bool touching) const;
};
