// Plot building from the plot settings against the coaxial line's known field, the
// legend factors, the exclusions of the plot sheet and what the other sheets take back.
#include "HostedDoc.h"
#include "OrvantaDocData.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMFieldLine.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMInterfaceGeometryData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMSegment.h"
#include "FEMInterfaceSubdomainData.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One recorded call of SetPlotLegend, with the range as the legend receives it, that is, already
// in the units shown to the user and not in those of the solver.
struct Legend
{
    int contour;
    double minimum;
    double maximum;
};

// Stands in for the application window: instead of opening dialogs and views it counts or lists
// what the document asks for. The lists keep growing over a test, so a test clears them before a
// step whose calls it wants to see alone.
class PlottingDoc : public HostedDoc
{
public:
    // The default answer 0 declines the solve. A test sets answer to 1 to let BuildPlots solve
    // first, and reads questions to learn whether the document asked at all.
    int AskSolveBeforePlots() override
    {
        ++questions;
        return answer;
    }
    void SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData&, double dMin, double dMax) override
    {
        legends.push_back({bContour, dMin, dMax});
    }
    // Packs both arguments into one number, view in the tens and legend flag in the units: view 3
    // with a legend gives 31, without one 30, and view 4 without a legend 40. This holds as long
    // as the flag is 0 or 1.
    void ShowPlotView(int nView, int bLegend) override { views.push_back(nView * 10 + bLegend); }
    void UpdateProjectTree(int nType) override { trees.push_back(nType); }
    // A show adds one and a hide takes one off, so a zero after BuildPlots proves that the calls
    // were paired, also when it returned early.
    void ShowWaitCursor(int bShow) override { waits += bShow ? 1 : -1; }
    int GetSaveResults() const override { return 0; }

    int answer = 0;
    int questions = 0;
    int waits = 0;
    std::vector<Legend> legends;
    std::vector<int> views;
    std::vector<int> trees;
};

// Coax of radii 1 and 3 (HV 1 V inside, ground outside), the core named without a region.
void MakeCoax(CFEMInterfaceProjectData& project)
{
    MakeCoaxProject(project, 1.0, 3.0, 1.0);
    // Appended last, so it becomes named subdomain 2 after the gap's entry; the test of hidden
    // subdomains addresses it by that number. The empty third argument leaves the core without a
    // material.
    project.m_NamedSubdomainData.push_back(Subdomain(0, "Centre", "", 0));
    project.m_SubdomainData[1]->m_strLabel = "Centre";
    // Type 0 is the plane task, in which the potential between the circles is ln(3/r)/ln 3; type 1
    // would turn the same drawing about the axis and void the expected values of these tests.
    project.m_TaskData.m_nTaskType = 0;
    project.m_TaskData.m_nElementOrder = 2;
}

