/*
 * Feeds points, potentials and field strengths into CFEMFieldLine and checks the length, mean
 * strength, allowable strength and margin that come out. The lists are filled first, then
 * CalcParameters computes everything in one go, and the getters only read what it stored. Its
 * arguments are the length factor to metres, the potential factor, the curve class, the rule for
 * the mean strength, the bound type and an added length. GetGradient gives the mean strength,
 * GetEmdop the allowable one, and GetKzap the allowable divided by the mean, or 0 if there is no
 * mean.
 */
#include "FEMFieldLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Absolute tolerance for computed results; values that are merely stored or copied are compared
// exactly.
const double Tol = 1e-9;

// Line along y = 0 through the given abscissae, with potentials and field strengths.
CFEMFieldLine MakeLine(const std::vector<double>& xs, const std::vector<double>& potentials,
                       const std::vector<double>& strengths, double x0 = 0.0)
{
    CFEMFieldLine line(1);
    for (double x : xs)
    {
        // Ex and Ey get one entry per point because CalcParameters walks only as far as the
        // shortest list. Potentials and strengths are taken as given, so a test can make them
        // shorter or longer on purpose. x0 shifts the whole line without changing its length.
        line.Points.emplace_back(1, x0 + x, 0.0);
        line.Ex.push_back(1.0);
        line.Ey.push_back(0.0);
    }
    line.Potentials = potentials;
    line.Em = strengths;
    return line;
}

// Model in mm and kV: a line of 40 mm (a gap of 4 cm) from 100 kV to 0: mean strength 2.5 kV/mm.
CFEMFieldLine FourCentimetreLine(double x0 = 0.0)
{
    return MakeLine({0.0, 20.0, 40.0}, {100.0, 50.0, 0.0}, {2.0, 2.5, 3.0}, x0);
}
} // namespace

TEST(FieldLineTest, NewLinesAreEmpty)
{
    CFEMFieldLine line;
    EXPECT_EQ(0, line.GetNumber());
    EXPECT_TRUE(line.Points.empty());
    EXPECT_EQ(0.0, line.GetLength());
    EXPECT_EQ(0.0, line.GetKzap());
    CFEMFieldLine numbered(7);
    EXPECT_EQ(7, numbered.GetNumber());
    EXPECT_EQ(0.0, numbered.GetFieldUtilityFactor());
}

TEST(FieldLineTest, BuiltInCurvesAtFourCentimetres)
{
    // X = 4 cm: v = 2, X^-0.25 = 0.70710678118655, F1 = 48.5, F2 = 38, F3 = 113.5, F4 = 95.5,
    // F5 = 152.5, F6 = 124.5.
    const double expected[5][8] = {
        {2.8284271247462, 2.5455844122716, 3.0547012947259, 1.9091883092037, 2.1637467504308,
         2.8284271247462, 2.8284271247462, 3.3941125496954},
        {3.6375, 3.078, 3.686, 2.3085, 2.6144, 3.686, 2.888, 4.4232},
        {4.1225, 3.42, 4.104, 2.907, 2.907, 4.1225, 3.23, 4.947},
        {9.6475, 8.595, 10.314, 7.30575, 7.30575, 9.6475, 8.1175, 11.577},
        {12.2, 10.5825, 12.699, 8.995125, 9.00135, 12.2, 9.96, 14.64},
    };
    // Rows are classes and columns bound types. In row 0, column 0 is 4 * X^-0.25 = 2.828, column
    // 1 is 0.9 times that, 2.546, and column 2 is 1.2 times column 1, 3.055. In row 1, column 0 is
    // F1 * 0.075 = 3.6375.
    for (int c = 0; c < 5; ++c)
    {
        for (int t = 0; t < 8; ++t)
        {
            CFEMFieldLine line = FourCentimetreLine();
            line.CalcParameters(0.001, 1000.0, c, 0, t, 0.0);
            EXPECT_NEAR(expected[c][t], line.GetEmdop(), 1e-9) << "class " << c << " bound " << t;
            EXPECT_NEAR(2.5, line.GetGradient(), Tol);
            // For class 0 and bound 0 this is 2.828 / 2.5 = 1.131; above 1 the allowable strength
            // exceeds the mean one.
            EXPECT_NEAR(expected[c][t] / 2.5, line.GetKzap(), 1e-9) << "class " << c << " bound " << t;
        }
    }
}

