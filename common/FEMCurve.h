#pragma once

#include "BasaltoExport.h"

#include <cstddef>
#include <vector>

class CFEMBoundary;
class CFEMNodeHelper;
class CFEMRegion;
class CFEMSegment;

// A closed chain of boundary segments bounding a region. The curve refers to its nodes,
// segments, mesh boundaries, region and parent without owning any of them.
class BASALTO_API CFEMCurve
{
public:
    CFEMCurve();
    CFEMCurve(CFEMRegion* region, CFEMCurve* parent, int number);
    // Copy of the source re-pointed into the given lists: region, parent and segments by number
    // (the last match), nodes by number (the first match). The boundary list stays empty.
    // A node or segment without a match is left out (a segment together with its direction).
    CFEMCurve(CFEMCurve* source, std::vector<CFEMNodeHelper*>* nodes, std::vector<CFEMSegment*>* segments,
              std::vector<CFEMRegion*>* regions, std::vector<CFEMCurve*>* curves);
    // Copies the pointers, not the objects.
    CFEMCurve(const CFEMCurve& other);
    CFEMCurve& operator=(const CFEMCurve& other);
    virtual ~CFEMCurve();

    // Appends the segment, its nodes not yet in the node list, and its direction
    // (0 walked from start to end, 1 from end to start).
    void AddSegment(CFEMSegment* segment, int direction);
    // AddSegment for each segment in turn (direction i for segment i), in linear time.
    void AddSegments(const std::vector<CFEMSegment*>& segments, const std::vector<int>& directions);
    // Takes region, parent and number of the other curve and appends its lists to this one's.
    void CopyCurve(CFEMCurve* other);
    // Puts the segments into chain order and turns the chain counter-clockwise:
    // 1 already counter-clockwise, 0 reversed, -1 not a usable closed chain (curve unchanged).
    int SetCCW();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }

    // True when the parent chain of some curve from index first on never ends (it comes
    // back to a curve, a curve being its own parent included).
    static bool HasParentCycle(const std::vector<CFEMCurve*>& curves, std::size_t first = 0);

    std::vector<CFEMNodeHelper*> NodeList;      // each node of the segments once, in the order met
    std::vector<CFEMSegment*> SegmentList;      // in chain order after SetCCW
    std::vector<CFEMBoundary*> BoundaryList;    // mesh boundaries on this curve, in creation order
    std::vector<int> DirectionList;             // one per segment
    CFEMRegion* Region;                         // the region the curve bounds, or null
    CFEMCurve* Parent;                          // the enclosing curve, or null
    int Number;
};