// Distance from the origin. It serves as the radial coordinate in both set-ups because the circles
// and the spheres are centred there.
double Radius(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Concentric spheres of radii 1 ("Inner", 1 V) and 2 ("Outer", 0 V) about the origin in the
// axisymmetric task, imported as a drawing does: two half circles from -90 to 90 degrees
// closed by two lines on the axis, the gap filled with a material of permittivity 1.
void ImportSpheres(PlottingDoc& doc, const TempFolder& folder)
{
    auto n = [](double v) { return std::to_string(v) + "\n"; };
    auto arc = [&](double r) { return "0\nARC\n8\n0\n10\n0\n20\n0\n40\n" + n(r) + "50\n-90\n51\n90\n"; };
    auto line = [&](double y1, double y2) { return "0\nLINE\n8\n0\n10\n0\n20\n" + n(y1) + "11\n0\n21\n" + n(y2); };
    const std::string path = folder.File("spheres.dxf");
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before ReadDXFDrawing opens the file.
    std::ofstream(path, std::ios::binary) << "0\nSECTION\n2\nENTITIES\n" + arc(1) + arc(2) + line(-2, -1) +
                                                 line(1, 2) + "0\nENDSEC\n0\nEOF\n";
    CFEMInputData drawing;
    CFEMInterfaceGeometryData import;
    import.SetDefaultDXFImport();
    ASSERT_EQ(doc.ReadDXFDrawing(path.c_str(), &import, drawing), 0);
    doc.TakeImportedGeometry(drawing);
    CFEMInterfaceProjectData& project = doc.ProjectData();
    // Two arcs and two axis lines. A different count would mean that the import split or merged
    // segments, and the labelling below would no longer fit.
    ASSERT_EQ(project.m_BoundCondData.size(), 4u);
    for (CFEMInterfaceBoundCondData* bound : project.m_BoundCondData)
    {
        // m_nNumber counts from 1 while the list counts from 0, hence the subtraction.
        const CFEMSegment* segment = project.m_InputData.SegmentList[static_cast<size_t>(bound->m_nNumber - 1)];
        const double r = Radius(segment->StartPoint->GetX(), segment->StartPoint->GetY());
        // The type must be tested as well as the radius: the line from (0,-2) to (0,-1) also
        // starts at radius 2 and would otherwise become part of "Outer". The axis lines stay
        // unlabelled and so get no fixed potential. The limit 1.5 lies midway between the radii 1
        // and 2.
        if (segment->GetType() == 2)
            bound->m_strLabel = r < 1.5 ? "Inner" : "Outer";
    }
    project.m_NamedBoundCondData = {Bound(0, "Inner", 1, 1.0), Bound(0, "Outer", 1, 0.0)};
    ASSERT_EQ(project.m_SubdomainData.size(), 1u);
    project.m_SubdomainData[0]->m_strLabel = "Gap";
    project.m_NamedSubdomainData = {Subdomain(0, "Gap", "Oil", 1)};
    project.m_MaterialData = {new CFEMInterfaceMaterialData("Oil", 1.0, 1.0, 0.0, 1.0)};
    // The updates come after the labels and the named lists are filled, since the labels are what
    // ties a segment or region to its named entry, and the entry "Gap" to the material "Oil".
    project.UpdateBoundsData();
    project.UpdateSubdomainsData();
    project.UpdateMaterialsData();
    project.m_TaskData.m_nTaskType = 1;
    project.m_TaskData.m_nElementOrder = 2;
}


// Starts its tests from a solved coax, so BuildPlots finds a solution and has no reason to ask for
// one. The cases that need an unsolved document use plain TEST with a document of their own.
class Plots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MakeCoax(doc.ProjectData());
        ASSERT_EQ(doc.Solve(), 1);
    }
    TempFolder folder; // the solver writes its timings into the current folder
    // Declared after the folder, so it is destroyed first, while the folder still exists.
    PlottingDoc doc;
};

} // namespace

// Checks the contour geometry against the closed formula, then the side effects of a build with
// the switch flag set: one legend, one view, the changed mark and a released wait cursor.
TEST_F(Plots, ContourLinesLieOnTheLogarithmicEquipotentials)
{
    CFEMInterfacePlotPropertyData settings;
    settings.m_ContourPlotData.m_nShow = 1;
    settings.m_ContourPlotData.m_nQuantity = 0;
    settings.m_ContourPlotData.m_nShow3 = 1;
    // Levels are given in percent of the plotted range. Here the range is 0 to 1, so 25 becomes
    // the value 0.25, which the loop below expects for level 0.
    settings.m_ContourPlotData.m_Levels = {25.0, 50.0, 75.0};
    doc.BuildPlots(&settings, 1);

    ASSERT_EQ(doc.ContourPlot().GetLevelCount(), 3);
    EXPECT_FALSE(doc.ContourPlot().IsEmptyLines());
    EXPECT_FALSE(doc.ContourPlot().IsEmptyFills());
    EXPECT_NEAR(doc.ContourPlot().m_MinValue, 0.0, 1e-6);
    EXPECT_NEAR(doc.ContourPlot().m_MaxValue, 1.0, 1e-6);
    for (int level = 0; level < 3; ++level)
    {
        const double v = doc.ContourPlot().GetLevelValue(level);
        EXPECT_NEAR(v, 0.25 * (level + 1), 1e-6);
        // The formula solved for r: v = 0.25 gives 2.280, v = 0.5 gives 1.732 and v = 0.75 gives
        // 1.316, so a higher level lies nearer the inner conductor.
        const double expected = 3.0 * std::pow(3.0, -v); // V = ln(3/r)/ln 3
        // A minimum number of pieces, because with no pieces the inner loop would pass without
        // checking a point.
        ASSERT_GT(doc.ContourPlot().GetLevelLineCount(level), 8) << level;
        for (int k = 0; k < doc.ContourPlot().GetLevelLineCount(level); ++k)
        {
            float x1, y1, x2, y2;
            ASSERT_TRUE(doc.ContourPlot().GetLevelLinePoints(level, k, x1, y1, x2, y2));
            // One percent leaves room for the finite elements and for the single precision of the
            // points.
            EXPECT_NEAR(Radius(x1, y1), expected, 0.01 * expected) << level;
            EXPECT_NEAR(Radius(x2, y2), expected, 0.01 * expected) << level;
        }
    }
    // One stepped legend over the potential's range, the result view shown once with it.
    ASSERT_EQ(doc.legends.size(), 1u);
    EXPECT_EQ(doc.legends[0].contour, 1);
    // The solver's kilovolt as volts: the legend chooses its own prefix.
    ASSERT_EQ(doc.ProjectData().m_MeshUnitsData.GetVoltageUnitsCoef(), 1e3);
    EXPECT_NEAR(doc.legends[0].maximum, 1e3, 1e-3);
    EXPECT_EQ(doc.views, std::vector<int>{31});
    EXPECT_EQ(doc.trees, std::vector<int>{9});
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 1);
    EXPECT_EQ(doc.waits, 0);
    EXPECT_EQ(doc.questions, 0);
}

