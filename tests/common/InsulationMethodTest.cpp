/*
 * Checks three methods that turn a gap in millimetres, a curve class and a bound type into an
 * allowable field strength, and then the field line calculation that uses them. The first half
 * calls GetAllowableIntensity directly and compares with hand-worked values. The second half fills
 * a line's points, potentials and Em entries, hands a method to CalcParameters and reads back
 * margins, mean strength and allowable strength. The VIT method also looks at the line itself,
 * because its correction depends on the slope.
 */
#include "FEMFieldLine.h"
#include "FEMMethodMIFormula.h"
#include "FEMMethodMIVIT.h"
#include "FEMMethodMIWeidmann.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A straight line from (0, 0) to (x, y) with two points and constant values.
CFEMFieldLine TwoPointLine(double x, double y)
{
    CFEMFieldLine line(1);
    line.Points = {CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(1, x, y)};
    line.Potentials = {1.0, 0.0};
    line.Ex = {1.0, 1.0};
    line.Ey = {0.0, 0.0};
    // The VIT inclination correction picks its far point by the length of this list, so it has one
    // entry per point; tests that need another far point change Points or Em afterwards.
    line.Em = {1.0, 1.0};
    return line;
}

// Line in millimetres along x through the given abscissae with the given potentials (kV).
CFEMFieldLine LineAlongX(const std::vector<double>& xs, const std::vector<double>& potentials)
{
    CFEMFieldLine line(1);
    for (size_t i = 0; i < xs.size(); ++i)
    {
        line.Points.emplace_back(1, xs[i], 0.0);
        line.Ex.push_back(1.0);
        line.Ey.push_back(0.0);
        line.Em.push_back(1.0);
    }
    line.Potentials = potentials;
    return line;
}

const double Tol = 1e-9;
} // namespace

// Compared exactly, since a default stored from the same literal has the same bits. The worked
// values further down build on these numbers.
TEST(InsulationMethodTest, DefaultsOfTheMethods)
{
    CFEMMethodMIVIT vit;
    EXPECT_EQ(6.5, vit.A01);
    EXPECT_EQ(7.2, vit.A2);
    EXPECT_EQ(12.8, vit.A3);
    EXPECT_EQ(20.0, vit.A4);
    EXPECT_TRUE(vit.InclinationBound56);
    EXPECT_FALSE(vit.InclinationBound013);
    EXPECT_EQ(1.15, vit.Divisor);
    EXPECT_EQ(1.2, vit.RaiseFactor);

    CFEMMethodMIWeidmann weidmann;
    EXPECT_EQ(17.5, weidmann.C1);
    EXPECT_EQ(21.5, weidmann.C2);
    EXPECT_EQ(0.37, weidmann.M);
    EXPECT_FALSE(weidmann.RaisedBound13);
    EXPECT_EQ(0.9, weidmann.K01);
    EXPECT_EQ(1.7, weidmann.K3);
    EXPECT_EQ(2.3, weidmann.K4);

    CFEMMethodMIFormula formula;
    EXPECT_EQ(0.0, formula.A);
    EXPECT_EQ(0.0, formula.M);
    EXPECT_EQ(0.0, formula.B);
}

TEST(InsulationMethodTest, VitByCurveClassAndBoundType)
{
    // Gap 10 mm: (0.1 * 10)^-0.37 = 1, so the value is coefficient / 1.15 (times 1.2 when raised).
    // Gap 100 mm: 10^-0.37 = 0.42657951880159.
    struct Case { double gap; int curveClass; int boundType; double expected; };
    // Classes 0 and 1 share A01, 2 takes A2, 3 takes A3 and 4 takes A4; a class outside 0 to 4
    // yields 0. Bound types 2 and 7 are raised. Class 3, type 2 at 100 mm: 12.8 / 1.15 * 1.2 *
    // 0.42658 = 5.6976.
    const Case cases[] = {
        {10.0, 0, 4, 5.6521739130435},
        {10.0, 1, 0, 5.6521739130435},
        {10.0, 2, 4, 6.2608695652174},
        {10.0, 3, 4, 11.130434782609},
        {10.0, 4, 4, 17.391304347826},
        {10.0, 0, 2, 6.7826086956522},
        {10.0, 0, 7, 6.7826086956522},
        {10.0, 4, 7, 20.869565217391},
        {10.0, 5, 4, 0.0},
        {10.0, -1, 2, 0.0},
        {100.0, 0, 4, 2.4111016280090},
        {100.0, 3, 2, 5.6976186163413},
    };
    CFEMMethodMIVIT vit;
    CFEMFieldLine horizontal = TwoPointLine(10.0, 0.0);
    for (const Case& c : cases)
    {
        EXPECT_NEAR(c.expected, vit.GetAllowableIntensity(&horizontal, c.gap, c.curveClass, c.boundType), 1e-9)
            << "gap " << c.gap << " class " << c.curveClass << " bound " << c.boundType;
    }
}