TEST(FieldLineTest, BuiltInCurvesKnownPoints)
{
    // Class 0, bound 0, metres: a line of 0.01 m is a gap of 1 cm (4.0), of 0.16 m 16 cm (2.0).
    CFEMFieldLine shortLine = MakeLine({0.0, 0.01}, {1.0, 0.0}, {1.0, 1.0});
    // The length factor 1 says that the points are already in metres. The curve gives 4 * 1^-0.25
    // = 4 here and 4 * 16^-0.25 = 2 for the longer line.
    shortLine.CalcParameters(1.0, 1.0, 0, 0, 0, 0.0);
    EXPECT_NEAR(4.0, shortLine.GetEmdop(), Tol);
    CFEMFieldLine longLine = MakeLine({0.0, 0.16}, {1.0, 0.0}, {1.0, 1.0});
    longLine.CalcParameters(1.0, 1.0, 0, 0, 0, 0.0);
    EXPECT_NEAR(2.0, longLine.GetEmdop(), Tol);

    // Class 1, bound 1, X = 4: (31 + 7) * 0.081.
    CFEMFieldLine four = MakeLine({0.0, 0.04}, {1.0, 0.0}, {1.0, 1.0});
    four.CalcParameters(1.0, 1.0, 1, 0, 1, 0.0);
    EXPECT_NEAR(3.078, four.GetEmdop(), Tol);

    // The added length counts in the gap: 0.01 m + 0.15 m = 16 cm.
    CFEMFieldLine added = MakeLine({0.0, 0.01}, {1.0, 0.0}, {1.0, 1.0});
    added.CalcParameters(1.0, 1.0, 0, 0, 0, 0.15);
    EXPECT_NEAR(2.0, added.GetEmdop(), Tol);
}

TEST(FieldLineTest, OutOfRangeClassOrBoundGivesNoAllowableStrength)
{
    // Each pair is just outside a range: classes go from 0 to 4 and bound types from 0 to 7. The
    // mean strength needs no curve, so it is still computed and stays 2.5.
    const int cases[][2] = {{5, 0}, {-1, 0}, {0, 8}, {2, -1}};
    for (const auto& c : cases)
    {
        CFEMFieldLine line = FourCentimetreLine();
        line.CalcParameters(0.001, 1000.0, c[0], 0, c[1], 0.0);
        EXPECT_EQ(0.0, line.GetEmdop()) << c[0] << " " << c[1];
        EXPECT_EQ(0.0, line.GetKzap()) << c[0] << " " << c[1];
        EXPECT_NEAR(2.5, line.GetGradient(), Tol);
    }
}

TEST(FieldLineTest, CorrectionByDistanceOfTheFirstPoint)
{
    // The first point's x in metres: above 0.75 and below 1 gives 0.95, from 1 on 0.9; only for
    // bound types 0, 1 and 3.
    struct Case { double x0; int boundType; double factor; };
    // 800 mm is 0.8 m and gives 0.95. The limit 0.75 itself gives no correction, 1.0 already gives
    // 0.9, and the sign of x counts, so -2000 mm is left uncorrected.
    const Case cases[] = {
        {800.0, 0, 0.95}, {1000.0, 0, 0.9}, {750.0, 0, 1.0}, {1500.0, 1, 0.9},
        {900.0, 3, 0.95}, {1000.0, 2, 1.0}, {1000.0, 4, 1.0}, {-2000.0, 0, 1.0},
    };
    for (const Case& c : cases)
    {
        // The reference starts at x = 0, where the factor is 1, so comparing with it isolates the
        // correction from the curve value.
        CFEMFieldLine reference = FourCentimetreLine();
        reference.CalcParameters(0.001, 1000.0, 1, 0, c.boundType, 0.0);
        CFEMFieldLine line = FourCentimetreLine(c.x0);
        line.CalcParameters(0.001, 1000.0, 1, 0, c.boundType, 0.0);
        EXPECT_NEAR(reference.GetEmdop() * c.factor, line.GetEmdop(), Tol) << c.x0 << " bound " << c.boundType;
    }
}

