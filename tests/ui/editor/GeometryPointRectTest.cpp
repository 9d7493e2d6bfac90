/*
 * Pins down the value semantics of the rectangle and point types: corners stay unsorted until
 * normalised, edges count as inside, and a point's number travels with it through arithmetic. The
 * expected values are small enough to check by hand.
 */
#include "GeometryPoint.h"
#include "GeometryRect.h"

#include <gtest/gtest.h>

namespace
{
// The order here is left, right, bottom, top, while the rectangle's constructor takes left,
// bottom, right, top.
void ExpectRect(const CGeometryRect& r, double left, double right, double bottom, double top)
{
    EXPECT_DOUBLE_EQ(r.GetLeft(), left);
    EXPECT_DOUBLE_EQ(r.GetRight(), right);
    EXPECT_DOUBLE_EQ(r.GetBottom(), bottom);
    EXPECT_DOUBLE_EQ(r.GetTop(), top);
}
} // namespace

TEST(GeometryRect, KeepsCornersAsGivenUntilNormalised)
{
    CGeometryRect r(3, 1, 1, 4);
    ExpectRect(r, 3, 1, 1, 4);
    // The width is right minus left, 1 - 3 = -2. While the edges are reversed no x can lie between
    // them, so the point test fails until NormalizeRect swaps them.
    EXPECT_DOUBLE_EQ(r.GetWidth(), -2);
    EXPECT_EQ(r.PtInRect(CGeometryPoint(2, 2)), 0);
    r.NormalizeRect();
    ExpectRect(r, 1, 3, 1, 4);
    EXPECT_EQ(r.PtInRect(CGeometryPoint(2, 2)), 1);

    CGeometryRect fromPoints(CGeometryPoint(5, 6), CGeometryPoint(1, 2));
    ExpectRect(fromPoints, 5, 1, 6, 2);
}

TEST(GeometryRect, EdgesAndCornersAreInside)
{
    const CGeometryRect r(0, 0, 10, 5);
    for (const CGeometryPoint& p : {CGeometryPoint(0, 0), CGeometryPoint(10, 5), CGeometryPoint(0, 3), CGeometryPoint(4, 5)})
        EXPECT_EQ(r.PtInRect(p), 1) << p.GetX() << "," << p.GetY();
    // The test has no tolerance: 1e-7 past the edge is already outside.
    EXPECT_EQ(r.PtInRect(CGeometryPoint(10.0000001, 5)), 0);
}

TEST(GeometryRect, InflateAndDeflate)
{
    struct Case
    {
        bool inflate;
        double amount;
        double left, right;
    };
    const Case cases[] = {
        {true, 2, -2, 12},  {true, -2, 2, 8},  // a negative amount narrows
        {false, 4, 4, 6},   {false, 5, 0, 10}, // half the width or more leaves it
        {false, -1, -1, 11},                   // a negative amount widens
    };
    for (const Case& c : cases)
    {
        // Only the horizontal amount varies; the vertical one is 0, so bottom and top must stay 0
        // and 10.
        CGeometryRect r(0, 0, 10, 10);
        if (c.inflate)
            r.InflateRect(c.amount, 0);
        else
            r.DeflateRect(c.amount, 0);
        ExpectRect(r, c.left, c.right, 0, 10);
    }
}

TEST(GeometryRect, LimitClampsEachEdge)
{
    const CGeometryRect inner(2, 3, 4, 5);
    CGeometryRect r(0, 0, 10, 10);
    r.LimitRect(&inner);
    ExpectRect(r, 2, 4, 3, 5);
    const CGeometryRect outer(-1, -1, 20, 20);
    CGeometryRect s(0, 0, 10, 10);
    s.LimitRect(&outer);
    ExpectRect(s, 0, 10, 0, 10);
}

TEST(GeometryPoint, ArithmeticKeepsTheLeftNumber)
{
    const CGeometryPoint a(7, 1, 2), b(9, 10, 20);
    const CGeometryPoint sum = a + b, difference = b - a, scaled = a * 3, divided = b / 2;
    EXPECT_EQ(sum.GetNumber(), 7);
    EXPECT_DOUBLE_EQ(sum.GetX(), 11);
    EXPECT_EQ(difference.GetNumber(), 9);
    EXPECT_DOUBLE_EQ(difference.GetY(), 18);
    EXPECT_DOUBLE_EQ(scaled.GetY(), 6);
    EXPECT_DOUBLE_EQ(divided.GetX(), 5);
    const CGeometryPoint negated = -a;
    EXPECT_EQ(negated.GetNumber(), 7);
    EXPECT_DOUBLE_EQ(negated.GetX(), -1);

    // x runs 1, 11, 10, 20, 5, 6 and y runs 1, 21, 20, 40, 10, 11, with the number 4 untouched
    // throughout.
    CGeometryPoint c(4, 1, 1);
    c += b;
    c -= CGeometryPoint(1, 1);
    c *= 2;
    c /= 4;
    c.Offset(1, 1);
    EXPECT_EQ(c.GetNumber(), 4);
    EXPECT_DOUBLE_EQ(c.GetX(), 6);
    EXPECT_DOUBLE_EQ(c.GetY(), 11);
}

TEST(GeometryPoint, Distance)
{
    // The numbers 3 and 8 play no part in the distance; the coordinates form a 3-4-5 triangle.
    const CGeometryPoint a(3, 0, 0), b(8, 3, 4);
    EXPECT_DOUBLE_EQ(a.GetDistance(b), 5);
    EXPECT_DOUBLE_EQ(a.GetDistance(3.0, 4.0), 5);
    EXPECT_DOUBLE_EQ(b.GetDistance(CGeometryPoint(1, 3, 4)), 0);
}
