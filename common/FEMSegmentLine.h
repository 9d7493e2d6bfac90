/*
 * Declares the straight-line kind of CFEMSegment, which callers use through the base interface.
 * The object refers to its end nodes by pointer and caches the differences between them, so it has
 * to be refreshed with UpdateData after a change of coordinates. Queries that can fail return a
 * bool and deliver their result through reference parameters, which are meaningful only after
 * true.
 */
#pragma once

#include "FEMSegment.h"

// Straight segment from its start point to its end point (type 1).
class BASALTO_API CFEMSegmentLine : public CFEMSegment
{
public:
    CFEMSegmentLine();
    CFEMSegmentLine(int number, CFEMNodeHelper* start, CFEMNodeHelper* end);
    // Explicit, so a segment pointer does not silently turn into a new segment; null is accepted.
    explicit CFEMSegmentLine(CFEMSegmentLine* other);
    CFEMSegmentLine(CFEMSegmentLine const& other);
    CFEMSegmentLine& operator=(CFEMSegmentLine const& other);
    ~CFEMSegmentLine() override;

    CFEMSegment* Clone() override;
    CFEMSegment* GetCopy(std::vector<CFEMNodeHelper*>* nodes, double tolerance, bool byNumber) override;
    bool GetDistance(CFEMNodeHelper* node, double& distance) override;
    bool GetDistance(const double& x, const double& y, double& distance) override;
    bool PtInSegment(CFEMNodeHelper* node, const double& tolerance) override;
    bool PtInSegment(const double& x, const double& y, const double& tolerance) override;
    void GetNodes(std::vector<CFEMNodeHelper*>* nodes) override;
    void SetNodes(std::vector<CFEMNodeHelper*>* nodes) override;
    // The two lists are filled in parallel: entry i of xs belongs to entry i of ys.
    bool GetCrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                        bool endPoints) override;
    // Same search, but it yields positions as fractions of this segment, which GetPoint turns back
    // into coordinates.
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

    double GetdX() const { return dX; }
    double GetdY() const { return dY; }

public:
    // Public and writable, yet derived: the next UpdateData with both nodes set overwrites them.
    double dX;  // end x - start x
    double dY;  // end y - start y

private:
    // Shared body of both crossing forms.
    bool CrossPoints(CFEMSegment* other, std::vector<double>* xs, std::vector<double>* ys,
                     std::vector<double>* positions, bool endPoints);
};
