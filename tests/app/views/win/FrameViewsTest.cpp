// The views inside the main frame: figures of hidden off-screen views, the value
// under the cursor in the output pane, and each view's zoom kept across switches.
#include "ProgramFrameFixture.h"

#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaMeshView.h"
#include "OrvantaResource.h"
#include "OrvantaSurfacePlotView.h"
#include "OrvantaView.h"
#include "PngReader.h"
#include "TempFolder.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "FEMInterfaceProjectPropertyData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

class FrameViews : public ProgramFrameFixture
{
protected:
    void SetUp() override
    {
        ProgramFrameFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeCoaxDocument(*doc, 1.0, 3.0, true);
        CFEMInterfacePlotPropertyData& plots = doc->ProjectData().m_PlotPropertyData;
        plots.m_ContourPlotData.m_nShow = 1;
        plots.m_SurfacePlotData.m_nShow = 1;
        plots.m_FieldLinesData.m_nShow = 0;
    }
    // Distinct colours of a PNG and how many pixels have the given one.
    static std::set<std::uint32_t> Colours(const PngImage& image, std::uint32_t colour, int& count)
    {
        std::set<std::uint32_t> colours;
        count = 0;
        for (const auto& row : image.rows)
            for (size_t x = 0; x + 2 < row.size(); x += 3)
            {
                const std::uint32_t c = row[x] << 16 | row[x + 1] << 8 | row[x + 2];
                colours.insert(c);
                count += c == colour;
            }
        return colours;
    }
};

} // namespace

TEST_F(FrameViews, HiddenOffScreenFiguresShowTheirViews)
{
    const struct
    {
        int kind;
        std::uint32_t colour; // red, green, blue
        int least;
    } cases[] = {{1, 0x0000FF, 200}, {1, 0xE6E6E6, 3000}, {2, 0x8C8C8C, 500}, {3, 0x808080, 200}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const std::string path = folder.File("Figure.png");
        ASSERT_EQ(frame->RenderViewToFile(c.kind, nullptr, path.c_str(), 240, 180, 0, 0, 0, 0, 0, 1), 1);
        const PngImage image = ReadPngFile(path);
        ASSERT_EQ(image.error, "");
        EXPECT_EQ(image.width, 240u);
        EXPECT_EQ(image.height, 180u);
        int count = 0;
        Colours(image, c.colour, count);
        EXPECT_GE(count, c.least);
    }
    // The result plot: the colour map's many colours; a zoom window shows a part of it.
    const std::string whole = folder.File("Whole.png"), part = folder.File("Part.png");
    ASSERT_EQ(frame->RenderSurfacePlotToFile(nullptr, nullptr, whole.c_str(), 240, 180, 0, 0, 0, 0, 0, 1), 1);
    ASSERT_EQ(frame->RenderSurfacePlotToFile(nullptr, nullptr, part.c_str(), 240, 180, 1, 1.2, -0.5, 2.8, 0.5, 1), 1);
    int white = 0, whiteInPart = 0;
    EXPECT_GT(Colours(ReadPngFile(whole), 0xFFFFFF, white).size(), 30u);
    EXPECT_GT(Colours(ReadPngFile(part), 0xFFFFFF, whiteInPart).size(), 30u);
    // Near the centre the whole figure is the inner conductor, left white; the zoomed part is
    // centred in the gap, where the colour map is.
    auto centre = [](const std::string& file) {
        const PngImage image = ReadPngFile(file);
        // A few pixels off the grid lines through the centre.
        const auto& row = image.rows[image.height / 2 + 5];
        const size_t x = 3 * (image.width / 2 + 5);
        return static_cast<std::uint32_t>(row[x] << 16 | row[x + 1] << 8 | row[x + 2]);
    };
    EXPECT_EQ(centre(whole), 0xFFFFFFu);
    EXPECT_NE(centre(part), 0xFFFFFFu);
    EXPECT_GT(white, 0);
    EXPECT_GT(whiteInPart, 0);
    EXPECT_EQ(doc->GetSolveState().PlotsChanged(), 0);
}

TEST_F(FrameViews, AClickInTheResultViewReportsTheValueUnlessAModeIsOn)
{
    frame->ShowSurfacePlotView();
    COrvantaSurfacePlotView* view = dynamic_cast<COrvantaSurfacePlotView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->UpdateWindow();
    CRect client;
    view->GetClientRect(&client);
    const CGeometryRect v = view->GetVisibleRect();
    const double fl = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc->ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const int px = static_cast<int>((2.0 * fl - v.GetLeft()) / (v.GetRight() - v.GetLeft()) * client.Width());
    const int py = static_cast<int>(client.Height() * (v.GetTop() - 0.0) / (v.GetTop() - v.GetBottom()));
    const size_t before = OutputTexts().size();
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(px, py));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(px, py));
    std::vector<std::string> texts = OutputTexts();
    ASSERT_EQ(texts.size(), before + 1);
    EXPECT_EQ(texts.back().find(Text(IDS_VIEWS_VALUE_POTENTIAL) + " V at x = "), 0u) << texts.back();
    // In zoom-in mode a click zooms and reports nothing.
    SendCommand(*view, ID_VIEWS_ZOOMIN_MODE);
    EXPECT_TRUE(CommandState(*view, ID_VIEWS_CLEAR_SELECTION).m_bEnabled);
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(px, py));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(px, py));
    EXPECT_EQ(OutputTexts().size(), before + 1);
    EXPECT_GT(view->m_dScale, 1.0);
    SendCommand(*view, ID_VIEWS_CLEAR_SELECTION);
    EXPECT_EQ(view->GetMouseMode(), 0);
}

TEST_F(FrameViews, EachViewKeepsItsZoomWhileTheViewsAreSwitched)
{
    frame->ShowMeshView();
    COGLView* mesh = dynamic_cast<COGLView*>(frame->GetActiveView());
    ASSERT_NE(mesh, nullptr);
    mesh->UpdateWindow();
    mesh->ZoomIn();
    mesh->ZoomIn();
    const double scale = mesh->m_dScale, offset = mesh->m_dOffsetX;
    frame->ShowFieldView();
    COGLView* field = dynamic_cast<COGLView*>(frame->GetActiveView());
    ASSERT_NE(field, nullptr);
    EXPECT_DOUBLE_EQ(field->m_dScale, 1.0);
    frame->ShowMeshView();
    COGLView* again = dynamic_cast<COGLView*>(frame->GetActiveView());
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->m_dScale, scale);
    EXPECT_DOUBLE_EQ(again->m_dOffsetX, offset);
    // The status pane shows the zoom in per cent.
    EXPECT_EQ(CommandState(*again, ID_VIEWS_ZOOM_PANE).m_strText, "150.00%");
}