TEST(InsulationMethodTest, VitInclinationCorrection)
{
    // Bound types 5 and 6 are corrected by default: 1 - 0.2 r below 45 degrees, 0.8 from 45 degrees on.
    const double base = 6.5 / 1.15;
    // With r = |dy| / |dx|, the end point (10, 5) gives 1 - 0.2 * 0.5 = 0.9. Both branches give
    // 0.8 at r = 1, so the factor has no jump at 45 degrees.
    struct Case { double x; double y; int boundType; double factor; };
    const Case cases[] = {
        {10.0, 0.0, 5, 1.0},     // horizontal
        {10.0, 5.0, 5, 0.9},     // r = 0.5
        {-10.0, -5.0, 6, 0.9},   // r = 0.5, walked the other way
        {10.0, 10.0, 5, 0.8},    // 45 degrees
        {0.0, 10.0, 6, 0.8},     // vertical: no horizontal extent
        {10.0, 10.0, 4, 1.0},    // bound type 4 is never corrected
        {10.0, 10.0, 0, 1.0},    // second switch off
    };
    CFEMMethodMIVIT vit;
    for (const Case& c : cases)
    {
        CFEMFieldLine line = TwoPointLine(c.x, c.y);
        EXPECT_NEAR(base * c.factor, vit.GetAllowableIntensity(&line, 10.0, 0, c.boundType), Tol)
            << c.x << " " << c.y << " bound " << c.boundType;
    }

    CFEMMethodMIVIT switched;
    // With both switches reversed, types 0, 1 and 3 are corrected and type 5 is not.
    switched.InclinationBound56 = false;
    switched.InclinationBound013 = true;
    CFEMFieldLine steep = TwoPointLine(10.0, 5.0);
    EXPECT_NEAR(base, switched.GetAllowableIntensity(&steep, 10.0, 0, 5), Tol);
    EXPECT_NEAR(base * 0.9, switched.GetAllowableIntensity(&steep, 10.0, 0, 0), Tol);
    EXPECT_NEAR(base * 0.9, switched.GetAllowableIntensity(&steep, 10.0, 0, 1), Tol);
    EXPECT_NEAR(base * 0.9, switched.GetAllowableIntensity(&steep, 10.0, 0, 3), Tol);
    // Type 2 is under neither switch: dividing out the raise factor of 1.2 leaves the uncorrected
    // base, although the line is sloped.
    EXPECT_NEAR(base, switched.GetAllowableIntensity(&steep, 10.0, 0, 2) / 1.2, Tol);
}

TEST(InsulationMethodTest, VitFarPointFollowsTheFieldStrengthList)
{
    // Three points but two field-strength entries: the far point is the second point (horizontal),
    // not the third (steep).
    CFEMFieldLine line = TwoPointLine(10.0, 0.0);
    // Seen from the first point this one has r = 50 / 10 = 5, which would bring the factor 0.8 if
    // it were taken.
    line.Points.emplace_back(1, 10.0, 50.0);
    CFEMMethodMIVIT vit;
    EXPECT_NEAR(6.5 / 1.15, vit.GetAllowableIntensity(&line, 10.0, 0, 5), Tol);

    // More field-strength entries than points: the last point is taken.
    CFEMFieldLine shortPoints = TwoPointLine(10.0, 10.0);
    // Four entries would point to index 3 in a list of two points, so the choice has to be limited
    // to the last point, which lies at 45 degrees.
    shortPoints.Em = {1.0, 1.0, 1.0, 1.0};
    EXPECT_NEAR(6.5 / 1.15 * 0.8, vit.GetAllowableIntensity(&shortPoints, 10.0, 0, 5), Tol);

    // Without a line there is nothing to correct.
    EXPECT_NEAR(6.5 / 1.15, vit.GetAllowableIntensity(nullptr, 10.0, 0, 5), Tol);
}

