/*
 * Starts a node unlinked at depth 0; destruction frees no children.
 */
#include "FEMSearchTreeNode.h"

CFEMSearchTreeNode::CFEMSearchTreeNode() : Parent(nullptr), Left(nullptr), Right(nullptr), Depth(0)
{
}

CFEMSearchTreeNode::~CFEMSearchTreeNode()
{
}
