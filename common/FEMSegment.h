#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMNodeHelper;

// Abstract boundary segment between two points (type 1 straight, 2 arc).
// A segment refers to its points and never owns them.
class BASALTO_API CFEMSegment
{
public:
    CFEMSegment();
    CFEMSegment(int type, int number);
    explicit CFEMSegment(CFEMSegment* other);
    CFEMSegment(CFEMSegment const& other);
    CFEMSegment& operator=(CFEMSegment const& other);

    virtual ~CFEMSegment();

    // New segment of the same class, same points.
    virtual CFEMSegment* Clone() = 0;
    // New segment of the same class bound to points of the list (matched by tolerance or by
    // number; unmatched points are created and appended). The caller owns the result.
    virtual CFEMSegment* GetCopy(std::vector<CFEMNodeHelper*>* nodes, double tolerance, bool byNumber) = 0;
    // Bounding-box pre-test against another segment.
    virtual bool IntersectObject(CFEMSegment* other);
    virtual bool GetDistance(CFEMNodeHelper* node, double& distance) = 0;
    virtual bool GetDistance(const double& x, const double& y, double& distance) = 0;
    virtual bool PtInSegment(CFEMNodeHelper* node, const double& tolerance) = 0;
    virtual bool PtInSegment(const double& x, const double& y, const double& tolerance) = 0;
    virtual void GetNodes(std::vector<CFEMNodeHelper*>* nodes) = 0;
    virtual void SetNodes(std::vector<CFEMNodeHelper*>* nodes) = 0;
    // Crossings with another segment: coordinates, or positions on this segment.
    virtual bool GetCrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                                bool endPoints) = 0;
    virtual bool GetCrossPoints(CFEMSegment* other, std::vector<double>* positions, bool endPoints) = 0;
    virtual void MovePoints(double dx, double dy);
    virtual void ScalePoints(double centerX, double centerY, double factor);
    // Same point objects in the same or in reversed order.
    virtual bool IsEqualPoints(CFEMSegment* other);
    virtual bool IsSegmentPoint(CFEMNodeHelper* node) = 0;
    virtual bool IsNullSegment() = 0;
    // Sorts the points by their position along the segment.
    virtual void SetNodesOrder(std::vector<CFEMNodeHelper*>* nodes) = 0;
    virtual double GetNormalX(double x, double y) = 0;
    virtual double GetNormalY(double x, double y) = 0;
    virtual double GetTangentX(double x, double y) = 0;
    virtual double GetTangentY(double x, double y) = 0;
    virtual bool GetNormal(double x, double y, double& nx, double& ny) = 0;
    virtual bool GetTangent(double x, double y, double& tx, double& ty) = 0;
    virtual double GetRelativeLength(double x, double y) = 0;
    virtual bool GetPoint(double t, double& x, double& y) = 0;
    // Corners of a direction arrow (back corners, tip, label anchor).
    virtual void GetArrowPoints(double length, double width, double& x1, double& y1, double& x2, double& y2,
                                double& x3, double& y3, double& x4, double& y4) = 0;
    virtual void UpdateData() = 0;

    int GetType() const { return Type; }
    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }
    CFEMNodeHelper* GetStartPoint() const { return StartPoint; }
    CFEMNodeHelper* GetEndPoint() const { return EndPoint; }
    double GetLength() const { return Length; }
    double GetMinX() const { return MinX; }
    double GetMinY() const { return MinY; }
    double GetMaxX() const { return MaxX; }
    double GetMaxY() const { return MaxY; }
    void GetMinMax(double& minX, double& minY, double& maxX, double& maxY) const;

public:
    CFEMNodeHelper* StartPoint;
    CFEMNodeHelper* EndPoint;
    int Type;
    int Number;
    double Length;
    double MinX;
    double MinY;
    double MaxX;
    double MaxY;
};
