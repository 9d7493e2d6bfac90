#pragma once

// Small models and hand-made meshes for the solver tests.

#include "FEMBoundCondition1ord.h"
#include "FEMBoundary.h"
#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "FEMProblem.h"
#include "FEMRegion.h"
#include "FEMSegmentLine.h"

#include <vector>

// A closed polygon of line segments as one curve with its own region.
inline CFEMCurve* AddPolygon(CFEMInputData& model, const std::vector<std::pair<double, double>>& corners,
                             double eps, CFEMCurve* parent)
{
    int curveNumber = static_cast<int>(model.CurveList.size()) + 1;
    CFEMRegion* region = new CFEMRegion(curveNumber, eps, 1, 0, 0, 0, 0, 0);
    model.RegionList.push_back(region);
    std::vector<CFEMNodeHelper*> points;
    for (const auto& c : corners)
    {
        CFEMNodeHelper* p =
            new CFEMNodeHelper(static_cast<int>(model.NodeList.size()) + 1, c.first, c.second);
        model.NodeList.push_back(p);
        points.push_back(p);
    }
    CFEMCurve* curve = new CFEMCurve(region, parent, curveNumber);
    for (size_t i = 0; i < points.size(); ++i)
    {
        CFEMSegmentLine* line = new CFEMSegmentLine(static_cast<int>(model.SegmentList.size()) + 1,
                                                    points[i], points[(i + 1) % points.size()]);
        model.SegmentList.push_back(line);
        curve->AddSegment(line, 0);
    }
    model.CurveList.push_back(curve);
    return curve;
}

// The unit square with a condition on its first segment.
inline CFEMInputData* MakeSquareModel()
{
    CFEMInputData* model = new CFEMInputData;
    model->ModelName = "square";
    AddPolygon(*model, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0, nullptr);
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(1, 5.0));
    model->SegmentBoundCondList.push_back({1, 0});
    model->MeshData.SetMeshDensity(2.0);
    return model;
}

// A square of side 4 holding a unit square whose curve has the outer one as parent.
inline CFEMInputData* MakeNestedModel()
{
    CFEMInputData* model = new CFEMInputData;
    model->ModelName = "nested";
    CFEMCurve* outer = AddPolygon(*model, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1.0, nullptr);
    AddPolygon(*model, {{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}, {1.5, 2.5}}, 3.0, outer);
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(1, 0.0));
    model->BoundCondList.push_back(new CFEMBoundCondition1ord(2, 10.0));
    model->SegmentBoundCondList = {{1, 0}, {5, 1}};
    model->RegionGridSizeList.push_back(new CFEMGridSizeFunction1ord(2, 2.0, 2.0, 1.0, 0.2, 0.5));
    model->BoundaryGridSizeList.push_back(new CFEMGridSizeFunction1ord(5, 2.0, 1.5, 1.0, 0.2, 0.5));
    model->FEMElementOrder = 3;
    model->GlobalUnitsData.SetLengthUnitsCoef(0.001);
    return model;
}

// Puts an n x n grid of square cells, two triangles each, over the unit
// square into the problem as its mesh, and sets the mesh flag.
inline void MakeGridMesh(CFEMProblem& problem, int n)
{
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            problem.m_Nodes.push_back(new CFEMNode(static_cast<double>(i) / n, static_cast<double>(j) / n,
                                                   static_cast<int>(problem.m_Nodes.size()) + 1));
    CFEMRegion* region = problem.m_Regions.empty() ? nullptr : problem.m_Regions[0];
    auto node = [&](int i, int j) { return problem.m_Nodes[static_cast<size_t>(j * (n + 1) + i)]; };
    auto add = [&](CFEMNode* a, CFEMNode* b, CFEMNode* c) {
        CFEMElement* e = new CFEMElement(a, b, c, region, static_cast<int>(problem.m_Elements.size()) + 1);
        problem.m_Elements.push_back(e);
        a->ElementList.push_back(e);
        b->ElementList.push_back(e);
        c->ElementList.push_back(e);
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            add(node(i, j), node(i + 1, j), node(i + 1, j + 1));
            add(node(i, j), node(i + 1, j + 1), node(i, j + 1));
        }
    problem.m_IsMesh = 1;
}
