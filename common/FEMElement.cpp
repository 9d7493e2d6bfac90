/*
 * Computes area, area coordinates and containment for a triangle given by three node pointers.
 * Nothing is cached: each call reads the nodes' current coordinates, so a moved node takes effect
 * at once, and the nodes must outlive their use here. With a node missing, the area and the point
 * test give 0.
 */
#include "FEMElement.h"

#include "FEMNode.h"

#include <cmath>

namespace {

// (ya - yb)(x - xb) - (xa - xb)(y - yb): not negative when (x, y) lies on the inner side
// of the edge a-b of a counter-clockwise triangle (or on the edge).
double EdgeSide(const CFEMNode* a, const CFEMNode* b, double x, double y)
{
    // For a = (0,0), b = (4,0) and the point (1,1) this gives 4: the point lies to the left of
    // a-b.
    return (a->Y - b->Y) * (x - b->X) - (a->X - b->X) * (y - b->Y);
}

} // namespace

CFEMElement::CFEMElement()
    : Region(nullptr), Node1(nullptr), Node2(nullptr), Node3(nullptr), Number(0)
{
}

CFEMElement::CFEMElement(CFEMNode* node1, CFEMNode* node2, CFEMNode* node3, CFEMRegion* region, int number)
    : Region(region), Node1(node1), Node2(node2), Node3(node3), Number(number)
{
}

CFEMElement::CFEMElement(const CFEMElement& other) = default;

CFEMElement& CFEMElement::operator=(const CFEMElement& other) = default;

CFEMElement::~CFEMElement()
{
}

double CFEMElement::GetDoubleSquare2() const
{
    if (!Node1 || !Node2 || !Node3)
        return 0.0;
    // Cross product of the sides from node 1: (0,0), (4,0), (0,3) gives 12 for an area of 6, and
    // swapping two nodes gives -12.
    return (Node2->X - Node1->X) * (Node3->Y - Node1->Y) - (Node3->X - Node1->X) * (Node2->Y - Node1->Y);
}

double CFEMElement::GetDoubleSquare() const
{
    return std::fabs(GetDoubleSquare2());
}

void CFEMElement::GetSimplexCoordinate(const double& x, const double& y, double& L1, double& L2, double& L3) const
{
    // The outputs keep their old values when a node is missing.
    if (!Node1 || !Node2 || !Node3)
        return;
    const double x1 = Node1->X, y1 = Node1->Y;
    const double x2 = Node2->X, y2 = Node2->Y;
    const double x3 = Node3->X, y3 = Node3->Y;
    const double d = GetDoubleSquare2();
    // Each coordinate is the area of the triangle formed by the point and the opposite side, over
    // the whole area, so L1 is 1 at node 1. The nodes must not lie on one line, or d is 0.
    L1 = std::fabs(((x - x3) * (y2 - y3) - (y - y3) * (x2 - x3)) / d);
    L2 = std::fabs(((x - x1) * (y3 - y1) - (y - y1) * (x3 - x1)) / d);
    L3 = std::fabs(((x - x2) * (y1 - y2) - (y - y2) * (x1 - x2)) / d);
}

int CFEMElement::PtInElement(double x, double y, double tolerance) const
{
    if (!Node1 || !Node2 || !Node3)
        return 0;
    // Only negative values reject, so a point exactly on an edge passes that edge's test.
    if (EdgeSide(Node2, Node3, x, y) < 0.0)
        return 0;
    if (EdgeSide(Node3, Node1, x, y) < 0.0)
        return 0;
    if (EdgeSide(Node1, Node2, x, y) < 0.0)
        return 0;
    return 1;
}

int CFEMElement::PtInElement(double& x, double& y, double& tolerance)
{
    // The casts make temporaries, which cannot bind to double&, so this reaches the value form
    // instead of calling itself.
    return static_cast<const CFEMElement*>(this)->PtInElement(static_cast<double>(x), static_cast<double>(y),
                                                              static_cast<double>(tolerance));
}
