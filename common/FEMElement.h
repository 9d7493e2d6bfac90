#pragma once

#include "BasaltoExport.h"

class CFEMNode;
class CFEMRegion;

// A linear triangle of the mesh over three nodes (counter-clockwise when valid).
// It refers to its nodes and region without owning them.
class BASALTO_API CFEMElement
{
public:
    CFEMElement();
    CFEMElement(CFEMNode* node1, CFEMNode* node2, CFEMNode* node3, CFEMRegion* region, int number);
    CFEMElement(const CFEMElement& other);
    CFEMElement& operator=(const CFEMElement& other);
    virtual ~CFEMElement();

    int GetNumber() const { return Number; }
    void SetNumber(int number) { Number = number; }

    // Twice the area, never negative.
    double GetDoubleSquare() const;
    // Twice the signed area: positive when nodes 1, 2, 3 run counter-clockwise.
    double GetDoubleSquare2() const;
    // Area coordinates of (x, y); outside the triangle they are taken as absolute values.
    void GetSimplexCoordinate(const double& x, const double& y, double& L1, double& L2, double& L3) const;
    // 1 when (x, y) lies inside or on the border of the counter-clockwise triangle, else 0.
    // The tolerance is not used. Both forms run the same test; the value form is const so
    // that a call with three variables picks one form without ambiguity.
    int PtInElement(double x, double y, double tolerance) const;
    int PtInElement(double& x, double& y, double& tolerance);

    CFEMRegion* Region;
    CFEMNode* Node1;
    CFEMNode* Node2;
    CFEMNode* Node3;
    int Number;
};
