/*
 * Checks the arithmetic of points, sizes and rectangles with small numbers that can be worked out
 * by hand. Right and bottom edges lie outside a rectangle, and an empty one adds nothing to a
 * union. The variables p, r and n are changed step by step, so a check depends on the calls above
 * it.
 */
#include "OrvCore.h"

#include <gtest/gtest.h>

TEST(Geometry, PointsAndSizesAdd)
{
    CPoint p(3, 4);
    p += CSize(1, 1);
    EXPECT_TRUE(p == CPoint(4, 5));
    CSize d = CPoint(10, 10) - p;
    EXPECT_TRUE(d == CSize(6, 5));
    EXPECT_TRUE(-p == CPoint(-4, -5));
    // A packed DWORD keeps the signs of its two words.
    CPoint packed(static_cast<DWORD>(0xFFFE0003));
    // The low word 0x0003 is x, and the high word 0xFFFE is y, -2 as a signed 16-bit value.
    EXPECT_EQ(packed.x, 3);
    EXPECT_EQ(packed.y, -2);
}

TEST(Geometry, RectanglesBehaveAsWindowsRects)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 40);
    EXPECT_TRUE(r.CenterPoint() == CPoint(20, 40));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 20))); // right and bottom are outside
    EXPECT_FALSE(r.PtInRect(CPoint(10, 60)));
    // TopLeft refers into r itself, so the assignment moves that corner and keeps right and
    // bottom.
    r.TopLeft() = CPoint(0, 0);
    EXPECT_TRUE(r == CRect(0, 0, 30, 60));
    RECT* pRaw = r;
    EXPECT_EQ(pRaw->right, 30);

    struct Case
    {
        CRect a, b, intersection, unionRect;
        BOOL overlaps;
    };
    // In order: a real overlap, edges that touch at x = 10, one rectangle of zero width, and two
    // empty ones. Counting the empty ones in would stretch the last union to 1, 1, 5, 9.
    const Case cases[] = {
        {CRect(0, 0, 10, 10), CRect(5, 5, 15, 15), CRect(5, 5, 10, 10), CRect(0, 0, 15, 15), TRUE},
        {CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), CRect(0, 0, 0, 0), CRect(0, 0, 20, 10), FALSE},
        {CRect(0, 0, 10, 10), CRect(3, 3, 3, 8), CRect(0, 0, 0, 0), CRect(0, 0, 10, 10), FALSE},
        {CRect(5, 5, 5, 5), CRect(1, 1, 1, 9), CRect(0, 0, 0, 0), CRect(0, 0, 0, 0), FALSE},
    };
    for (const Case& c : cases) {
        CRect i;
        EXPECT_EQ(i.IntersectRect(&c.a, &c.b), c.overlaps);
        EXPECT_TRUE(i == c.intersection);
        CRect u;
        u.UnionRect(&c.a, &c.b);
        EXPECT_TRUE(u == c.unionRect);
        EXPECT_TRUE((c.a & c.b) == c.intersection);
        EXPECT_TRUE((c.a | c.b) == c.unionRect);
    }

    // Empty because right is less than left; null would need all four values to be 0.
    CRect n(10, 10, 0, 0);
    EXPECT_TRUE(n.IsRectEmpty());
    EXPECT_FALSE(n.IsRectNull());
    n.NormalizeRect();
    EXPECT_TRUE(n == CRect(0, 0, 10, 10));
    n.InflateRect(1, 2);
    EXPECT_TRUE(n == CRect(-1, -2, 11, 12));
    // The four sides move in by their own amounts: 11 - 3 = 8 and 12 - 4 = 8.
    n.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(n == CRect(0, 0, 8, 8));
    n.OffsetRect(CPoint(2, 3));
    EXPECT_TRUE(n == CRect(2, 3, 10, 11));
    EXPECT_TRUE(n.Size() == CSize(8, 8));
}
