/*
 * Stands in for a drawing backend by turning each draw call into an entry in a list instead of
 * painting. The overloads all go through Add, which stamps the entry with the colour, sizes and
 * line style set at that moment. Tests then read the list directly or filter it by kind with Of.
 */
#pragma once

#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryRenderer.h"

#include <string>
#include <vector>

// Records every primitive with the drawing state in force; world maths as the backend's.
class RecordingRenderer : public CGeometryRenderer
{
public:
    enum Kind
    {
        Line,
        Arc3,
        ArcAngles,
        Point,
        Text,
        Frame
    };
    struct Primitive
    {
        Kind kind;
        COLORREF color;
        double pointSize;
        double lineWidth;
        int lineStyle;
        // The layout depends on kind: Arc3 holds start, middle and end as x, y pairs, ArcAngles
        // holds centre, radius and the two angles, and Frame holds two rectangles.
        std::vector<double> values;
        std::string text;
        // Set just by the overloads that take a line or arc object, otherwise null. It is not
        // owned and is valid only while that object lives.
        const CGeometryObject* object;
    };

    explicit RecordingRenderer(int width = 500, int height = 500)
    {
        SetClient(width, height);
    }
    void SetClient(int width, int height)
    {
        m_transform.SetClientSize(width, height);
        Resize(0, width, height);
    }

    int GetCharHeight() override { return 8; }
    int GetCharWidth() override { return 8; }
    void DrawLine(CGeometryLine* line) override
    {
        Add(Line, {line->GetStartPoint().GetX(), line->GetStartPoint().GetY(), line->GetEndPoint().GetX(),
                   line->GetEndPoint().GetY()},
            line);
    }
    void DrawLine(CGeometryPoint start, CGeometryPoint end) override
    {
        Add(Line, {start.GetX(), start.GetY(), end.GetX(), end.GetY()});
    }
    void DrawArc(CGeometryArc* arc) override
    {
        Add(Arc3, {arc->GetStartPoint().GetX(), arc->GetStartPoint().GetY(), arc->GetMiddlePoint().GetX(),
                   arc->GetMiddlePoint().GetY(), arc->GetEndPoint().GetX(), arc->GetEndPoint().GetY()},
            arc);
    }
    void DrawArc(CGeometryPoint center, double radius, double startAngle, double endAngle) override
    {
        Add(ArcAngles, {center.GetX(), center.GetY(), radius, startAngle, endAngle});
    }
    void DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) override
    {
        Add(Arc3, {x1, y1, x2, y2, x3, y3});
    }
    void DrawPoint(CGeometryPoint point) override { Add(Point, {point.GetX(), point.GetY()}); }
    void DrawText(const char* text, double x, double y, int alignment) override
    {
        // The alignment is stored as a double to fit the common list. Add must run first, because
        // the next line writes the text into the entry it has just appended.
        Add(Text, {x, y, static_cast<double>(alignment)});
        primitives.back().text = text;
    }
    void FillFrame(const CGeometryRect* outer, const CGeometryRect* inner) override
    {
        Add(Frame, {outer->GetLeft(), outer->GetRight(), outer->GetBottom(), outer->GetTop(), inner->GetLeft(),
                    inner->GetRight(), inner->GetBottom(), inner->GetTop()});
    }
    void Invalidate() override { ++repaints; }

    std::vector<Primitive> Of(Kind kind) const
    {
        std::vector<Primitive> out;
        for (const Primitive& p : primitives)
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }
    COLORREF Color() const { return m_crColor; }
    double PointSize() const { return m_dPointSize; }
    double LineWidth() const { return m_dLineWidth; }
    int LineStyle() const { return m_nLineStyle; }

    // Grows in drawing order and is not cleared by this class, so entries of successive paints
    // pile up until the test clears it.
    std::vector<Primitive> primitives;
    int repaints = 0;

private:
    // The initialiser is positional and has to follow the field order of Primitive.
    void Add(Kind kind, std::vector<double> values, const CGeometryObject* object = nullptr)
    {
        primitives.push_back({kind, m_crColor, m_dPointSize, m_dLineWidth, m_nLineStyle, values, std::string(), object});
    }
};