// The plot keeps its values in the solver's units; the conversion to the shown units is applied to
// the legend's range alone.
TEST_F(Plots, ColourMapRangeAndLegendFollowTheCurrentUnits)
{
    CFEMInterfacePlotPropertyData settings;
    settings.m_SurfacePlotData.m_nShow = 1;
    settings.m_SurfacePlotData.m_nQuantity = 3; // |E| = 1 / (r ln 3), largest at r = 1
    doc.ProjectData().m_GlobalUnitsData.m_nLengthUnits = 0; // another unit shown: only the legend scales
    doc.BuildPlots(&settings, 0);
    ASSERT_FALSE(doc.SurfacePlot().IsEmpty());
    EXPECT_EQ(doc.SurfacePlot().m_Quantity, 3);
    // With ln 3 = 1.0986 the field runs from 0.910 at r = 1 down to 0.303 at r = 3. Both
    // tolerances are 5 percent of the maximum, about 0.046, as the field is a derivative and less
    // exact than the potential.
    EXPECT_NEAR(doc.SurfacePlot().m_MaxValue, 1.0 / std::log(3.0), 0.05 / std::log(3.0));
    EXPECT_NEAR(doc.SurfacePlot().m_MinValue, 1.0 / (3.0 * std::log(3.0)), 0.05 / std::log(3.0));
    ASSERT_EQ(doc.legends.size(), 1u);
    const double f = COrvantaDocData::PlotLegendFactor(0, 3, 0, doc.ProjectData().m_MeshUnitsData,
                                                       doc.ProjectData().m_GlobalUnitsData);
    EXPECT_EQ(doc.legends[0].contour, 0);
    // Compared with the plot's own maximum and not with the formula, so the mesh error cancels out
    // and the factor can be checked to full precision.
    EXPECT_DOUBLE_EQ(doc.legends[0].maximum, doc.SurfacePlot().m_MaxValue * f);
    // Without the switch flag no view is shown and the plots are not marked.
    EXPECT_TRUE(doc.views.empty());
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 0);
}

TEST_F(Plots, ASolveRebuildsTheShownPlotsWhereTheyAre)
{
    // A reference into the project: a solve rebuilds plots from these settings, and BuildPlots
    // uses them when it is given a null pointer. A local copy would not reach either.
    CFEMInterfacePlotPropertyData& settings = doc.ProjectData().m_PlotPropertyData;
    settings.m_SurfacePlotData.m_nShow = 1;
    settings.m_SurfacePlotData.m_nQuantity = 0;
    doc.BuildPlots(nullptr, 1);
    ASSERT_FALSE(doc.SurfacePlot().IsEmpty());
    const double maximum = doc.SurfacePlot().m_MaxValue;
    // Clears the changed mark, so that the mark found after the next solve can come from that
    // solve alone.
    doc.SolveState().PlotsRebuilt(); // the result view rebuilt its lists
    doc.views.clear();
    doc.legends.clear();

    ASSERT_EQ(doc.Solve(), 1);
    EXPECT_FALSE(doc.SurfacePlot().IsEmpty());
    EXPECT_NEAR(doc.SurfacePlot().m_MaxValue, maximum, 1e-9);
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 1);
    ASSERT_EQ(doc.legends.size(), 1u);
    EXPECT_TRUE(doc.views.empty()); // no view is switched to

    // A solve asked for by the plot command builds the plots once.
    settings.m_SurfacePlotData.m_nShow = 0;
    settings.m_ContourPlotData.m_nShow = 1;
    settings.m_ContourPlotData.m_Levels = {50.0};
    // Without a solution BuildPlots has to ask, and the answer 1 makes it solve. As a solve also
    // rebuilds shown plots, a second legend here would mean that the same plots were built twice.
    doc.SolveState().DropSolution();
    doc.answer = 1;
    doc.legends.clear();
    doc.BuildPlots(nullptr, 1);
    EXPECT_EQ(doc.legends.size(), 1u);
    EXPECT_FALSE(doc.ContourPlot().IsEmptyLines());
    // Without shown plots a solve builds nothing.
    settings.m_ContourPlotData.m_nShow = 0;
    doc.legends.clear();
    // The mark is cleared again, otherwise the one left by the build above would hide whether this
    // solve sets it.
    doc.SolveState().PlotsRebuilt();
    ASSERT_EQ(doc.Solve(), 1);
    EXPECT_TRUE(doc.legends.empty());
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 0);
}

