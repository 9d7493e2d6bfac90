// The mesh view and the field view on a coaxial line: what they draw, picking
// with the mouse and its modifiers, the selection commands and Esc.
#include "OrvantaMeshView.h"
#include "OrvantaView.h"

#include "OrvantaResource.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "FEMElement.h"
#include "FEMNode.h"
#include "ZeltPaletteManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CoaxViews : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(resources.Loaded()); }
    static CPoint PixelOf(COGLView* view, double x, double y)
    {
        CRect client;
        view->GetClientRect(&client);
        const CGeometryRect v = view->GetVisibleRect();
        return CPoint(static_cast<int>(std::lround((x - v.GetLeft()) / (v.GetRight() - v.GetLeft()) * client.Width())),
                      static_cast<int>(std::lround(client.Height() - (y - v.GetBottom()) /
                                                                         (v.GetTop() - v.GetBottom()) *
                                                                         client.Height())));
    }
    static Pixels Draw(COGLView* view)
    {
        view->Invalidate(FALSE);
        view->UpdateWindow();
        HBITMAP bitmap = view->CaptureBitmap();
        Pixels pixels(bitmap);
        ::DeleteObject(bitmap);
        return pixels;
    }
    // A click of the left button with the given keys (the rubber band sees no movement).
    static void Click(CWnd* view, CPoint p, UINT keys = 0)
    {
        view->PostMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
    }
    // The centre of an element of the current mesh, in the view's coordinates.
    static CPoint ElementPixel(COrvantaMeshView* view, const CFEMElement* e)
    {
        const double f = view->m_dLengthFactor;
        return PixelOf(view, f * (e->Node1->X + e->Node2->X + e->Node3->X) / 3,
                       f * (e->Node1->Y + e->Node2->Y + e->Node3->Y) / 3);
    }

    TestApp app;
    EnglishResources resources;
    COrvantaDoc doc;
};

} // namespace

TEST_F(CoaxViews, MeshViewFitsThePreviewFirstAndTheMeshOnceBuilt)
{
    MakeCoaxDocument(doc, 1.0, 3.0, false);
    ViewHost<COrvantaMeshView> host(300, 300, true, &doc);
    COrvantaMeshView* view = host.view();
    ASSERT_NE(view, nullptr);
    Pixels curves = Draw(view);
    EXPECT_NEAR(view->m_dMaxX, view->m_dLengthFactor * doc.PreviewMesh().m_MaxX, 1e-12);
    // Only the dark outlines: no mesh yet.
    EXPECT_GT(curves.Count(RGB(51, 51, 51)), 200);
    EXPECT_EQ(curves.Count(RGB(140, 140, 140)), 0);
    MakeCoaxDocument(doc, 1.0, 3.0, true);
    Pixels meshed = Draw(view);
    EXPECT_NEAR(view->m_dMaxX, view->m_dLengthFactor * doc.Mesh().m_MaxX, 1e-12);
    EXPECT_EQ(view->m_nMeshElementCount, static_cast<int>(doc.Mesh().m_Elements.size()));
    EXPECT_GT(meshed.Count(RGB(140, 140, 140)), 500);
    // The outlines switched off: the mesh stays.
    doc.DisplaySwitches().ToggleMeshBoundaries();
    Pixels bare = Draw(view);
    EXPECT_EQ(bare.Count(RGB(51, 51, 51)), 0);
    EXPECT_GT(bare.Count(RGB(140, 140, 140)), 500);
}

