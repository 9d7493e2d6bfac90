/*
 * Checks the mapping between client pixels and world coordinates, together with zooming, panning
 * and the pick size. A transform needs a client size and a SetupProjection call before it
 * converts; model extents are optional and the axes frame matters for zooming to a rectangle. The
 * projection window is fixed by extents and aspect, while scale and offsets then narrow or shift
 * it to the visible rectangle, which most checks read. Operations on a transform without a client
 * size are expected to give zero or change nothing.
 */
#include "GeometryViewTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// With the default extents a 500 pixel square shows 12.5 units, so one pixel is 0.025 units. The
// numbers in the tests below rest on this.
CGeometryViewTransform Square(int size = 500)
{
    CGeometryViewTransform t;
    t.SetClientSize(size, size);
    t.SetupProjection();
    return t;
}

// The order here is left, right, bottom, top, whereas the CGeometryRect constructor takes the two
// x values in first and third place.
void ExpectRect(const CGeometryRect& r, double left, double right, double bottom, double top, double tol = 1e-9)
{
    EXPECT_NEAR(r.GetLeft(), left, tol);
    EXPECT_NEAR(r.GetRight(), right, tol);
    EXPECT_NEAR(r.GetBottom(), bottom, tol);
    EXPECT_NEAR(r.GetTop(), top, tol);
}
} // namespace

TEST(GeometryViewTransform, ProjectionAddsAnEighthAndFollowsTheAspect)
{
    CGeometryViewTransform t = Square();
    // Ten units plus an eighth on each side: 10 / 8 = 1.25, so 5 becomes 6.25.
    ExpectRect(t.GetProjectionWindow(), -6.25, 6.25, -6.25, 6.25);
    ExpectRect(t.GetVisibleRect(), -6.25, 6.25, -6.25, 6.25);

    // A window twice as wide as high: the height gets the eighth, the width follows.
    CGeometryViewTransform wide;
    wide.SetClientSize(1000, 500);
    wide.SetModelExtents(CGeometryRect(0.0, 0.0, 10.0, 10.0));
    wide.SetupProjection();
    // Height 10 * 1.25 = 12.5 and width twice that, 25, centred on 5: from -7.5 to 17.5.
    ExpectRect(wide.GetProjectionWindow(), -7.5, 17.5, -1.25, 11.25);

    // A drawing wider than the window.
    CGeometryViewTransform tall;
    tall.SetClientSize(500, 500);
    tall.SetModelExtents(CGeometryRect(0.0, 0.0, 20.0, 10.0));
    tall.SetupProjection();
    // Here the width decides: 20 * 1.25 = 25, and the height grows to 25 around its centre 5.
    ExpectRect(tall.GetProjectionWindow(), -2.5, 22.5, -7.5, 17.5);

    CGeometryViewTransform empty;
    EXPECT_EQ(empty.SetupProjection(), 0);
}

TEST(GeometryViewTransform, ConversionsAndPickSize)
{
    CGeometryViewTransform t = Square();
    CGeometryPoint p = t.ScreenToWorld(CPoint(250, 250));
    EXPECT_NEAR(p.GetX(), 0.0, 1e-12);
    EXPECT_NEAR(p.GetY(), 0.0, 1e-12);
    // Screen y grows downwards, so the bottom left pixel is the lowest world y.
    p = t.ScreenToWorld(CPoint(0, 500));
    EXPECT_NEAR(p.GetX(), -6.25, 1e-12);
    EXPECT_NEAR(p.GetY(), -6.25, 1e-12);
    CPoint s = t.WorldToScreen(CGeometryPoint(6.25, 6.25));
    EXPECT_EQ(s.x, 500);
    EXPECT_EQ(s.y, 0);
    // Truncation toward zero.
    s = t.WorldToScreen(CGeometryPoint(0.0249, 0.0));
    EXPECT_EQ(s.x, 250);

    // A rectangle dragged right to left keeps right < left; the world top comes from the screen top.
    CGeometryRect r = t.ScreenToWorld(CRect(300, 100, 200, 400));
    EXPECT_GT(r.GetLeft(), r.GetRight());
    EXPECT_GT(r.GetTop(), r.GetBottom());
    // The result is not normalised: top is 500 and bottom 0, so CRect::Height() would be negative.
    CRect back = t.WorldToScreen(CGeometryRect(-6.25, -6.25, 6.25, 6.25));
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(back.top, 500);
    EXPECT_EQ(back.right, 500);
    EXPECT_EQ(back.bottom, 0);

    // A hundredth of the visible width: 12.5 gives 0.125, and below extents of 8 show 10 units and
    // give 0.1.
    EXPECT_NEAR(t.GetPickSize(), 0.125, 1e-12);
    CGeometryViewTransform ten;
    ten.SetClientSize(500, 500);
    ten.SetModelExtents(CGeometryRect(-4.0, -4.0, 4.0, 4.0));
    ten.SetupProjection();
    EXPECT_NEAR(ten.GetPickSize(), 0.1, 1e-12);

    // Without a client size there is nothing to divide by, so the pick size and the conversions
    // return zero.
    CGeometryViewTransform empty;
    EXPECT_EQ(empty.GetPickSize(), 0.0);
    EXPECT_EQ(empty.ScreenToWorld(CPoint(3, 4)).GetX(), 0.0);
    EXPECT_EQ(empty.WorldToScreen(CGeometryPoint(3, 4)).x, 0);
    EXPECT_EQ(empty.ScreenToWorld(CRect(1, 2, 3, 4)).GetTop(), 0.0);
}

