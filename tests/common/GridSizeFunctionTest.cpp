/*
 * Exercises five grid size functions through their common base CFEMGridSizeFunction: growth from a
 * point, along the axes, or beside a segment. The value form of GetSizeValue returns the
 * function's own size, or -1 where it does not apply. The lowering form works on a size h passed
 * in and replaces it only by a smaller one; a negative h means that no size is set yet, so a chain
 * of functions starts from -1. Type, region number and parameter list together are enough to build
 * an equal function again.
 */
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionExponential.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMGridSizeFunctionLineExponential.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using FunctionPtr = std::unique_ptr<CFEMGridSizeFunction>;

double Value(CFEMGridSizeFunction& f, double x, double y)
{
    return f.GetSizeValue(x, y);
}

// The size goes in and comes back through the third argument of GetSizeValue. Taking h by value
// here lets the tests pass constants and receive the changed copy.
double Lowered(CFEMGridSizeFunction& f, double x, double y, double h)
{
    f.GetSizeValue(x, y, h);
    return h;
}

// Builds a function of the given type from its number and parameter list, as a reader would.
FunctionPtr Rebuild(int type, int number, const std::vector<double>& p)
{
    // The codes are those returned by GetType, and p must hold the parameters in constructor
    // order: 5, 5, 6, 8 and 8 of them. The length is not checked here, so a shorter list would be
    // read past its end. An unknown type gives a null pointer.
    switch (type)
    {
    case 1: return FunctionPtr(new CFEMGridSizeFunction1ord(number, p[0], p[1], p[2], p[3], p[4]));
    case 2: return FunctionPtr(new CFEMGridSizeFunctionPolynomial1ord(number, p[0], p[1], p[2], p[3], p[4]));
    case 3: return FunctionPtr(new CFEMGridSizeFunctionExponential(number, p[0], p[1], p[2], p[3], p[4], p[5]));
    case 4:
        return FunctionPtr(
            new CFEMGridSizeFunctionLineExponential(number, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]));
    case 5:
        return FunctionPtr(new CFEMGridSizeFunctionLine1ord(number, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]));
    }
    return nullptr;
}

// One function of each kind with distinct parameters.
std::vector<FunctionPtr> OneOfEachKind()
{
    // The order matters to the callers: index i holds type i + 1 with region number i + 3. The
    // parameters of a function differ enough that swapped ones would show in the list or the
    // sizes.
    std::vector<FunctionPtr> v;
    v.emplace_back(new CFEMGridSizeFunction1ord(3, 0.5, -1.0, 0.25, 0.05, 0.3));
    v.emplace_back(new CFEMGridSizeFunctionPolynomial1ord(4, 1.0, 2.0, 0.1, 0.2, 0.4));
    v.emplace_back(new CFEMGridSizeFunctionExponential(5, -1.0, 0.0, 0.5, 0.02, 0.75, 9.0));
    v.emplace_back(new CFEMGridSizeFunctionLineExponential(6, 0.0, 0.0, 4.0, 3.0, 0.2, 0.01, 0.5, 7.0));
    v.emplace_back(new CFEMGridSizeFunctionLine1ord(7, 2.0, -3.0, 2.0, 5.0, 0.1, 0.04, 0.6, 8.0));
    return v;
}

// Some points lie outside a segment's strip, so that the -1 result is covered as well: (-2.5, 1.5)
// projects to -1.1 along the type 4 segment, before its start, and (10, -7) lies below the type 5
// segment, which begins at y = -3.
const double kSamplePoints[][2] = {
    {0.0, 0.0}, {0.5, -1.0}, {3.0, 4.0}, {-2.5, 1.5}, {2.0, 1.0}, {1.9, 4.9}, {10.0, -7.0}, {0.2, 3.9},
};

} // namespace

TEST(GridSizeFunction, TypeCodesAndDefaults)
{
    CFEMGridSizeFunction1ord f1;
    CFEMGridSizeFunctionPolynomial1ord f2;
    CFEMGridSizeFunctionExponential f3;
    CFEMGridSizeFunctionLineExponential f4;
    CFEMGridSizeFunctionLine1ord f5;
    CFEMGridSizeFunction* all[] = {&f1, &f2, &f3, &f4, &f5};
    // Parameter counts by type. The region number is not part of the list and has to be read
    // separately.
    const size_t counts[] = {5, 5, 6, 8, 8};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(all[i]->GetType(), i + 1);
        EXPECT_EQ(all[i]->GetRegionNumber(), 0);
        EXPECT_EQ(all[i]->GetMinValue(), 0.0);
        std::vector<double> p;
        all[i]->GetParameters(&p);
        ASSERT_EQ(p.size(), counts[i]);
        for (double v : p)
            EXPECT_EQ(v, 0.0);
    }
}

