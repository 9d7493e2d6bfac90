#pragma once

// A small model builder for the mesher tests: points, lines, arcs, closed curves with their
// regions, and the two carriers pointing at them.

#include "FEMCurve.h"
#include "FEMElement.h"
#include "FEMInputData.h"
#include "FEMNode.h"
#include "FEMBoundary.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "GridmoraInData.h"
#include "GridmoraOutData.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

class TestModel
{
public:
    TestModel()
    {
        In.GridmoraMethod = 0;
        In.NodeList = &Model.NodeList;
        In.SegmentList = &Model.SegmentList;
        In.CurveList = &Model.CurveList;
        In.RegionGridSizeList = &Model.RegionGridSizeList;
        In.BoundaryGridSizeList = &Model.BoundaryGridSizeList;
    }

    ~TestModel() { ClearOutput(); }

    TestModel(const TestModel&) = delete;
    TestModel& operator=(const TestModel&) = delete;

    // Deletes what a run put into the output; the model's own regions and conditions stay.
    void ClearOutput()
    {
        for (CFEMRegion* r : Out.RegionList)
            if (std::find(Model.RegionList.begin(), Model.RegionList.end(), r) == Model.RegionList.end())
                delete r;
        Out.RegionList.clear();
        Out.BoundCondList.clear();
        Out.ClearData();
        for (CFEMCurve* c : Model.CurveList)
            c->BoundaryList.clear();
    }

    CFEMNodeHelper* Point(double x, double y)
    {
        auto* p = new CFEMNodeHelper(static_cast<int>(Model.NodeList.size()) + 1, x, y);
        Model.NodeList.push_back(p);
        return p;
    }

    CFEMSegment* Line(CFEMNodeHelper* a, CFEMNodeHelper* b)
    {
        auto* s = new CFEMSegmentLine(static_cast<int>(Model.SegmentList.size()) + 1, a, b);
        Model.SegmentList.push_back(s);
        return s;
    }

    CFEMSegment* Arc(CFEMNodeHelper* a, CFEMNodeHelper* m, CFEMNodeHelper* b)
    {
        auto* s = new CFEMSegmentArc(static_cast<int>(Model.SegmentList.size()) + 1, a, m, b);
        Model.SegmentList.push_back(s);
        return s;
    }

    // Closed chain of lines through the points (shared with the caller's list).
    std::vector<CFEMSegment*> Polygon(const std::vector<CFEMNodeHelper*>& points)
    {
        std::vector<CFEMSegment*> segments;
        for (size_t i = 0; i < points.size(); ++i)
            segments.push_back(Line(points[i], points[(i + 1) % points.size()]));
        return segments;
    }

    std::vector<CFEMNodeHelper*> Points(const std::vector<std::pair<double, double>>& xy)
    {
        std::vector<CFEMNodeHelper*> points;
        for (const auto& p : xy)
            points.push_back(Point(p.first, p.second));
        return points;
    }

    std::vector<CFEMSegment*> Rectangle(double x0, double y0, double x1, double y1)
    {
        return Polygon(Points({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}));
    }

    // Circle of radius r about (cx, cy) from two arcs.
    std::vector<CFEMSegment*> Circle(double cx, double cy, double r)
    {
        CFEMNodeHelper* e = Point(cx + r, cy);
        CFEMNodeHelper* n = Point(cx, cy + r);
        CFEMNodeHelper* w = Point(cx - r, cy);
        CFEMNodeHelper* s = Point(cx, cy - r);
        return {Arc(e, n, w), Arc(w, s, e)};
    }

    // A closed curve from segments given in chain order; the directions are found from the
    // shared end points and the curve is turned counter-clockwise. withRegion gives it a
    // region numbered like the curve.
    CFEMCurve* Curve(const std::vector<CFEMSegment*>& segments, CFEMCurve* parent, bool withRegion)
    {
        const int number = static_cast<int>(Model.CurveList.size()) + 1;
        CFEMRegion* region = nullptr;
        if (withRegion)
        {
            region = new CFEMRegion(number, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);
            Model.RegionList.push_back(region);
        }
        std::vector<int> directions(segments.size(), 0);
        if (segments.size() >= 2)
        {
            // The first segment runs towards a point it shares with the second.
            CFEMSegment* s0 = segments[0];
            CFEMSegment* s1 = segments[1];
            directions[0] =
                (s0->GetEndPoint() == s1->GetStartPoint() || s0->GetEndPoint() == s1->GetEndPoint()) ? 0 : 1;
            CFEMNodeHelper* at = directions[0] == 0 ? s0->GetEndPoint() : s0->GetStartPoint();
            for (size_t i = 1; i < segments.size(); ++i)
            {
                directions[i] = segments[i]->GetStartPoint() == at ? 0 : 1;
                at = directions[i] == 0 ? segments[i]->GetEndPoint() : segments[i]->GetStartPoint();
            }
        }
        std::vector<CFEMSegment*> order(segments);
        if (SignedArea(order, directions) < 0.0)
        {
            std::reverse(order.begin(), order.end());
            std::reverse(directions.begin(), directions.end());
            for (int& d : directions)
                d = 1 - d;
        }
        auto* curve = new CFEMCurve(region, parent, number);
        curve->AddSegments(order, directions);
        Model.CurveList.push_back(curve);
        return curve;
    }

    // Fills the output's region list in curve order, as the problem object does.
    void PrepareOutput()
    {
        Out.RegionList.clear();
        for (CFEMCurve* c : Model.CurveList)
            if (c->Region)
                Out.RegionList.push_back(c->Region);
    }

    // Signed area of a chain (arcs counted with their circular segments).
    static double SignedArea(const std::vector<CFEMSegment*>& segments, const std::vector<int>& directions)
    {
        double area = 0.0;
        for (size_t i = 0; i < segments.size(); ++i)
        {
            CFEMSegment* s = segments[i];
            CFEMNodeHelper* a = directions[i] == 0 ? s->GetStartPoint() : s->GetEndPoint();
            CFEMNodeHelper* b = directions[i] == 0 ? s->GetEndPoint() : s->GetStartPoint();
            area += 0.5 * (a->GetX() * b->GetY() - b->GetX() * a->GetY());
            if (s->GetType() == 2)
            {
                // The arc runs counter-clockwise from its start: it bulges to the right of start->end.
                auto* arc = static_cast<CFEMSegmentArc*>(s);
                const double R = arc->GetRadius(), phi = arc->GetArcLength();
                const double bulge = 0.5 * R * R * (phi - std::sin(phi));
                area += directions[i] == 0 ? bulge : -bulge;
            }
        }
        return area;
    }

    static double CurveArea(const CFEMCurve* c) { return std::fabs(SignedArea(c->SegmentList, c->DirectionList)); }

    CFEMInputData Model;
    CGridmoraInData In;
    CGridmoraOutData Out;
};