TEST_F(CoaxViews, MeshViewPicksElementsAndRefusesNumbersOutsideTheMesh)
{
    MakeCoaxDocument(doc, 1.0, 3.0, true);
    ViewHost<COrvantaMeshView> host(400, 400, true, &doc);
    COrvantaMeshView* view = host.view();
    ASSERT_NE(view, nullptr);
    Draw(view);
    EXPECT_FALSE(CommandState(*view, ID_VIEWS_REFINE_ELEMENTS).m_bEnabled);
    // An element well inside the gap.
    const CFEMElement* target = nullptr;
    for (const CFEMElement* e : doc.Mesh().m_Elements)
    {
        const double x = (e->Node1->X + e->Node2->X + e->Node3->X) / 3, y = (e->Node1->Y + e->Node2->Y + e->Node3->Y) / 3;
        if (std::fabs(std::hypot(x, y) - 2.0) < 0.3 && x > 1.0)
        {
            target = e;
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    const CPoint p = ElementPixel(view, target);
    Click(view, p);
    ASSERT_EQ(doc.RefinedElements().size(), 1u);
    const int picked = doc.RefinedElements()[0];
    EXPECT_TRUE(CommandState(*view, ID_VIEWS_REFINE_ELEMENTS).m_bEnabled);
    EXPECT_TRUE(CommandState(*view, ID_VIEWS_REFINE_REGIONS).m_bEnabled);
    EXPECT_EQ(CommandState(*view, ID_VIEWS_CLEAR_SELECTION).m_strText, Text(IDS_VIEWS_CLEAR_SELECTION));
    // Shift adds (a second click keeps it), Ctrl toggles it off.
    Click(view, p, MK_SHIFT);
    EXPECT_EQ(doc.RefinedElements(), std::vector<int>{picked});
    Click(view, p, MK_CONTROL);
    EXPECT_TRUE(doc.RefinedElements().empty());
    // Selected triangles are filled; numbers outside the mesh are skipped when drawn.
    doc.RefinedElements() = {picked, 0, -5, static_cast<int>(doc.Mesh().m_Elements.size()) + 1};
    Pixels selected = Draw(view);
    EXPECT_GT(selected.Count(RGB(255, 128, 128)), 3);
    // A rectangle over the whole view takes every element.
    doc.RefinedElements().clear();
    view->m_bShowAxes = 0;
    view->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(399, 399));
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(399, 399));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(doc.RefinedElements().size(), doc.Mesh().m_Elements.size());
    // Clear: first leaves a mode, then empties the selection.
    view->SetMouseMode(1);
    EXPECT_EQ(CommandState(*view, ID_VIEWS_CLEAR_SELECTION).m_strText, Text(IDS_VIEWS_LEAVE_MODE));
    SendCommand(*view, ID_VIEWS_CLEAR_SELECTION);
    EXPECT_EQ(view->GetMouseMode(), 0);
    EXPECT_FALSE(doc.RefinedElements().empty());
    SendCommand(*view, ID_VIEWS_CLEAR_SELECTION);
    EXPECT_TRUE(doc.RefinedElements().empty());
}

TEST_F(CoaxViews, FieldViewColoursBoundariesBySettingsAndFillsSubdomains)
{
    MakeCoaxDocument(doc, 1.0, 3.0, false);
    ViewHost<COrvantaView> host(400, 400, true, &doc);
    COrvantaView* view = host.view();
    ASSERT_NE(view, nullptr);
    Pixels plain = Draw(view);
    // The named gap in light grey, the inner conductor without a name hatched; the
    // boundaries at 0 V black, those at 1 V blue.
    EXPECT_GT(plain.Count(RGB(230, 230, 230)), 5000);
    EXPECT_GT(plain.Count(RGB(0, 0, 255)), 100);
    const CPoint centre = PixelOf(view, 0.35 * view->m_dLengthFactor, 0.35 * view->m_dLengthFactor);
    int white = 0, grey = 0;
    for (int dx = -8; dx < 8; ++dx)
    {
        white += plain.At(centre.x + dx, centre.y) == RGB(255, 255, 255);
        grey += plain.At(centre.x + dx, centre.y) == RGB(230, 230, 230);
    }
    EXPECT_EQ(white + grey, 16);
    EXPECT_GE(white, 4);
    EXPECT_GE(grey, 4);
    // Coloured by potential: 0 V at the bottom of the palette, 1 V at its top.
    doc.DisplaySwitches().SetColouring(COrvantaDisplaySwitches::colourByPotential);
    Pixels potential = Draw(view);
    EXPECT_EQ(view->m_nPaletteTable, 1);
    CZeltPaletteManager* palettes = COGLView::GetPaletteManager();
    ASSERT_NE(palettes, nullptr);
    const COLORREF low = palettes->GetColorFromPaletteArray(0, 0), high = palettes->GetColorFromPaletteArray(0, 99);
    ASSERT_NE(low, high);
    EXPECT_GT(potential.Count(high), 300);
    EXPECT_GT(potential.Count(low), 300);
    EXPECT_LT(potential.Count(RGB(0, 0, 0)), plain.Count(RGB(0, 0, 0)));
    // Coloured by material: the only material at the bottom of the palette, boundaries black.
    doc.DisplaySwitches().SetColouring(COrvantaDisplaySwitches::colourByMaterial);
    Pixels material = Draw(view);
    const CPoint gap = PixelOf(view, 2.0 * view->m_dLengthFactor, 0.3);
    EXPECT_EQ(material.At(gap.x, gap.y), low);
    EXPECT_EQ(material.Count(RGB(230, 230, 230)) < plain.Count(RGB(230, 230, 230)) / 2, true);
}