TEST(GridSizeFunction, ParametersInConstructorOrder)
{
    auto kinds = OneOfEachKind();
    const std::vector<std::vector<double>> expected = {
        {0.5, -1.0, 0.25, 0.05, 0.3},
        {1.0, 2.0, 0.1, 0.2, 0.4},
        {-1.0, 0.0, 0.5, 0.02, 0.75, 9.0},
        {0.0, 0.0, 4.0, 3.0, 0.2, 0.01, 0.5, 7.0},
        {2.0, -3.0, 2.0, 5.0, 0.1, 0.04, 0.6, 8.0},
    };
    const double minValues[] = {0.05, 0.1, 0.02, 0.01, 0.04};  // h0 of each
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        std::vector<double> p;
        kinds[i]->GetParameters(&p);
        EXPECT_EQ(p, expected[i]) << "type " << i + 1;
        EXPECT_EQ(kinds[i]->GetType(), static_cast<int>(i) + 1);
        EXPECT_EQ(kinds[i]->GetRegionNumber(), static_cast<int>(i) + 3);
        EXPECT_EQ(kinds[i]->GetMinValue(), minValues[i]);
    }
}

TEST(GridSizeFunction, GetParametersAppends)
{
    CFEMGridSizeFunctionExponential f(1, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    std::vector<double> p;
    // The values are added at the end without clearing the list, so a caller that reuses one
    // vector for several functions must clear it in between.
    f.GetParameters(&p);
    f.GetParameters(&p);
    EXPECT_EQ(p, (std::vector<double>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));

    std::vector<double> q{-9.0};
    CFEMGridSizeFunctionLine1ord(1, 1, 2, 3, 4, 5, 6, 7, 8).GetParameters(&q);
    EXPECT_EQ(q, (std::vector<double>{-9, 1, 2, 3, 4, 5, 6, 7, 8}));

    f.GetParameters(nullptr);  // no effect
}

// Known sizes of the value form and of the lowering form started from h = -1.
struct SizeCase
{
    const char* name;
    int kind;              // index into the functions of the test
    double x, y;
    double value;          // value form
    double lowered;        // lowering form from h = -1
};

TEST(GridSizeFunction, KnownSizes)
{
    // Type 1: octagonal distance 0.9604*4 + 0.3978*3 - 1 = 4.0350 from (3, 4).
    CFEMGridSizeFunction1ord octagon(0, 0.0, 0.0, 1.0, 0.1, 0.5);
    // With k = 0 the size stays at h0 at any distance, so (30, -40) still gives 0.1.
    CFEMGridSizeFunction1ord flat(0, 0.0, 0.0, 1.0, 0.1, 0.0);
    // Type 2 with a negative x rate: only the y term grows.
    CFEMGridSizeFunctionPolynomial1ord axes(0, 0.0, 0.0, 1.0, -1.0, 0.5);
    CFEMGridSizeFunctionPolynomial1ord axesBoth(0, 1.0, -1.0, 0.5, 2.0, 3.0);
    // Type 3: 0.01 doubled over three units is 0.08.
    CFEMGridSizeFunctionExponential expo(0, 0.0, 0.0, 0.0, 0.01, 1.0, 0.0);
    // Type 5 horizontal (0,0)-(10,0), r = 0, h0 = 1, k = 2.
    CFEMGridSizeFunctionLine1ord horizontal(0, 0.0, 0.0, 10.0, 0.0, 0.0, 1.0, 2.0, 0.0);
    // Type 5 vertical (2,0)-(2,10), r = 1, h0 = 1, k = 2.
    CFEMGridSizeFunctionLine1ord vertical(0, 2.0, 0.0, 2.0, 10.0, 1.0, 1.0, 2.0, 0.0);
    // Type 4 slanted (0,0)-(4,3), length 5: (0.2, 3.9) lies 2.5 along and 3 beside it.
    CFEMGridSizeFunctionLineExponential slanted(0, 0.0, 0.0, 4.0, 3.0, 1.0, 0.1, 1.0, 0.0);
    // Type 4 diagonal (0,0)-(1,1).
    CFEMGridSizeFunctionLineExponential diagonal(0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.2, 1.0, 0.0);
    // Type 5 from a zero-length segment: applies only on the line y = 3.
    CFEMGridSizeFunctionLine1ord point(0, 3.0, 3.0, 3.0, 3.0, 0.5, 1.0, 2.0, 0.0);

    // The position in this array is the kind used in the table below; a function inserted in the
    // middle shifts the indices of the cases after it.
    CFEMGridSizeFunction* f[] = {&octagon, &flat, &axes, &axesBoth, &expo,
                                 &horizontal, &vertical, &slanted, &diagonal, &point};
    // Type 1 gives h0 + k * distance = 0.1 + 0.5 * 4.0350 = 2.1175. The larger offset takes the
    // weight 0.9604 whichever axis it is on, so (-4, -3) gives the same. Type 5 gives h0 + k *
    // (distance - r), for the vertical segment at x = 5: 1 + 2 * (3 - 1) = 5, and h0 within r.
    // Type 4 doubles h0 per unit of distance beyond r: 0.1 * 2^(3 - 1) = 0.4 at (0.2, 3.9). Points
    // level with a segment's end still belong to its strip.
    const SizeCase cases[] = {
        {"type 1 at (3,4)", 0, 3.0, 4.0, 2.1175, 2.1175},
        {"type 1 inside r", 0, 0.5, 0.0, 0.1, 0.1},
        {"type 1 at (-4,-3)", 0, -4.0, -3.0, 2.1175, 2.1175},
        {"type 1 k = 0 far", 1, 30.0, -40.0, 0.1, 0.1},
        {"type 2 kx < 0", 2, 3.0, 2.0, 2.0, 2.0},
        {"type 2 kx < 0 other side", 2, -5.0, -2.0, 2.0, 2.0},
        {"type 2 both rates", 3, 3.0, 1.0, 0.5 + 4.0 + 6.0, 10.5},
        {"type 3 distance 3", 4, 3.0, 0.0, 0.08, 0.08},
        {"type 3 distance 5", 4, 3.0, -4.0, 0.32, 0.32},
        {"type 3 at source", 4, 0.0, 0.0, 0.01, 0.01},
        {"type 5 beside", 5, 5.0, 3.0, 7.0, 7.0},
        {"type 5 on segment", 5, 5.0, 0.0, 1.0, 1.0},
        {"type 5 strip end", 5, 10.0, -1.0, 3.0, 3.0},
        {"type 5 beyond end", 5, 11.0, 0.0, -1.0, -1.0},
        {"type 5 before start", 5, -0.5, 2.0, -1.0, -1.0},
        {"type 5 vertical beside", 6, 5.0, 4.0, 5.0, 5.0},
        {"type 5 vertical within r", 6, 2.5, 10.0, 1.0, 1.0},
        {"type 5 vertical above", 6, 5.0, 11.0, -1.0, -1.0},
        {"type 4 slanted beside", 7, 0.2, 3.9, 0.4, 0.4},
        {"type 4 slanted before start", 7, -1.0, 0.0, -1.0, -1.0},
        {"type 4 slanted beyond end", 7, 4.8, 3.6, -1.0, -1.0},
        {"type 4 diagonal before start", 8, -0.1, -0.2, -1.0, -1.0},
        {"type 4 diagonal beyond end", 8, 1.1, 1.05, -1.0, -1.0},
        {"type 4 diagonal on it", 8, 0.5, 0.5, 0.2, 0.2},
        {"type 4 diagonal beside", 8, 1.0, 0.0, 0.2 * std::pow(2.0, std::sqrt(0.5)), 0.2 * std::pow(2.0, std::sqrt(0.5))},
        {"zero length, on its line", 9, 5.5, 3.0, 5.0, 5.0},
        {"zero length, off its line", 9, 5.5, 3.1, -1.0, -1.0},
    };
    for (const SizeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Value(*f[c.kind], c.x, c.y), c.value, 1e-12);
        // Starting from -1, the lowering form takes over the function's own size, and outside a
        // strip it leaves the -1, so both columns of the table agree.
        EXPECT_NEAR(Lowered(*f[c.kind], c.x, c.y, -1.0), c.lowered, 1e-12);
    }
}