TEST_F(Plots, FieldLinesFromTheInnerConductorRunRadiallyAndEnterTheComparison)
{
    CFEMInterfacePlotPropertyData settings;
    settings.m_FieldLinesData.m_nShow = 1;
    // The label picks the boundaries from which lines start, here the inner conductor.
    settings.m_FieldLinesData.m_BoundLabels = {"HV"};
    doc.BuildPlots(&settings, 1);
    ASSERT_EQ(doc.FieldLines().m_Groups.size(), 1u);
    ASSERT_EQ(doc.FieldLines().m_Groups[0]->m_Bounds.size(), 2u); // the two half circles of radius 1
    ASSERT_FALSE(doc.FieldLinesComparison().m_Types.empty());
    // An entry stands for one field line and points to its points. The two flags are separate:
    // m_nSecond shows the line in the plot, m_nShown graphs it in the comparison. The values
    // checked are the ones a fresh build gives.
    for (const CFEMInterfaceFieldLinesCompTypeData& entry : doc.FieldLinesComparison().m_Types)
    {
        EXPECT_EQ(std::string(entry.m_strName), "HV");
        EXPECT_EQ(entry.m_nSecond, 1); // shown
        EXPECT_EQ(entry.m_nShown, 0);  // not graphed
        ASSERT_NE(entry.m_pFieldLine, nullptr);
        const std::vector<CFEMNodeHelper>& points = entry.m_pFieldLine->Points;
        ASSERT_GE(points.size(), 4u);
        EXPECT_NEAR(Radius(points.front().GetX(), points.front().GetY()), 1.0, 0.02);
        EXPECT_NEAR(Radius(points.back().GetX(), points.back().GetY()), 3.0, 0.05);
        // Radial: the angle stays.
        const double a0 = std::atan2(points.front().GetY(), points.front().GetX());
        const double a1 = std::atan2(points.back().GetY(), points.back().GetX());
        // The remainder brings the difference into the range from -pi to pi. A line along the
        // negative x axis may start at 3.14 and end at -3.14; the plain difference is -6.28, the
        // wrapped one about 0.003.
        EXPECT_NEAR(std::remainder(a1 - a0, 2 * 3.14159265358979323846), 0.0, 0.03);
    }
    // View 3 without a legend, since field lines alone have no range of values to explain.
    EXPECT_EQ(doc.views, std::vector<int>{30});

    // Field lines without a start boundary and without contours build nothing.
    settings.m_FieldLinesData.m_BoundLabels.clear();
    doc.views.clear();
    doc.BuildPlots(&settings, 1);
    EXPECT_TRUE(doc.FieldLines().m_Groups.empty());
    EXPECT_TRUE(doc.views.empty());
    EXPECT_EQ(doc.waits, 0);
}

