#pragma once

// Small helpers that draw nodes, lines and arcs into a model numbered 1..n in list order, and
// read the analysed model back in a form that tests compare.

#include "FEMCurve.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <cmath>
#include <utility>
#include <vector>

class ModelDrawing
{
public:
    CFEMInputData model;

    // A new node; its number.
    int Node(double x, double y)
    {
        const int number = static_cast<int>(model.NodeList.size()) + 1;
        model.NodeList.push_back(new CFEMNodeHelper(number, x, y));
        return number;
    }
    int Line(int a, int b)
    {
        const int number = static_cast<int>(model.SegmentList.size()) + 1;
        model.SegmentList.push_back(new CFEMSegmentLine(number, At(a), At(b)));
        return number;
    }
    int Arc(int a, int m, int b)
    {
        const int number = static_cast<int>(model.SegmentList.size()) + 1;
        model.SegmentList.push_back(new CFEMSegmentArc(number, At(a), At(m), At(b)));
        return number;
    }
    // A line between two fresh nodes.
    int Line(double x1, double y1, double x2, double y2) { return Line(Node(x1, y1), Node(x2, y2)); }
    // A closed polygon of lines on fresh nodes (each corner once).
    void Polygon(const std::vector<std::pair<double, double>>& corners)
    {
        std::vector<int> nodes;
        for (const auto& c : corners)
            nodes.push_back(Node(c.first, c.second));
        for (size_t i = 0; i < nodes.size(); ++i)
            Line(nodes[i], nodes[(i + 1) % nodes.size()]);
    }
    void Rectangle(double x0, double y0, double x1, double y1)
    {
        Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    }

    CFEMNodeHelper* At(int number) { return model.NodeList[number - 1]; }
};

// Signed area of a curve walked in its directions (arcs by their exact circular segment).
inline double CurveArea(const CFEMCurve* curve)
{
    double area = 0.0;
    for (size_t i = 0; i < curve->SegmentList.size(); ++i)
    {
        CFEMSegment* s = curve->SegmentList[i];
        const bool reversed = curve->DirectionList[i] != 0;
        CFEMNodeHelper* a = reversed ? s->GetEndPoint() : s->GetStartPoint();
        CFEMNodeHelper* b = reversed ? s->GetStartPoint() : s->GetEndPoint();
        area += 0.5 * (a->GetX() * b->GetY() - b->GetX() * a->GetY());
        if (s->GetType() == 2)
        {
            const CFEMSegmentArc* arc = static_cast<const CFEMSegmentArc*>(s);
            const double r = arc->GetRadius();
            const double sweep = arc->GetArcLength();
            const double segment = 0.5 * r * r * (sweep - std::sin(sweep));
            area += reversed ? -segment : segment;
        }
    }
    return area;
}

// Whether the curve's segments, each walked in its direction, join end to start around the curve.
inline bool CurveIsClosedChain(const CFEMCurve* curve)
{
    const size_t n = curve->SegmentList.size();
    if (n == 0 || curve->DirectionList.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
    {
        CFEMSegment* s = curve->SegmentList[i];
        CFEMSegment* t = curve->SegmentList[(i + 1) % n];
        CFEMNodeHelper* end = curve->DirectionList[i] ? s->GetStartPoint() : s->GetEndPoint();
        CFEMNodeHelper* start = curve->DirectionList[(i + 1) % n] ? t->GetEndPoint() : t->GetStartPoint();
        if (end != start)
            return false;
    }
    return true;
}