TEST(GridSizeFunction, LoweringNeverRaisesAndIgnoresTinySizes)
{
    CFEMGridSizeFunction1ord coarse(0, 0.0, 0.0, 1.0, 0.1, 0.5);
    EXPECT_EQ(Lowered(coarse, 0.0, 0.0, 0.05), 0.05);   // h0 above h
    EXPECT_EQ(Lowered(coarse, 3.0, 4.0, 1.0), 1.0);     // own size 2.1175 above h
    EXPECT_NEAR(Lowered(coarse, 3.0, 4.0, 3.0), 2.1175, 1e-12);
    // Zero counts as a size that is already set and smaller than any other, not as unset; only a
    // negative h is filled in.
    EXPECT_EQ(Lowered(coarse, 0.0, 0.0, 0.0), 0.0);

    // 5e-9 is below the 1e-8 from which the lowering form accepts a size. It is ignored even when
    // h is unset, while the value form still returns it.
    CFEMGridSizeFunction1ord tiny(0, 0.0, 0.0, 1.0, 5e-9, 0.0);
    EXPECT_EQ(Lowered(tiny, 0.0, 0.0, -1.0), -1.0);
    EXPECT_EQ(Lowered(tiny, 0.0, 0.0, 1.0), 1.0);
    EXPECT_EQ(Value(tiny, 0.0, 0.0), 5e-9);

    // Outside the strip the lowering form leaves any h alone.
    CFEMGridSizeFunctionLine1ord horizontal(0, 0.0, 0.0, 10.0, 0.0, 0.0, 1.0, 2.0, 0.0);
    EXPECT_EQ(Lowered(horizontal, 11.0, 0.0, 5.0), 5.0);
    EXPECT_EQ(Lowered(horizontal, 11.0, 0.0, -1.0), -1.0);
    CFEMGridSizeFunctionLineExponential slanted(0, 0.0, 0.0, 4.0, 3.0, 1.0, 0.1, 1.0, 0.0);
    EXPECT_EQ(Lowered(slanted, -1.0, 0.0, 5.0), 5.0);
}