// Tests the axisymmetric field: 1 V between spheres of radii 1 and 2 gives E = 1*2/(2-1)/r^2 =
// 2/r^2, so 2 at the inner sphere and 0.5 at the outer. A plane solution would fall as 1/r and
// fail.
TEST(PlotsAxisymmetric, FieldLinesBetweenConcentricSpheresAreRadial)
{
    TempFolder folder;
    PlottingDoc doc;
    ImportSpheres(doc, folder);
    ASSERT_EQ(doc.Solve(), 1);
    CFEMInterfacePlotPropertyData settings;
    settings.m_FieldLinesData.m_nShow = 1;
    settings.m_FieldLinesData.m_BoundLabels = {"Inner"};
    doc.BuildPlots(&settings, 1);
    ASSERT_EQ(doc.FieldLines().m_Groups.size(), 1u);
    size_t lines = 0;
    for (const CFEMFieldLinesBound* bound : doc.FieldLines().m_Groups[0]->m_Bounds)
        for (const CFEMFieldLine* line : bound->m_Lines)
        {
            ++lines;
            const std::vector<CFEMNodeHelper>& points = line->Points;
            ASSERT_GE(points.size(), 3u);
            EXPECT_NEAR(Radius(points.front().GetX(), points.front().GetY()), 1.0, 0.02);
            // A line from the axis runs along it and ends where it meets the axis's edges.
            if (points.front().GetX() > 0.01)
            {
                EXPECT_NEAR(Radius(points.back().GetX(), points.back().GetY()), 2.0, 0.05);
            }
            // Radial: the angle stays; the field of the spheres is 2/r^2.
            const double a0 = std::atan2(points.front().GetY(), points.front().GetX());
            for (size_t i = 0; i < points.size(); ++i)
            {
                const double r = Radius(points[i].GetX(), points[i].GetY());
                // No wrapping is needed here: the half plane spans -90 to 90 degrees, far from the
                // jump of atan2 at 180.
                EXPECT_NEAR(std::atan2(points[i].GetY(), points[i].GetX()), a0, 0.03) << i;
                // Em runs parallel to Points, one field strength for a point. The tolerance is
                // relative, 10 percent of the expected value.
                EXPECT_NEAR(line->Em[i], 2.0 / (r * r), 0.1 * 2.0 / (r * r)) << r;
            }
        }
    // Guards against an empty or nearly empty set of lines, for which the loops above would pass
    // unchecked.
    EXPECT_GT(lines, 5u);
    ASSERT_FALSE(doc.FieldLinesComparison().m_Types.empty());
}

TEST_F(Plots, HiddenSubdomainsAreLeftOutOfThePlots)
{
    CFEMInterfacePlotPropertyData settings;
    settings.m_ContourPlotData.m_nShow = 1;
    settings.m_ContourPlotData.m_Levels = {50.0};
    // The bit position is the number of the named subdomain, so 1u << 2 is 4 and bit 1, the gap,
    // stays clear.
    settings.m_dwFlags2 = 1u << 2; // named subdomain 2 shown, the gap (1) hidden
    settings.m_PlotInSubdomain = {1, 1}; // the bits decide, not a stale list
    doc.BuildPlots(&settings, 0);
    // The selection has a single entry, for the gap. With it hidden no region is left to draw,
    // hence no contour lines.
    EXPECT_EQ(doc.ContourPlot().m_RegionSelection, std::vector<int>{0});
    EXPECT_TRUE(doc.ContourPlot().IsEmptyLines());

    // A new project's settings: no subdomain bit, no list; every region is shown.
    settings.m_dwFlags2 = 0;
    settings.m_PlotInSubdomain.clear();
    doc.BuildPlots(&settings, 0);
    EXPECT_EQ(doc.ContourPlot().m_RegionSelection, std::vector<int>{1});
    EXPECT_FALSE(doc.ContourPlot().IsEmptyLines());
}

TEST_F(Plots, LinePlotAlongARadiusFollowsThePotential)
{
    CFEMInterfacePlotPropertyData settings;
    CFEMInterfaceLinePlotData& line = settings.m_LinePlotData;
    line.m_nShow = 1;
    line.m_nQuantity = 0;
    line.m_nPathMode = 1;
    // The path runs up the y axis from the inner to the outer conductor, so it is a radius and the
    // potential along it follows the logarithm from 1 to 0.
    line.m_Segments.push_back(
        CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(0.0, 1.0), CFEMInterfaceLinePlotNode(0.0, 3.0)));
    doc.BuildPlots(&settings, 1);
    EXPECT_EQ(doc.views, std::vector<int>{40});
    EXPECT_EQ(doc.GetEditState().ShowsLinePlotComparison(), 0);
    ASSERT_FALSE(doc.LinePlot().Series.empty());
    int checked = 0;
    for (CFEMLinePlotDataSerie* serie : doc.LinePlot().Series)
        for (const CFEMLinePlotDataSegment* point : serie->Samples)
        {
            // D2 and D3 hold the position of a sample and D4 its value. At r = 1.732 the expected
            // value is 0.5.
            const double r = Radius(point->D2, point->D3);
            // Samples within 0.05 of a conductor are skipped, where the straight element edges
            // depart from the circle. The counter below makes sure that enough samples remain.
            if (r < 1.05 || r > 2.95)
                continue;
            EXPECT_NEAR(point->D4, std::log(3.0 / r) / std::log(3.0), 0.01) << r;
            ++checked;
        }
    EXPECT_GT(checked, 5);
}