TEST(InsulationMethodTest, WeidmannByCurveClassAndBoundType)
{
    // Gap 1 mm: 1^-m = 1. Gap 10 mm: 10^-0.37 = 0.42657951880159.
    struct Case { double gap; int curveClass; int boundType; bool raised13; double expected; };
    // Type 0 uses C1, types 2 and 7 use C2, and types 1 and 3 change from C1 to C2 when
    // RaisedBound13 is set. Classes 0 and 1 multiply by K01, 3 by K3 and 4 by K4. Class 2 and the
    // unknown class 9 keep the plain value, whereas VIT gives 0 for an unknown class. Class 0,
    // type 3, raised: 21.5 * 0.9 = 19.35.
    const Case cases[] = {
        {1.0, 2, 0, false, 17.5},
        {1.0, 2, 7, false, 21.5},
        {1.0, 2, 2, false, 21.5},
        {1.0, 4, 0, false, 40.25},
        {1.0, 0, 0, false, 15.75},
        {1.0, 1, 4, false, 15.75},
        {1.0, 3, 0, false, 29.75},
        {1.0, 9, 0, false, 17.5},
        {1.0, 2, 1, false, 17.5},
        {1.0, 2, 1, true, 21.5},
        {1.0, 0, 3, true, 19.35},
        {1.0, 2, 5, true, 17.5},
        {10.0, 2, 0, false, 7.4651415790278},
    };
    for (const Case& c : cases)
    {
        CFEMMethodMIWeidmann weidmann;
        weidmann.RaisedBound13 = c.raised13;
        EXPECT_NEAR(c.expected, weidmann.GetAllowableIntensity(nullptr, c.gap, c.curveClass, c.boundType), 1e-9)
            << "gap " << c.gap << " class " << c.curveClass << " bound " << c.boundType;
    }
}

// The value is A * gap^-M + B: 10 / sqrt(4) + 1 = 6 and 10 / sqrt(25) + 1 = 3. Class 9 and bound
// type 9 change nothing here, and neither does a null line.
TEST(InsulationMethodTest, FormulaIgnoresLineClassAndBound)
{
    CFEMMethodMIFormula formula;
    formula.A = 10.0;
    formula.M = 0.5;
    formula.B = 1.0;
    CFEMFieldLine line = TwoPointLine(1.0, 1.0);
    EXPECT_NEAR(6.0, formula.GetAllowableIntensity(nullptr, 4.0, 0, 0), Tol);
    EXPECT_NEAR(6.0, formula.GetAllowableIntensity(&line, 4.0, 9, 9), Tol);
    EXPECT_NEAR(3.0, formula.GetAllowableIntensity(&line, 25.0, 1, 2), Tol);
}

