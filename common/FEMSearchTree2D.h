#pragma once

#include "FEMSearchTree.h"

#include <vector>

class CFEMNodeHelper;
class CFEMPointTreeNode;
class CFEMTreeItem;

// Point tree: keys x and y of a point, split by x at even depth and by y at odd depth.
class BASALTO_API CFEMSearchTree2D : public CFEMSearchTree
{
public:
    CFEMSearchTree2D();
    ~CFEMSearchTree2D() override;

    // Takes a CFEMPointTreeNode; anything else is ignored.
    void Insert(CFEMSearchTreeNode* node) override;
    void Remove(CFEMSearchTreeNode* node) override;

    // The region given to a future root.
    void SetBox(double minX, double minY, double maxX, double maxY);

    // Appends, in pre-order, the holder of every item closer than the radius to (x, y);
    // true when anything was appended.
    bool FindInRadius(double x, double y, double radius, std::vector<CFEMTreeItem*>* holders);
    // First node in pre-order whose item is closer than the tolerance; null when none.
    CFEMPointTreeNode* FindNear(double x, double y, double tolerance);
    // The node that holds exactly this item object; null when none.
    CFEMPointTreeNode* Locate(CFEMNodeHelper* item);

    CFEMPointTreeNode* GetFoundNode() const { return FoundNode; }

private:
    // True when the node's region misses the square of half-side r around (x, y).
    static bool Misses(const CFEMPointTreeNode* node, double x, double y, double r);

public:
    double BoxMinX;
    double BoxMaxX;
    double BoxMinY;
    double BoxMaxY;
    CFEMPointTreeNode* FoundNode;
};