TEST(GridSizeFunction, LoweringChainKeepsTheSmallestSize)
{
    auto kinds = OneOfEachKind();
    for (const auto& p : kSamplePoints)
    {
        // h goes through the functions one after another, while smallest repeats the rule
        // independently from the value form.
        double h = -1.0;
        double smallest = -1.0;
        for (auto& f : kinds)
        {
            double x = p[0];
            double y = p[1];
            f->GetSizeValue(x, y, h);
            const double s = Value(*f, p[0], p[1]);
            // The limit drops both sizes that are too small and the -1 of points outside a strip,
            // which would otherwise win as the smallest number.
            if (s >= 1e-8 && (smallest < 0.0 || s < smallest))
                smallest = s;
        }
        EXPECT_NEAR(h, smallest, 1e-12) << p[0] << ", " << p[1];
    }
}

TEST(GridSizeFunction, NegativeRateOfSegmentKind)
{
    // k = -1: the lowering form ignores the strip and gives h0; the value form shrinks.
    CFEMGridSizeFunctionLine1ord f(0, 0.0, 0.0, 10.0, 0.0, 0.0, 10.0, -1.0, 0.0);
    // The two forms disagree for a negative rate and cannot stand in for each other. At (5, 3) the
    // value form gives 10 - 1 * 3 = 7 and at (100, 100) it gives -1, but lowering offers h0 = 10
    // at both points. An h of 4 is already smaller and stays.
    EXPECT_EQ(Lowered(f, 100.0, 100.0, 50.0), 10.0);
    EXPECT_EQ(Lowered(f, 5.0, 3.0, 50.0), 10.0);
    EXPECT_EQ(Lowered(f, 5.0, 3.0, -1.0), 10.0);
    EXPECT_EQ(Lowered(f, 5.0, 3.0, 4.0), 4.0);
    EXPECT_DOUBLE_EQ(Value(f, 5.0, 3.0), 7.0);
    EXPECT_EQ(Value(f, 100.0, 100.0), -1.0);
}

TEST(GridSizeFunction, DoublingDistanceTestedOnlyInLoweringForm)
{
    // The doubling distance is 0. The value form lets the exponent 3 / 0 run to infinity, so its
    // result needs a check before use; the lowering form tests for this and falls back to h0 =
    // 0.1.
    CFEMGridSizeFunctionExponential point(0, 0.0, 0.0, 0.0, 0.1, 0.0, 0.0);
    EXPECT_TRUE(std::isinf(Value(point, 3.0, 0.0)));
    EXPECT_EQ(Lowered(point, 3.0, 0.0, -1.0), 0.1);
    CFEMGridSizeFunctionLineExponential line(0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.1, 0.0, 0.0);
    EXPECT_TRUE(std::isinf(Value(line, 3.0, 2.0)));
    EXPECT_EQ(Lowered(line, 3.0, 2.0, -1.0), 0.1);
}