TEST(FieldLineTest, MeanStrengthRules)
{
    // Points at 0, 10, 30 and 40 mm; strengths 1, 2, 4, 3; potentials 100 to 0 kV.
    // 0: 100 / 40; 1: (1 + 3) / 2; 2: between the points at 0 and 30 mm, 1 + 3 * 20 / 30;
    // 3: (15 + 60 + 35) / 40; other rules 0.
    const double expected[] = {2.5, 2.0, 3.0, 2.75, 0.0, 0.0};
    const int rules[] = {0, 1, 2, 3, 4, -1};
    // The terms of rule 3 are trapezoids over the steps: (1 + 2) / 2 * 10 = 15, (2 + 4) / 2 * 20 =
    // 60 and (4 + 3) / 2 * 10 = 35, in all 110 over 40 mm.
    for (int k = 0; k < 6; ++k)
    {
        CFEMFieldLine line = MakeLine({0.0, 10.0, 30.0, 40.0}, {100.0, 90.0, 40.0, 0.0}, {1.0, 2.0, 4.0, 3.0});
        line.CalcParameters(0.001, 1000.0, 1, rules[k], 4, 0.0);
        EXPECT_NEAR(expected[k], line.GetGradient(), Tol) << "rule " << rules[k];
        if (expected[k] > 0.0)
        {
            EXPECT_NEAR(line.GetEmdop() / expected[k], line.GetKzap(), Tol);
        }
        else
        {
            // An unknown rule leaves the mean at 0, and the ratio is then set to 0 instead of
            // being divided by it.
            EXPECT_EQ(0.0, line.GetKzap());
        }
    }
}

TEST(FieldLineTest, MidLengthRuleOnTwoPointsGivesNothing)
{
    CFEMFieldLine line = MakeLine({0.0, 40.0}, {100.0, 0.0}, {2.0, 3.0});
    // Rule 2 finds no mean on a line without an inner point. The allowable strength depends on the
    // length and the curve, so it is there all the same, but the ratio has to stay 0.
    line.CalcParameters(0.001, 1000.0, 1, 2, 4, 0.0);
    EXPECT_EQ(0.0, line.GetGradient());
    EXPECT_EQ(0.0, line.GetKzap());
    EXPECT_GT(line.GetEmdop(), 0.0);
}