TEST(GeometryViewTransform, ZoomStepsFollowTheTable)
{
    // A scale between two steps goes to the neighbour in the chosen direction: 1.1 becomes 1.2 or
    // 1.0. At the ends, 0.005 and 1e9, and beyond them, a further step outwards leaves the scale
    // as it is.
    struct Case
    {
        double from;
        int direction;
        double to;
    } cases[] = {{1.0, 1, 1.2}, {1.0, -1, 0.67}, {1.1, 1, 1.2}, {1.1, -1, 1.0},
                 {1e9, 1, 1e9}, {0.005, -1, 0.005}, {1e-6, -1, 1e-6}, {5e9, 1, 5e9}};
    for (const Case& c : cases)
    {
        CGeometryViewTransform t = Square();
        t.SetZoom(c.from, 0.0, 0.0);
        if (c.direction > 0)
            t.ZoomIn();
        else
            t.ZoomOut();
        EXPECT_DOUBLE_EQ(t.GetScale(), c.to) << c.from << " " << c.direction;
    }
    EXPECT_EQ(CGeometryViewTransform::ZoomScaleCount, 42);
}

TEST(GeometryViewTransform, ZoomKeepsTheCentreOrTheCursorPoint)
{
    CGeometryViewTransform t = Square();
    // Panned first, so that the view's centre is not the world origin; zooming about the origin
    // would otherwise pass too.
    t.Pan(50, -30);
    const CGeometryRect before = t.GetVisibleRect();
    t.ZoomIn();
    const CGeometryRect after = t.GetVisibleRect();
    EXPECT_NEAR((after.GetLeft() + after.GetRight()) / 2, (before.GetLeft() + before.GetRight()) / 2, 1e-9);
    EXPECT_NEAR((after.GetBottom() + after.GetTop()) / 2, (before.GetBottom() + before.GetTop()) / 2, 1e-9);
    EXPECT_NEAR(after.GetWidth(), before.GetWidth() / 1.2, 1e-9);

    const CPoint cursor(120, 410);
    for (int direction : {1, -1})
    {
        // The world point is taken anew in each round, since the second zoom starts from the view
        // left by the first.
        const CGeometryPoint world = t.ScreenToWorld(cursor);
        if (direction > 0)
            t.ZoomIn(cursor);
        else
            t.ZoomOut(cursor);
        const CGeometryPoint again = t.ScreenToWorld(cursor);
        EXPECT_NEAR(again.GetX(), world.GetX(), 1e-9);
        EXPECT_NEAR(again.GetY(), world.GetY(), 1e-9);
    }
}

TEST(GeometryViewTransform, PanFollowsTheMouse)
{
    CGeometryViewTransform t = Square();
    // The cursor moved 40 pixels right and 20 down: previous minus current is (-40, -20).
    t.Pan(-40, -20);
    // At 0.025 units per pixel, 40 pixels are 1.0 and 20 are 0.5. The window moves left and up, so
    // the drawing moves right and down with the cursor.
    ExpectRect(t.GetVisibleRect(), -6.25 - 1.0, 6.25 - 1.0, -6.25 + 0.5, 6.25 + 0.5);
    CGeometryViewTransform empty;
    empty.Pan(10, 10);
    EXPECT_EQ(empty.GetOffsetX(), 0.0);
}

