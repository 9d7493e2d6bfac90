#pragma once

// Helpers of the refiner, smoother and pre-mesh tests: meshes built by hand, boundary node
// lists put in order along their segments (the refiner appends midpoints at the end), and
// element quality figures.

#include "FEMFrontGenerator.h"
#include "TestModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace refinetest
{
inline CFEMNode* Node(CGridmoraOutData& out, double x, double y)
{
    CFEMNode* n = out.AddNode(x, y, static_cast<double>(out.NodeList.size() + 1));
    out.NodeList.push_back(n);
    return n;
}

inline CFEMElement* Element(CGridmoraOutData& out, CFEMNode* a, CFEMNode* b, CFEMNode* c, CFEMRegion* region)
{
    CFEMElement* e = out.AddElement(a, b, c, region, static_cast<int>(out.ElementList.size()) + 1);
    out.ElementList.push_back(e);
    a->ElementList.push_back(e);
    b->ElementList.push_back(e);
    c->ElementList.push_back(e);
    return e;
}

// A mesh boundary on the segment through the given nodes.
inline CFEMBoundary* Boundary(CGridmoraOutData& out, CFEMSegment* s, const std::vector<CFEMNode*>& nodes)
{
    CFEMBoundary* b = out.AddBoundary(s->GetNumber());
    b->SetSegment(s);
    out.BoundaryList.push_back(b);
    for (CFEMNode* n : nodes)
    {
        b->NodeList.push_back(n);
        n->BoundaryList.push_back(b);
    }
    return b;
}

// Puts every boundary's node list in order along its segment.
inline void SortBoundaryNodes(CGridmoraOutData& out)
{
    for (CFEMBoundary* b : out.BoundaryList)
    {
        CFEMSegment* s = b->GetSegment();
        std::stable_sort(b->NodeList.begin(), b->NodeList.end(), [s](CFEMNode* p, CFEMNode* q) {
            return s->GetRelativeLength(p->GetX(), p->GetY()) < s->GetRelativeLength(q->GetX(), q->GetY());
        });
    }
}

inline double MeshArea(const CGridmoraOutData& out)
{
    double a = 0.0;
    for (CFEMElement* e : out.ElementList)
        a += 0.5 * e->GetDoubleSquare2();
    return a;
}

inline double Angle(const CFEMNode* at, const CFEMNode* p, const CFEMNode* q)
{
    const double ux = p->GetX() - at->GetX(), uy = p->GetY() - at->GetY();
    const double vx = q->GetX() - at->GetX(), vy = q->GetY() - at->GetY();
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

// Smallest interior angle of the mesh, in degrees.
inline double MinAngle(const CGridmoraOutData& out)
{
    double m = 180.0;
    for (CFEMElement* e : out.ElementList)
    {
        m = std::min(m, Angle(e->Node1, e->Node2, e->Node3));
        m = std::min(m, Angle(e->Node2, e->Node3, e->Node1));
        m = std::min(m, Angle(e->Node3, e->Node1, e->Node2));
    }
    return m * 180.0 / 3.14159265358979323846;
}

// Mean of 2 r / R (inscribed against circumscribed radius): 1 for an equilateral triangle.
inline double MeanRadiusRatio(const CGridmoraOutData& out)
{
    double sum = 0.0;
    for (CFEMElement* e : out.ElementList)
    {
        const double a = std::hypot(e->Node2->GetX() - e->Node3->GetX(), e->Node2->GetY() - e->Node3->GetY());
        const double b = std::hypot(e->Node1->GetX() - e->Node3->GetX(), e->Node1->GetY() - e->Node3->GetY());
        const double c = std::hypot(e->Node1->GetX() - e->Node2->GetX(), e->Node1->GetY() - e->Node2->GetY());
        const double area = 0.5 * e->GetDoubleSquare();
        const double s = 0.5 * (a + b + c);
        const double r = area / s;
        const double R = a * b * c / (4.0 * area);
        sum += 2.0 * r / R;
    }
    return out.ElementList.empty() ? 0.0 : sum / static_cast<double>(out.ElementList.size());
}

// Meshes the model with the advancing-front generator (no smoothing).
inline int FrontMesh(TestModel& m)
{
    m.PrepareOutput();
    CFEMFrontGenerator generator;
    return generator.Generate(&m.In, &m.Out);
}

// Positions of the mesh nodes, to compare before and after an operation.
inline std::map<int, std::pair<double, double>> Positions(const CGridmoraOutData& out)
{
    std::map<int, std::pair<double, double>> p;
    for (CFEMNode* n : out.NodeList)
        p[n->GetNumber()] = {n->GetX(), n->GetY()};
    return p;
}
}  // namespace refinetest
