/*
 * Keeps the data range and visible range of a plot axis and derives its tick positions and label
 * texts from them. SetRange stores the data range, Recalc adds the margin, and CalcTicks rebuilds
 * both tick lists for the current scale. On a log scale, ranges and ticks are held as powers of
 * ten, and ToDisplay and FromDisplay convert to and from real values. SetVisibleRange and SetSteps
 * only store their values, so CalcTicks has to follow them.
 */
#include "TracelyAxis.h"

#include "TracelySubplot.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CTracelyAxis, CTracelyObject, 1)

namespace {

const double kEpsilon = 2.220446049250313e-16;

// Repeated adding of a step leaves residues where zero is meant, as 0.1 + 0.2 - 0.3 gives about
// 5.6e-17; these become exactly 0.
double NearZeroAsZero(double v)
{
    return std::fabs(v) <= kEpsilon ? 0.0 : v;
}

} // namespace

CTracelyAxis::CTracelyAxis()
    : m_nKindScale(0), m_bAutoLimits(TRUE), m_bAutoTicks(TRUE), m_bShowMajorTicks(TRUE), m_bShowMinorTicks(TRUE),
      m_nMajorTickLength(8), m_nMinorTickLength(4), m_bShowMajorGrid(TRUE), m_nMajorGridType(2), m_nMajorGridWidth(1),
      m_majorGridColor(0xB4B4B4), m_bShowMinorGrid(FALSE), m_nMinorGridType(2), m_nMinorGridWidth(1),
      m_minorGridColor(0xC0C0C0), m_dataMin(0.0), m_dataMax(1.0), m_visMin(0.0), m_visMax(1.0), m_firstTick(0.0),
      m_lastTick(1.0), m_majorStep(0.1), m_minorStep(0.02), m_nExponent(0), m_divisor(1.0), m_pSubplot(nullptr),
      m_pPartner(nullptr)
{
    CalcTicks();
}

CTracelyAxis::~CTracelyAxis() = default;

void CTracelyAxis::Init(int nKind, CTracelySubplot* pSubplot, CTracelyAxis* pPartner)
{
    // The low four bits hold the kind and the next four the scale, so a log axis (0x10) made
    // vertical becomes 0x11.
    m_nKindScale = (m_nKindScale & 0xF0) | (UINT)(nKind & 0x0F);
    m_pSubplot = pSubplot;
    m_pPartner = pPartner;
    m_strName = (nKind == KIND_Y) ? "y" : "x";
    SetFont(16, "Times New Roman");
}

BOOL CTracelyAxis::HitTest(CPoint point)
{
    return PtInRect(point);
}

BOOL CTracelyAxis::Select(CPoint point)
{
    m_bSelected = PtInRect(point);
    return m_bSelected;
}

void CTracelyAxis::SetScaleType(UINT nType)
{
    // Other values are ignored, which keeps nType from spilling into the kind bits.
    if (nType != SCALE_NORMAL && nType != SCALE_LOG)
        return;
    const UINT oldType = m_nKindScale & 0xF0;
    m_nKindScale = (m_nKindScale & 0x0F) | nType;
    if (m_pSubplot)
        m_pSubplot->OnAxisScaleChanged(this, oldType, nType);
}

void CTracelyAxis::SetRange(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const BOOL usable = std::isfinite(lo) && std::isfinite(hi);
    // The width must exceed about 1.2e-5 of the larger end: 100 to 100.002 passes, 100 to 100.001
    // does not. For 0 to 0 the quotient is NaN, which compares false and also takes the other
    // branch.
    if (usable && std::fabs(hi - lo) / std::max(std::fabs(lo), std::fabs(hi)) > 1.1920928955078125e-05) {
        m_dataMin = lo;
        m_dataMax = hi;
    } else {
        // An empty or unusable range only widens the data range.
        m_bAutoLimits = TRUE;
        if (std::isfinite(a) && a < m_dataMin)
            m_dataMin = a;
        if (std::isfinite(b) && b < m_dataMin)
            m_dataMin = b;
        if (std::isfinite(a) && a > m_dataMax)
            m_dataMax = a;
        if (std::isfinite(b) && b > m_dataMax)
            m_dataMax = b;
    }
    m_visMin = m_dataMin;
    m_visMax = m_dataMax;
    Recalc();
}