TEST(GeometryViewTransform, ZoomCheckRefusesZoomingInFarFromTheOrigin)
{
    CGeometryViewTransform t;
    t.SetClientSize(500, 500);
    t.SetModelExtents(CGeometryRect(1e6 - 4.4, -4.4, 1e6 + 4.4, 4.4));
    t.SetupProjection();
    // Extents of 8.8 units give 8.8 * 1.25 = 11. One step in would show about 9.2 units a million
    // away from the origin.
    EXPECT_NEAR(t.GetVisibleRect().GetWidth(), 11.0, 1e-6);
    EXPECT_EQ(t.ZoomIn(), 0);
    // A refused zoom leaves scale and offset untouched, while zooming out from the same view is
    // allowed.
    EXPECT_EQ(t.GetScale(), 1.0);
    EXPECT_EQ(t.GetOffsetX(), 0.0);
    EXPECT_EQ(t.ZoomOut(), 1);
    EXPECT_EQ(t.GetScale(), 0.67);
}

TEST(GeometryViewTransform, ZoomToRectFillsTheAxesFrame)
{
    CGeometryViewTransform t = Square();
    t.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    EXPECT_EQ(t.ZoomToRect(CGeometryRect(0.0, 0.0, 2.0, 1.0)), 1);
    // The frame is 80 % of the visible width: 2 units fill it.
    EXPECT_NEAR(t.GetScale(), 10.0 / 2.0, 1e-12);
    const CGeometryRect v = t.GetVisibleRect();
    EXPECT_NEAR(v.GetWidth(), 2.5, 1e-12);
    EXPECT_NEAR((v.GetLeft() + v.GetRight()) / 2, 1.0, 1e-12);
    EXPECT_NEAR((v.GetBottom() + v.GetTop()) / 2, 0.5, 1e-12);

    // A rectangle given the wrong way round zooms like the normalised one.
    CGeometryViewTransform u = Square();
    u.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    EXPECT_EQ(u.ZoomToRect(CGeometryRect(2.0, 1.0, 0.0, 0.0)), 1);
    EXPECT_NEAR(u.GetScale(), 5.0, 1e-12);
    EXPECT_NEAR(u.GetVisibleRect().GetLeft(), v.GetLeft(), 1e-12);

    // A tiny rectangle stops at the largest scale.
    CGeometryViewTransform tiny = Square();
    tiny.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    // 10 / 1e-12 would be 1e13, far over the limit of 1e9.
    tiny.ZoomToRect(CGeometryRect(0.0, 0.0, 1e-12, 1e-12));
    EXPECT_LE(tiny.GetScale(), 1e9);
    CGeometryViewTransform point = Square();
    point.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    // A rectangle without size takes the largest scale directly and still succeeds at the origin.
    EXPECT_EQ(point.ZoomToRect(CGeometryRect(0.0, 0.0, 0.0, 0.0)), 1);
    EXPECT_EQ(point.GetScale(), 1e9);
    // Away from the origin the same zoom would lose precision and is refused.
    CGeometryViewTransform distant = Square();
    distant.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    EXPECT_EQ(distant.ZoomToRect(CGeometryRect(1.0, 1.0, 1.0, 1.0)), 0);
    EXPECT_EQ(distant.GetScale(), 1.0);
}

TEST(GeometryViewTransform, ZoomToScreenRectUsesOnlyThePartInsideTheClient)
{
    CGeometryViewTransform a = Square();
    a.SetAxesFrame(CGeometryRect(-5.0, -5.0, 5.0, 5.0));
    CGeometryViewTransform b = a;
    // Cut to the client, this rectangle is x 300 to 500 and y 0 to 250, the same area the next
    // call gives with its corners swapped.
    a.ZoomToRect(CRect(300, -100, 600, 250));
    b.ZoomToRect(CRect(500, 250, 300, 0));
    EXPECT_DOUBLE_EQ(a.GetScale(), b.GetScale());
    EXPECT_DOUBLE_EQ(a.GetOffsetX(), b.GetOffsetX());
    EXPECT_DOUBLE_EQ(a.GetOffsetY(), b.GetOffsetY());
    CGeometryViewTransform empty;
    EXPECT_EQ(empty.ZoomToRect(CRect(0, 0, 10, 10)), 0);
}

TEST(GeometryViewTransform, ResetZoomReturnsToTheExtents)
{
    CGeometryViewTransform t = Square();
    t.ZoomIn();
    t.Pan(5, 5);
    t.SetModelExtents(CGeometryRect(0.0, 0.0, 8.0, 8.0));
    // Resetting takes up the new extents without a separate SetupProjection call and drops zoom
    // and pan: 8 * 1.25 = 10 units, from -1 to 9.
    t.ResetZoom();
    EXPECT_EQ(t.GetScale(), 1.0);
    ExpectRect(t.GetVisibleRect(), -1.0, 9.0, -1.0, 9.0);
}
