#pragma once

#include "GridmoraExport.h"
#include "FEMSearchTree.h"

#include <vector>

class CFEMFrontEdge;
class CFEMFrontEdgeTreeNode;
class CFEMFrontNode;

// Box tree over the front's edges (the key min x, min y, max x, max y cycling with depth),
// with the crossing tests of trial triangle sides.
class GRIDMORA_API CFEMFrontEdgeTree : public CFEMSearchTree
{
public:
    CFEMFrontEdgeTree();
    ~CFEMFrontEdgeTree() override;

    void Insert(CFEMSearchTreeNode* node) override;
    void Remove(CFEMSearchTreeNode* node) override;
    void SetBox(double minX, double minY, double maxX, double maxY);

    // For the trial edges a-c, then b-c: adds both nodes of every stored edge that crosses
    // one (no duplicates) to the node list and raises longest to its length; appends every
    // stored edge overlapping the trial box that has the trial edge's first node to the
    // incident list. True when the node list grew.
    bool FindCrossingEdges(CFEMFrontNode* a, CFEMFrontNode* b, CFEMFrontNode* c, double& longest,
                           std::vector<CFEMFrontNode*>* nodes, std::vector<CFEMFrontEdge*>* incident);
    // True when a stored edge crosses a-c or b-c.
    bool HasCrossingEdge(CFEMFrontNode* a, CFEMFrontNode* b, CFEMFrontNode* c);
    // The tree node of the edge between a and b, in either direction; null when none.
    CFEMFrontEdgeTreeNode* FindEdge(CFEMFrontNode* a, CFEMFrontNode* b) const;

    // Whether the stored edge crosses the trial edge p1-p2 (shared front nodes never cross).
    static bool Crosses(const CFEMFrontEdge* edge, const CFEMFrontNode* p1, const CFEMFrontNode* p2);

    // Whether the crossing searches skip subtrees whose area the trial edge misses (on by
    // default; off walks every subtree the trial box overlaps, with the same answers).
    static void SetCrossingPruning(bool on);
    static bool GetCrossingPruning();

    double BoxMinX, BoxMinY, BoxMaxX, BoxMaxY;

private:
    // A trial edge p-c with its end coordinates and box.
    struct Trial
    {
        Trial(const CFEMFrontNode* from, const CFEMFrontNode* to);
        // Whether the edge surely meets no point of the box.
        bool Misses(double x0, double y0, double x1, double y1) const;
        const CFEMFrontNode* P;
        const CFEMFrontNode* C;
        double X1, Y1, X2, Y2;
        double MinX, MinY, MaxX, MaxY;
    };
    static bool Crosses(const CFEMFrontEdge* edge, const Trial& trial);
    // Recomputes the extents from n up to the root.
    static void Refit(CFEMFrontEdgeTreeNode* n);

    // Visits the stored edges whose subtrees may overlap the trial box in pre-order (with
    // crossingsOnly, only subtrees whose extent the trial edge may meet); the visitor returns
    // true to stop.
    template <class Visit>
    bool Walk(const Trial& trial, bool crossingsOnly, Visit visit) const;

    mutable std::vector<CFEMFrontEdgeTreeNode*> m_Stack;   // scratch of Walk
};
