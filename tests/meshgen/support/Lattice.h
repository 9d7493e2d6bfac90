#pragma once

// Meshes built by hand for the refiner and smoother tests: an equilateral triangle cut into
// k * k equilateral triangles, and a square cut into n * n cells of two right triangles.

#include "RefineSupport.h"
#include "TestModel.h"

#include <cmath>
#include <vector>

namespace refinetest
{
// Equilateral triangle of side `side` with corners (0, 0), (side, 0), (side / 2, side sqrt 3 / 2).
inline void TriangleLattice(TestModel& m, int k, double side)
{
    const double h = std::sqrt(3.0) / 2.0;
    auto corners = m.Points({{0.0, 0.0}, {side, 0.0}, {side / 2.0, side * h}});
    std::vector<CFEMSegment*> segments = m.Polygon(corners);
    CFEMCurve* curve = m.Curve(segments, nullptr, true);
    m.PrepareOutput();
    CFEMRegion* region = curve->Region;
    const double s = side / k;
    std::vector<std::vector<CFEMNode*>> rows(k + 1);
    for (int i = 0; i <= k; ++i)
        for (int j = 0; j <= k - i; ++j)
            rows[i].push_back(Node(m.Out, (j + i / 2.0) * s, i * h * s));
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k - i; ++j)
        {
            Element(m.Out, rows[i][j], rows[i][j + 1], rows[i + 1][j], region);
            if (j + 1 < k - i)
                Element(m.Out, rows[i][j + 1], rows[i + 1][j + 1], rows[i + 1][j], region);
        }
    std::vector<CFEMNode*> bottom(rows[0]), right, left;
    for (int i = 0; i <= k; ++i)
        right.push_back(rows[i][k - i]);
    for (int i = k; i >= 0; --i)
        left.push_back(rows[i][0]);
    Boundary(m.Out, segments[0], bottom);
    Boundary(m.Out, segments[1], right);
    Boundary(m.Out, segments[2], left);
}

// Square [0, n] x [0, n], each unit cell cut along its rising diagonal.
inline void SquareLattice(TestModel& m, int n)
{
    std::vector<CFEMSegment*> segments = m.Rectangle(0, 0, n, n);
    CFEMCurve* curve = m.Curve(segments, nullptr, true);
    m.PrepareOutput();
    CFEMRegion* region = curve->Region;
    std::vector<std::vector<CFEMNode*>> p(n + 1, std::vector<CFEMNode*>(n + 1));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            p[i][j] = Node(m.Out, i, j);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            Element(m.Out, p[i][j], p[i + 1][j], p[i + 1][j + 1], region);
            Element(m.Out, p[i][j], p[i + 1][j + 1], p[i][j + 1], region);
        }
    std::vector<CFEMNode*> bottom, right, top, left;
    for (int i = 0; i <= n; ++i)
    {
        bottom.push_back(p[i][0]);
        right.push_back(p[n][i]);
        top.push_back(p[n - i][n]);
        left.push_back(p[0][n - i]);
    }
    // Rectangle(0, 0, n, n) runs bottom, right, top, left.
    Boundary(m.Out, segments[0], bottom);
    Boundary(m.Out, segments[1], right);
    Boundary(m.Out, segments[2], top);
    Boundary(m.Out, segments[3], left);
}
}  // namespace refinetest