void CTracelyAxis::Recalc()
{
    if (m_bAutoLimits) {
        // Five percent is added at each end: data from 0 to 10 is shown from -0.5 to 10.5.
        const double margin = 0.05 * (m_dataMax - m_dataMin);
        m_visMin = m_dataMin - margin;
        m_visMax = m_dataMax + margin;
    }
    CalcTicks();
}

void CTracelyAxis::SetVisibleRange(double lo, double hi)
{
    m_visMin = lo;
    m_visMax = hi;
}

void CTracelyAxis::SetSteps(double major, double minor)
{
    m_majorStep = major;
    m_minorStep = minor;
}

void CTracelyAxis::CalcTicks()
{
    m_majorTicks.clear();
    m_minorTicks.clear();
    // Reset first, because the tick calculations can return early and the log one never sets these
    // two.
    m_nExponent = 0;
    m_divisor = 1.0;
    if (IsLog())
        CalcLogTicks();
    else
        CalcNormalTicks();
}

void CTracelyAxis::CalcNormalTicks()
{
    const double lo = m_visMin;
    const double hi = m_visMax;
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return;
    double span = std::fabs(hi - lo);
    // Finite ends of opposite sign can still overflow when subtracted; the larger magnitude then
    // stands in for the span.
    if (!std::isfinite(span))
        span = std::max(std::fabs(lo), std::fabs(hi));
    if (span == 0.0)
        span = (lo != 0.0) ? std::fabs(lo) : 1.0;

    // A fifth of the span is scaled into 0.1 to 1, with e counting the powers of ten taken out;
    // the guard bounds the loop.
    double o = 0.2 * span;
    int e = 0;
    for (int guard = 0; guard < 4000 && !(o >= 0.1 && o < 1.0); ++guard) {
        if (o >= 1.0) {
            o *= 0.1;
            ++e;
        }
        if (o < 0.1) {
            o *= 10.0;
            --e;
        }
    }
    // Rounds to a step of 1, 2 or 5 times a power of ten. For -0.5 to 10.5 the span is 11, o goes
    // from 2.2 to 0.22 with e = 1, m is 0.2 and the step is 2.
    const double m = (o <= 0.15) ? 0.1 : (o <= 0.35 ? 0.2 : 0.5);
    const double s = std::pow(10.0, e) * m;
    if (!(s > 0.0) || !std::isfinite(s))
        return;

    // The negated comparisons also catch NaN. Steps that are too small, not finite or too numerous
    // for the span are replaced, and automatic ticks are switched back on.
    const BOOL stepsUnusable = !(m_majorStep >= kEpsilon) || !(m_minorStep >= kEpsilon) ||
                               !std::isfinite(m_majorStep) || !std::isfinite(m_minorStep) ||
                               span / m_majorStep > MAX_MAJOR_TICKS || span / m_minorStep > MAX_MINOR_TICKS;
    if (m_bAutoTicks || stepsUnusable) {
        m_majorStep = s;
        m_minorStep = 0.2 * s;
        m_bAutoTicks = TRUE;
    }
    const double S = m_majorStep;
    const double sm = m_minorStep;

    // Finds the first multiple of S strictly above lo. With lo = -0.5 and S = 2, f starts at -2
    // and is then moved up to 0.
    double f = (lo >= 0.0) ? S * std::trunc(lo / S) : S * std::trunc(lo / S - 1.0);
    if (f >= lo)
        f -= S;
    if (lo < hi && f < lo)
        f += S * (std::trunc((lo - f) / S) + 1.0);

    // Walks past hi and takes one step back: from 0 by 2 with hi = 10.5 it reaches 12 and ends at
    // 10. The count stops the loop if S is too small to change l.
    double l = f;
    for (int n = 0; l <= hi && n <= MAX_MAJOR_TICKS + 1; ++n)
        l += S;
    l -= S;

    // The quarter step of slack keeps rounding errors in v from dropping the last tick.
    for (double v = f; v < l + S / 4.0 && (int)m_majorTicks.size() < MAX_MAJOR_TICKS; v += S)
        m_majorTicks.push_back(NearZeroAsZero(v));

    double t = f;
    // Minor ticks also fill the gap below the first major one: from 0 by 0.4 with lo = -0.5, t
    // falls to -0.8 and steps back up to -0.4.
    if (f > lo) {
        for (int n = 0; t > lo && n <= MAX_MINOR_TICKS; ++n)
            t -= sm;
        t += sm;
    }
    for (; t <= hi && (int)m_minorTicks.size() < MAX_MINOR_TICKS; t += sm)
        m_minorTicks.push_back(NearZeroAsZero(t));

    m_firstTick = f;
    m_lastTick = l;
    // The tests run upwards and the last match wins: a step of 5e6 ends with exponent 6 and
    // divisor 1e6, so it is labelled 5.
    if (S > 1000.0) {
        m_nExponent = 3;
        m_divisor = 1000.0;
    }
    if (S > 1.0e6) {
        m_nExponent = 6;
        m_divisor = 1.0e6;
    }
    if (S > 1.0e9) {
        m_nExponent = 9;
        m_divisor = 1.0e9;
    }
    if (S > 1.0e12) {
        m_nExponent = 12;
        m_divisor = 1.0e12;
    }
    // Small values about zero get a negative power-of-ten factor, so that their labels
    // keep their digits.
    const double magnitude = std::max(std::fabs(lo), std::fabs(hi));
    if (S > 0.0 && S < 1.0e-4 && magnitude < 1000.0 * S) {
        int exponent = -3;
        // Goes down by three until the scaled step is at least 0.01: a step of 2e-6 is 0.002 at
        // exponent -3, so -6 is taken, where it is 2.
        while (exponent > -300 && S / std::pow(10.0, exponent) < 0.01)
            exponent -= 3;
        m_nExponent = exponent;
        m_divisor = std::pow(10.0, exponent);
    }
}

