/*
 * Keeps the edges that meet at a front node in a ring closed through a head cell, so linking and
 * unlinking work the same at both ends and in an empty list.
 */
#include "FEMFrontNode.h"

#include "FEMNode.h"

CFEMFrontNode::CFEMFrontNode(CFEMNode* meshNode)
    : MeshNode(meshNode), TreeNode(nullptr), EdgeHead(new EdgeCell), EdgeCount(0), SquaredDistance(0.0)
{
    EdgeHead->Next = EdgeHead->Previous = EdgeHead;
    EdgeHead->Edge = nullptr;
}

CFEMFrontNode::~CFEMFrontNode()
{
    // Frees the cells only; the edges they point to are left alone. Next is read before the delete
    // because the cell is gone afterwards.
    EdgeCell* cell = EdgeHead->Next;
    while (cell != EdgeHead)
    {
        EdgeCell* next = cell->Next;
        delete cell;
        cell = next;
    }
    delete EdgeHead;
    EdgeHead = nullptr;
    EdgeCount = 0;
}

bool CFEMFrontNode::HasEdge(const CFEMFrontEdge* edge) const
{
    for (EdgeCell* cell = EdgeHead->Next; cell != EdgeHead; cell = cell->Next)
        if (cell->Edge == edge)
            return true;
    return false;
}

void CFEMFrontNode::AddEdge(CFEMFrontEdge* edge)
{
    // Refusing duplicates keeps EdgeCount equal to the number of distinct edges and lets a single
    // RemoveEdge take an edge out completely.
    if (!edge || HasEdge(edge))
        return;
    EdgeCell* cell = new EdgeCell;
    cell->Edge = edge;
    cell->Next = EdgeHead;
    cell->Previous = EdgeHead->Previous;
    EdgeHead->Previous->Next = cell;
    EdgeHead->Previous = cell;
    ++EdgeCount;
}

int CFEMFrontNode::RemoveEdge(CFEMFrontEdge* edge)
{
    for (EdgeCell* cell = EdgeHead->Next; cell != EdgeHead; cell = cell->Next)
        if (cell->Edge == edge)
        {
            cell->Previous->Next = cell->Next;
            cell->Next->Previous = cell->Previous;
            delete cell;
            --EdgeCount;
            return 1;
        }
    return 0;
}
