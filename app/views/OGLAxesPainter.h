#pragma once

#include "OrvWin.h"

#include "GeometryPoint.h"
#include "GeometryRect.h"

#include <functional>
#include <vector>

// The frame of the OpenGL views: margins around the plot area, tick marks with their labels,
// power-of-ten captions, the margin bands and the dotted grid, all in model coordinates.
// The figures of the last frame stay for the view's zooms, picks and axes settings.
class COGLAxesPainter
{
public:
    COGLAxesPainter();

    // Draws a text at a model point.
    typedef std::function<void(const CString& text, double x, double y)> TextDrawer;

    // Axes over the visible rectangle; unit is half a font height in model units.
    void DrawAxes(const CGeometryRect& visible, double unit, const TextDrawer& drawText);
    // The grid at the ticks of the last axes; the positions drawn are kept.
    void DrawGrid();
    // A pick rectangle clipped to the plot area; 0 when it lies outside.
    int ClipToPlotArea(CGeometryRect& rect) const;
    int OutsidePlotArea(const CGeometryPoint& point) const;

    // A tick label in the axis format; a tick the steps leave a hair below zero reads as zero.
    static CString FormatTick(const CString& format, double value);

    double m_dMarginX, m_dMarginY;
    double m_dFirstTickX, m_dLastTickX, m_dFirstTickY, m_dLastTickY;
    double m_dPlotMinX, m_dPlotMaxX, m_dPlotMinY, m_dPlotMaxY;
    double m_dStepX, m_dStepY;
    std::vector<double> m_GridX, m_GridY;
    CString m_strFormatX, m_strFormatY;
    int m_bAutoSpacing;
    COLORREF m_crMargin;

private:
    // The visible rectangle and the plot frame inside its margins.
    struct SFrame
    {
        double x0, x1, y0, y1;
        // The label unit: half a font height in model units.
        double u;
        double px0, px1, py0, py1;
    };
    SFrame Frame(const CGeometryRect& visible, double unit);
    void ChooseSpacing(const SFrame& frame, int& ex, int& ey);
    void WidenForLabels(SFrame& frame, const CString& formatY, double scaleY);
    void DrawScaleCaptions(const SFrame& frame, int kx, int ky, const TextDrawer& drawText) const;
    void DrawTicks(const SFrame& frame, const CString& formatX, double scaleX, const CString& formatY, double scaleY,
                   const TextDrawer& drawText);
    void DrawPlotFrame(const SFrame& frame);
};
