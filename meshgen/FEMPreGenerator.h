#pragma once

#include "GridmoraExport.h"
#include "FEMGridGenerator.h"

#include <vector>

class CFEMBoundary;
class CFEMCurve;
class CFEMNode;
class CFEMSegment;
class CFEMSegmentArc;

// The boundary-only pre-mesh: one midpoint per straight segment, a point every few degrees
// along each arc, and every region closed by triangles whose corners all lie on its boundary.
class GRIDMORA_API CFEMPreGenerator : public CFEMGridGenerator
{
public:
    CFEMPreGenerator();
    ~CFEMPreGenerator() override;

    // 1 every region closed, 0 the front of some region did not close, -1 the element limit
    // was passed.
    int Generate(CGridmoraInData* in, CGridmoraOutData* out) override;

    // Appends the points of one half of the arc (from its start or from its middle point),
    // walking by the step angle delta in the direction s; steps whose chord would cross another
    // arc of the segment list are shortened.
    void PlaceArcPoints(CFEMSegmentArc* arc, bool fromStart, double s, double delta, int& counter,
                        std::vector<CFEMNode*>& points, CGridmoraOutData* out, std::vector<CFEMSegment*>* segments);

    // Writes "Results_Mesh_Precreate.mh2" from the output's nodes and elements.
    static void DumpMesh(CGridmoraOutData* out);

    static const int ElementLimit = 500000;

private:
    // The chain of nodes along one segment: its ends and a midpoint on a line, the ends,
    // the middle point and the arc points on an arc (with its three points mapped).
    void AddSegmentChain(CFEMSegment* s, CFEMNode* start, CFEMNode* end, CFEMNode* middle, int& nodeCounter,
                         std::vector<CFEMNode*>& list, CGridmoraOutData* out, std::vector<CFEMSegment*>* segments);
    // One region (numbered number) closed by a front over the chains of its curve
    // group; 1, 0 the front did not close, -1 the element limit was passed.
    int MeshGroup(const std::vector<CFEMCurve*>& group, int number, const std::vector<int>& curveCounts,
                  const std::vector<CFEMBoundary*>& boundaries, std::vector<std::vector<CFEMNode*>>& pointLists,
                  int& elementCounter, CGridmoraOutData* out);
};
