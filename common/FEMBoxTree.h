#pragma once

#include "FEMSearchTree.h"

#include <vector>

class CFEMBoxTreeNode;
class CFEMNodeHelper;

// Box tree over the bounding boxes of segments: node at depth d splits by key d mod 4
// (min x, min y, max x, max y), each key cut at the mid of its own range.
class BASALTO_API CFEMBoxTree : public CFEMSearchTree
{
public:
    CFEMBoxTree();
    ~CFEMBoxTree() override;

    // Takes a CFEMBoxTreeNode; anything else is ignored.
    void Insert(CFEMSearchTreeNode* node) override;
    void Remove(CFEMSearchTreeNode* node) override;

    // The box given to a future root: min x and max x keys in [min x, max x], min y and
    // max y keys in [min y, max y].
    void SetBox(double minX, double minY, double maxX, double maxY);

    // First leaf in pre-order; null for an empty tree.
    CFEMBoxTreeNode* FirstLeaf();
    // First node in pre-order, other than R's own, whose segment's box overlaps R's and
    // that R's GetCrossPoints (end-point flag false) reports crossings with; the lists then
    // hold the crossing points. Null when none.
    CFEMBoxTreeNode* FindCrossing(CFEMBoxTreeNode* r, std::vector<double>* xs, std::vector<double>* ys);
    // The same search, taking only nodes that come after the given node in pre-order
    // (null: from the start), so that a caller can go on past a crossing it rejects.
    CFEMBoxTreeNode* FindCrossingAfter(CFEMBoxTreeNode* r, CFEMBoxTreeNode* after, std::vector<double>* xs,
                                       std::vector<double>* ys);
    // How many times the point object occurs in the GetNodes lists of the stored segments.
    int CountUses(CFEMNodeHelper* point);

    CFEMBoxTreeNode* GetFoundNode() const { return FoundNode; }

public:
    double BoxMinX;
    double BoxMinY;
    double BoxMaxX;
    double BoxMaxY;
    CFEMBoxTreeNode* FoundNode;
};
