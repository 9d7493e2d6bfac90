/*
 * Works out spacing, number formats, label exponents and tick positions for the visible area.
 * Update runs these in a fixed order: the frame is shrunk to make room for labels, the spacing
 * exponent comes from the view or from the fixed spacing, the formats follow from the exponents,
 * and the ticks come last because long labels can still narrow the frame. Draw only passes the
 * object to the renderer, so Update has to run first for ticks and formats to fit the view.
 */
#include "GeometryAxes.h"

#include "GeometryRenderer.h"
#include "UiSeam.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// A spacing of 0.02 has exponent -1 and gives %.2f; 50 has exponent 2 and gives %.0f.
CString BaseFormat(double exponent)
{
    CString format;
    if (exponent <= 0.0)
        format.Format("%%.%df", static_cast<int>(1.0 - exponent));
    else
        format = "%.0f";
    return format;
}
} // namespace

CGeometryAxes::CGeometryAxes()
    : m_bShowAxes(1), m_bShowGrid(1), m_bAutoSpacing(1), m_dSpacingX(1.0), m_dSpacingY(1.0), m_crAxes(UiSeam::MenuColor()),
      m_crGrid(RGB(180, 180, 180)), m_strFormatX("%.f"), m_strFormatY("%.f"), m_dExponentX(0.0), m_dExponentY(0.0)
{
}

CGeometryAxes::~CGeometryAxes() {}

void CGeometryAxes::Draw(CGeometryRenderer* renderer)
{
    if (renderer != nullptr)
        renderer->DrawAxes(this);
}

void CGeometryAxes::GetTicks(std::vector<double>& ticksX, std::vector<double>& ticksY) const
{
    ticksX = m_ticksX;
    ticksY = m_ticksY;
}

// Scales the value into the range from 0.1 to below 1 while counting powers of ten, then rounds it
// to 0.1, 0.2 or 0.5. For 73 this gives 0.73 with exponent 2, so the spacing is 0.5 * 100 = 50.
// Zero, negative and non-finite values leave both arguments as they were.
void CGeometryAxes::NiceNumber(double& value, double& exponent)
{
    // Non-finite values would never reach the range below.
    if (!(value > 0.0) || !std::isfinite(value))
        return;
    double v = value;
    exponent = 0.0;
    while (v >= 1.0)
    {
        v *= 0.1;
        exponent += 1.0;
    }
    while (v < 0.1)
    {
        v *= 10.0;
        exponent -= 1.0;
    }
    if (v <= 0.15)
        v = 0.1;
    else if (v <= 0.35)
        v = 0.2;
    else
        v = 0.5;
    value = v * std::pow(10.0, exponent);
}

// Prints eight decimals and drops the trailing zeros: 0.25 leaves two digits and returns -1, which
// BaseFormat turns back into two decimals. A whole number returns 1.
double CGeometryAxes::FixedSpacingExponent(double spacing)
{
    char text[400];
    std::snprintf(text, sizeof(text), "%.8f", spacing);
    const char* point = std::strchr(text, '.');
    size_t length = 0;
    if (point != nullptr)
    {
        const char* digits = point + 1;
        length = std::strlen(digits);
        while (length > 0 && digits[length - 1] == '0')
            --length;
    }
    return 1.0 - static_cast<double>(length);
}

// 25000 is divided down to 2.5 and gives 4; 0.0005 is multiplied up to 5 and gives -4. Infinity
// would keep the division loop running for ever, hence the check.
double CGeometryAxes::LabelExponent(double magnitude)
{
    double exponent = 0.0;
    if (!std::isfinite(magnitude))
        return exponent;
    if (magnitude > 0.0 && magnitude < 0.001)
    {
        while (magnitude < 1.0)
        {
            magnitude *= 10.0;
            exponent -= 1.0;
        }
    }
    else if (magnitude > 10000.0)
    {
        while (magnitude >= 10.0)
        {
            magnitude /= 10.0;
            exponent += 1.0;
        }
    }
    return exponent;
}

