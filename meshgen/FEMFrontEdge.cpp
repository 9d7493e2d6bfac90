/*
 * Measures a directed front edge once, when it is built, and derives from it the point where a new
 * triangle's apex should go.
 */
#include "FEMFrontEdge.h"

#include "FEMFrontNode.h"
#include "FEMGridSizeTable.h"
#include "FEMRandom.h"

#include <algorithm>
#include <cmath>

CFEMFrontEdge::CFEMFrontEdge(CFEMFrontNode* first, CFEMFrontNode* second)
    : FirstNode(first), SecondNode(second), LengthTreeNode(nullptr), EdgeTreeNode(nullptr), Length(0.0),
      MinX(0.0), MinY(0.0), MaxX(0.0), MaxY(0.0)
{
    const double x1 = first ? first->GetX() : 0.0, y1 = first ? first->GetY() : 0.0;
    const double x2 = second ? second->GetX() : 0.0, y2 = second ? second->GetY() : 0.0;
    // Without a mesh node at both ends the length stays 0, while the box is still set.
    if (first && first->MeshNode && second && second->MeshNode)
        Length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    MinX = std::min(x1, x2);
    MaxX = std::max(x1, x2);
    MinY = std::min(y1, y2);
    MaxY = std::max(y1, y2);
}

CFEMFrontEdge::~CFEMFrontEdge() {}

void CFEMFrontEdge::IdealPoint(CFEMGridSizeTable* table, unsigned row, double q, CFEMRandom* random, double& x,
                               double& y, double& s) const
{
    const double ax = FirstNode->GetX(), ay = FirstNode->GetY();
    const double bx = SecondNode->GetX(), by = SecondNode->GetY();
    const double L = Length;
    const double hx = 0.5 * (bx - ax);
    const double hy = 0.5 * (by - ay);
    // Apex of the equilateral triangle on the left; the size is looked up at that triangle's
    // centroid.
    const double ex = ax + hx - 1.7320508076 * hy;
    const double ey = ay + hy + 1.7320508076 * hx;
    double gx = (ax + bx + ex) / 3.0;
    double gy = (ay + by + ey) / 3.0;
    const double draw = random ? static_cast<double>(random->Next()) : 0.5 * CFEMRandom::RandMax;
    // With q = 1 and no random sequence, rho is 0.97 + 0.03 = 1.
    const double rho = 0.97 * q + 0.06 * draw / CFEMRandom::RandMax;
    double u = rho * L;
    if (table)
        u = table->GetRegionSize(gx, gy, row, rho * L);
    s = u;
    const double w = L / rho;
    // The larger size sets the height, so a small u cannot flatten the triangle. For a (0,0), b
    // (2,0) and rho = 1, u = 2 puts the apex at (1, 1.732) and u = 4 at (1, 3.464).
    const double sp = std::max(u, w);
    const double v = L > 0.0 ? 1.7320508076 * sp / L : 0.0;
    x = ax + hx - v * hy;
    y = ay + hy + v * hx;
}
