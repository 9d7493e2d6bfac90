/*
 * Checks how coordinate axes pick their grid spacing, number formats, tick positions and margins,
 * and in which order they are drawn. The pure calculations are called directly with tables of
 * values. The rest goes through a view of a known world rectangle: Update or DrawAxes works out
 * the layout for that view, and the tests then read it back from the axes or from the primitives
 * the renderer recorded. Tests that set their own spacing switch automatic spacing off first,
 * because Update would otherwise choose one.
 */
#include "GeometryAxes.h"
#include "RecordingRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// A renderer whose visible area is the given world rectangle in a 500 x 500 client.
struct ViewOf
{
    // The first projection only shows which window p the extents give; the zoom then maps it to
    // the wanted rectangle. With p from -10 to 10 and a wanted range of 0 to 5, the scale is 4 and
    // the offset -10 / 4 - 0 = -2.5, so -2.5 - (-2.5) gives the left edge 0. The scale comes from
    // the widths alone, so the rectangle needs the same proportions as the client.
    ViewOf(double left, double bottom, double right, double top, int width = 500, int height = 500)
    {
        renderer.SetClient(width, height);
        CGeometryViewTransform& t = renderer.GetTransform();
        // Scale 1 and no offsets: the projection window is what the extents give; move it by offsets.
        t.SetModelExtents(CGeometryRect(left, bottom, right, top));
        t.SetupProjection();
        const CGeometryRect p = t.GetProjectionWindow();
        const double scale = p.GetWidth() / (right - left);
        t.SetZoom(scale, p.GetLeft() / scale - left, p.GetBottom() / scale - bottom);
    }
    RecordingRenderer renderer;
};
} // namespace