TEST(PlotsUnsolved, DecliningTheSolveLeavesThePlotsAlone)
{
    TempFolder folder;
    PlottingDoc doc;
    MakeCoax(doc.ProjectData());
    // A marker value: a build would overwrite it with the quantity of the settings, so finding 2
    // afterwards shows that the plot was not touched.
    doc.SurfacePlot().m_Quantity = 2;
    CFEMInterfacePlotPropertyData settings;
    settings.m_SurfacePlotData.m_nShow = 1;
    doc.BuildPlots(&settings, 1);
    EXPECT_EQ(doc.questions, 1);
    EXPECT_EQ(doc.SurfacePlot().m_Quantity, 2);
    EXPECT_TRUE(doc.views.empty());
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);

    // Agreeing solves first and builds.
    doc.answer = 1;
    doc.BuildPlots(&settings, 1);
    // The count includes the declined question above, so the second build asked exactly once.
    EXPECT_EQ(doc.questions, 2);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_FALSE(doc.SurfacePlot().IsEmpty());
    EXPECT_EQ(doc.views, std::vector<int>{31});
}

// The factor turns a value in solver units into the shown ones. A length in mesh units is
// multiplied by fl and a voltage by fv, so a field strength, voltage per length, is multiplied by
// fv / fl.
TEST(PlotLegendFactor, FollowsTheUnitsOfEachQuantity)
{
    CFEMGlobalUnitsData solver;
    solver.LengthUnitsCoef = 1e-3; // the mesh in millimetres
    solver.VoltageUnitsCoef = 1e3; // the solution in kilovolts, the legend in volts
    CFEMInterfaceGlobalUnitsData units(1);
    const double Lc = units.GetLengthUnitsCoef(-1);
    // Mesh unit over shown unit. If the shown unit were the centimetre, fl would be 0.1 and a
    // field strength would get 1e3 / 0.1 = 1e4.
    const double fl = 1e-3 / Lc;
    const double fv = 1e3;
    struct Case
    {
        int kind;
        int quantity;
        double surface;
        // The surface and contour columns differ in the kind 2 rows with one length in the
        // divisor: the surface plot divides by the mesh unit in metres, the contour plot by fl.
        // Rows with a squared length use metres for both.
        double contour;
    } const cases[] = {
        {0, 0, fv, fv},                 {1, 0, fv, fv},                 {0, 1, fv / fl, fv / fl},
        {1, 3, fv / fl, fv / fl},       {2, 0, 1.0 / 1e-3, 1.0 / fl},   {2, 1, 1.0 / 1e-6, 1.0 / 1e-6},
        {2, 3, 1.0 / 1e-6, 1.0 / 1e-6}, {2, 4, 1.0 / 1e-3, 1.0 / fl},   {2, 6, 1.0 / 1e-3, 1.0 / fl},
        {2, 7, 1.0, 1.0},               {3, 0, 1.0, 1.0},
    };
    for (const Case& c : cases)
        for (int contour : {0, 1})
        {
            const double expected = contour ? c.contour : c.surface;
            EXPECT_NEAR(COrvantaDocData::PlotLegendFactor(c.kind, c.quantity, contour, solver, units), expected,
                        1e-9 * expected)
                << c.kind << " " << c.quantity << " " << contour;
        }
}