TEST(FieldLineTest, LengthsDistanceExtremesAndMargins)
{
    // A bent line: (0, 0), (3, 4), (6, 0): length 10, distance 6.
    CFEMFieldLine line(2);
    line.Points = {CFEMNodeHelper(1, 0.0, 0.0), CFEMNodeHelper(1, 3.0, 4.0), CFEMNodeHelper(1, 6.0, 0.0)};
    line.Potentials = {5.0, -1.0, 5.0};
    line.Ex = {0.0, 0.0, 0.0};
    line.Ey = {0.0, 0.0, 0.0};
    line.Em = {2.0, 7.0, 7.0};
    line.CalcParameters(0.001, 1000.0, 0, 3, 4, 0.0);

    EXPECT_NEAR(10.0, line.GetLength(), Tol);
    EXPECT_NEAR(6.0, line.GetDistance(), Tol);
    ASSERT_EQ(3u, line.CumulativeLengths.size());
    EXPECT_EQ(0.0, line.CumulativeLengths[0]);
    EXPECT_NEAR(5.0, line.CumulativeLengths[1], Tol);
    EXPECT_NEAR(10.0, line.CumulativeLengths[2], Tol);

    double v, x, y;
    line.GetVmin(v, x, y);
    EXPECT_EQ(-1.0, v);
    EXPECT_EQ(3.0, x);
    EXPECT_EQ(4.0, y);
    line.GetVmax(v, x, y);  // ties: the first point wins
    EXPECT_EQ(5.0, v);
    EXPECT_EQ(0.0, x);
    // The strength 7 occurs at the second and third points; x = 3 shows that the first of them is
    // reported.
    line.GetEmmax(v, x, y);
    EXPECT_EQ(7.0, v);
    EXPECT_EQ(3.0, x);
    line.GetEmmin(v, x, y);
    EXPECT_EQ(2.0, v);
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(7.0, line.GetEmmax());
    EXPECT_EQ(2.0, line.GetEmmin());

    // Trapezoid mean: (4.5 * 5 + 7 * 5) / 10 = 5.75.
    EXPECT_NEAR(5.75, line.GetGradient(), Tol);
    // The utility factor is the mean strength over the largest one, about 0.821 here.
    EXPECT_NEAR(5.75 / 7.0, line.GetFieldUtilityFactor(), Tol);
    ASSERT_EQ(3u, line.Margins.size());
    // There is one margin per point, and here each equals the ratio for the whole line.
    for (double margin : line.Margins)
        EXPECT_EQ(line.GetKzap(), margin);
    EXPECT_GT(line.GetKzap(), 0.0);
}

TEST(FieldLineTest, TooShortLinesKeepTheirExtremesAndMargins)
{
    CFEMFieldLine line = FourCentimetreLine();
    // This first, valid calculation fills the extremes and lists whose survival is checked after
    // the second one.
    line.CalcParameters(0.001, 1000.0, 1, 0, 4, 0.0);
    const double vmax = line.Vmax[0];
    const std::vector<double> margins = line.Margins;
    ASSERT_FALSE(margins.empty());

    // One point left (value lists keep more entries): results 0, everything else stays.
    line.Points.resize(1);
    line.CalcParameters(0.001, 1000.0, 1, 0, 4, 0.0);
    EXPECT_EQ(0.0, line.GetLength());
    EXPECT_EQ(0.0, line.GetDistance());
    EXPECT_EQ(0.0, line.GetGradient());
    EXPECT_EQ(0.0, line.GetEmdop());
    EXPECT_EQ(0.0, line.GetKzap());
    EXPECT_EQ(vmax, line.Vmax[0]);
    EXPECT_EQ(margins, line.Margins);
    // The lengths along the line still describe the earlier three points although only one is
    // left, so after a too short line this list must not be paired with Points.
    EXPECT_EQ(3u, line.CumulativeLengths.size());

    // Two points but a single Ey entry: the same.
    CFEMFieldLine noEy = FourCentimetreLine();
    noEy.Ey.resize(1);
    noEy.CalcParameters(0.001, 1000.0, 1, 0, 4, 0.0);
    EXPECT_EQ(0.0, noEy.GetLength());
    EXPECT_EQ(0.0, noEy.GetEmdop());
    // No valid calculation came before on this line, so there are no older margins to keep.
    EXPECT_TRUE(noEy.Margins.empty());
}

