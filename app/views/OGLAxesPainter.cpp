#include "OGLAxesPainter.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Text of a printf format with one double.
CString Printed(const CString& format, double value)
{
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), static_cast<LPCSTR>(format), value);
    return buffer;
}

// Decimal exponent k of |v| = m * 10^k with 1 <= m < 10.
int DecimalExponent(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0)
        return 0;
    int k = static_cast<int>(std::floor(std::log10(magnitude)));
    if (magnitude / std::pow(10.0, k) >= 10.0)
        ++k;
    else if (magnitude / std::pow(10.0, k) < 1.0)
        --k;
    return k;
}


// value = m * 10^e with 0.1 <= m < 1; m becomes 0.1, 0.2 or 0.5.
double RoundedStep(double value, int& e)
{
    if (!(value > 0))
    {
        e = 0;
        return 0.1;
    }
    e = DecimalExponent(value) + 1;
    const double m = value / std::pow(10.0, e);
    return m <= 0.15 ? 0.1 : (m <= 0.35 ? 0.2 : 0.5);
}

// Digits after the point of the step as "%f" prints it, trailing zeros dropped.
int StepDecimals(double step)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%f", step);
    std::string text = buffer;
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        return 0;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    return static_cast<int>(text.size() - dot - 1);
}

// The label format for a step of decimal exponent e.
CString LabelFormat(int e)
{
    if (e > 0)
        return CString("%.0f");
    CString f;
    f.Format("%%.%df", 1 - e);
    return f;
}

// The power of ten taken out of the labels of a range; 0 for a range of ordinary size.
int ScalePower(double a, double b)
{
    const double big = std::max(std::fabs(a), std::fabs(b));
    return (big < 0.001 || big > 10000) && big > 0 ? DecimalExponent(big) : 0;
}

// The label format once the power k is taken out of labels of exponent e.
CString ScaledFormat(const CString& format, int k, int e)
{
    if (k == 0)
        return format;
    CString f;
    f.Format("%%.%df", std::max(0, k - e + 1));
    return f;
}

// The first multiple of the step above the limit by more than a tenth of a step.
double FirstTick(double limit, double step)
{
    // A range far from 0 would need many steps: start from the nearest multiple.
    if (std::fabs(limit / step) > 1e6)
    {
        double start = std::floor(limit / step) * step;
        while (start < limit + step / 10)
            start += step;
        return start;
    }
    double start = 0.0;
    if (limit > 0)
        while (start < limit)
            start += step;
    else if (limit < 0)
        while (start > limit)
            start -= step;
    if (start < limit + step / 10)
        start += (std::trunc((limit + step / 10 - start) / step) + 1) * step;
    return start;
}

} // namespace

COGLAxesPainter::COGLAxesPainter()
    : m_dMarginX(0), m_dMarginY(0), m_dFirstTickX(0), m_dLastTickX(0), m_dFirstTickY(0), m_dLastTickY(0),
      m_dPlotMinX(-5), m_dPlotMaxX(5), m_dPlotMinY(-5), m_dPlotMaxY(5), m_dStepX(1), m_dStepY(1), m_bAutoSpacing(1),
      m_crMargin(::GetSysColor(COLOR_MENU))
{
}

CString COGLAxesPainter::FormatTick(const CString& format, double value)
{
    const std::string text = static_cast<LPCSTR>(Printed(format, value));
    // "-0", "-0.0", ...: no negative zero.
    if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        return CString(text.c_str() + 1);
    return CString(text.c_str());
}

void COGLAxesPainter::DrawAxes(const CGeometryRect& visible, double unit, const TextDrawer& drawText)
{
    SFrame frame = Frame(visible, unit);
    int ex = 0, ey = 0;
    ChooseSpacing(frame, ex, ey);
    if (!(m_dStepX > 0) || !(m_dStepY > 0))
        return;
    m_strFormatX = LabelFormat(ex);
    m_strFormatY = LabelFormat(ey);

    GLfloat oldWidth = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &oldWidth);
    glLineWidth(2.0f);
    glColor3ub(0, 0, 0);

    const int kx = ScalePower(frame.px0, frame.px1), ky = ScalePower(frame.py0, frame.py1);
    const CString fx = ScaledFormat(m_strFormatX, kx, ex), fy = ScaledFormat(m_strFormatY, ky, ey);
    const double sx = std::pow(10.0, -kx), sy = std::pow(10.0, -ky);
    WidenForLabels(frame, fy, sy);
    DrawScaleCaptions(frame, kx, ky, drawText);
    DrawTicks(frame, fx, sx, fy, sy, drawText);
    glLineWidth(oldWidth);
    DrawPlotFrame(frame);
}

