/*
 * Solves small plane problems with a prescribed linear or constant potential and checks what the
 * surface builder derives from them: subdivision per element, value range and extent. Each test
 * sets the quantity and region selection before Build, which fills the plot data from the solved
 * field.
 */
#include "FEMSurfaceBuilder.h"
#include "FEMSurfacePlotData.h"

#include "PlotTestField.h"

#include <gtest/gtest.h>

TEST(SurfacePlot, OnePercentRuleChoosesTheSubdivision)
{
    // Each of the two elements spans x in [0, 1]: values 100 to 100 + a.
    struct Case { double a; int count; };
    // The two cases bracket the limit: 0.9 / 100.9 is 0.89 %, so one triangle is enough, while 1.1
    // / 101.1 is 1.09 % and gives four.
    for (const Case& c : {Case{0.9, 1}, Case{1.1, 4}})
    {
        PlotTestField f(1, 1, 0, 0, 1, 1, [&](double x, double) { return 100.0 + c.a * x; });
        f.Solve();
        CFEMSurfacePlotData data;
        data.m_Quantity = 0;
        CFEMSurfaceBuilder(f.field.get()).Build(&data);
        ASSERT_EQ(data.GetElementCount(), 2);
        EXPECT_EQ(data.GetSubElementCount(0), c.count) << c.a;
        EXPECT_EQ(data.GetSubElementCount(1), c.count) << c.a;
        EXPECT_NEAR(data.m_MinValue, 100.0, 1e-9);
        EXPECT_NEAR(data.m_MaxValue, 100.0 + c.a, 1e-9);
        EXPECT_NEAR(data.m_MinPointX, 0.0, 1e-12);
        EXPECT_NEAR(data.m_MaxPointX, 1.0, 1e-12);
        EXPECT_DOUBLE_EQ(data.m_MaxX, 1.0);
    }
}

TEST(SurfacePlot, ConstantAndZeroValuesGiveOneTriangle)
{
    // The value 0 matters because a relative spread would divide 0 by 0.
    for (double v : {5.0, 0.0})
    {
        PlotTestField f(2, 1, 0, 0, 1, 1, [v](double, double) { return v; });
        f.Solve();
        CFEMSurfacePlotData data;
        data.m_Quantity = 0;
        CFEMSurfaceBuilder(f.field.get()).Build(&data);
        for (int e = 0; e < 4; ++e)
            EXPECT_EQ(data.GetSubElementCount(e), 1);
    }
}

TEST(SurfacePlot, FieldMagnitudeAndRegionSelection)
{
    auto regionOf = [](double x, double) { return x < 0.5 ? 1 : 2; };
    PlotTestField f(2, 1, 0, 0, 1, 1, [](double x, double y) { return 3.0 * x + 4.0 * y; },
                    regionOf, 2);
    f.Solve();
    CFEMSurfacePlotData data;
    // Quantity 3 is the field magnitude: the gradient (3, 4) has length 5 everywhere.
    data.m_Quantity = 3;
    // Region 1 is switched off, so elements 0 and 1 get no triangles and the extent starts at x =
    // 0.5.
    data.m_RegionSelection = {0, 1};
    CFEMSurfaceBuilder(f.field.get()).Build(&data);
    EXPECT_NEAR(data.m_MinValue, 5.0, 1e-8);
    EXPECT_NEAR(data.m_MaxValue, 5.0, 1e-8);
    EXPECT_DOUBLE_EQ(data.m_MinX, 0.5);
    for (int e = 0; e < 4; ++e)
        EXPECT_EQ(data.GetSubElementCount(e), e < 2 ? 0 : 1) << e;

    CFEMSurfacePlotData none;
    none.m_Quantity = 0;
    none.m_RegionSelection = {0, 0};
    CFEMSurfaceBuilder(f.field.get()).Build(&none);
    EXPECT_EQ(none.m_MinValue, 0.0);
    EXPECT_EQ(none.m_MaxValue, 0.0);
}

TEST(SurfacePlot, NothingWithoutSmoothedField)
{
    PlotTestField f(1, 1, 0, 0, 1, 1, [](double x, double) { return x; });
    // Leaves out the gradient recovery. The 9.0 set below is a marker that shows Build returned
    // without touching the range.
    f.Solve(false);
    CFEMSurfacePlotData data;
    data.m_MaxValue = 9.0;
    CFEMSurfaceBuilder(f.field.get()).Build(&data);
    EXPECT_EQ(data.m_MaxValue, 9.0);
    EXPECT_EQ(data.GetElementCount(), 0);
}
