#pragma once

#include "OrvCore.h"
#include "PlumeriaExport.h"

class CDC;

// Maps axis values to pixels of a plot rectangle and back.
class PLUMERIA_API CTracelyTransform
{
public:
    CTracelyTransform();
    virtual ~CTracelyTransform();

    void Set(int left, int top, int right, int bottom, double xMin, double yMin, double xMax, double yMax);

    int ToScreenX(double x) const;
    int ToScreenY(double y) const;
    CPoint ToScreen(double x, double y) const;
    double ToDataX(int px) const;
    double ToDataY(int py) const;
    // The same without truncation to whole pixels.
    double ToScreenXExact(double x) const { return x * m_sx + m_ox; }
    double ToScreenYExact(double y) const { return y * m_sy + m_oy; }
    double ToDataXExact(double px) const;
    double ToDataYExact(double py) const;

    CRect GetRect() const { return CRect(m_left, m_top, m_right, m_bottom); }
    double GetScaleX() const { return m_sx; }
    double GetScaleY() const { return m_sy; }
    double GetOffsetX() const { return m_ox; }
    double GetOffsetY() const { return m_oy; }

    // Drawing helpers of the window side (graph/win only).
    void DrawVerticalLine(CDC* pDC, double x, int y0, int dx, int dy) const;
    void DrawHorizontalLine(CDC* pDC, int x0, double y, int dx, int dy) const;
    static void DrawMarker(CDC* pDC, int x, int y, int nType, int nSize);
    static void DrawHandle(CDC* pDC, int x, int y, int nSize);
    static void DrawLineWithHandles(CDC* pDC, int x1, int y1, int x2, int y2, int nSize, COLORREF color);
    static void DrawSelectionFrame(CDC* pDC, int left, int top, int right, int bottom, int nSize, COLORREF color);

    // Pixel of a screen coordinate, truncated toward zero and held inside a range
    // that every GDI call accepts.
    static int ToPixel(double v);

private:
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    double m_xMin;
    double m_xMax;
    double m_yMin;
    double m_yMax;
    double m_sx;
    double m_sy;
    double m_ox;
    double m_oy;
};