// The visible rectangle and the plot frame inside the default margins (7 and 4 label units).
COGLAxesPainter::SFrame COGLAxesPainter::Frame(const CGeometryRect& v, double unit)
{
    SFrame frame;
    frame.x0 = v.GetLeft(), frame.x1 = v.GetRight(), frame.y0 = v.GetBottom(), frame.y1 = v.GetTop();
    frame.u = unit;
    m_dMarginX = 7 * frame.u;
    m_dMarginY = 4 * frame.u;
    frame.px0 = frame.x0 + 7 * frame.u, frame.px1 = frame.x1 - 7 * frame.u;
    frame.py0 = frame.y0 + 4 * frame.u, frame.py1 = frame.y1 - 4 * frame.u;
    return frame;
}

// Automatic spacing: one rounded step for both axes, the larger of the two; fixed spacing
// keeps the steps. ex and ey: the decimal exponents of the labels.
void COGLAxesPainter::ChooseSpacing(const SFrame& frame, int& ex, int& ey)
{
    if (!m_bAutoSpacing)
    {
        ex = 1 - StepDecimals(m_dStepX);
        ey = 1 - StepDecimals(m_dStepY);
        return;
    }
    const double mx = RoundedStep((frame.x1 - frame.x0) / 10, ex), my = RoundedStep((frame.y1 - frame.y0) / 10, ey);
    const double sx = mx * std::pow(10.0, ex), sy = my * std::pow(10.0, ey);
    if (sx >= sy)
        m_dStepX = m_dStepY = sx, ey = ex;
    else
        m_dStepX = m_dStepY = sy, ex = ey;
}

// The side margins grow when the longest y label needs more than six label units.
void COGLAxesPainter::WidenForLabels(SFrame& frame, const CString& formatY, double scaleY)
{
    const int N = 1 + std::max(Printed(formatY, frame.py0 * scaleY).GetLength(),
                               Printed(formatY, frame.py1 * scaleY).GetLength());
    if (N > 6)
    {
        m_dMarginX += (N - 6) * frame.u;
        frame.px0 = frame.x0 + m_dMarginX;
        frame.px1 = frame.x1 - m_dMarginX;
    }
}

// "x 1e<k>" beside the x axis and above the y axis when a power is taken out of the labels.
void COGLAxesPainter::DrawScaleCaptions(const SFrame& frame, int kx, int ky, const TextDrawer& drawText) const
{
    if (kx != 0)
    {
        CString caption;
        caption.Format("x 1e%d", kx);
        drawText(caption, frame.x1 - 0.9 * m_dMarginX, frame.py0 - 2 * frame.u);
    }
    if (ky != 0)
    {
        CString caption;
        caption.Format("x 1e%d", ky);
        drawText(caption, frame.x0 + 0.01 * (frame.x1 - frame.x0), frame.y1 - 0.04 * (frame.y1 - frame.y0));
    }
}

