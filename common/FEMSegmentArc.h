#pragma once

#include "FEMSegment.h"

// Circular arc through a start, a middle and an end point (type 2). After UpdateData it runs
// counter-clockwise from start to end: clockwise input exchanges the start and end points.
// Three collinear or coinciding points leave the arc invalid (IsNullSegment reports it).
class BASALTO_API CFEMSegmentArc : public CFEMSegment
{
public:
    CFEMSegmentArc();
    CFEMSegmentArc(int number, CFEMNodeHelper* start, CFEMNodeHelper* middle, CFEMNodeHelper* end);
    explicit CFEMSegmentArc(CFEMSegmentArc* other);
    CFEMSegmentArc(CFEMSegmentArc const& other);
    CFEMSegmentArc& operator=(CFEMSegmentArc const& other);
    ~CFEMSegmentArc() override;

    CFEMSegment* Clone() override;
    CFEMSegment* GetCopy(std::vector<CFEMNodeHelper*>* nodes, double tolerance, bool byNumber) override;
    bool GetDistance(CFEMNodeHelper* node, double& distance) override;
    bool GetDistance(const double& x, const double& y, double& distance) override;
    bool PtInSegment(CFEMNodeHelper* node, const double& tolerance) override;
    bool PtInSegment(const double& x, const double& y, const double& tolerance) override;
    void GetNodes(std::vector<CFEMNodeHelper*>* nodes) override;
    void SetNodes(std::vector<CFEMNodeHelper*>* nodes) override;
    bool GetCrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                        bool endPoints) override;
    bool GetCrossPoints(CFEMSegment* other, std::vector<double>* positions, bool endPoints) override;
    bool IsSegmentPoint(CFEMNodeHelper* node) override;
    bool IsNullSegment() override;
    void SetNodesOrder(std::vector<CFEMNodeHelper*>* nodes) override;
    double GetNormalX(double x, double y) override;
    double GetNormalY(double x, double y) override;
    double GetTangentX(double x, double y) override;
    double GetTangentY(double x, double y) override;
    bool GetNormal(double x, double y, double& nx, double& ny) override;
    bool GetTangent(double x, double y, double& tx, double& ty) override;
    double GetRelativeLength(double x, double y) override;
    bool GetPoint(double t, double& x, double& y) override;
    void GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                        double& x3, double& y3, double& x4, double& y4) override;
    void UpdateData() override;

    CFEMNodeHelper* GetMiddlePoint() const { return MiddlePoint; }
    // The sweep, an angle in radians (the length in units is GetLength).
    double GetArcLength() const { return ArcLength; }
    double GetStartAngle() const { return StartAngle; }
    double GetMiddleAngle() const { return MiddleAngle; }
    double GetEndAngle() const { return EndAngle; }
    double GetStartAngleDeg() const;
    double GetMiddleAngleDeg() const;
    double GetEndAngleDeg() const;
    double GetRadius() const { return Radius; }
    double GetCenterPointX() const { return CenterPointX; }
    double GetCenterPointY() const { return CenterPointY; }
    // False while the points are missing or collinear/coinciding.
    bool IsValid() const { return Valid; }

    // Appends the arc point halfway between each pair of consecutive given points.
    void GetMiddlePoints(std::vector<CFEMNodeHelper*>* nodes, std::vector<double>* xs, std::vector<double>* ys);

public:
    CFEMNodeHelper* MiddlePoint;
    double ArcLength;    // sweep, radians, >= 0
    double StartAngle;
    double MiddleAngle;  // halfway along the arc
    double EndAngle;
    double Radius;
    double CenterPointX;
    double CenterPointY;
    bool Valid;          // a proper circle through the three points

private:
    // Angle of (x, y) about the centre, unwrapped against the arc.
    double UnwrappedAngle(double x, double y) const;
    // The end angle, plus one turn when it is below the start angle.
    double UnwrappedEndAngle() const;
    bool CrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                     std::vector<double>* positions, bool endPoints);
};
