// Input the mesher must refuse or mesh in time: thin gaps, coordinates out of range,
// regions that cannot be closed, growth ratios that are not numbers.

#include "Gridmora.h"
#include "support/Geometries.h"
#include "support/MeshChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
// Both come from numeric_limits, so the bad values reach the mesher as real IEEE specials, not as
// the outcome of some arithmetic.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The two holes face each other across a strip as wide as gap, centred on x = 5: for 1e-5 their
// sides stand at 4.999995 and 5.000005, over y from 1 to 3.
void Gap(TestModel& m, double gap)
{
    CFEMCurve* outer = m.Curve(m.Rectangle(0, 0, 10, 4), nullptr, true);
    m.Curve(m.Rectangle(1, 1, 5.0 - gap / 2.0, 3), outer, false);
    m.Curve(m.Rectangle(5.0 + gap / 2.0, 1, 9, 3), outer, false);
}

// (x, y) replaces the corner (1, 1) of a unit square, so one bad point spoils an otherwise sound
// outline. 1.3e155 is itself finite, but its square, 1.69e310, is beyond the range of a double.
void SquareWithCorner(TestModel& m, double x, double y)
{
    m.Curve(m.Polygon(m.Points({{0, 0}, {1, 0}, {x, y}, {0, 1}})), nullptr, true);
}
} // namespace

TEST(HostileInput, RefusedOrMeshedAsDocumented)
{
    struct Case
    {
        const char* name;
        std::function<void(TestModel&)> build;
        // Expected return of CreateGrid: 1 demands a checked mesh, while 0 and -1 both demand
        // empty output lists.
        int result;
    } cases[] = {
        {"gap 1e-5", [](TestModel& m) { Gap(m, 1e-5); }, -1},
        {"gap 5e-6", [](TestModel& m) { Gap(m, 5e-6); }, -1},
        {"infinite coordinate", [](TestModel& m) { SquareWithCorner(m, kInf, 1); }, 0},
        {"coordinate not a number", [](TestModel& m) { SquareWithCorner(m, 1, kNaN); }, 0},
        {"coordinate 1e200", [](TestModel& m) { SquareWithCorner(m, 1e200, 1e200); }, 0},
        {"coordinate 1e155", [](TestModel& m) { SquareWithCorner(m, 1, 1.3e155); }, 0},
        {"region curve without segments",
         [](TestModel& m) {
             geometries::Square(m);
             // The square beside it is sound, yet one empty curve is enough to have the whole
             // model refused.
             m.Curve({}, nullptr, true);
         },
         0},
        {"growth ratio not a number",
         [](TestModel& m) {
             geometries::Square(m);
             // Ordered comparisons with a NaN are false, so a plain range test can let it through;
             // the run must still end in a mesh.
             m.In.MeshData.SetOtnMinMax(kNaN);
         },
         1},
        {"density not a number",
         [](TestModel& m) {
             geometries::Square(m);
             m.In.MeshData.SetMeshDensity(kNaN);
         },
         1},
        {"growth ratio infinite",
         [](TestModel& m) {
             geometries::Square(m);
             m.In.MeshData.SetOtnMinMax(kInf);
         },
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so no bad value carries over to the next.
        TestModel m;
        c.build(m);
        m.PrepareOutput();
        CGridmora mesher(&m.In);
        EXPECT_EQ(c.result, mesher.CreateGrid(&m.Out));
        if (c.result == 1)
        {
            EXPECT_FALSE(m.Out.ElementList.empty());
            EXPECT_TRUE(CheckMesh(m));
        }
        else
        {
            // A refused or failed run leaves no mesh behind.
            EXPECT_TRUE(m.Out.ElementList.empty());
            EXPECT_TRUE(m.Out.NodeList.empty());
        }
    }
}
