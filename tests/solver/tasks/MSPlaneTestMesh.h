#pragma once

// Hand-made meshes for the magnetostatic task tests: structured rectangles and
// discs built directly from mesh nodes, elements and mesh boundaries.

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"
#include "FEMTaskMSPlane.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

const double kPi = 3.1415926536;

// A prescribed value given by a function of the position.
class ProfileCondition : public CFEMBoundCondition1ord
{
public:
    ProfileCondition(int number, std::function<double(double, double)> profile)
        : CFEMBoundCondition1ord(number, 0.0), m_Profile(std::move(profile))
    {
    }
    double GetValue(double x, double y, double) override { return m_Profile(x, y); }

private:
    std::function<double(double, double)> m_Profile;
};

// Owns a mesh and everything it refers to.
struct MSMesh
{
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    std::vector<CFEMBoundCondition*> conditions;
    std::vector<CFEMSegment*> segments;
    std::vector<CFEMNodeHelper*> points;
    CFEMGlobalUnitsData units;

    MSMesh() = default;
    MSMesh(const MSMesh&) = delete;
    MSMesh& operator=(const MSMesh&) = delete;
    ~MSMesh()
    {
        for (auto* p : nodes) delete p;
        for (auto* p : elements) delete p;
        for (auto* p : curves) delete p;
        for (auto* p : regions) delete p;
        for (auto* p : boundaries) delete p;
        for (auto* p : conditions) delete p;
        for (auto* p : segments) delete p;
        for (auto* p : points) delete p;
    }

    CFEMRegion* AddRegion(double mu, double source)
    {
        CFEMRegion* region =
            new CFEMRegion(static_cast<int>(regions.size()) + 1, 1.0, mu, 0, 0, source, 0, 0);
        regions.push_back(region);
        return region;
    }

    CFEMNode* AddNode(double x, double y)
    {
        CFEMNode* node = new CFEMNode(x, y, static_cast<int>(nodes.size()) + 1);
        nodes.push_back(node);
        return node;
    }

    // Counter-clockwise whatever the order given.
    CFEMElement* AddElement(CFEMNode* a, CFEMNode* b, CFEMNode* c, CFEMRegion* region)
    {
        double D = (b->X - a->X) * (c->Y - a->Y) - (c->X - a->X) * (b->Y - a->Y);
        if (D < 0)
            std::swap(b, c);
        CFEMElement* e = new CFEMElement(a, b, c, region, static_cast<int>(elements.size()) + 1);
        elements.push_back(e);
        a->ElementList.push_back(e);
        b->ElementList.push_back(e);
        c->ElementList.push_back(e);
        return e;
    }

    // A mesh boundary over the nodes in order, on a straight segment from the
    // first to the last node; the condition (may be null) is owned by the mesh.
    CFEMBoundary* AddBoundary(const std::vector<CFEMNode*>& list, CFEMBoundCondition* condition)
    {
        int number = static_cast<int>(boundaries.size()) + 1;
        CFEMBoundary* boundary = new CFEMBoundary(number, condition);
        if (condition)
            conditions.push_back(condition);
        boundary->NodeList = list;
        if (list.size() >= 2)
        {
            CFEMNodeHelper* p = new CFEMNodeHelper(2 * number - 1, list.front()->X, list.front()->Y);
            CFEMNodeHelper* q = new CFEMNodeHelper(2 * number, list.back()->X, list.back()->Y);
            points.push_back(p);
            points.push_back(q);
            CFEMSegmentLine* line = new CFEMSegmentLine(number, p, q);
            segments.push_back(line);
            boundary->SetSegment(line);
        }
        for (CFEMNode* node : list)
            node->BoundaryList.push_back(boundary);
        boundaries.push_back(boundary);
        return boundary;
    }

    // A further boundary sharing a condition already owned by the mesh.
    CFEMBoundary* AddBoundaryShared(const std::vector<CFEMNode*>& list, CFEMBoundCondition* condition)
    {
        CFEMBoundary* boundary = AddBoundary(list, nullptr);
        boundary->SetValue(condition);
        return boundary;
    }

    std::unique_ptr<CFEMTaskMSPlane> MakeTask()
    {
        return std::unique_ptr<CFEMTaskMSPlane>(
            new CFEMTaskMSPlane(&nodes, &elements, &curves, &regions, &boundaries, &units));
    }
};

