#pragma once

#include "GridmoraExport.h"

#include <vector>

class CFEMFrontEdge;
class CFEMKeyTreeNode;

// Unbalanced midpoint-split tree over one key (the front's edges by length). It owns its
// nodes, never their edges. Equal keys are ordered by insertion: the later nodes of a key
// wait in a list behind the one in the tree, so many equal keys cost no depth.
class GRIDMORA_API CFEMKeyTree
{
public:
    CFEMKeyTree();
    virtual ~CFEMKeyTree();

    CFEMKeyTree(const CFEMKeyTree&) = delete;
    CFEMKeyTree& operator=(const CFEMKeyTree&) = delete;

    // Key range given to a future root.
    void SetRange(double min, double max);
    void Insert(CFEMKeyTreeNode* node);
    // Unlinks the node; the caller deletes it.
    void Remove(CFEMKeyTreeNode* node);
    // Deletes every node bottom-up.
    void Clear();
    // The node with the smallest key (the earliest inserted among equal keys); null when empty.
    CFEMKeyTreeNode* FindMinimum() const;
    // Appends every node's edge in pre-order.
    void CollectItems(std::vector<CFEMFrontEdge*>* list) const;

    bool IsEmpty() const { return Root == nullptr; }
    double GetRangeMin() const { return RangeMin; }
    double GetRangeMax() const { return RangeMax; }

    CFEMKeyTreeNode* Root;
    double RangeMin;
    double RangeMax;

private:
    void Link(CFEMKeyTreeNode* node);
    void Rebuild(double min, double max);
    // Every node, the tree's in pre-order, each followed by the later nodes of its key.
    void CollectNodes(std::vector<CFEMKeyTreeNode*>* list) const;

    unsigned long long m_sequence;
};
