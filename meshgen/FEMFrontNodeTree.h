#pragma once

#include "GridmoraExport.h"
#include "FEMSearchTree.h"

#include <vector>

class CFEMFrontNode;
class CFEMFrontNodeTreeNode;
class CFEMNode;

// Point tree over the front's nodes (split by x at even depths, by y at odd ones), with the
// searches of the closing-node choice.
class GRIDMORA_API CFEMFrontNodeTree : public CFEMSearchTree
{
public:
    CFEMFrontNodeTree();
    ~CFEMFrontNodeTree() override;

    void Insert(CFEMSearchTreeNode* node) override;
    void Remove(CFEMSearchTreeNode* node) override;
    void SetBox(double minX, double minY, double maxX, double maxY);

    // Appends every front node closer than r to (x, y), in pre-order; answers whether one of
    // them lies closer than r2.
    bool FindInRadii(double x, double y, double r, double r2, std::vector<CFEMFrontNode*>* list);
    // Appends every front node at a distance d with r1 <= d < r2, sorted by distance; returns
    // the list's size.
    int FindInRing(double x, double y, double r1, double r2, std::vector<CFEMFrontNode*>* list);
    bool IsInBox(double x, double y) const;
    // The tree node whose front node stands for this mesh node; null when none.
    CFEMFrontNodeTreeNode* Locate(CFEMNode* node) const;

    double BoxMinX, BoxMaxX, BoxMinY, BoxMaxY;
};
