/*
 * Represents a mesh node that knows its elements and boundaries, and finds those it shares with
 * another node by comparing the two nodes' lists. Matching goes by number, not by pointer.
 */
#include "FEMNode.h"

#include "FEMBoundary.h"
#include "FEMElement.h"

CFEMNode::CFEMNode()
    : X(0.0), Y(0.0), Number(0)
{
}

CFEMNode::CFEMNode(double x, double y, int number)
    : X(x), Y(y), Number(number)
{
}

CFEMNode::CFEMNode(const CFEMNode& other) = default;

CFEMNode& CFEMNode::operator=(const CFEMNode& other) = default;

CFEMNode::~CFEMNode()
{
}

CFEMElement* CFEMNode::GetCommonElement(CFEMNode* other, CFEMElement* excluded)
{
    if (!other || ElementList.empty())
        return nullptr;
    CFEMElement* result = nullptr;
    for (CFEMElement* element : ElementList) {
        if (!element)
            continue;
        // Excluding a known element lets a caller ask for another one that both nodes share.
        if (excluded && element->GetNumber() == excluded->GetNumber())
            continue;
        for (CFEMElement* candidate : other->ElementList) {
            if (candidate && candidate->GetNumber() == element->GetNumber()) {
                result = element;
                // This leaves only the inner loop, so the last match in this node's list wins:
                // shared elements 5 and 8 give 8, or 5 when 8 is excluded.
                break;
            }
        }
    }
    return result;
}

CFEMBoundary* CFEMNode::GetCommonBoundary(CFEMNode* other)
{
    if (!other)
        return nullptr;
    CFEMBoundary* result = nullptr;
    for (CFEMBoundary* boundary : BoundaryList) {
        if (!boundary)
            continue;
        for (CFEMBoundary* candidate : other->BoundaryList) {
            if (candidate && candidate->GetNumber() == boundary->GetNumber()) {
                result = boundary;
                // As with elements, the search goes on and the last shared boundary is returned.
                break;
            }
        }
    }
    return result;
}
