#include "EditorTestSupport.h"
#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "GeometryLineTool.h"
#include "GeometryMath.h"
#include "GeometrySnapEngine.h"

#include <cmath>

namespace
{
// Tolerance of the fixture's editor: 3 x the pick size of 0.125.
const double kTol = 0.375;

class SnapTest : public EditorFixture
{
protected:
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2, int n1 = 0, int n2 = 0)
    {
        CGeometryLine* line = new CGeometryLine(CGeometryPoint(n1, x1, y1), CGeometryPoint(n2, x2, y2));
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    CGeometryArc* AddArc(double cx, double cy, double r, double a0, double a1)
    {
        CGeometryArc* arc = new CGeometryArc();
        arc->SetPoints(cx, cy, r, a0, a1);
        editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
        return arc;
    }
    CGeometryPoint Snap(double x, double y)
    {
        CGeometryPoint p(x, y);
        return engine().Snap(p);
    }
    CGeometryPoint SnapFrom(double x, double y, double bx, double by)
    {
        CGeometryPoint p(x, y), b(bx, by);
        return engine().Snap(p, b);
    }
    CGeometrySnapEngine& engine() { return *editor.GetSnapEngine(); }
};

void ExpectPoint(const CGeometryPoint& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.GetX(), x, tol);
    EXPECT_NEAR(p.GetY(), y, tol);
}
} // namespace

TEST_F(SnapTest, ToleranceIsThreePickSizesAndStrict)
{
    AddLine(0.0, 0.0, 4.0, 0.0);
    ExpectPoint(Snap(0.1, 0.1), 0.0, 0.0);
    EXPECT_NEAR(engine().GetTolerance(), kTol, 1e-12);
    // Exactly at the tolerance: no snap.
    ExpectPoint(Snap(4.0 + kTol, 0.0), 4.0 + kTol, 0.0);
    ExpectPoint(Snap(4.0 + kTol * 0.99, 0.0), 4.0, 0.0);
    // Without a renderer nothing snaps to objects.
    editor.SetRenderer(nullptr);
    ExpectPoint(Snap(0.1, 0.1), 0.1, 0.1);
    // Without an editor the point comes back unchanged.
    CGeometrySnapEngine lone;
    CGeometryPoint p(3.0, 4.0);
    ExpectPoint(lone.Snap(p), 3.0, 4.0);
}

TEST_F(SnapTest, EarlierObjectWinsWithItsNumber)
{
    AddLine(1.0, 1.0, 3.0, 1.0, 7, 8);
    AddLine(1.0, 1.0, 1.0, 3.0, 9, 10);
    const CGeometryPoint p = Snap(1.1, 1.05);
    ExpectPoint(p, 1.0, 1.0);
    EXPECT_EQ(p.GetNumber(), 7);
}

TEST_F(SnapTest, StrictlyNearerCandidateWinsAndTiesGoToTheEndPoint)
{
    // Line of length 0.5: middle at 0.25, end at 0.5.
    AddLine(0.0, 0.0, 0.5, 0.0);
    ExpectPoint(Snap(0.3, 0.0), 0.25, 0.0);
    ExpectPoint(Snap(0.45, 0.0), 0.5, 0.0);
    // Cursor between the middle and the start, equally far from both: the point handler runs first.
    ExpectPoint(Snap(0.125, 0.0), 0.0, 0.0);
}

TEST_F(SnapTest, ArcPointsAndCentre)
{
    AddArc(0.0, 0.0, 1.0, 0.0, GeometryMath::kPi);
    ExpectPoint(Snap(0.1, 0.05), 0.0, 0.0);
    ExpectPoint(Snap(0.05, 1.1), std::cos(GeometryMath::kHalfPi), 1.0);
    ExpectPoint(Snap(-1.1, 0.1), -1.0, std::sin(GeometryMath::kPi));
    engine().EnableSnapToCenterPoint(0);
    ExpectPoint(Snap(0.1, 0.05), 0.1, 0.05);
}

TEST_F(SnapTest, GridOnlyWhenNoObjectSnaps)
{
    engine().EnableSnapToGrid(1);
    // Fill the tick vectors through a paint.
    editor.Draw();
    std::vector<double> tx, ty;
    editor.GetAxes()->GetTicks(tx, ty);
    ASSERT_FALSE(tx.empty());
    ExpectPoint(Snap(2.3, -1.8), 2.0, -2.0);
    // An object point in reach wins over the grid.
    AddLine(2.2, -1.9, 5.0, -1.9);
    ExpectPoint(Snap(2.3, -1.8), 2.2, -1.9);
    // Grid off and nothing in reach: the cursor itself.
    engine().EnableSnapToGrid(0);
    ExpectPoint(Snap(-3.3, 3.3), -3.3, 3.3);
}