// The rows spell out the precedence. A line plot switches off the other three; otherwise a colour
// map switches off contours and field lines; contours and field lines may stay together, as in the
// third row.
TEST(PlotSettings, TheSheetKeepsOnlyOneOfTheExclusivePlots)
{
    struct Case
    {
        int contour, surface, lines, linePlot;
        int keptContour, keptSurface, keptLines, keptLinePlot;
    } const cases[] = {
        {1, 0, 0, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 0, 1, 0, 0}, {1, 0, 1, 0, 1, 0, 1, 0},
        {0, 1, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        COrvantaDocData doc;
        // Filled so that the last check means something: taking the settings clears the marked
        // boundaries, even in the row where no plot is chosen.
        doc.MarkedBoundaries() = {1, 2};
        CFEMInterfacePlotPropertyData edited;
        edited.m_ContourPlotData.m_nShow = c.contour;
        edited.m_SurfacePlotData.m_nShow = c.surface;
        edited.m_FieldLinesData.m_nShow = c.lines;
        edited.m_LinePlotData.m_nShow = c.linePlot;
        const int any = c.contour || c.surface || c.lines || c.linePlot;
        // The return value tells whether a plot was asked for in the edited settings, before the
        // exclusions are applied.
        EXPECT_EQ(doc.TakePlotSettings(edited), any);
        const CFEMInterfacePlotPropertyData& kept = doc.ProjectData().m_PlotPropertyData;
        EXPECT_EQ(kept.m_ContourPlotData.m_nShow, c.keptContour);
        EXPECT_EQ(kept.m_SurfacePlotData.m_nShow, c.keptSurface);
        EXPECT_EQ(kept.m_FieldLinesData.m_nShow, c.keptLines);
        EXPECT_EQ(kept.m_LinePlotData.m_nShow, c.keptLinePlot);
        EXPECT_TRUE(doc.MarkedBoundaries().empty());
    }
}

TEST_F(Plots, ChangingTheTaskToAxisymmetricRecreatesItAndTakesTheSweptMeasures)
{
    // The areas and volumes are taken from the preview mesh, so it has to exist before the task
    // type changes.
    doc.UpdatePreviewMesh();
    ASSERT_FALSE(doc.PreviewMesh().m_RegionVolumes.empty());
    CFEMInterfaceTaskData task;
    task = doc.ProjectData().m_TaskData;
    task.m_nTaskType = 1;
    CFEMInterfaceProjectPropertyData properties;
    properties = doc.ProjectData().m_ProjectPropertyData;
    const CFEMInterfaceGlobalUnitsData units = doc.ProjectData().m_GlobalUnitsData;
    EXPECT_EQ(doc.TakeProjectSettings(properties, task, units), COrvantaDocData::takenTask);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);
    EXPECT_GT(doc.GetSolveState().GetTaskState(), 0);
    EXPECT_EQ(doc.ProjectData().m_TaskData.m_nTaskType, 1);
    const CFEMInterfaceBoundCondData* bound = doc.ProjectData().m_BoundCondData[0];
    // In the axisymmetric task a segment's area is the surface it sweeps about the axis, so it
    // must no longer equal the length. In the same way the region's volume, kept in m_dValues[8],
    // is the swept one.
    EXPECT_DOUBLE_EQ(bound->m_dArea, doc.PreviewMesh().m_SegmentSurfaces[0]);
    EXPECT_NE(bound->m_dArea, bound->m_dLength);
    const CFEMInterfaceSubdomainData* gap = doc.ProjectData().m_SubdomainData[0];
    EXPECT_DOUBLE_EQ(gap->m_dValues[8], doc.PreviewMesh().m_RegionVolumes[0]);
    // The same settings again change nothing.
    EXPECT_EQ(doc.TakeProjectSettings(properties, doc.ProjectData().m_TaskData, units), 0);
}

TEST_F(Plots, MeshSettingsResetTheSolutionOnlyWhenChangedAndKeepTheLimit)
{
    // A copy of the current settings. With the same mode and an empty list of sizes nothing has
    // changed, so the solution survives and the element limit of 1000 is kept.
    CFEMInterfaceMeshPropertyData mesh(&doc.ProjectData().m_MeshPropertyData);
    std::vector<CFEMInterfaceMeshSizeData*> none;
    EXPECT_EQ(doc.TakeMeshSettings(mesh, doc.ProjectData().m_MeshPropertyData.m_nGridSizeMode, none), 0);
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc.ProjectData().m_MeshPropertyData.m_nMaxElements, 1000);

    CFEMInterfaceMeshSizeData size;
    size.m_strName = "Fine";
    // A pointer to a local object is enough, as the project stores its mesh sizes by value. One
    // added size already counts as a change and drops mesh, task and solution together.
    std::vector<CFEMInterfaceMeshSizeData*> one = {&size};
    EXPECT_EQ(doc.TakeMeshSettings(mesh, doc.ProjectData().m_MeshPropertyData.m_nGridSizeMode, one), 1);
    ASSERT_EQ(doc.ProjectData().m_MeshPropertyData.m_MeshSizeData.size(), 1u);
    EXPECT_EQ(std::string(doc.ProjectData().m_MeshPropertyData.m_MeshSizeData[0].m_strName), "Fine");
    EXPECT_EQ(doc.GetSolveState().IsSolved(), 0);
    EXPECT_EQ(doc.GetSolveState().GetMeshState(), 0);
    EXPECT_EQ(doc.GetSolveState().GetTaskState(), 0);
}

