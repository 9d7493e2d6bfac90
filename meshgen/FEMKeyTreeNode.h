#pragma once

#include "GridmoraExport.h"

class CFEMFrontEdge;

// Node of the one-key tree: an edge keyed by its length, with its region of key space.
class GRIDMORA_API CFEMKeyTreeNode
{
public:
    explicit CFEMKeyTreeNode(CFEMFrontEdge* item = nullptr);
    CFEMKeyTreeNode(CFEMFrontEdge* item, double key);
    virtual ~CFEMKeyTreeNode();

    CFEMKeyTreeNode(const CFEMKeyTreeNode&) = delete;
    CFEMKeyTreeNode& operator=(const CFEMKeyTreeNode&) = delete;

    int Depth;
    double Key;
    double RangeMin;
    double RangeMid;
    double RangeMax;
    CFEMFrontEdge* Item;
    CFEMKeyTreeNode* Parent;
    CFEMKeyTreeNode* Left;
    CFEMKeyTreeNode* Right;
    // Insertion order in its tree: among equal keys the earlier node comes first.
    unsigned long long Sequence;
    // Nodes of one key form a circular list around the one linked into the tree, in
    // insertion order; Bucketed marks the others.
    CFEMKeyTreeNode* NextEqual;
    CFEMKeyTreeNode* PreviousEqual;
    bool Bucketed;
};
