#pragma once

#include "GridmoraExport.h"
#include "FEMNode.h"

class CFEMFrontEdge;
class CFEMFrontNodeTreeNode;

// A node of the advancing front: the mesh node it stands for and the front edges that start
// or end at it (a circular doubly linked list around a head cell).
class GRIDMORA_API CFEMFrontNode
{
public:
    struct EdgeCell
    {
        EdgeCell* Next;
        EdgeCell* Previous;
        CFEMFrontEdge* Edge;
    };

    explicit CFEMFrontNode(CFEMNode* meshNode = nullptr);
    virtual ~CFEMFrontNode();

    CFEMFrontNode(const CFEMFrontNode&) = delete;
    CFEMFrontNode& operator=(const CFEMFrontNode&) = delete;

    // Appends the edge unless the list holds it already.
    void AddEdge(CFEMFrontEdge* edge);
    // Unlinks the first cell holding the edge: 1, or 0 when the edge is not in the list.
    int RemoveEdge(CFEMFrontEdge* edge);
    bool HasEdge(const CFEMFrontEdge* edge) const;
    int GetEdgeCount() const { return EdgeCount; }

    double GetX() const { return MeshNode ? MeshNode->GetX() : 0.0; }
    double GetY() const { return MeshNode ? MeshNode->GetY() : 0.0; }

    CFEMNode* MeshNode;               // not owned
    CFEMFrontNodeTreeNode* TreeNode;  // owned by the front
    EdgeCell* EdgeHead;
    int EdgeCount;
    double SquaredDistance;           // scratch of the ring search
};