// A report figure may build plots from its own settings in the same document. RebuildUserPlots
// then has to restore what the user had, including the marks on field lines, which are not part of
// the settings.
TEST_F(Plots, RebuildingTheUsersPlotsUndoesAnotherFiguresPlotsAndKeepsTheMarks)
{
    // The user's plots: contours of |E| and field lines from HV, one line graphed, one hidden.
    CFEMInterfacePlotPropertyData& user = doc.ProjectData().m_PlotPropertyData;
    user.m_ContourPlotData.m_nShow = 1;
    user.m_ContourPlotData.m_nQuantity = 3;
    user.m_SurfacePlotData.m_nShow = 0;
    user.m_FieldLinesData.m_nShow = 1;
    user.m_FieldLinesData.m_BoundLabels = {"HV"};
    doc.BuildPlots(nullptr, 1);
    ASSERT_GE(doc.FieldLinesComparison().m_Types.size(), 2u);
    // Both marks are set against the defaults of a fresh build, which are not graphed and shown. A
    // rebuild that lost them would therefore be noticed.
    doc.FieldLinesComparison().m_Types[0].m_nShown = 1;
    doc.FieldLinesComparison().m_Types[1].m_nSecond = 0;
    doc.EditState().ShowLinePlotComparison(1);
    const size_t lines = doc.FieldLinesComparison().m_Types.size();
    const double minimum = doc.ContourPlot().m_MinValue, maximum = doc.ContourPlot().m_MaxValue;

    // Another figure: the colour map of the potential, contours of V, no field lines.
    CFEMInterfacePlotPropertyData figure;
    figure.m_ContourPlotData.m_nShow = 1;
    figure.m_ContourPlotData.m_nQuantity = 0;
    figure.m_SurfacePlotData.m_nShow = 1;
    figure.m_SurfacePlotData.m_nQuantity = 0;
    // The figure's settings are passed by pointer and leave the project's own untouched; those are
    // what the rebuild below reads.
    doc.BuildPlots(&figure, 0);
    ASSERT_EQ(doc.ContourPlot().m_Quantity, 0);
    ASSERT_FALSE(doc.SurfacePlot().IsEmpty());

    doc.SolveState().PlotsRebuilt();
    doc.RebuildUserPlots();
    EXPECT_EQ(doc.ContourPlot().m_Quantity, 3);
    // Exact equality is fair here: the same solution is evaluated again with the same quantity,
    // without a new solve.
    EXPECT_DOUBLE_EQ(doc.ContourPlot().m_MinValue, minimum);
    EXPECT_DOUBLE_EQ(doc.ContourPlot().m_MaxValue, maximum);
    EXPECT_TRUE(doc.SurfacePlot().IsEmpty());
    ASSERT_EQ(doc.FieldLines().m_Groups.size(), 1u);
    ASSERT_EQ(doc.FieldLinesComparison().m_Types.size(), lines);
    EXPECT_EQ(doc.FieldLinesComparison().m_Types[0].m_nShown, 1);
    EXPECT_EQ(doc.FieldLinesComparison().m_Types[1].m_nSecond, 0);
    EXPECT_EQ(doc.GetEditState().ShowsLinePlotComparison(), 1);
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 1);

    // Without a solution nothing is built, and no solve is asked for.
    doc.SolveState().DropSolution();
    // The old contours are removed by hand, so lines found after the call could only come from a
    // build. Unlike BuildPlots, RebuildUserPlots returns quietly when there is no solution.
    doc.ContourPlot().DeleteAllData();
    doc.RebuildUserPlots();
    EXPECT_TRUE(doc.ContourPlot().IsEmptyLines());
    EXPECT_EQ(doc.questions, 0);
}
