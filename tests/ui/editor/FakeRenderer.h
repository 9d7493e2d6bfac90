/*
 * Stands in for the renderer and the snap visitor, so that a test can see which overload an object
 * called and with what points. Nothing is drawn or computed.
 */
#pragma once

#include "GeometryRenderer.h"
#include "GeometrySnap.h"

#include <vector>

// Records what the objects draw.
class FakeRenderer : public CGeometryRenderer
{
public:
    void DrawLine(CGeometryLine* line) override { lineObjects.push_back(line); }
    // Replaces the points of the previous preview, whereas the object overloads append. A test
    // must read them before the next preview is drawn.
    void DrawLine(CGeometryPoint start, CGeometryPoint end) override { points = {start, end}; }
    void DrawArc(CGeometryArc* arc) override { arcObjects.push_back(arc); }
    void DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) override
    {
        points = {CGeometryPoint(x1, y1), CGeometryPoint(x2, y2), CGeometryPoint(x3, y3)};
    }

    std::vector<CGeometryLine*> lineObjects;
    std::vector<CGeometryArc*> arcObjects;
    std::vector<CGeometryPoint> points;
};

// Records which visit an object chose.
class FakeSnap : public CGeometrySnap
{
public:
    void GetSnapPoint(CGeometryArc* arc) override { arcs.push_back(arc); }
    void GetSnapPoint(CGeometryLine* line) override { lines.push_back(line); }
    void Apply() override {}

    std::vector<CGeometryArc*> arcs;
    std::vector<CGeometryLine*> lines;
};
