// The result plot view on a solved coaxial line: the value under the cursor
// against the exact potential, which quantity a click reports, the drawn layers
// and their order, and figures of a hidden view written as PNG and BMP.
#include "OrvantaSurfacePlotView.h"

#include "OrvantaResource.h"
#include "PngReader.h"
#include "TempFolder.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "ZeltPaletteManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

namespace {

const double kA = 1.0, kB = 3.0;

class ResultPlotView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        MakeCoaxDocument(doc, kA, kB, true);
        ASSERT_EQ(doc.GetSolveState().GetMeshState(), 1);
        ASSERT_FALSE(doc.SurfacePlot().IsEmpty());
        ASSERT_FALSE(doc.ContourPlot().IsEmptyLines());
        CFEMInterfacePlotPropertyData& plots = doc.ProjectData().m_PlotPropertyData;
        plots.m_dwFlags1 = 1;
        plots.m_dwFlags2 = 0;
        plots.m_ContourPlotData.m_nShow = 1;
        plots.m_ContourPlotData.m_nShow2 = 0;
        plots.m_SurfacePlotData.m_nShow = 0;
        plots.m_SurfacePlotData.m_nShow2 = 0;
        plots.m_SurfacePlotData.m_nPalette = 0;
        plots.m_FieldLinesData.m_nShow = 0;
        plots.m_ContourPlotData.m_LevelStyles.RemoveAll();
    }
    // The client pixel nearest to a model point.
    static CPoint PixelOf(COGLView* view, double x, double y)
    {
        CRect client;
        view->GetClientRect(&client);
        const CGeometryRect v = view->GetVisibleRect();
        return CPoint(static_cast<int>(std::lround((x - v.GetLeft()) / (v.GetRight() - v.GetLeft()) * client.Width())),
                      static_cast<int>(std::lround(client.Height() -
                                                   (y - v.GetBottom()) / (v.GetTop() - v.GetBottom()) *
                                                       client.Height())));
    }
    static double ValueOf(const std::string& text)
    {
        const size_t colon = text.rfind(": ");
        return colon == std::string::npos ? -1e300 : std::atof(text.c_str() + colon + 2);
    }
    HBITMAP Draw(COrvantaSurfacePlotView* view)
    {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        return view->CaptureBitmap();
    }

    TestApp app;
    EnglishResources resources;
    COrvantaDoc doc;
};

} // namespace

TEST_F(ResultPlotView, ValueUnderTheCursorIsTheLogarithmicPotentialOfTheLine)
{
    ViewHost<COrvantaSurfacePlotView> host(400, 400, true, &doc);
    COrvantaSurfacePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    ::DeleteObject(Draw(view));
    const double fl = doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    for (double radius : {1.3, 2.0, 2.7})
    {
        const CPoint pixel = PixelOf(view, radius * fl * std::cos(0.3), radius * fl * std::sin(0.3));
        const CGeometryPoint at = view->ScreenToModel(pixel.x, pixel.y);
        const double r = std::hypot(at.GetX(), at.GetY()) / fl;
        const std::string text = static_cast<LPCSTR>(view->GetValueText(pixel.x, pixel.y));
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(Text(IDS_VIEWS_VALUE_POTENTIAL) + " V at x = "), 0u);
            // Within 1 % of the applied 1 V.
        const double expected = std::log(kB / r) / std::log(kB / kA);
        EXPECT_NEAR(ValueOf(text), expected, 0.01);
    }
    // Outside the solved mesh: the outside text.
    const CPoint corner = PixelOf(view, 2.5 * fl, 2.5 * fl);
    EXPECT_EQ(std::string(view->GetValueText(corner.x, corner.y)), Text(IDS_VIEWS_VALUE_OUTSIDE));
}