TEST(InsulationMethodTest, CopiesCarryEveryParameter)
{
    CFEMMethodMIVIT vit;
    vit.A01 = 1.0;
    vit.A4 = 4.0;
    vit.InclinationBound56 = false;
    vit.InclinationBound013 = true;
    vit.Divisor = 2.0;
    vit.RaiseFactor = 3.0;
    CFEMMethodMIVIT vitCopy(vit);
    EXPECT_EQ(1.0, vitCopy.A01);
    EXPECT_EQ(4.0, vitCopy.A4);
    EXPECT_FALSE(vitCopy.InclinationBound56);
    EXPECT_TRUE(vitCopy.InclinationBound013);
    EXPECT_EQ(2.0, vitCopy.Divisor);
    EXPECT_EQ(3.0, vitCopy.RaiseFactor);
    CFEMMethodMIVIT vitAssigned;
    vitAssigned = vit;
    // Class 4 with bound type 2 brings A4, Divisor and RaiseFactor into one result, so equal
    // results cover three parameters at once.
    EXPECT_EQ(vit.GetAllowableIntensity(nullptr, 7.0, 4, 2), vitAssigned.GetAllowableIntensity(nullptr, 7.0, 4, 2));

    CFEMMethodMIWeidmann weidmann;
    weidmann.C1 = 1.0;
    weidmann.C2 = 2.0;
    weidmann.M = 0.5;
    weidmann.RaisedBound13 = true;
    weidmann.K01 = 3.0;
    weidmann.K3 = 4.0;
    weidmann.K4 = 5.0;
    CFEMMethodMIWeidmann weidmannAssigned;
    weidmannAssigned = weidmann;
    CFEMMethodMIWeidmann weidmannCopy(weidmann);
    for (const CFEMMethodMIWeidmann* w : {&weidmannAssigned, &weidmannCopy})
    {
        EXPECT_EQ(1.0, w->C1);
        EXPECT_EQ(2.0, w->C2);
        EXPECT_EQ(0.5, w->M);
        EXPECT_TRUE(w->RaisedBound13);
        EXPECT_EQ(3.0, w->K01);
        EXPECT_EQ(4.0, w->K3);
        EXPECT_EQ(5.0, w->K4);
    }

    CFEMMethodMIFormula formula;
    formula.A = 1.0;
    formula.M = 2.0;
    formula.B = 3.0;
    CFEMMethodMIFormula formulaCopy(formula);
    CFEMMethodMIFormula formulaAssigned;
    formulaAssigned = formula;
    EXPECT_EQ(1.0, formulaCopy.A);
    EXPECT_EQ(2.0, formulaCopy.M);
    EXPECT_EQ(3.0, formulaAssigned.B);
}

TEST(InsulationMethodTest, MethodMarginsAlongTheLine)
{
    // Model in mm and kV: length factor 0.001, voltage factor 1000, so strengths are in kV/mm.
    // Formula 10 / sqrt(gap): at 10 mm 3.16227766, at 40 mm 1.58113883.
    // Mean strengths from the start: 20 kV / 10 mm = 2, 100 kV / 40 mm = 2.5.
    CFEMMethodMIFormula formula;
    formula.A = 10.0;
    formula.M = 0.5;
    CFEMFieldLine line = LineAlongX({0.0, 10.0, 40.0}, {100.0, 80.0, 0.0});
    line.Em = {1.0, 3.0, 2.0};
    // The third argument is the curve class, the fifth the bound type and the sixth the added
    // length in metres.
    line.CalcParameters(0.001, 1000.0, 0, 0, 0, 0.0, &formula);

    ASSERT_EQ(3u, line.Margins.size());
    // Entry 0 has no distance to the start, so it carries the smallest margin instead: min(3.1623
    // / 2, 1.5811 / 2.5) = min(1.5811, 0.6325).
    EXPECT_NEAR(0.63245553203368, line.Margins[0], Tol);  // the smallest margin
    EXPECT_NEAR(1.5811388300842, line.Margins[1], Tol);
    EXPECT_NEAR(0.63245553203368, line.Margins[2], Tol);
    EXPECT_NEAR(0.63245553203368, line.GetKzap(), Tol);
    // This is the allowable strength for the whole 40 mm gap; it equals Margins[1] only by
    // coincidence of the numbers.
    EXPECT_NEAR(1.5811388300842, line.GetEmdop(), Tol);
    EXPECT_NEAR(2.5, line.GetGradient(), Tol);
    EXPECT_NEAR(40.0, line.GetLength(), Tol);
    EXPECT_NEAR(40.0, line.GetDistance(), Tol);
    ASSERT_EQ(3u, line.CumulativeLengths.size());
    EXPECT_NEAR(10.0, line.CumulativeLengths[1], Tol);
    EXPECT_NEAR(40.0, line.CumulativeLengths[2], Tol);
    EXPECT_EQ(3.0, line.GetEmmax());
    EXPECT_EQ(1.0, line.GetEmmin());
}