TEST_F(SnapTest, OrthoFromTheToolsBasePoint)
{
    engine().EnableOrthoMode(1);
    editor.StartLine();
    ClickAt(1.0, 1.0);
    // Steeper than 45 degrees: vertical; flatter: horizontal; equal: vertical.
    ExpectPoint(editor.TrackCursor(CGeometryPoint(1.5, 4.0)), 1.0, 4.0);
    ExpectPoint(editor.TrackCursor(CGeometryPoint(4.0, 1.5)), 4.0, 1.0);
    ExpectPoint(editor.TrackCursor(CGeometryPoint(3.0, 3.0)), 1.0, 3.0);
    // An accepted object snap is not constrained.
    AddLine(3.0, 3.2, 5.0, 5.0);
    ExpectPoint(editor.TrackCursor(CGeometryPoint(3.05, 3.1)), 3.0, 3.2);
    // Without a tool there is no base point and no constraint.
    editor.EndTool();
    ExpectPoint(Snap(-4.0, -2.0), -4.0, -2.0);
}

TEST_F(SnapTest, TangentPointsFromTheBasePoint)
{
    // Unit circle of two arcs, base point (2, 0): tangent points at (0.5, +-sqrt(3)/2).
    AddArc(0.0, 0.0, 1.0, -GeometryMath::kHalfPi, GeometryMath::kHalfPi);
    AddArc(0.0, 0.0, 1.0, GeometryMath::kHalfPi, -GeometryMath::kHalfPi);
    const double h = std::sqrt(3.0) / 2.0;
    ExpectPoint(SnapFrom(0.55, 0.8, 2.0, 0.0), 0.5, h, 1e-6);
    ExpectPoint(SnapFrom(0.55, -0.8, 2.0, 0.0), 0.5, -h, 1e-6);
    // Plain snapping offers no tangent points.
    ExpectPoint(Snap(0.55, 0.8), 0.55, 0.8);
    // A base point at the centre gives no tangent or normal candidates.
    ExpectPoint(SnapFrom(0.6, 0.6, 0.0, 0.0), 0.6, 0.6);
}

TEST_F(SnapTest, TangentGapAroundABasePointOnTheCircle)
{
    AddArc(0.0, 0.0, 1.0, -GeometryMath::kHalfPi, GeometryMath::kHalfPi);
    engine().EnableSnapToPoint(0);
    engine().EnableSnapToNormalPoint(0);
    // From (1, 0) on the circle the only tangent point would be the base point itself.
    ExpectPoint(SnapFrom(1.05, 0.05, 1.0, 0.0), 1.05, 0.05);
}

TEST_F(SnapTest, NormalFootOnLinesAndArcs)
{
    AddLine(0.0, 0.0, 4.0, 0.0);
    ExpectPoint(SnapFrom(2.1, 0.2, 2.0, 3.0), 2.0, 0.0);
    // A foot beyond the end of the line is not offered.
    ExpectPoint(SnapFrom(4.0 + 0.3, 0.1, 4.3, 3.0), 4.0, 0.0);
    engine().EnableSnapToPoint(0);
    ExpectPoint(SnapFrom(4.0 + 0.3, 0.1, 4.3, 3.0), 4.3, 0.1);
}

TEST_F(SnapTest, NormalNearestAndFarthestArcPoints)
{
    AddArc(0.0, 0.0, 2.0, -GeometryMath::kHalfPi, GeometryMath::kPi);
    engine().EnableSnapToPoint(0);
    const double s = std::sqrt(2.0);
    ExpectPoint(SnapFrom(1.3, 1.5, 3.0, 3.0), s, s, 1e-9);
    // The farthest point (-s, -s) lies outside the arc.
    ExpectPoint(SnapFrom(-1.3, -1.5, 3.0, 3.0), -1.3, -1.5);
    ExpectPoint(SnapFrom(-1.3, 1.5, -3.0, 3.0), -s, s, 1e-9);
}

TEST_F(SnapTest, SwitchesAndCrossPointHandler)
{
    EXPECT_EQ(engine().IsEnableOrthoMode(), 0);
    EXPECT_EQ(engine().IsEnableSnapToCrossPoint(), 1);
    AddLine(0.0, 0.0, 2.0, 0.0);
    AddLine(1.0, -1.0, 1.0, 1.0);
    engine().EnableSnapToPoint(0);
    engine().EnableSnapToMiddlePoint(0);
    // Crossings are not snapped to.
    ExpectPoint(Snap(1.05, 0.05), 1.05, 0.05);
}
