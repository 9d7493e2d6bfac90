#pragma once

#include "BasaltoExport.h"
#include "FEMElementHelper.h"

#include <vector>

class CFEMCurve;
class CFEMNodeHelper;
class CFEMSegment;

// Polygon questions about one closed curve: its direction, whether a point lies in the area it
// bounds, and whether another curve lies inside or across it. Arcs are replaced by chords of at
// most 10 degrees and the polygon is cut into triangles by ear clipping. The helper refers to the
// curve's points and segments; it owns only its triangles and small arrays.
class BASALTO_API CFEMRegionHelper
{
public:
    CFEMRegionHelper();
    // Enough for CheckCCW: copies the two pointer lists (null gives an empty list).
    CFEMRegionHelper(std::vector<CFEMNodeHelper*>* nodes, std::vector<CFEMSegment*>* segments);
    // Copies the curve's lists and triangulates it.
    explicit CFEMRegionHelper(CFEMCurve* curve);
    CFEMRegionHelper(const CFEMRegionHelper& other);
    CFEMRegionHelper& operator=(const CFEMRegionHelper& other);
    virtual ~CFEMRegionHelper();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }
    int GetNodesCount() const { return static_cast<int>(NodeList.size()); }
    int GetSegmentsCount() const { return static_cast<int>(SegmentList.size()); }
    int GetElementsCount() const { return static_cast<int>(ElementList.size()); }

    // Appends the triangulation of the curve to the triangle list (numbered from 1);
    // 1 when the curve gave at least one polygon point, else 0.
    int TriangulateRegion();
    // -1 without triangles; 1 when (x, y) lies inside or on the border of a triangle, else 0.
    // The tolerance is not used.
    int PtInRegion(double x, double y, double tolerance);
    // 1 counter-clockwise, 0 clockwise, -1 fewer than three points.
    int CheckCCW();
    // 1 when this region lies inside the other, else -1.
    int CheckInteriorRegion(CFEMRegionHelper* other);
    // 1 when this region lies inside the other (shared points allowed), 0 when part of it lies
    // outside while points are shared, -1 otherwise.
    int CheckCrossRegion(CFEMRegionHelper* other);

public:
    int Number;
    std::vector<CFEMNodeHelper*> NodeList;        // not owned
    std::vector<CFEMSegment*> SegmentList;        // not owned, in chain order
    std::vector<CFEMElementHelper> ElementList;   // the triangulation
    std::vector<unsigned char> DirectionFlags;    // non-zero: segment walked from end to start
    std::vector<unsigned char> Marks;             // entry n - 1: point n is an arc's middle point; empty: none

private:
    // The first segment whose points include both given points (as objects), or null.
    CFEMSegment* GetCommonSegment(CFEMNodeHelper* first, CFEMNodeHelper* second);
    // Whether a point with the given number is in the node list.
    bool HasNodeNumber(int number) const;
    bool IsMarked(int number) const;
};