void CGeometryAxes::ComputeTicks(double lo, double hi, double spacing, std::vector<double>& ticks)
{
    ticks.clear();
    if (!(spacing > 0.0) || !std::isfinite(spacing) || !std::isfinite(lo) || !std::isfinite(hi))
        return;
    double first = 0.0;
    if (lo < 0.0)
        first = std::floor(lo / spacing) * spacing;
    else if (lo > 0.0)
        first = std::ceil(lo / spacing) * spacing;
    // Ticks keep a tenth of a spacing away from both frame edges. With lo -7.3, hi 5 and spacing
    // 2, first is -8 and low is -7.1, so first moves up to -6 and the ticks are -6, -4, -2, 0, 2
    // and 4.
    const double low = lo + 0.1 * spacing, high = hi - 0.1 * spacing;
    if (low < hi && first < low)
        first += (std::trunc((low - first) / spacing) + 1.0) * spacing;
    // The count limit also ends the loop when spacing is too small to change t in floating point.
    for (double t = first; t < high && static_cast<int>(ticks.size()) < MaxTicks; t += spacing)
        ticks.push_back(t);
}

void CGeometryAxes::Update(CGeometryRenderer* renderer)
{
    if (renderer == nullptr)
        return;
    const CGeometryRect r = renderer->GetVisibleRect();
    const double w = r.GetWidth(), h = r.GetHeight();
    const CGeometryRect cell = renderer->ScreenToWorld(CRect(0, 0, renderer->GetCharWidth(), renderer->GetCharHeight()));
    const double cw = std::fabs(cell.GetWidth()), ch = std::fabs(cell.GetHeight());
    CGeometryRect frame(r);
    frame.DeflateRect(7.0 * cw, 4.0 * ch);

    double ex = 0.0, ey = 0.0;
    if (m_bAutoSpacing)
    {
        double sx = w * 0.1, sy = h * 0.1;
        NiceNumber(sx, ex);
        NiceNumber(sy, ey);
        // Both directions take the larger spacing together with its exponent, which keeps the grid
        // spacing equal and the formats matched to it.
        if (sy > sx)
        {
            sx = sy;
            ex = ey;
        }
        else
        {
            sy = sx;
            ey = ex;
        }
        m_dSpacingX = sx;
        m_dSpacingY = sy;
    }
    else
    {
        ex = FixedSpacingExponent(m_dSpacingX);
        ey = FixedSpacingExponent(m_dSpacingY);
    }

    if (m_bShowAxes)
    {
        CString formatX = BaseFormat(ex), formatY = BaseFormat(ey);
        m_dExponentX = LabelExponent(std::fmax(std::fabs(frame.GetLeft()), std::fabs(frame.GetRight())));
        m_dExponentY = LabelExponent(std::fmax(std::fabs(frame.GetBottom()), std::fabs(frame.GetTop())));
        // Scaled labels need decimals relative to the label exponent: with spacing 2000 and a
        // largest coordinate of 25000, ex and the label exponent are both 4, which leaves 4 + 1 -
        // 4 = 1 decimal, and 2000 reads 0.2.
        if (m_dExponentX != 0.0)
            formatX.Format("%%.%df", static_cast<int>(m_dExponentX + 1.0 - ex));
        if (m_dExponentY != 0.0)
            formatY.Format("%%.%df", static_cast<int>(m_dExponentY + 1.0 - ey));
        const double yf = std::pow(10.0, -m_dExponentY);
        CString bottom, top;
        bottom.Format(formatY, yf * frame.GetBottom());
        top.Format(formatY, yf * frame.GetTop());
        const int longest = bottom.GetLength() > top.GetLength() ? bottom.GetLength() : top.GetLength();
        const int labelWidth = 1 + longest;
        // The 7 character margin covers a labelWidth of up to 6, and each further character adds
        // one: a label of 8 characters gives labelWidth 9 and a margin of 10. It is measured from
        // r because frame is already shrunk.
        if (labelWidth > 6)
        {
            const double margin = 7.0 * cw + (labelWidth - 6) * cw;
            frame.SetLeft(r.GetLeft() + margin);
            frame.SetRight(r.GetRight() - margin);
        }
        m_strFormatX = formatX;
        m_strFormatY = formatY;
    }

    ComputeTicks(frame.GetLeft(), frame.GetRight(), m_dSpacingX, m_ticksX);
    ComputeTicks(frame.GetBottom(), frame.GetTop(), m_dSpacingY, m_ticksY);
    renderer->SetAxesFrame(frame);
}