void CTracelyAxis::CalcLogTicks()
{
    m_majorStep = 1.0;
    m_minorStep = 0.1;
    const double lo = m_visMin;
    const double hi = m_visMax;
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return;
    // The first major tick is the first whole exponent strictly above lo: 0.5 and -0.5 give 1 and
    // 0.
    double f = std::trunc(lo);
    if (f >= lo)
        f -= 1.0;
    if (lo < hi && f < lo)
        f += std::trunc(lo - f) + 1.0;

    double l = f;
    for (int n = 0; l <= hi && n <= MAX_MAJOR_TICKS + 1; ++n)
        l += 1.0;
    l -= 1.0;

    for (double v = f; v < l + 0.25 && (int)m_majorTicks.size() < MAX_MAJOR_TICKS; v += 1.0)
        m_majorTicks.push_back(NearZeroAsZero(v));

    // Adds the minor ticks of the partly visible decade below f. With lo = 0.5 and f = 1, k stops
    // at 7 because log10(3) is about 0.477, so i runs from 4 to 9.
    if (f > lo && f - 1.0 <= lo) {
        int k = 1;
        while (k < 9 && !((f - 1.0) + std::log10(10.0 - k) <= lo))
            ++k;
        if (k > 1) {
            for (int i = 11 - k; i <= 9; ++i)
                m_minorTicks.push_back(NearZeroAsZero((f - 1.0) + std::log10((double)i)));
        }
    }
    for (double v : m_majorTicks) {
        // With j = 1 the first minor tick of each decade coincides with its major tick.
        for (int j = 1; j <= 9 && (int)m_minorTicks.size() < MAX_MINOR_TICKS; ++j) {
            const double t = v + std::log10((double)j);
            if (t > hi)
                break;
            m_minorTicks.push_back(NearZeroAsZero(t));
        }
    }
    m_firstTick = f;
    m_lastTick = l;
}

