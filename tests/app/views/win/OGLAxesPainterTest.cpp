// The axes painter on its own: margins, tick labels and where they go, the captions of
// scaled labels, the grid it keeps, and picks against the plot area.
#include "OGLAxesPainter.h"
#include "OGLView.h"

#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OGLAxesPainter : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(resources.Loaded()); }
    TestApp app;
    EnglishResources resources;
};

struct SLabel
{
    std::string text;
    double x, y;
};

// Paints axes over the visible rectangle in the view's context and collects the texts.
std::vector<SLabel> Paint(COGLAxesPainter& painter, COGLView& view, const CGeometryRect& visible, double unit)
{
    std::vector<SLabel> labels;
    const int made = view.MakeCurrent();
    painter.DrawAxes(visible, unit, [&labels](const CString& text, double x, double y) {
        labels.push_back({static_cast<LPCSTR>(text), x, y});
    });
    painter.DrawGrid();
    view.ReleaseCurrent(made);
    return labels;
}

} // namespace

TEST_F(OGLAxesPainter, LabelsTheTicksInsideTheMarginsAndKeepsTheGrid)
{
    ViewHost<COGLView> host(200, 200);
    ASSERT_NE(host.view(), nullptr);
    COGLAxesPainter painter;
    // A square of 10 with a label unit of 0.2: margins of 1.4 beside and 0.8 below and above, steps of 1.
    const std::vector<SLabel> labels = Paint(painter, *host.view(), CGeometryRect(0, 0, 10, 10), 0.2);
    EXPECT_DOUBLE_EQ(painter.m_dMarginX, 1.4);
    EXPECT_DOUBLE_EQ(painter.m_dMarginY, 0.8);
    EXPECT_DOUBLE_EQ(painter.m_dPlotMinX, 1.4);
    EXPECT_DOUBLE_EQ(painter.m_dPlotMaxX, 8.6);
    EXPECT_DOUBLE_EQ(painter.m_dPlotMinY, 0.8);
    EXPECT_DOUBLE_EQ(painter.m_dPlotMaxY, 9.2);
    EXPECT_DOUBLE_EQ(painter.m_dStepX, 1.0);
    EXPECT_EQ(std::string(painter.m_strFormatX), "%.0f");
    EXPECT_EQ(painter.m_GridX, (std::vector<double>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(painter.m_GridY, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // x labels centred under their ticks two units below the frame, y labels left of it.
    ASSERT_EQ(labels.size(), 7u + 9u);
    EXPECT_EQ(labels[0].text, "2");
    EXPECT_DOUBLE_EQ(labels[0].x, 2 - 0.1);
    EXPECT_DOUBLE_EQ(labels[0].y, 0.8 - 0.4);
    EXPECT_EQ(labels[7].text, "1");
    EXPECT_DOUBLE_EQ(labels[7].x, 1.4 - 2 * 0.2);
    EXPECT_DOUBLE_EQ(labels[7].y, 1 - 0.1);
    EXPECT_EQ(labels.back().text, "9");
}

TEST_F(OGLAxesPainter, CaptionsThePowerTakenOutOfLargeLabels)
{
    ViewHost<COGLView> host(200, 200);
    ASSERT_NE(host.view(), nullptr);
    COGLAxesPainter painter;
    const std::vector<SLabel> labels = Paint(painter, *host.view(), CGeometryRect(0, 0, 20000, 20000), 400);
    std::vector<std::string> captions;
    for (const SLabel& label : labels)
        if (label.text.compare(0, 4, "x 1e") == 0)
            captions.push_back(label.text);
    EXPECT_EQ(captions, (std::vector<std::string>{"x 1e4", "x 1e4"}));
    // The labels are in units of 1e4: the tick at 4000 reads 0.4.
    bool sawTick = false;
    for (const SLabel& label : labels)
        sawTick = sawTick || label.text == "0.4";
    EXPECT_TRUE(sawTick);
}

TEST_F(OGLAxesPainter, PicksAreClippedToThePlotArea)
{
    COGLAxesPainter painter;
    painter.m_dPlotMinX = 0, painter.m_dPlotMaxX = 10, painter.m_dPlotMinY = -1, painter.m_dPlotMaxY = 1;
    const struct
    {
        CGeometryRect pick;
        int kept;
        CGeometryRect clipped;
    } cases[] = {
        {CGeometryRect(2, -0.5, 3, 0.5), 1, CGeometryRect(2, -0.5, 3, 0.5)},
        {CGeometryRect(12, 0.5, -2, -3), 1, CGeometryRect(0, -1, 10, 0.5)},
        {CGeometryRect(11, 0, 12, 0.5), 0, CGeometryRect()},
        {CGeometryRect(2, 1.5, 3, 2), 0, CGeometryRect()},
    };
    for (const auto& c : cases)
    {
        CGeometryRect r = c.pick;
        EXPECT_EQ(painter.ClipToPlotArea(r), c.kept) << c.pick.GetLeft();
        if (!c.kept)
            continue;
        EXPECT_DOUBLE_EQ(r.GetLeft(), c.clipped.GetLeft());
        EXPECT_DOUBLE_EQ(r.GetRight(), c.clipped.GetRight());
        EXPECT_DOUBLE_EQ(r.GetBottom(), c.clipped.GetBottom());
        EXPECT_DOUBLE_EQ(r.GetTop(), c.clipped.GetTop());
    }
    EXPECT_FALSE(painter.OutsidePlotArea(CGeometryPoint(10, 1)));
    EXPECT_TRUE(painter.OutsidePlotArea(CGeometryPoint(10.5, 0)));
    EXPECT_TRUE(painter.OutsidePlotArea(CGeometryPoint(5, -1.5)));
}
