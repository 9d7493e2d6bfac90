#pragma once

#include "GridmoraExport.h"
#include "FEMSearchTreeNode.h"

class CFEMFrontNode;

// Node of the front's point tree: a front node with its region of the plane.
class GRIDMORA_API CFEMFrontNodeTreeNode : public CFEMSearchTreeNode
{
public:
    explicit CFEMFrontNodeTreeNode(CFEMFrontNode* item = nullptr);
    ~CFEMFrontNodeTreeNode() override;

    double GetItemX() const;
    double GetItemY() const;

    double MinX, MidX, MaxX;
    double MinY, MidY, MaxY;
    CFEMFrontNode* Item;  // not owned
};