TEST_F(CoaxViews, FieldViewPicksBoundariesAndSubdomainsWithModifiersAndEsc)
{
    MakeCoaxDocument(doc, 1.0, 3.0, false);
    ViewHost<COrvantaView> host(400, 400, true, &doc);
    COrvantaView* view = host.view();
    ASSERT_NE(view, nullptr);
    Draw(view);
    const double f = view->m_dLengthFactor;
    const CPoint outer = PixelOf(view, 1.5 * f, 2.598076 * f);
    const CPoint inner = PixelOf(view, 0.0, 1.0 * f);
    const CPoint gap = PixelOf(view, 2.0 * f, 0.2 * f);
    Click(view, outer);
    ASSERT_EQ(doc.MarkedBoundaries().size(), 1u);
    const int first = doc.MarkedBoundaries()[0];
    EXPECT_TRUE(CommandState(*view, ID_VIEWS_EDIT_SELECTION).m_bEnabled);
    // Shift adds, a second Shift click keeps it, Ctrl toggles, a plain click replaces.
    Click(view, inner, MK_SHIFT);
    EXPECT_EQ(doc.MarkedBoundaries().size(), 2u);
    Click(view, inner, MK_SHIFT);
    EXPECT_EQ(doc.MarkedBoundaries().size(), 2u);
    Click(view, inner, MK_CONTROL);
    EXPECT_EQ(doc.MarkedBoundaries(), std::vector<int>{first});
    Click(view, gap);
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    EXPECT_EQ(doc.UnassignedSubdomains(), std::vector<int>{1});
    // Boundaries or subdomains alone can be edited; both together cannot.
    Click(view, outer, MK_SHIFT);
    EXPECT_FALSE(CommandState(*view, ID_VIEWS_EDIT_SELECTION).m_bEnabled);
    // Picking by name: all boundaries called "Ground".
    doc.DisplaySwitches().TogglePickBoundaryName();
    Click(view, outer);
    EXPECT_EQ(doc.MarkedBoundaries().size(), 2u);
    doc.DisplaySwitches().TogglePickBoundaryName();
    // While the path of a line plot is picked a click in a subdomain selects nothing.
    doc.EditState().BeginLinePlotPick();
    Click(view, gap);
    EXPECT_TRUE(doc.UnassignedSubdomains().empty());
    EXPECT_EQ(CommandState(*view, ID_VIEWS_EDIT_SELECTION).m_strText, Text(IDS_VIEWS_END_PATH));
    doc.EditState().EndLinePlotPick();
    // Esc in zoom-in mode leaves the mode and keeps the selection; a second Esc clears it.
    Click(view, outer);
    view->SetMouseMode(1);
    view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(view->GetMouseMode(), 0);
    EXPECT_FALSE(doc.MarkedBoundaries().empty());
    view->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(doc.MarkedBoundaries().empty());
    // Selected boundaries are red; numbers outside the model are ignored.
    doc.MarkedBoundaries() = {first, 0, 99};
    Pixels selected = Draw(view);
    EXPECT_GT(selected.Count(RGB(255, 0, 0)), 100);
    // Zoom to the selection: the outer half circle fills the view without margins.
    view->ZoomToSelectedBoundaries();
    const CGeometryRect visible = view->GetVisibleRect();
    EXPECT_LT(visible.GetRight() - visible.GetLeft(), 4.0 * 3.0 * f);
}