TEST(FieldLineTest, ParallelListsAreWalkedToTheShortest)
{
    // Four points but three potentials and field strengths: the line counts as three points.
    CFEMFieldLine line = MakeLine({0.0, 10.0, 20.0, 1000.0}, {30.0, 20.0, 10.0}, {1.0, 1.0, 9.0});
    // The uncounted fourth point lies far out at 1000 mm, so including it would show at once in
    // the length and the distance.
    line.CalcParameters(0.001, 1000.0, 1, 0, 4, 0.0);
    EXPECT_NEAR(20.0, line.GetLength(), Tol);
    EXPECT_NEAR(20.0, line.GetDistance(), Tol);
    EXPECT_NEAR(1.0, line.GetGradient(), Tol);  // 20 kV over 20 mm
    EXPECT_EQ(3u, line.CumulativeLengths.size());
    EXPECT_EQ(3u, line.Margins.size());
    EXPECT_EQ(9.0, line.GetEmmax());
    EXPECT_EQ(10.0, line.Vmin[0]);

    // Four potentials and four strengths on two points.
    CFEMFieldLine fewPoints = MakeLine({0.0, 10.0}, {30.0, 20.0, 10.0, 0.0}, {1.0, 1.0, 9.0, 9.0});
    // Now the surplus is in the value lists. The strengths of 9 and the potentials 10 and 0 belong
    // to no point and must not reach the extremes, hence 1 and 20 below.
    fewPoints.CalcParameters(0.001, 1000.0, 1, 3, 4, 0.0);
    EXPECT_NEAR(10.0, fewPoints.GetLength(), Tol);
    EXPECT_NEAR(1.0, fewPoints.GetGradient(), Tol);  // trapezoid over the one step
    EXPECT_EQ(1.0, fewPoints.GetEmmax());
    EXPECT_EQ(20.0, fewPoints.Vmin[0]);
    EXPECT_EQ(2u, fewPoints.Margins.size());
}

TEST(FieldLineTest, SortingPutsTheLargestMeanStrengthFirst)
{
    std::vector<CFEMFieldLine> lines(3);
    lines[0].SetGradient(1.0);
    lines[0].SetNumber(1);
    lines[1].SetGradient(3.0);
    lines[1].SetNumber(2);
    lines[2].SetGradient(2.0);
    lines[2].SetNumber(3);
    // The less-than operator is reversed on the mean strength: a larger one counts as less, so the
    // plain ascending sort gives 3, 2, 1.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(2, lines[0].GetNumber());
    EXPECT_EQ(3, lines[1].GetNumber());
    EXPECT_EQ(1, lines[2].GetNumber());
    // std::sort needs a strict order, in which no element comes before itself.
    EXPECT_FALSE(lines[0] < lines[0]);
}

TEST(FieldLineTest, CopiesLeaveOutTheMargins)
{
    CFEMFieldLine line = FourCentimetreLine();
    line.SetNumber(5);
    line.CalcParameters(0.001, 1000.0, 1, 0, 4, 0.0);
    ASSERT_EQ(3u, line.Margins.size());

    // Both the copy constructor and the pointer constructor drop the margins but take over the
    // other results, so the margins of a copy have to be calculated again before use.
    CFEMFieldLine copy(line);
    EXPECT_TRUE(copy.Margins.empty());
    EXPECT_EQ(5, copy.GetNumber());
    EXPECT_EQ(line.GetKzap(), copy.GetKzap());
    EXPECT_EQ(line.GetEmdop(), copy.GetEmdop());
    EXPECT_EQ(line.CumulativeLengths, copy.CumulativeLengths);
    EXPECT_EQ(line.Potentials, copy.Potentials);
    EXPECT_EQ(3u, copy.Points.size());
    EXPECT_EQ(line.Vmax[0], copy.Vmax[0]);

    CFEMFieldLine fromPointer(&line);
    EXPECT_TRUE(fromPointer.Margins.empty());
    EXPECT_EQ(line.GetGradient(), fromPointer.GetGradient());
    // A null pointer is accepted and gives an empty line.
    CFEMFieldLine fromNull(static_cast<CFEMFieldLine*>(nullptr));
    EXPECT_TRUE(fromNull.Points.empty());

    CFEMFieldLine assigned(9);
    // Assignment does not touch the target's margins: it neither copies nor clears them.
    // Afterwards they still belong to the line held before, while the number and the ratio are the
    // new ones.
    assigned.Margins = {1.0, 2.0};
    assigned = line;
    EXPECT_EQ(5, assigned.GetNumber());
    EXPECT_EQ(line.GetKzap(), assigned.GetKzap());
    EXPECT_EQ((std::vector<double>{1.0, 2.0}), assigned.Margins);
}