TEST_F(ResultPlotView, TheColourMapsQuantityWinsAndAnEmptyShownPlotReportsNothing)
{
    ViewHost<COrvantaSurfacePlotView> host(300, 300, true, &doc);
    COrvantaSurfacePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    ::DeleteObject(Draw(view));
    const double fl = doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const CPoint pixel = PixelOf(view, 2.0 * fl, 0.0);
    doc.ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow = 1;
    doc.SurfacePlot().m_Quantity = 3;
    const std::string text = static_cast<LPCSTR>(view->GetValueText(pixel.x, pixel.y));
    EXPECT_EQ(text.find(Text(IDS_VIEWS_VALUE_FIELD) + " Em at x = "), 0u) << text;
    // |E| = V / (r ln(b/a)) in the solver's units, shown per current length unit.
    const CGeometryPoint at = view->ScreenToModel(pixel.x, pixel.y);
    const double r = std::hypot(at.GetX(), at.GetY()) / fl;
    const double fv = doc.ProjectData().m_MeshUnitsData.GetVoltageUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetVoltageUnitsCoef(-1);
    const double expected = fv / fl / (r * std::log(kB / kA));
    EXPECT_NEAR(ValueOf(text), expected, 0.03 * expected) << text;
    // Axial symmetry names the components Er, Ez and uses the r, z text.
    doc.SurfacePlot().m_Quantity = 1;
    doc.ProjectData().m_TaskData.m_nTaskType = 1;
    const std::string axial = static_cast<LPCSTR>(view->GetValueText(pixel.x, pixel.y));
    EXPECT_EQ(axial.find(Text(IDS_VIEWS_VALUE_FIELD) + " Er at r = "), 0u) << axial;
    doc.ProjectData().m_TaskData.m_nTaskType = 0;
    // A shown contour plot without lines reports nothing, even with the colour map shown.
    doc.ContourPlot().DeleteAllData();
    EXPECT_EQ(std::string(view->GetValueText(pixel.x, pixel.y)), "");
    // Nothing is shown: nothing is reported; nor without a solution.
    doc.ProjectData().m_PlotPropertyData.m_ContourPlotData.m_nShow = 0;
    doc.ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow = 0;
    EXPECT_EQ(std::string(view->GetValueText(pixel.x, pixel.y)), "");
    doc.ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow = 1;
    doc.SolveState().DropSolution();
    EXPECT_EQ(std::string(view->GetValueText(pixel.x, pixel.y)), "");
}

TEST_F(ResultPlotView, LayersLieInTheirOrderBoundariesOverContoursOverTheColourMap)
{
    CFEMInterfacePlotPropertyData& plots = doc.ProjectData().m_PlotPropertyData;
    plots.m_SurfacePlotData.m_nShow = 1;
    const tagCONTOURPLOTDATA magenta = {0.0, 3, RGB(255, 0, 255), RGB(0, 0, 0), 0};
    plots.m_ContourPlotData.m_LevelStyles.AddTail(magenta);
    ViewHost<COrvantaSurfacePlotView> host(400, 400, true, &doc);
    COrvantaSurfacePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    HBITMAP bitmap = Draw(view);
    Pixels figure(bitmap);
    ::DeleteObject(bitmap);
    ASSERT_EQ(figure.width, 400);
    // The colour map: many palette colours between the conductors.
    std::set<COLORREF> colours(figure.colours.begin(), figure.colours.end());
    EXPECT_GT(colours.size(), 30u);
    // The first level in magenta, the other three black (fewer styles than levels).
    EXPECT_GT(figure.Count(RGB(255, 0, 255)), 100);
    // The outer boundary is drawn in grey over the colour map and the contours.
    const double fl = doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    int grey = 0;
    for (double angle = 0.1; angle < 6.2; angle += 0.4)
    {
        const CPoint p = PixelOf(view, kB * fl * std::cos(angle), kB * fl * std::sin(angle));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                grey += figure.At(p.x + dx, p.y + dy) == RGB(128, 128, 128);
    }
    EXPECT_GE(grey, 16);
    // Mesh edges appear only when switched on.
    EXPECT_EQ(figure.Count(RGB(140, 140, 140)), 0);
    plots.m_dwFlags2 = 1;
    bitmap = Draw(view);
    Pixels meshed(bitmap);
    ::DeleteObject(bitmap);
    EXPECT_GT(meshed.Count(RGB(140, 140, 140)), 200);
    // Changing only the palette makes its array at the next plot-list build.
    CZeltPaletteManager* palettes = COGLView::GetPaletteManager();
    ASSERT_NE(palettes, nullptr);
    ASSERT_GT(palettes->GetPaletteCount(), 1);
    plots.m_SurfacePlotData.m_nPalette = 1;
    doc.SolveState().MarkPlotsChanged();
    ::DeleteObject(Draw(view));
    EXPECT_EQ(view->m_nPalette, 1);
    EXPECT_EQ(palettes->GetPaletteArrayCount(1), 10000);
    EXPECT_EQ(doc.GetSolveState().PlotsChanged(), 0);
}