// The labels and the tick marks on both sides of the frame; the first and last ticks are kept for the grid.
void COGLAxesPainter::DrawTicks(const SFrame& frame, const CString& formatX, double scaleX, const CString& formatY,
                                double scaleY, const TextDrawer& drawText)
{
    const double u = frame.u;
    const double px0 = frame.px0, px1 = frame.px1, py0 = frame.py0, py1 = frame.py1;
    m_dFirstTickX = FirstTick(px0, m_dStepX);
    m_dFirstTickY = FirstTick(py0, m_dStepY);
    const double tick = std::min(0.02 * (frame.x1 - frame.x0), 0.02 * (frame.y1 - frame.y0));
    m_dLastTickX = m_dFirstTickX;
    for (double x = m_dFirstTickX; x < px1 - m_dStepX / 10; x += m_dStepX)
    {
        const CString label = FormatTick(formatX, x * scaleX);
        drawText(label, x - label.GetLength() * u / 2, py0 - 2 * u);
        glBegin(GL_LINES);
        glVertex2d(x, py0);
        glVertex2d(x, py0 + tick);
        glVertex2d(x, py1 - tick);
        glVertex2d(x, py1);
        glEnd();
        m_dLastTickX = x;
    }
    m_dLastTickY = m_dFirstTickY;
    for (double y = m_dFirstTickY; y < py1 - m_dStepY / 10; y += m_dStepY)
    {
        const CString label = FormatTick(formatY, y * scaleY);
        const int n = label.GetLength() + 1;
        drawText(label, px0 - n * u, y - u / 2);
        glBegin(GL_LINES);
        glVertex2d(px0, y);
        glVertex2d(px0 + tick, y);
        glVertex2d(px1 - tick, y);
        glVertex2d(px1, y);
        glEnd();
        m_dLastTickY = y;
    }
}

// The frame's outline, then the margins around it in the margin colour.
void COGLAxesPainter::DrawPlotFrame(const SFrame& frame)
{
    const double x0 = frame.x0, x1 = frame.x1, y0 = frame.y0, y1 = frame.y1;
    const double px0 = frame.px0, px1 = frame.px1, py0 = frame.py0, py1 = frame.py1;
    m_dPlotMinX = px0, m_dPlotMaxX = px1, m_dPlotMinY = py0, m_dPlotMaxY = py1;
    glBegin(GL_LINE_LOOP);
    glVertex2d(px0, py0);
    glVertex2d(px1, py0);
    glVertex2d(px1, py1);
    glVertex2d(px0, py1);
    glEnd();
    glColor3ub(GetRValue(m_crMargin), GetGValue(m_crMargin), GetBValue(m_crMargin));
    glBegin(GL_QUADS);
    glVertex2d(x0, y0), glVertex2d(x1, y0), glVertex2d(x1, py0), glVertex2d(x0, py0);
    glVertex2d(px1, py0), glVertex2d(x1, py0), glVertex2d(x1, py1), glVertex2d(px1, py1);
    glVertex2d(x0, py1), glVertex2d(x1, py1), glVertex2d(x1, y1), glVertex2d(x0, y1);
    glVertex2d(x0, py0), glVertex2d(px0, py0), glVertex2d(px0, py1), glVertex2d(x0, py1);
    glEnd();
}

void COGLAxesPainter::DrawGrid()
{
    m_GridX.clear();
    m_GridY.clear();
    if (!(m_dStepX > 0) || !(m_dStepY > 0))
        return;
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0xF00F);
    glColor3d(0.7, 0.7, 0.7);
    glBegin(GL_LINES);
    for (double x = m_dFirstTickX; x < m_dLastTickX + m_dStepX / 10; x += m_dStepX)
    {
        glVertex2d(x, m_dPlotMinY);
        glVertex2d(x, m_dPlotMaxY);
        m_GridX.push_back(x);
    }
    for (double y = m_dFirstTickY; y < m_dLastTickY + m_dStepY / 10; y += m_dStepY)
    {
        glVertex2d(m_dPlotMinX, y);
        glVertex2d(m_dPlotMaxX, y);
        m_GridY.push_back(y);
    }
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

int COGLAxesPainter::ClipToPlotArea(CGeometryRect& rect) const
{
    rect.NormalizeRect();
    if (rect.GetRight() < m_dPlotMinX || rect.GetLeft() > m_dPlotMaxX || rect.GetTop() < m_dPlotMinY ||
        rect.GetBottom() > m_dPlotMaxY)
        return 0;
    rect.SetLeft(std::max(rect.GetLeft(), m_dPlotMinX));
    rect.SetRight(std::min(rect.GetRight(), m_dPlotMaxX));
    rect.SetBottom(std::max(rect.GetBottom(), m_dPlotMinY));
    rect.SetTop(std::min(rect.GetTop(), m_dPlotMaxY));
    return 1;
}

int COGLAxesPainter::OutsidePlotArea(const CGeometryPoint& point) const
{
    return point.GetX() < m_dPlotMinX || point.GetX() > m_dPlotMaxX || point.GetY() < m_dPlotMinY ||
           point.GetY() > m_dPlotMaxY;
}