// nx x ny cells over [x0, x1] x [y0, y1], two triangles per cell; the region of
// each element chosen by its centroid. node(i, j) gives the grid nodes.
struct MSGrid
{
    int nx = 0, ny = 0;
    std::vector<CFEMNode*> grid;
    CFEMNode* node(int i, int j) const { return grid[static_cast<size_t>(j) * (nx + 1) + i]; }

    std::vector<CFEMNode*> Bottom() const { return Row(0, false); }
    std::vector<CFEMNode*> Top() const { return Row(ny, true); }
    std::vector<CFEMNode*> Left() const { return Column(0, true); }
    std::vector<CFEMNode*> Right() const { return Column(nx, false); }

    std::vector<CFEMNode*> Row(int j, bool reverse) const
    {
        std::vector<CFEMNode*> list;
        for (int i = 0; i <= nx; ++i)
            list.push_back(node(reverse ? nx - i : i, j));
        return list;
    }
    std::vector<CFEMNode*> Column(int i, bool reverse) const
    {
        std::vector<CFEMNode*> list;
        for (int j = 0; j <= ny; ++j)
            list.push_back(node(i, reverse ? ny - j : j));
        return list;
    }
};

inline MSGrid BuildGrid(MSMesh& mesh, double x0, double y0, double x1, double y1, int nx, int ny,
                        const std::function<CFEMRegion*(double, double)>& regionAt)
{
    MSGrid g;
    g.nx = nx;
    g.ny = ny;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            g.grid.push_back(mesh.AddNode(x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
        {
            CFEMNode* a = g.node(i, j);
            CFEMNode* b = g.node(i + 1, j);
            CFEMNode* c = g.node(i + 1, j + 1);
            CFEMNode* d = g.node(i, j + 1);
            mesh.AddElement(a, b, c, regionAt((a->X + b->X + c->X) / 3, (a->Y + b->Y + c->Y) / 3));
            mesh.AddElement(a, c, d, regionAt((a->X + c->X + d->X) / 3, (a->Y + c->Y + d->Y) / 3));
        }
    return g;
}

// A disc of radius R around the origin: M rings at radii R*m/M with 6m nodes
// each; the region of each element chosen by its centroid's radius. The
// outer ring is returned as six boundary pieces (sector by sector).
inline std::vector<std::vector<CFEMNode*>>
BuildDisc(MSMesh& mesh, double R, int M, const std::function<CFEMRegion*(double)>& regionAt)
{
    std::vector<std::vector<CFEMNode*>> rings(M + 1);
    rings[0].push_back(mesh.AddNode(0.0, 0.0));
    for (int m = 1; m <= M; ++m)
        for (int k = 0; k < 6 * m; ++k)
        {
            double angle = 2.0 * kPi * k / (6.0 * m);
            double r = R * m / M;
            rings[m].push_back(mesh.AddNode(r * std::cos(angle), r * std::sin(angle)));
        }
    auto inner = [&](int m, int k) { return m == 1 ? rings[0][0] : rings[m - 1][k % (6 * (m - 1))]; };
    auto outer = [&](int m, int k) { return rings[m][k % (6 * m)]; };
    auto add = [&](CFEMNode* a, CFEMNode* b, CFEMNode* c) {
        double x = (a->X + b->X + c->X) / 3, y = (a->Y + b->Y + c->Y) / 3;
        mesh.AddElement(a, b, c, regionAt(std::sqrt(x * x + y * y)));
    };
    for (int m = 1; m <= M; ++m)
        for (int s = 0; s < 6; ++s)
            for (int i = 0; i < m; ++i)
            {
                add(inner(m, s * (m - 1) + i), outer(m, s * m + i), outer(m, s * m + i + 1));
                if (i + 1 < m)
                    add(inner(m, s * (m - 1) + i), outer(m, s * m + i + 1),
                        inner(m, s * (m - 1) + i + 1));
            }
    std::vector<std::vector<CFEMNode*>> pieces(6);
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i <= M; ++i)
            pieces[s].push_back(outer(M, s * M + i));
    return pieces;
}

// Solves with a tight tolerance and recovers the field.
inline void SolveTask(CFEMTaskMSPlane& task, double tolerance = 1e-13)
{
    task.MakeGlobalS();
    task.Solve(1, tolerance, 20000);
    task.SPRGradientRecovery();
}