TEST_F(ResultPlotView, MarkersCrossTheMinimumInBlueAndTheMaximumInRed)
{
    CFEMInterfacePlotPropertyData& plots = doc.ProjectData().m_PlotPropertyData;
    plots.m_ContourPlotData.m_nShow2 = 1;
    ViewHost<COrvantaSurfacePlotView> host(300, 300, true, &doc);
    COrvantaSurfacePlotView* view = host.view();
    // The minimum lies on the outer conductor, under the axes margin when axes are shown.
    view->m_bShowAxes = 0;
    HBITMAP bitmap = Draw(view);
    Pixels figure(bitmap);
    ::DeleteObject(bitmap);
    // Crosses of 2 x 28 pixels, 3 wide.
    EXPECT_GT(figure.Count(RGB(0, 0, 255)), 60);
    EXPECT_GT(figure.Count(RGB(255, 0, 0)), 60);
    plots.m_ContourPlotData.m_nShow2 = 0;
    bitmap = Draw(view);
    Pixels plain(bitmap);
    ::DeleteObject(bitmap);
    EXPECT_EQ(plain.Count(RGB(0, 0, 255)), 0);
    EXPECT_EQ(plain.Count(RGB(255, 0, 0)), 0);
    // A shown plot that is not built has no extremes to mark: no cross at the origin.
    plots.m_ContourPlotData.m_nShow2 = 1;
    doc.ContourPlot().DeleteAllData();
    doc.SolveState().MarkPlotsChanged();
    bitmap = Draw(view);
    Pixels unbuilt(bitmap);
    ::DeleteObject(bitmap);
    EXPECT_EQ(unbuilt.Count(RGB(0, 0, 255)), 0);
    EXPECT_EQ(unbuilt.Count(RGB(255, 0, 0)), 0);
}

TEST_F(ResultPlotView, ColourMapNearTheOuterConductorIsThePaletteColourOfTheExactPotential)
{
    // Colour map alone: no outline, no contours, no axes.
    CFEMInterfacePlotPropertyData& plots = doc.ProjectData().m_PlotPropertyData;
    plots.m_dwFlags1 = 0;
    plots.m_ContourPlotData.m_nShow = 0;
    plots.m_SurfacePlotData.m_nShow = 1;
    ViewHost<COrvantaSurfacePlotView> host(400, 400, true, &doc);
    COrvantaSurfacePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    view->m_bShowAxes = 0;
    HBITMAP bitmap = Draw(view);
    Pixels figure(bitmap);
    ::DeleteObject(bitmap);
    ASSERT_EQ(figure.width, 400);
    const double fl = doc.ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc.ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    // The outer conductor is the minimum: palette 0 runs from blue (0, 0, 255) to cyan
    // (0, 255, 255) over the first quarter of the range, so green is 1020 times the
    // potential's fraction of the range, ln(b/r)/ln(b/a).
    int wrong = 0;
    for (double r : {2.86, 2.93})
        for (int k = 0; k < 180; ++k)
        {
            const double angle = 2.0 * 3.14159265358979 * (k + 0.5) / 180.0;
            const CPoint p = PixelOf(view, r * fl * std::cos(angle), r * fl * std::sin(angle));
            const COLORREF c = figure.At(p.x, p.y);
            const double green = 1020.0 * std::log(kB / r) / std::log(kB / kA);
            if (GetRValue(c) > 10 || GetBValue(c) < 245 || std::fabs(GetGValue(c) - green) > 25.0)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ResultPlotView, FiguresOfAHiddenViewAreWrittenByTheirExtension)
{
    TempFolder folder;
    doc.ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow = 1;
    ViewHost<COrvantaSurfacePlotView> host(320, 240, false, &doc);
    COrvantaSurfacePlotView* view = host.view();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->IsWindowVisible());
    const struct
    {
        const char* name;
        int written;
        const char* magic;
    } cases[] = {
        {"Figure.PNG", 1, "\x89PNG"}, {"Figure.png", 1, "\x89PNG"}, {"Figure.jpg", 1, "BM"},
        {"Figure.bmp", 1, "BM"},      {"Figure", 0, nullptr},       {".png", 0, nullptr},
    };
    for (const auto& c : cases)
    {
        // A name whose only "." is its first character has no extension.
        const std::string path = c.name[0] == '.' ? std::string(c.name) : folder.File(c.name);
        EXPECT_EQ(view->SaveFigure(path.c_str()), c.written) << c.name;
        std::ifstream in(path, std::ios::binary);
        if (!c.magic)
        {
            EXPECT_FALSE(in.good()) << c.name;
            continue;
        }
        std::string head(4, '\0');
        in.read(&head[0], 4);
        EXPECT_EQ(head.substr(0, std::strlen(c.magic)), c.magic) << c.name;
    }
    EXPECT_EQ(view->SaveFigure(""), 0);
    // The PNG read back by a reader of its own: the view's size, white margins, the colour map.
    const PngImage image = ReadPngFile(folder.File("Figure.png"));
    ASSERT_EQ(image.error, "");
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 240u);
    ASSERT_EQ(image.colourType, 2);
    std::set<std::uint32_t> colours;
    int white = 0;
    for (const auto& row : image.rows)
        for (size_t x = 0; x + 2 < row.size(); x += 3)
        {
            colours.insert(row[x] << 16 | row[x + 1] << 8 | row[x + 2]);
            white += row[x] == 255 && row[x + 1] == 255 && row[x + 2] == 255;
        }
    EXPECT_GT(colours.size(), 30u);
    EXPECT_GT(white, 320 * 10);
    EXPECT_EQ(image.rows[0][0], 255);
}
