#pragma once

#include "GridmoraExport.h"

class CFEMFrontEdgeTreeNode;
class CFEMFrontNode;
class CFEMGridSizeTable;
class CFEMKeyTreeNode;
class CFEMRandom;

// A directed edge of the advancing front; the part still to be meshed lies on its left.
class GRIDMORA_API CFEMFrontEdge
{
public:
    CFEMFrontEdge(CFEMFrontNode* first, CFEMFrontNode* second);
    virtual ~CFEMFrontEdge();

    CFEMFrontEdge(const CFEMFrontEdge&) = delete;
    CFEMFrontEdge& operator=(const CFEMFrontEdge&) = delete;

    // Apex (x, y) of the ideal triangle on the left of the edge and the size s wanted there,
    // from the region row of the table and the growth ratio q; the random factor comes from
    // the given sequence (its middle value without one).
    void IdealPoint(CFEMGridSizeTable* table, unsigned row, double q, CFEMRandom* random, double& x, double& y,
                    double& s) const;

    CFEMFrontNode* FirstNode;
    CFEMFrontNode* SecondNode;
    CFEMKeyTreeNode* LengthTreeNode;      // owned by the front; null while not ordered
    CFEMFrontEdgeTreeNode* EdgeTreeNode;  // owned by the front
    double Length;
    double MinX, MinY, MaxX, MaxY;
};