double CTracelyAxis::ToDisplay(double v) const
{
    return IsLog() ? std::pow(10.0, v) : v;
}

double CTracelyAxis::FromDisplay(double v) const
{
    if (!IsLog())
        return v;
    // Zero and negative values have no logarithm, so they map to the low end of the data range,
    // already held as an exponent.
    return v > 0.0 ? std::log10(v) : m_dataMin;
}

CString CTracelyAxis::GetTickLabel(double v) const
{
    if (IsLog())
        return CNumberFormat::Format(std::pow(10.0, v), 'g');
    // Six decimals, or as many as the step needs (a small step far from zero).
    const int decimals = std::max(6, std::min(GetDecimals(m_majorStep / m_divisor) + 1, 17));
    CString text = CNumberFormat::Format(v / m_divisor, 'f', decimals);
    // Zeros go before the point, and the format has at least six decimals, so 100.000000 becomes
    // 100 and keeps its own zeros.
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

int CTracelyAxis::GetDecimals(double step)
{
    double a = std::fabs(step);
    if (!(a > 0.0) || !std::isfinite(a))
        return 1;
    int d = 1;
    // A step of 0.02 needs two multiplications to reach 2, so d ends at 3.
    while (a < 1.0 && d < 17) {
        a *= 10.0;
        ++d;
    }
    return d;
}

CString CTracelyAxis::FormatValue(double v, int nDecimals, BOOL bShift)
{
    if (bShift) {
        const double half = 0.5 * std::pow(10.0, -nDecimals);
        v = (v > 0.0) ? v + half : v - half;
    }
    return CNumberFormat::Format(v, 'f', nDecimals);
}

// The reading order must mirror the writing order exactly, as the values carry no tags here. The
// tick lists, exponent and divisor are not written; CalcTicks rebuilds them.
void CTracelyAxis::Serialize(CArchive& ar)
{
    CTracelyObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (LONG)m_nKindScale << (LONG)m_bAutoLimits << (LONG)m_bAutoTicks << (LONG)m_bShowMajorTicks
           << (LONG)m_bShowMinorTicks << (LONG)m_nMajorTickLength << (LONG)m_nMinorTickLength
           << (LONG)m_bShowMajorGrid << (LONG)m_nMajorGridType << (LONG)m_nMajorGridWidth;
        ar << (DWORD)m_majorGridColor;
        ar << (LONG)m_bShowMinorGrid << (LONG)m_nMinorGridType << (LONG)m_nMinorGridWidth;
        ar << (DWORD)m_minorGridColor;
        ar << m_dataMin << m_dataMax << m_visMin << m_visMax << m_firstTick << m_lastTick << m_majorStep
           << m_minorStep;
    } else {
        LONG v[10];
        for (LONG& x : v)
            ar >> x;
        m_nKindScale = (UINT)v[0];
        m_bAutoLimits = v[1];
        m_bAutoTicks = v[2];
        m_bShowMajorTicks = v[3];
        m_bShowMinorTicks = v[4];
        m_nMajorTickLength = v[5];
        m_nMinorTickLength = v[6];
        m_bShowMajorGrid = v[7];
        m_nMajorGridType = v[8];
        m_nMajorGridWidth = v[9];
        DWORD c = 0;
        ar >> c;
        m_majorGridColor = c;
        LONG w[3];
        for (LONG& x : w)
            ar >> x;
        m_bShowMinorGrid = w[0];
        m_nMinorGridType = w[1];
        m_nMinorGridWidth = w[2];
        ar >> c;
        m_minorGridColor = c;
        ar >> m_dataMin >> m_dataMax >> m_visMin >> m_visMax >> m_firstTick >> m_lastTick >> m_majorStep >>
            m_minorStep;
    }
}
