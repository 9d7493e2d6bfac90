/*
 * Turns the points, potentials and strengths stored along a field line into its length, mean
 * strength, extremes, allowable strength and safety margin. The lists must be filled before
 * CalcParameters runs. Both forms count the usable points, rebuild the cumulative lengths and then
 * compare an allowable strength with a mean one. The form without a method uses the built-in
 * curves and gets one margin for the whole line; the other asks the method at each point after the
 * first and keeps the smallest positive margin.
 */
#include "FEMFieldLine.h"

#include "FEMMethodMI.h"

#include <algorithm>
#include <cmath>

namespace
{
double PointDistance(const CFEMNodeHelper& a, const CFEMNodeHelper& b)
{
    const double dx = b.GetX() - a.GetX();
    const double dy = b.GetY() - a.GetY();
    return std::sqrt(dx * dx + dy * dy);
}

// Allowable strength of the built-in curves, kV/mm; x is the gap in centimetres.
double BuiltInAllowableIntensity(double x, int curveClass, int boundType)
{
    // Guards the table lookup below; the resulting 0 makes CalcParameters leave the margin at 0.
    if (curveClass < 0 || curveClass > 4 || boundType < 0 || boundType > 7)
        return 0.0;

    // The gap must be positive, as each curve divides by its root or takes a negative power.
    // Allowable strength falls as the gap grows: at 4 cm, f1 is 67 / 2 + 15 = 48.5, and class 1
    // with bound type 0 gives 0.075 * 48.5, about 3.64.
    const double v = std::sqrt(x);
    const double p = std::pow(x, -0.25);
    const double f1 = 67.0 / v + 15.0;
    const double f2 = 62.0 / v + 7.0;
    const double f3 = 115.0 / v + 56.0;
    const double f4 = 109.0 / v + 41.0;
    const double f5 = 141.0 / v + 82.0;
    const double f6 = 153.0 / v + 48.0;

    static const double factors[5][8] = {
        {4.0, 3.6, 4.32, 2.7, 3.06, 4.0, 4.0, 4.8},
        {0.075, 0.081, 0.097, 0.06075, 0.0688, 0.076, 0.076, 0.0912},
        {0.085, 0.09, 0.108, 0.0765, 0.0765, 0.085, 0.085, 0.102},
        {0.085, 0.09, 0.108, 0.0765, 0.0765, 0.085, 0.085, 0.102},
        {0.08, 0.085, 0.102, 0.07225, 0.0723, 0.08, 0.08, 0.096},
    };
    // Bound types 0, 5 and 7 use the first curve of a class, the others the second.
    const bool firstCurve = boundType == 0 || boundType == 5 || boundType == 7;
    double base;
    switch (curveClass)
    {
    // Class 0 has a single curve, so the bound type acts only through the factor.
    case 0: base = p; break;
    case 1:
    case 2: base = firstCurve ? f1 : f2; break;
    case 3: base = firstCurve ? f3 : f4; break;
    default: base = firstCurve ? f5 : f6; break;
    }
    return factors[curveClass][boundType] * base;
}
} // namespace

CFEMFieldLine::CFEMFieldLine()
    : Number(0)
{
    // The plain numeric members and arrays have no initial values of their own, so each
    // constructor must clear them.
    ClearResults();
}

CFEMFieldLine::CFEMFieldLine(int number)
    : Number(number)
{
    ClearResults();
}

CFEMFieldLine::CFEMFieldLine(const CFEMFieldLine& other)
    : Number(0)
{
    ClearResults();
    CopyFrom(other);
}

CFEMFieldLine::CFEMFieldLine(CFEMFieldLine* other)
    : Number(0)
{
    ClearResults();
    // A null source leaves an empty line numbered 0.
    if (other)
        CopyFrom(*other);
}