TEST(GeometryAxes, NiceNumberTable)
{
    // A value is taken as m * 10^exponent with m from 0.1 up to but not including 1, and m becomes
    // 0.1, 0.2 or 0.5. So 0.0042 is 0.42 * 10^-2 and gives 0.005 with exponent -2, and 12.5 is
    // 0.125 * 10^2 and gives 10 with exponent 2. The step from 0.2 to 0.5 lies between 0.35 and
    // 0.37.
    struct Case
    {
        double in;
        double out;
        double exponent;
    } cases[] = {{0.37, 0.5, 0}, {1.37, 1, 1}, {2.8, 2, 1}, {4.2, 5, 1}, {0.0042, 0.005, -2}, {0.15, 0.1, 0},
                 {0.35, 0.2, 0}, {0.1, 0.1, 0}, {1.0, 1.0, 1}, {1.25, 1, 1}, {0.9, 0.5, 0}, {12.5, 10, 2}};
    for (const Case& c : cases)
    {
        double v = c.in, e = 0.0;
        CGeometryAxes::NiceNumber(v, e);
        EXPECT_NEAR(v, c.out, 1e-12) << c.in;
        EXPECT_EQ(e, c.exponent) << c.in;
    }
    // Zero, negative and non-finite values stay, and the call returns.
    for (double bad : {0.0, -3.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    {
        double v = bad, e = 0.0;
        CGeometryAxes::NiceNumber(v, e);
        EXPECT_EQ(e, 0.0);
    }
}

TEST(GeometryAxes, FixedSpacingExponentsAndFormats)
{
    // The exponent follows the decimals a spacing needs, not only its size: the format has 1 -
    // exponent decimals. 12.5 needs one decimal and so gets 0 like 0.5, while 0.25 needs two and
    // gets -1.
    struct Case
    {
        double spacing;
        double exponent;
        const char* format;
    } cases[] = {{1, 1, "%.0f"}, {5, 1, "%.0f"}, {0.5, 0, "%.1f"}, {12.5, 0, "%.1f"}, {0.25, -1, "%.2f"},
                 {0.001, -2, "%.3f"}, {0.02, -1, "%.2f"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CGeometryAxes::FixedSpacingExponent(c.spacing), c.exponent) << c.spacing;
        // Coordinates up to 4 have label exponent 0, so the decimals in the format come from the
        // spacing alone.
        ViewOf view(-4, -4, 4, 4);
        CGeometryAxes axes;
        axes.EnableAutoSpacing(0);
        axes.SetGridSpacingX(c.spacing);
        axes.SetGridSpacingY(c.spacing);
        axes.Update(&view.renderer);
        EXPECT_STREQ(axes.GetFormatX(), c.format) << c.spacing;
        EXPECT_STREQ(axes.GetFormatY(), c.format) << c.spacing;
    }
}

TEST(GeometryAxes, AutomaticSpacingTakesTheLargerOfBothDirections)
{
    {
        // 12.5 units over 500 pixels and 9 over 360 are both 0.025 per pixel, so a spacing of 1 is
        // 40 pixels. The second view has 0.0005 per pixel, where 0.02 is 40 pixels again.
        ViewOf view(-6.25, -4.5, 6.25, 4.5, 500, 360);
        CGeometryAxes axes;
        axes.Update(&view.renderer);
        EXPECT_DOUBLE_EQ(axes.GetGridSpacingX(), 1.0);
        EXPECT_DOUBLE_EQ(axes.GetGridSpacingY(), 1.0);
        EXPECT_STREQ(axes.GetFormatX(), "%.0f");
        EXPECT_STREQ(axes.GetFormatY(), "%.0f");
    }
    {
        ViewOf view(0.0, 0.0, 0.3, 0.25, 600, 500);
        CGeometryAxes axes;
        axes.Update(&view.renderer);
        EXPECT_NEAR(axes.GetGridSpacingX(), 0.02, 1e-15);
        EXPECT_NEAR(axes.GetGridSpacingY(), 0.02, 1e-15);
        EXPECT_STREQ(axes.GetFormatX(), "%.2f");
    }
}

TEST(GeometryAxes, LabelExponentsForLargeAndSmallCoordinates)
{
    // Magnitudes from 0.001 to 10000, both included, and zero are written plainly with exponent 0.
    // Outside that range the exponent is the power of ten of the leading digit: 9.9e6 gives 6 and
    // 0.0002 gives -4.
    struct Case
    {
        double magnitude;
        double exponent;
    } cases[] = {{5e4, 4}, {10000, 0}, {10001, 4}, {0.001, 0}, {0.0002, -4}, {0.0, 0}, {123.0, 0}, {9.9e6, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(CGeometryAxes::LabelExponent(c.magnitude), c.exponent) << c.magnitude;
    EXPECT_EQ(CGeometryAxes::LabelExponent(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(CGeometryAxes::LabelExponent(std::numeric_limits<double>::quiet_NaN()), 0.0);

    // A frame from 5e4 to 5e4 + 10 with spacing 1: exponent 4, labels like 5.0003.
    ViewOf view(5e4 - 1.0, -6.0, 5e4 + 11.0, 6.0);
    CGeometryAxes axes;
    axes.EnableAutoSpacing(0);
    axes.Update(&view.renderer);
    EXPECT_EQ(axes.GetExponentX(), 4.0);
    // Spacing 1 needs no decimals of its own; dividing by 10^4 adds four, without which
    // neighbouring ticks would get the same label.
    EXPECT_STREQ(axes.GetFormatX(), "%.4f");
    CString label;
    label.Format(axes.GetFormatX(), (5e4 + 3) * 1e-4);
    EXPECT_STREQ(label, "5.0003");
}

TEST(GeometryAxes, FirstTickRule)
{
    // A tick too close to the left edge is skipped. With spacing 1, a left edge of -1.15 keeps the
    // tick at -1, which is 0.15 away, but -1.05 leaves only 0.05 and starts at 0. A tick exactly
    // on the edge is skipped too, so 0 starts at 1.
    struct Case
    {
        double left;
        double first;
    } cases[] = {{-0.95, 0}, {-1.15, -1}, {-1.05, 0}, {0.95, 2}, {0.0, 1}, {0.05, 1}, {-2.0, -1}};
    for (const Case& c : cases)
    {
        std::vector<double> ticks;
        CGeometryAxes::ComputeTicks(c.left, 10.0, 1.0, ticks);
        ASSERT_FALSE(ticks.empty()) << c.left;
        EXPECT_DOUBLE_EQ(ticks.front(), c.first) << c.left;
    }
    std::vector<double> ticks;
    // The far edge gets no tick either, so 3 is missing.
    CGeometryAxes::ComputeTicks(0.0, 3.0, 1.0, ticks);
    EXPECT_EQ(ticks, (std::vector<double>{1.0, 2.0}));
    // The vector still holds two ticks from the call before; an empty result shows that the
    // function clears its output even when it refuses the spacing.
    CGeometryAxes::ComputeTicks(0.0, 3.0, 0.0, ticks);
    EXPECT_TRUE(ticks.empty());
    CGeometryAxes::ComputeTicks(0.0, 3.0, -1.0, ticks);
    EXPECT_TRUE(ticks.empty());
    // A tiny spacing over a wide area is capped.
    CGeometryAxes::ComputeTicks(0.0, 1e6, 1e-6, ticks);
    EXPECT_EQ(static_cast<int>(ticks.size()), static_cast<int>(CGeometryAxes::MaxTicks));
    CGeometryAxes::ComputeTicks(-std::numeric_limits<double>::infinity(), 1.0, 1.0, ticks);
    EXPECT_TRUE(ticks.empty());
}

TEST(GeometryAxes, FrameMarginsAndLongLabels)
{
    // 8-pixel cells of 0.1 world units: the frame keeps 7 cells left and right, 4 top and bottom.
    ViewOf view(-25.0, -25.0, 25.0, 25.0);
    CGeometryAxes axes;
    axes.Update(&view.renderer);
    const CGeometryRect f = view.renderer.GetAxesFrame();
    EXPECT_NEAR(f.GetLeft(), -25.0 + 7 * 0.8, 1e-9);
    EXPECT_NEAR(f.GetBottom(), -25.0 + 4 * 0.8, 1e-9);

    // Labels of 8 characters (-1234.56 with %.2f) widen both side margins by 2 cells.
    ViewOf wide(-1240.0, -1240.0, 1240.0, 1240.0);
    CGeometryAxes fixed;
    fixed.EnableAutoSpacing(0);
    fixed.SetGridSpacingX(0.25);
    fixed.SetGridSpacingY(0.25);
    fixed.Update(&wide.renderer);
    // One cell is 8 pixels wide, here 2480 / 500 * 8 = 39.68 world units.
    const double cell = 2480.0 * 8 / 500;
    const CGeometryRect g = wide.renderer.GetAxesFrame();
    CString bottom;
    // The frame's lower edge is -1240 + 4 * 39.68 = -1081.28, a label of 8 characters. That makes
    // extra 8 + 1 - 6 = 3, so each side margin is 10 cells.
    bottom.Format("%.2f", -1240.0 + 4 * cell);
    const int extra = bottom.GetLength() + 1 - 6;
    ASSERT_GT(extra, 0);
    EXPECT_NEAR(g.GetLeft(), -1240.0 + (7 + extra) * cell, 1e-6);
    EXPECT_NEAR(g.GetRight(), 1240.0 - (7 + extra) * cell, 1e-6);
}

TEST(GeometryAxes, DrawingOrderCaptionsAndGrid)
{
    ViewOf view(5e4 - 1.0, 1e-4, 5e4 + 11.0, 1e-4 + 12.0);
    CGeometryAxes axes;
    axes.EnableAutoSpacing(0);
    // No Update call comes before this, so drawing alone must leave the ticks that GetTicks
    // returns below.
    view.renderer.DrawAxes(&axes);
    const auto& all = view.renderer.primitives;
    ASSERT_FALSE(all.empty());
    // The caption of the x exponent comes first, in black.
    EXPECT_EQ(all.front().kind, RecordingRenderer::Text);
    EXPECT_EQ(all.front().text, "x 1e4");
    EXPECT_EQ(all.front().color, 0u);
    // The band comes after every label and tick, in the axes colour; the dotted grid last.
    size_t band = 0;
    // Keeps the index of the last frame primitive, which splits the recording into labels and
    // ticks before it and grid lines after it.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].kind == RecordingRenderer::Frame)
            band = i;
    EXPECT_EQ(all[band].color, axes.GetAxesColor());
    for (size_t i = 0; i < band; ++i)
        EXPECT_EQ(all[i].color, 0u);
    for (size_t i = band + 1; i < all.size(); ++i)
    {
        EXPECT_EQ(all[i].lineStyle, 2);
        EXPECT_EQ(all[i].color, axes.GetGridColor());
    }
    // The dotted style must not leak into whatever is drawn next.
    EXPECT_EQ(view.renderer.LineStyle(), 0);
    std::vector<double> tx, ty;
    axes.GetTicks(tx, ty);
    // One grid line for each tick, in x and y together.
    EXPECT_EQ(all.size() - band - 1, tx.size() + ty.size());

    // Axes hidden, grid shown: only grid lines.
    RecordingRenderer& r = view.renderer;
    // The recorder keeps adding to its list, so it is emptied before each redraw.
    r.primitives.clear();
    axes.ShowAxes(0);
    r.DrawAxes(&axes);
    for (const auto& p : r.primitives)
        EXPECT_EQ(p.lineStyle, 2);
    EXPECT_FALSE(r.primitives.empty());

    // A fixed spacing of 0: nothing to draw but the frame and band, and the paint completes.
    r.primitives.clear();
    axes.ShowAxes(1);
    axes.SetGridSpacingX(0.0);
    axes.SetGridSpacingY(0.0);
    r.DrawAxes(&axes);
    // At most the two exponent captions remain; without ticks there are no tick labels.
    EXPECT_TRUE(r.Of(RecordingRenderer::Text).size() <= 2u);
    EXPECT_EQ(r.Of(RecordingRenderer::Frame).size(), 1u);
}
