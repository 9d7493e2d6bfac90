#pragma once

// Structured triangle meshes of a rectangle for the field-task tests, built
// directly from the mesh entities, with boundaries along grid lines and
// conditions given by functions of the point.

#include "FEMBoundCondition.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

// A condition of kind 1 to 4 whose value is a function of the point.
class FunctionCondition : public CFEMBoundCondition
{
public:
    FunctionCondition(int number, int type, std::function<double(double, double)> value)
        : CFEMBoundCondition(number, type), m_Value(std::move(value))
    {
    }
    CFEMBoundCondition* Clone() override { return new FunctionCondition(Number, Type, m_Value); }
    double GetValue(double x, double y, double) override { return m_Value ? m_Value(x, y) : 0.0; }
    double GetCoef(double, double, double) override { return 0.0; }
    double GetValue2(double, double, double) override { return 0.0; }
    CFEMBoundCondFunction* GetValueFunction() override { return nullptr; }
    CFEMBoundCondFunction* GetCoefFunction() override { return nullptr; }
    CFEMBoundCondFunction* GetValue2Function() override { return nullptr; }

private:
    std::function<double(double, double)> m_Value;
};

struct TaskTestMesh
{
    // Grid of nx x ny cells on [x0, x1] x [y0, y1]; each cell is cut into two
    // counter-clockwise triangles along the diagonal (alternating when `alternate`).
    // regionOf(x, y) of a triangle's centroid gives its region number (1-based);
    // regions are made with eps from epsOf(number) and the given source.
    TaskTestMesh(int nx, int ny, double x0, double y0, double x1, double y1,
                 std::function<int(double, double)> regionOf = nullptr, int regionCount = 1,
                 std::function<double(int)> epsOf = nullptr,
                 std::function<double(int)> sourceOf = nullptr, bool alternate = false)
        : m_Nx(nx), m_Ny(ny)
    {
        for (int r = 1; r <= regionCount; ++r)
            regions.push_back(new CFEMRegion(r, epsOf ? epsOf(r) : 1.0, 1.0, 0.0, 0.0,
                                             sourceOf ? sourceOf(r) : 0.0, 0.0, 0.0));
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                nodes.push_back(new CFEMNode(x0 + (x1 - x0) * i / nx, y0 + (y1 - y0) * j / ny,
                                             static_cast<int>(nodes.size()) + 1));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
            {
                CFEMNode* a = Node(i, j);
                CFEMNode* b = Node(i + 1, j);
                CFEMNode* c = Node(i + 1, j + 1);
                CFEMNode* d = Node(i, j + 1);
                if (!alternate || (i + j) % 2 == 0)
                {
                    AddElement(a, b, c, regionOf);
                    AddElement(a, c, d, regionOf);
                }
                else
                {
                    AddElement(a, b, d, regionOf);
                    AddElement(b, c, d, regionOf);
                }
            }
    }

    ~TaskTestMesh()
    {
        for (auto* p : elements) delete p;
        for (auto* p : nodes) delete p;
        for (auto* p : boundaries) delete p;
        for (auto* p : curves) delete p;
        for (auto* p : regions) delete p;
        for (auto* p : segments) delete p;
        for (auto* p : points) delete p;
        for (auto* p : conditions) delete p;
    }

    CFEMNode* Node(int i, int j) { return nodes[j * (m_Nx + 1) + i]; }

    // A mesh boundary through the grid nodes (i, j) from `from` to `to` along one grid
    // line, on a straight segment, with the condition (may be null).
    CFEMBoundary* AddLine(int i0, int j0, int i1, int j1, CFEMBoundCondition* condition)
    {
        int number = static_cast<int>(boundaries.size()) + 1;
        CFEMBoundary* boundary = new CFEMBoundary(number, condition);
        int steps = std::max(std::abs(i1 - i0), std::abs(j1 - j0));
        int di = (i1 > i0) - (i1 < i0), dj = (j1 > j0) - (j1 < j0);
        for (int s = 0; s <= steps; ++s)
        {
            CFEMNode* node = Node(i0 + s * di, j0 + s * dj);
            boundary->NodeList.push_back(node);
            node->BoundaryList.push_back(boundary);
        }
        CFEMNode* first = boundary->NodeList.front();
        CFEMNode* last = boundary->NodeList.back();
        points.push_back(new CFEMNodeHelper(static_cast<int>(points.size()) + 1, first->X, first->Y));
        CFEMNodeHelper* start = points.back();
        points.push_back(new CFEMNodeHelper(static_cast<int>(points.size()) + 1, last->X, last->Y));
        segments.push_back(new CFEMSegmentLine(number, start, points.back()));
        boundary->SetSegment(segments.back());
        boundaries.push_back(boundary);
        return boundary;
    }

    // The four sides (bottom, right, top, left) with their conditions.
    void AddSides(CFEMBoundCondition* bottom, CFEMBoundCondition* right, CFEMBoundCondition* top,
                  CFEMBoundCondition* left)
    {
        AddLine(0, 0, m_Nx, 0, bottom);
        AddLine(m_Nx, 0, m_Nx, m_Ny, right);
        AddLine(m_Nx, m_Ny, 0, m_Ny, top);
        AddLine(0, m_Ny, 0, 0, left);
    }

    CFEMBoundCondition* Condition(int type, std::function<double(double, double)> value)
    {
        conditions.push_back(new FunctionCondition(static_cast<int>(conditions.size()) + 1, type,
                                                   std::move(value)));
        return conditions.back();
    }
    CFEMBoundCondition* Value(double v)
    {
        return Condition(1, [v](double, double) { return v; });
    }

    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
    std::vector<CFEMNodeHelper*> points;
    std::vector<CFEMSegment*> segments;
    std::vector<CFEMBoundCondition*> conditions;

private:
    void AddElement(CFEMNode* a, CFEMNode* b, CFEMNode* c,
                    const std::function<int(double, double)>& regionOf)
    {
        double cx = (a->X + b->X + c->X) / 3.0, cy = (a->Y + b->Y + c->Y) / 3.0;
        int r = regionOf ? regionOf(cx, cy) : 1;
        CFEMElement* element =
            new CFEMElement(a, b, c, regions[r - 1], static_cast<int>(elements.size()) + 1);
        elements.push_back(element);
        a->ElementList.push_back(element);
        b->ElementList.push_back(element);
        c->ElementList.push_back(element);
    }

    int m_Nx;
    int m_Ny;
};