CFEMFieldLine& CFEMFieldLine::operator=(const CFEMFieldLine& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CFEMFieldLine::~CFEMFieldLine()
{
}

// Margins is not in this list, so a copy-constructed line has none until CalcParameters runs. A
// new member has to be added here by hand to be copied.
void CFEMFieldLine::CopyFrom(const CFEMFieldLine& other)
{
    Points = other.Points;
    CumulativeLengths = other.CumulativeLengths;
    Potentials = other.Potentials;
    Ex = other.Ex;
    Ey = other.Ey;
    Em = other.Em;
    Number = other.Number;
    Length = other.Length;
    Distance = other.Distance;
    Gradient = other.Gradient;
    std::copy(other.Vmin, other.Vmin + 3, Vmin);
    std::copy(other.Vmax, other.Vmax + 3, Vmax);
    std::copy(other.Emmin, other.Emmin + 3, Emmin);
    std::copy(other.Emmax, other.Emmax + 3, Emmax);
    Emdop = other.Emdop;
    Kzap = other.Kzap;
}

void CFEMFieldLine::ClearResults()
{
    Length = 0.0;
    Distance = 0.0;
    Gradient = 0.0;
    std::fill(Vmin, Vmin + 3, 0.0);
    std::fill(Vmax, Vmax + 3, 0.0);
    std::fill(Emmin, Emmin + 3, 0.0);
    std::fill(Emmax, Emmax + 3, 0.0);
    Emdop = 0.0;
    Kzap = 0.0;
}

void CFEMFieldLine::GetVmin(double& value, double& x, double& y) const
{
    value = Vmin[0];
    x = Vmin[1];
    y = Vmin[2];
}

void CFEMFieldLine::GetVmax(double& value, double& x, double& y) const
{
    value = Vmax[0];
    x = Vmax[1];
    y = Vmax[2];
}

void CFEMFieldLine::GetEmmin(double& value, double& x, double& y) const
{
    value = Emmin[0];
    x = Emmin[1];
    y = Emmin[2];
}

void CFEMFieldLine::GetEmmax(double& value, double& x, double& y) const
{
    value = Emmax[0];
    x = Emmax[1];
    y = Emmax[2];
}

double CFEMFieldLine::GetFieldUtilityFactor() const
{
    return Emmax[0] > 0.0 ? Gradient / Emmax[0] : 0.0;
}

bool CFEMFieldLine::operator<(const CFEMFieldLine& other) const
{
    return Gradient > other.Gradient;
}

size_t CFEMFieldLine::GetUsableCount() const
{
    // Ex and Ey must be filled too, but they do not limit the count below, since the calculations
    // index only Points, Potentials and Em.
    if (Points.size() < 2 || Potentials.size() < 2 || Ex.size() < 2 || Ey.size() < 2 || Em.size() < 2)
        return 0;
    return std::min(Points.size(), std::min(Potentials.size(), Em.size()));
}

double CFEMFieldLine::BuildCumulativeLengths(size_t count)
{
    CumulativeLengths.clear();
    CumulativeLengths.reserve(count);
    double sum = 0.0;
    // Entry i is the path length from the start to point i, so the first is 0 and the list has
    // count entries.
    CumulativeLengths.push_back(0.0);
    for (size_t i = 1; i < count; ++i)
    {
        sum += PointDistance(Points[i - 1], Points[i]);
        CumulativeLengths.push_back(sum);
    }
    return sum;
}

double CFEMFieldLine::StraightDistance(size_t count) const
{
    // Needs a count of at least 1; the callers have already turned away lines with fewer than two
    // usable points.
    return PointDistance(Points[0], Points[count - 1]);
}

void CFEMFieldLine::FindMinMaxValues()
{
    std::fill(Vmin, Vmin + 3, 0.0);
    std::fill(Vmax, Vmax + 3, 0.0);
    std::fill(Emmin, Emmin + 3, 0.0);
    std::fill(Emmax, Emmax + 3, 0.0);

    const size_t count = GetUsableCount();
    if (count < 2)
        return;

    auto take = [this](double* target, double value, size_t i) {
        target[0] = value;
        target[1] = Points[i].GetX();
        target[2] = Points[i].GetY();
    };
    // Starting from the first point, not from 0, lets the minimum of all-positive values be found.
    // The strict comparisons below keep the earliest of equal extremes.
    take(Vmin, Potentials[0], 0);
    take(Vmax, Potentials[0], 0);
    take(Emmin, Em[0], 0);
    take(Emmax, Em[0], 0);
    for (size_t i = 1; i < count; ++i)
    {
        if (Potentials[i] < Vmin[0])
            take(Vmin, Potentials[i], i);
        if (Potentials[i] > Vmax[0])
            take(Vmax, Potentials[i], i);
        if (Em[i] < Emmin[0])
            take(Emmin, Em[i], i);
        if (Em[i] > Emmax[0])
            take(Emmax, Em[i], i);
    }
}

void CFEMFieldLine::CalcParameters(double lengthCoef, double voltageCoef, int curveClass, int gradientRule,
                                   int boundType, double delta)
{
    // Cleared before the count check, so a line too short to compute shows zeros here instead of
    // earlier results.
    Length = 0.0;
    Distance = 0.0;
    Gradient = 0.0;
    Emdop = 0.0;
    Kzap = 0.0;

    const size_t count = GetUsableCount();
    if (count < 2)
        return;

    Length = BuildCumulativeLengths(count);
    Distance = StraightDistance(count);

    const size_t last = count - 1;
    double raw = 0.0;
    // Each rule yields a mean strength in model units; the conversion to kV/mm comes once, further
    // down.
    switch (gradientRule)
    {
    case 0:
        // Potential difference over path length, which must not be zero, so the points may not all
        // coincide.
        raw = std::fabs(Potentials[last] - Potentials[0]) / Length;
        break;
    case 1:
        raw = std::fabs(Em[0] + Em[last]) / 2.0;
        break;
    case 2:
    {
        // Strength at half the length, interpolated across the point pair that brackets it.
        const double half = Length / 2.0;
        // Spanning two steps brackets the middle even when it falls exactly on a point: with
        // lengths 0, 1, 2 the half is 1, and the pair 0 and 2 encloses it. Strengths 10 and 20 at
        // that pair give 10 + 10 * 1 / 2 = 15.
        for (size_t i = 0; i + 2 < count; ++i)
        {
            const double s0 = CumulativeLengths[i];
            const double s2 = CumulativeLengths[i + 2];
            if (s0 < half && s2 > half)
            {
                raw = Em[i] + (Em[i + 2] - Em[i]) * (half - s0) / (s2 - s0);
                break;
            }
        }
        break;
    }
    case 3:
    {
        double sum = 0.0;
        // Trapezoid sum weighted by spacing, so closely set points do not dominate. Strengths 2,
        // 4, 4 at lengths 0, 1, 3 give (3 * 1 + 4 * 2) / 3, about 3.67.
        for (size_t i = 0; i < last; ++i)
            sum += (Em[i] + Em[i + 1]) / 2.0 * (CumulativeLengths[i + 1] - CumulativeLengths[i]);
        raw = sum / Length;
        break;
    }
    // An unknown rule leaves the mean strength, and with it the margin, at 0.
    default:
        break;
    }

    FindMinMaxValues();

    // The built-in curves take centimetres: a length of 50 with lengthCoef 0.001 and no delta is
    // 0.05 m, hence 5.
    const double gapCm = (lengthCoef * Length + delta) * 100.0;
    Emdop = BuiltInAllowableIntensity(gapCm, curveClass, boundType);

    if (boundType == 0 || boundType == 1 || boundType == 3)
    {
        // The x of the first point in metres. Above 0.75 and below 1 the allowable strength drops
        // by 5 percent, from 1 on by 10; exactly 0.75 changes nothing.
        const double start = lengthCoef * Points[0].GetX();
        if (start > 0.75 && start < 1.0)
            Emdop *= 0.95;
        else if (start >= 1.0)
            Emdop *= 0.9;
    }

    // The two coefficients give V/m and 1e-6 turns that into kV/mm: 3,000,000 V/m becomes 3.
    Gradient = raw * voltageCoef * 1e-6 / lengthCoef;
    if (Emdop > 0.0 && Gradient > 0.0)
        Kzap = Emdop / Gradient;

    // There is one margin for the whole line here, repeated so that Margins still has an entry per
    // usable point.
    Margins.assign(count, Kzap);
}

void CFEMFieldLine::CalcParameters(double lengthCoef, double voltageCoef, int curveClass, int gradientRule,
                                   int boundType, double delta, CFEMMethodMI* method)
{
    // Returns before anything is cleared, so earlier results stay.
    if (!method)
        return;

    Length = 0.0;
    Distance = 0.0;
    Gradient = 0.0;
    Emdop = 0.0;
    Kzap = 0.0;

    const size_t count = GetUsableCount();
    if (count < 2)
        return;

    BuildCumulativeLengths(count);
    // The total is dropped because Length grows again in the loop: while the method is asked about
    // point i, this line's Length reaches only that far, though CumulativeLengths is already
    // complete.
    Length = 0.0;
    Margins.clear();
    Margins.push_back(0.0);
    double smallest = -1.0;
    bool found = false;

    const double factor = voltageCoef * 1e-6 / lengthCoef;
    for (size_t i = 1; i < count; ++i)
    {
        Length += PointDistance(Points[i - 1], Points[i]);
        // The method is given the gap in millimetres, unlike the centimetres of the built-in
        // curves.
        const double allowable =
            method->GetAllowableIntensity(this, (delta + lengthCoef * Length) * 1000.0, curveClass, boundType);
        // Mean strength from the start to point i, not between neighbouring points; the first step
        // must have a length above zero.
        const double mean = std::fabs(Potentials[i] - Potentials[0]) / Length * factor;
        const double margin = mean > 0.0 ? allowable / mean : 0.0;
        Margins.push_back(margin);
        // Margins of 0 mean no usable value and are passed over; if none is positive, smallest
        // stays at -1.
        if (margin > 0.0 && (!found || margin < smallest))
        {
            smallest = margin;
            found = true;
        }
    }
    // The first point has no path behind it, so its entry carries the line's smallest margin
    // instead of one of its own.
    Margins[0] = smallest;

    const size_t last = count - 1;
    Distance = StraightDistance(count);
    Gradient = std::fabs(Potentials[last] - Potentials[0]) / Length * factor;

    FindMinMaxValues();

    // Emdop and Gradient describe the full length, while Kzap may come from a point on the way.
    // With margins 2.5, 1.8 and 2.1 after the first entry, Kzap is 1.8 although Emdop / Gradient
    // is 2.1.
    Emdop = method->GetAllowableIntensity(this, (delta + lengthCoef * Length) * 1000.0, curveClass, boundType);
    Kzap = smallest;
}
