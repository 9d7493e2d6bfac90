#pragma once

#include "GridmoraExport.h"
#include "FEMGridSizeTable.h"
#include "FEMRandom.h"

#include <unordered_map>
#include <cstddef>
#include <vector>

class CFEMCurve;
class CFEMElement;
class CFEMFront;
class CFEMFrontEdge;
class CFEMNode;
class CFEMNodeHelper;
class CFEMRegion;
class CFEMSegment;
class CGridmoraInData;
class CGridmoraOutData;

// Base of every mesh generator: the grid-size table, the per-segment and per-point working
// data, and the boundary preparation that the generators share.
class GRIDMORA_API CFEMGridGenerator
{
public:
    CFEMGridGenerator();
    virtual ~CFEMGridGenerator();

    CFEMGridGenerator(const CFEMGridGenerator&) = delete;
    CFEMGridGenerator& operator=(const CFEMGridGenerator&) = delete;

    // 1 the mesh is complete, 0 a front cannot be closed, -1 the element limit was passed.
    virtual int Generate(CGridmoraInData* in, CGridmoraOutData* out) = 0;

    CFEMRandom* GetRandom() { return &Random; }

    // Regions grouped with their holes: the i-th curve with a region, then every curve whose
    // parent has that curve's number.
    void BuildRegionGroups(CGridmoraInData* in);
    // Set-up of the boundary nodes, segment data and grid-size functions.
    void PrepareBoundaries(CGridmoraInData* in, CGridmoraOutData* out);
    // One mesh boundary per segment; the used segments are cut into chains of nodes.
    void DivideBoundaries(CGridmoraInData* in, CGridmoraOutData* out);
    // Sizes that follow from the shape of the model (gaps, holes, graded straight segments).
    void DeriveGeometrySizes(CGridmoraInData* in);

    // Size at (x, y) for the segment with this zero-based index, from h (-1: none).
    double SegmentSize(int index, double x, double y, double h);

    static double ClampGrowthRatio(double q);
    static double ClampDensity(double d);

    CFEMGridSizeTable SizeTable;
    std::vector<double> SegmentExtents;
    std::vector<double> ArcCentersX;
    std::vector<double> ArcCentersY;
    std::vector<double> ArcRadii;
    std::vector<double> NodeSizes;
    std::vector<double> SegmentCaps;
    // Boundary division stops once it has made this many nodes (0: no limit) and sets the
    // flag: a boundary finer than the element limit allows cannot be meshed.
    int BoundaryNodeLimit;
    bool BoundaryNodesExceeded;

    // Working data of one run.
    std::vector<std::vector<CFEMCurve*>> RegionGroups;
    std::vector<int> CurveCounts;                  // by segment index: curves holding the segment
    std::vector<char> UsedSegments;                // by segment index
    std::vector<int> SegmentCurves;                // by segment index: number of the segment's curve
    std::vector<char> BoundaryPoints;              // by point index
    std::vector<CFEMNode*> PointNodes;             // by point index: the point's mesh node
    std::vector<std::vector<CFEMNode*>> SegmentNodes;  // by segment index: nodes from start to end
    int NodeCounter;
    double GrowthRatio;
    double StepRatio;
    // Whether the facing-pair search of the size analysis uses its spatial index (the plain
    // pass over all pairs gives the same functions).
    bool IndexedPairs;

protected:
    // Box of the curve's segments; (0, 0)-(1, 1) for a curve without nodes.
    static void CurveBox(const CFEMCurve* curve, double& minX, double& minY, double& maxX, double& maxY);
    // Appends the chain's edges to the front, walked from its start unless reversed; only the
    // chain's ends may be front nodes already.
    static void AddChainEdges(CFEMFront* front, const std::vector<CFEMNode*>& chain, bool forward,
                              std::vector<CFEMFrontEdge*>& edges);
    // A new triangle of the output, listed there and at its three nodes.
    static CFEMElement* AddTriangle(CGridmoraOutData* out, CFEMNode* a, CFEMNode* b, CFEMNode* c,
                                    CFEMRegion* region, int number);
    // Writes the output's nodes and elements to a mesh dump file.
    static void WriteMeshDump(CGridmoraOutData* out, const char* fileName);

    CFEMRandom Random;

private:
    // The steps of PrepareBoundaries: the curve counts, used segments and boundary
    // points; a node per boundary point; lengths and arc data of the segments; a
    // constant size inside every closed curve and along every arc; the model's own
    // functions (or the sizes of the geometric analysis).
    void MarkBoundaryPoints(CGridmoraInData* in);
    void AddPointNodes(CGridmoraInData* in, CGridmoraOutData* out);
    void MeasureSegments(CGridmoraInData* in);
    void AddDefaultSizes(CGridmoraInData* in);
    void AddModelSizes(CGridmoraInData* in);
    void DivideLine(int index, CFEMSegment* segment, CGridmoraOutData* out, std::vector<CFEMNode*>& nodes);
    void DivideArc(int index, CFEMSegment* segment, CGridmoraOutData* out, std::vector<CFEMNode*>& nodes);
    CFEMNode* AddChainNode(CGridmoraOutData* out, double x, double y);
    // Whether the division has made its limit of nodes (and so sets the flag).
    bool ChainNodesExhausted();
    int SegmentIndex(CFEMSegment* s, size_t count) const;
    int PointIndex(const CFEMNodeHelper* point) const;

    void AddFacingPairs(CGridmoraInData* in, double density, double q);
    void FacingPair(CFEMSegment* si, CFEMSegment* sj, int i, int j, double density, double q,
                    std::vector<char>& handled, size_t count);
    void AddHoleSizes(CGridmoraInData* in, double density);
    void CopyRegionFunctionsToBoundaries(CGridmoraInData* in);
    void GradeStraightSegments(CGridmoraInData* in, double density);
    double EndSize(int index, CFEMSegment* s, double x, double y, int pointIndex);
    double NodeSizeAt(CFEMSegment* s, bool start) const;

    std::unordered_map<const CFEMNodeHelper*, int> m_pointIndex;  // point object -> list index
    int m_chainNodes;  // nodes made by the current boundary division
};