TEST(GridSizeFunction, RebuiltFromParametersGivesTheSameSizes)
{
    // The returned vector is a temporary, but the range loop keeps it alive until its last pass,
    // so f stays valid.
    for (auto& f : OneOfEachKind())
    {
        std::vector<double> p;
        f->GetParameters(&p);
        FunctionPtr g = Rebuild(f->GetType(), f->GetRegionNumber(), p);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->GetType(), f->GetType());
        EXPECT_EQ(g->GetRegionNumber(), f->GetRegionNumber());
        for (const auto& q : kSamplePoints)
        {
            SCOPED_TRACE(f->GetType());
            // Exact equality is intended: data derived from the parameters, such as the strip of a
            // segment, is computed again from the same numbers and must give the same results.
            EXPECT_EQ(Value(*g, q[0], q[1]), Value(*f, q[0], q[1]));
            // The starting values cover an unset size, one that lies above some h0 and below
            // others (0.03 between 0.02 and 0.04), a middle one and one large enough to be lowered
            // at many points.
            for (double h : {-1.0, 0.03, 0.5, 100.0})
                EXPECT_EQ(Lowered(*g, q[0], q[1], h), Lowered(*f, q[0], q[1], h));
        }
    }
}

TEST(GridSizeFunction, CopiesAreIndependentOfTheirOriginals)
{
    auto kinds = OneOfEachKind();
    for (auto& f : kinds)
    {
        std::vector<double> before;
        f->GetParameters(&before);
        std::vector<double> sizes;
        for (const auto& q : kSamplePoints)
            sizes.push_back(Value(*f, q[0], q[1]));
        const int type = f->GetType();
        const int number = f->GetRegionNumber();

        // Clone hands over a new object that the caller owns, so it goes straight into a
        // FunctionPtr. The call through the base pointer must keep the derived type. Changing the
        // clone's region number shows that the original has its own.
        FunctionPtr clone(f->Clone());
        clone->SetRegionNumber(99);
        EXPECT_EQ(f->GetRegionNumber(), number);
        // Destroying the original before the clone is evaluated would expose any data still held
        // in common.
        f.reset();  // the clone outlives its original

        EXPECT_EQ(clone->GetType(), type);
        std::vector<double> after;
        clone->GetParameters(&after);
        EXPECT_EQ(after, before);
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(Value(*clone, kSamplePoints[i][0], kSamplePoints[i][1]), sizes[i]);
    }
}

TEST(GridSizeFunction, ValueCopiesAndPointerCopies)
{
    CFEMGridSizeFunctionLine1ord a(4, 0.0, 0.0, 4.0, 3.0, 0.0, 1.0, 2.0, 5.0);
    CFEMGridSizeFunctionLine1ord b(a);
    CFEMGridSizeFunctionLine1ord c;
    c = a;
    CFEMGridSizeFunctionLine1ord d(&a);
    CFEMGridSizeFunctionLine1ord e(static_cast<CFEMGridSizeFunctionLine1ord*>(nullptr));
    // Copy constructor, assignment and pointer constructor are checked through the base class. For
    // the segment (0, 0)-(4, 3), the point (0.2, 3.9) lies 3 beside it and gives 1 + 2 * 3 = 7;
    // (4.8, 3.6) lies 6 along a length of 5 and gives -1.
    for (CFEMGridSizeFunction* g : {static_cast<CFEMGridSizeFunction*>(&b), static_cast<CFEMGridSizeFunction*>(&c),
                                    static_cast<CFEMGridSizeFunction*>(&d)})
    {
        EXPECT_EQ(g->GetType(), 5);
        EXPECT_EQ(g->GetRegionNumber(), 4);
        EXPECT_DOUBLE_EQ(Value(*g, 0.2, 3.9), 7.0);  // derived strip data copied too
        EXPECT_EQ(Value(*g, 4.8, 3.6), -1.0);
    }
    // A null pointer gives the same state as the default constructor: the type is set and the
    // region number is 0.
    EXPECT_EQ(e.GetType(), 5);
    EXPECT_EQ(e.GetRegionNumber(), 0);

    CFEMGridSizeFunction1ord p(2, 0.0, 0.0, 1.0, 0.1, 0.5);
    CFEMGridSizeFunction1ord q;
    // Assigned over a default object, whose size would be 0 at this point if the parameters were
    // not copied.
    q = p;
    EXPECT_EQ(q.GetRegionNumber(), 2);
    EXPECT_NEAR(Value(q, 3.0, 4.0), 2.1175, 1e-12);
}
