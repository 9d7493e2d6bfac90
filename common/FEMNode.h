#pragma once

#include "BasaltoExport.h"

#include <vector>

class CFEMBoundary;
class CFEMElement;

// A mesh node. Its lists point to the elements and mesh boundaries that use it;
// whoever creates those appends them here. The node owns none of them.
class BASALTO_API CFEMNode
{
public:
    CFEMNode();
    CFEMNode(double x, double y, int number);
    CFEMNode(const CFEMNode& other);
    CFEMNode& operator=(const CFEMNode& other);
    virtual ~CFEMNode();

    double GetX() const { return X; }
    double GetY() const { return Y; }
    int GetNumber() const { return Number; }
    void SetX(const double& x) { X = x; }
    void SetY(const double& y) { Y = y; }
    void SetNumber(const int& number) { Number = number; }

    // The last element of this node's list, in list order, that the other node also has
    // (compared by number); an element numbered like the excluded one never matches.
    CFEMElement* GetCommonElement(CFEMNode* other, CFEMElement* excluded);
    // The last mesh boundary of this node's list that the other node also lies on.
    CFEMBoundary* GetCommonBoundary(CFEMNode* other);

    std::vector<CFEMBoundary*> BoundaryList;
    std::vector<CFEMElement*> ElementList;
    double X;
    double Y;
    int Number;
};