TEST(InsulationMethodTest, MethodGapIncludesTheAddedLength)
{
    // Added length 0.006 m = 6 mm: the 10 mm line has a gap of 16 mm.
    CFEMMethodMIFormula formula;
    formula.A = 10.0;
    formula.M = 0.5;
    CFEMFieldLine line = LineAlongX({0.0, 10.0}, {100.0, 80.0});
    // The added length enlarges only the gap given to the method. The mean strength still uses 10
    // mm; with 16 mm it would be 1.25 and the margin 2.
    line.CalcParameters(0.001, 1000.0, 0, 0, 0, 0.006, &formula);
    // Mean strength 2 kV/mm, allowable 10 / sqrt(16) = 2.5.
    EXPECT_NEAR(2.5, line.GetEmdop(), Tol);
    EXPECT_NEAR(1.25, line.GetKzap(), Tol);
}

TEST(InsulationMethodTest, EqualPotentialsGiveNoPositiveMargin)
{
    CFEMMethodMIWeidmann weidmann;
    CFEMFieldLine line = LineAlongX({0.0, 1.0, 2.0, 3.0}, {5.0, 5.0, 5.0, 5.0});
    line.CalcParameters(0.001, 1000.0, 2, 0, 0, 0.0, &weidmann);
    // Without a potential difference every mean strength is 0 and no ratio can be formed. The
    // later points get 0, and -1 marks that no positive margin was found. Entry 0 repeats that
    // mark.
    EXPECT_EQ(-1.0, line.GetKzap());
    ASSERT_EQ(4u, line.Margins.size());
    EXPECT_EQ(-1.0, line.Margins[0]);
    EXPECT_EQ(0.0, line.Margins[1]);
    EXPECT_EQ(0.0, line.Margins[2]);
    EXPECT_EQ(0.0, line.Margins[3]);
    EXPECT_EQ(0.0, line.GetGradient());
    // Weidmann, class 2, 3 mm: 17.5 * 3^-0.37.
    EXPECT_NEAR(17.5 * std::pow(3.0, -0.37), line.GetEmdop(), Tol);
}

TEST(InsulationMethodTest, MethodCalculationWithVitOnASlantedLine)
{
    // 45 degree line of two points, bound type 5: VIT gives 0.8 of its curve value.
    // Step 10 mm * sqrt(2); gap in mm = 14.1421356; curve value 6.5 * 1.41421356^-0.37 / 1.15 * 0.8.
    CFEMMethodMIVIT vit;
    CFEMFieldLine line(3);
    line.Points = {CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(1, 10.0, 10.0)};
    // The potential rises along this line, while it falls in the margin tests above; the margin
    // must come out positive either way.
    line.Potentials = {0.0, 10.0};
    line.Ex = {1.0, 1.0};
    line.Ey = {1.0, 1.0};
    line.Em = {1.4, 1.4};
    line.CalcParameters(0.001, 1000.0, 0, 0, 5, 0.0, &vit);
    // About 3.978 kV/mm against a mean of 0.7071 kV/mm, so the margin is about 5.625. The mean
    // uses the slanted length, not the horizontal 10 mm.
    const double allowable = 6.5 * std::pow(std::sqrt(2.0), -0.37) / 1.15 * 0.8;
    const double mean = 10.0 / (10.0 * std::sqrt(2.0));
    EXPECT_NEAR(allowable, line.GetEmdop(), Tol);
    EXPECT_NEAR(allowable / mean, line.GetKzap(), Tol);
}

TEST(InsulationMethodTest, NullMethodChangesNothing)
{
    CFEMFieldLine line = LineAlongX({0.0, 10.0}, {100.0, 80.0});
    // Marker values that a calculation on this line would not leave: the mean would be 2, and two
    // points would give two margins.
    line.SetGradient(7.0);
    line.Margins = {9.0};
    line.CalcParameters(0.001, 1000.0, 0, 0, 0, 0.0, nullptr);
    EXPECT_EQ(7.0, line.GetGradient());
    ASSERT_EQ(1u, line.Margins.size());
    EXPECT_EQ(9.0, line.Margins[0]);
}
