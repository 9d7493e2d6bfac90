// The OpenGL base view: projection and fit, the zoom table and its limits, the
// zoom check far from the origin, rubber-band zooms, keys and modes, axes, and
// the pictures it renders on screen and in hidden windows.
#include "OGLView.h"

#include "OrvantaResource.h"
#include "DialogHarness.h"
#include "PellwickResource.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <commctrl.h>

namespace {

// Drives the base view in real windows and compares its public fields with numbers worked out from
// the window size and the extents. FitToExtents sets the projection from m_dLeft to m_dRight and
// m_dBottom to m_dTop that is seen at scale 1, and zooming divides the visible size by m_dScale.
// Tests write scale and offsets directly to start each case from a known state, and they draw once
// before reading margins, steps or grid, since these come from painting.
class OGLView : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(resources.Loaded()); }
    TestApp app;
    EnglishResources resources;
};

// Wheel messages carry screen coordinates, unlike the button messages used elsewhere in these
// tests, so the client point is converted first. The delta sits in the high word; 120 is one
// notch, and a negative value is read back as signed.
void Wheel(CWnd* view, int x, int y, int delta)
{
    CPoint screen(x, y);
    view->ClientToScreen(&screen);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(screen.x, screen.y));
}

} // namespace

TEST_F(OGLView, FitsTheExtentsWithAQuarterAddedAlongTheLongerFit)
{
    ViewHost<COGLView> host(400, 200);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->HasContext());
    view->m_dMinX = 0, view->m_dMaxX = 10, view->m_dMinY = 0, view->m_dMaxY = 2;
    // The width decides here: 10 * 1.25 = 12.5 units across 400 pixels. At the same scale 200
    // pixels cover 6.25 units, more than the 2 needed.
    view->FitToExtents();
    // Wide extents in a wide window: x gets an eighth on each side, y is widened to the aspect.
    EXPECT_DOUBLE_EQ(view->m_dLeft, -1.25);
    EXPECT_DOUBLE_EQ(view->m_dRight, 11.25);
    EXPECT_DOUBLE_EQ(view->m_dTop - view->m_dBottom, 6.25);
    // The sum is twice the centre, so the extra height is shared equally around y = 1: from -2.125
    // to 4.125.
    EXPECT_DOUBLE_EQ(view->m_dBottom + view->m_dTop, 2.0);
    // Client pixels map onto the visible rectangle, y upwards.
    const CGeometryPoint corner = view->ScreenToModel(0, 200);
    EXPECT_DOUBLE_EQ(corner.GetX(), -1.25);
    EXPECT_DOUBLE_EQ(corner.GetY(), view->m_dBottom);
    const CGeometryPoint delta = view->ScreenDeltaToModel(40, 20);
    // One pixel is 12.5 / 400 units, so 40 pixels make 1.25. Twenty pixels down are a tenth of the
    // height, negative because model y grows upwards.
    EXPECT_DOUBLE_EQ(delta.GetX(), 1.25);
    EXPECT_DOUBLE_EQ(delta.GetY(), -6.25 / 10);
}

TEST_F(OGLView, WheelStepsThroughTheTableAndStopsAtBothEnds)
{
    ViewHost<COGLView> host(300, 300);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    Wheel(view, 150, 150, 120);
    EXPECT_DOUBLE_EQ(view->m_dScale, 1.2);
    Wheel(view, 150, 150, -120);
    Wheel(view, 150, 150, -120);
    // Two notches down from 1.2 pass through 1.0 and end at 0.67, so the table's neighbours of 1.0
    // are 0.67 and 1.2.
    EXPECT_DOUBLE_EQ(view->m_dScale, 0.67);
    // The model point under the pointer stays put.
    view->m_dScale = 1.0, view->m_dOffsetX = 0, view->m_dOffsetY = 0;
    // The point is off the centre on purpose: a zoom about the middle of the window would move it
    // and fail the check.
    const CGeometryPoint before = view->ScreenToModel(60, 90);
    Wheel(view, 60, 90, 120);
    const CGeometryPoint after = view->ScreenToModel(60, 90);
    EXPECT_NEAR(after.GetX(), before.GetX(), 1e-12);
    EXPECT_NEAR(after.GetY(), before.GetY(), 1e-12);

    // These are the two ends of the zoom table. A step beyond either must leave both the scale and
    // the offset as they were.
    const struct
    {
        double scale;
        int delta;
    } ends[] = {{1e9, 120}, {0.005, -120}};
    for (const auto& c : ends)
    {
        view->m_dScale = c.scale, view->m_dOffsetX = 0, view->m_dOffsetY = 0;
        Wheel(view, 150, 150, c.delta);
        EXPECT_DOUBLE_EQ(view->m_dScale, c.scale);
        EXPECT_DOUBLE_EQ(view->m_dOffsetX, 0.0);
    }
}

TEST_F(OGLView, ZoomCheckRefusesRangesTooSmallForTheCoordinates)
{
    ViewHost<COGLView> host(300, 300);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // Around 1e6 a window of 5 units is refused, one of 50 is shown.
    view->ZoomToWindow(1e6, 1e6, 1e6 + 5, 1e6 + 5, 0);
    // A refused zoom changes nothing, so the scale is still the initial 1.0.
    EXPECT_DOUBLE_EQ(view->m_dScale, 1.0);
    view->ZoomToWindow(1e6, 1e6, 1e6 + 50, 1e6 + 50, 0);
    // At scale 1 this square window shows 12.5 units, so fitting 50 units gives 0.25. The last
    // argument 0 leaves the axes margins out of the fit.
    EXPECT_NEAR(view->m_dScale, 12.5 / 50, 1e-12);
    const CGeometryRect visible = view->GetVisibleRect();
    EXPECT_NEAR((visible.GetLeft() + visible.GetRight()) / 2, 1e6 + 25, 1e-6);
    // Zooming out is never refused.
    const double scale = view->m_dScale;
    EXPECT_EQ(view->CheckZoom(scale * 2, view->m_dOffsetX, view->m_dOffsetY), 1);
    // A window narrower than 1e-9 of the view is capped at the largest scale.
    view->m_dScale = 1, view->m_dOffsetX = 0, view->m_dOffsetY = 0;
    // Uncapped, the scale would be 12.5 / 1e-10 = 1.25e11.
    view->ZoomToWindow(0, 0, 1e-10, 1e-10, 0);
    EXPECT_DOUBLE_EQ(view->m_dScale, 1e9);
}

TEST_F(OGLView, ZoomToAWindowWithMarginsCentresItInsideTheAxes)
{
    ViewHost<COGLView> host(400, 200);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // The margins are computed while drawing, so the view is painted and captured once before they
    // are read.
    view->UpdateWindow();
    ::DeleteObject(view->CaptureBitmap());
    const double margin = view->m_dMarginX, band = view->m_dMarginY;
    // With zero margins the expected scales below would not tell a fit with margins from one
    // without.
    ASSERT_GT(margin, 0.0);
    // The first window is four times as wide as high and is limited by the width; the second is
    // three times as high as wide and is limited by the height.
    const struct
    {
        double x0, y0, x1, y1;
        // 1 when the window fits by its width.
        int byWidth;
    } cases[] = {{0, 0, 4, 1, 1}, {-3, 2, -2, 5, 0}};
    for (const auto& c : cases)
    {
        view->m_dScale = 1.0, view->m_dOffsetX = 0, view->m_dOffsetY = 0;
        view->ZoomToWindow(c.x0, c.y0, c.x1, c.y1, 1);
        // The margins are in model units at scale 1. The plot area is what remains after taking
        // one off each side, and the scale is that size over the window's size.
        const double expected = c.byWidth ? (view->m_dRight - view->m_dLeft - 2 * margin) / (c.x1 - c.x0)
                                          : (view->m_dTop - view->m_dBottom - 2 * band) / (c.y1 - c.y0);
        EXPECT_NEAR(view->m_dScale, expected, 1e-9) << c.x0;
        const CGeometryRect visible = view->GetVisibleRect();
        // Opposite margins are equal, so the centre of the window is also the centre of the whole
        // visible rectangle.
        EXPECT_NEAR((visible.GetLeft() + visible.GetRight()) / 2, (c.x0 + c.x1) / 2, 1e-9) << c.x0;
        EXPECT_NEAR((visible.GetBottom() + visible.GetTop()) / 2, (c.y0 + c.y1) / 2, 1e-9) << c.x0;
    }
}

TEST_F(OGLView, RubberBandClickStepsAndDragZoomsToTheRectangleInBothModes)
{
    ViewHost<COGLView> host(300, 300);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    SendCommand(*view, ID_VIEWS_ZOOMIN_MODE);
    EXPECT_EQ(view->GetMouseMode(), 1);
    EXPECT_EQ(CommandState(*view, ID_VIEWS_ZOOMIN_MODE).m_nChecked, 1);
    // A release within 10 pixels is a click: one step of the table.
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(108, 105));
    // The button-down handler tracks the rubber band in its own loop and returns only after the
    // release. The release must therefore be in the queue before this message is sent; the other
    // way round the call would wait for it.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_DOUBLE_EQ(view->m_dScale, 1.2);
    // A drag zooms the rectangle into the window, in zoom-out mode too.
    SendCommand(*view, ID_VIEWS_ZOOMOUT_MODE);
    EXPECT_EQ(view->GetMouseMode(), 2);
    view->m_dScale = 1.0, view->m_dOffsetX = 0, view->m_dOffsetY = 0;
    // Paints at the reset scale, so the margins read next do not stem from the view zoomed to 1.2.
    view->Invalidate(FALSE);
    view->UpdateWindow();
    const double margin = view->m_dMarginX, band = view->m_dMarginY;
    ASSERT_GT(margin, 0.0);
    view->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 150));
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 150));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
    // The upper-left quarter (a square of 6.25) fills the plot area inside the axes margins;
    // a square fits by its height.
    EXPECT_NEAR(view->m_dScale, (12.5 - 2 * band) / 6.25, 1e-9);
    // The dragged rectangle starts at x = -6.25 and its left edge meets the left edge of the plot
    // area. The margin outside it keeps its size on screen, so in model units it shrinks by the
    // scale.
    EXPECT_NEAR(view->GetVisibleRect().GetLeft(), -6.25 - margin / view->m_dScale, 1e-9);
    // Sending the command of the current mode again leaves the mode.
    SendCommand(*view, ID_VIEWS_ZOOMOUT_MODE);
    EXPECT_EQ(view->GetMouseMode(), 0);
}

TEST_F(OGLView, SpaceKeysSwitchModesAndAnyKeyUpReturns)
{
    ViewHost<COGLView> host(200, 200);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    view->SetFocus();
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // A sent WM_KEYDOWN does not alter the thread's key table, so the modifiers are set there by
    // hand; 0x80 is the bit for a pressed key.
    keys[VK_CONTROL] = 0x80;
    ::SetKeyboardState(keys);
    view->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(view->GetMouseMode(), 1);
    keys[VK_SHIFT] = 0x80;
    ::SetKeyboardState(keys);
    view->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(view->GetMouseMode(), 2);
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
    view->SendMessage(WM_KEYUP, VK_CONTROL, 0);
    // Key up goes back to the mode that was active before the last switch, here 1 and not 0.
    EXPECT_EQ(view->GetMouseMode(), 1);
    view->SetMouseMode(0);
    view->SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    // Space without modifiers has its own mode, 3; Ctrl gives 1 and Ctrl with Shift gives 2.
    EXPECT_EQ(view->GetMouseMode(), 3);
    view->SendMessage(WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(view->GetMouseMode(), 0);
}

TEST_F(OGLView, ResizingKeepsScaleAndOffsetsAndRefitsTheProjection)
{
    ViewHost<COGLView> host(300, 300);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // None of these are the initial values, so a resize that reset the zoom would be noticed.
    view->m_dScale = 2.0, view->m_dOffsetX = 1.5, view->m_dOffsetY = -0.5;
    view->SetWindowPos(nullptr, 0, 0, 600, 300, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_DOUBLE_EQ(view->m_dScale, 2.0);
    EXPECT_DOUBLE_EQ(view->m_dOffsetX, 1.5);
    EXPECT_DOUBLE_EQ(view->m_dOffsetY, -0.5);
    EXPECT_DOUBLE_EQ(view->m_dRight - view->m_dLeft, 2 * (view->m_dTop - view->m_dBottom));
}

TEST_F(OGLView, ViewStateRestoresTheZoomOverAFreshFit)
{
    ViewHost<COGLView> host(300, 200);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    view->m_dMinX = -1, view->m_dMaxX = 3, view->m_dMinY = 0, view->m_dMaxY = 1;
    view->FitToExtents();
    view->ZoomIn();
    COGLViewState state;
    view->GetViewState(state);
    // The second window has the same size, because the fitted projection depends on the aspect as
    // well as on the extents in the state.
    ViewHost<COGLView> other(300, 200);
    other.view()->SetViewState(state);
    EXPECT_DOUBLE_EQ(other.view()->m_dScale, state.m_dScale);
    EXPECT_DOUBLE_EQ(other.view()->m_dOffsetX, state.m_dOffsetX);
    // The extents travel with the state. Fitted again they give 4 * 1.25 = 5 units of width, so
    // both views start at x = -1.5.
    EXPECT_DOUBLE_EQ(other.view()->m_dMaxX, 3.0);
    EXPECT_DOUBLE_EQ(other.view()->m_dLeft, view->m_dLeft);
}

TEST_F(OGLView, ValuesAreFormattedWithTwoDecimalsOrAShortExponent)
{
    // Below 10 in magnitude two decimals are used, from 10 on an exponent without leading zeros:
    // 12345 becomes "1.23e+4", while 1e100 keeps its three digits. A tiny negative value keeps its
    // sign as "-0.00", unlike the tick labels tested further down.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{0.0, "0.00"},      {9.994, "9.99"},   {-9.5, "-9.50"},       {12345, "1.23e+4"},
                 {-0.00012, "-0.00"}, {10, "1.00e+1"}, {-2.5e-7 * 1e8, "-2.50e+1"}, {1e100, "1.00e+100"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(COGLView::FormatValue(c.value)), c.text) << c.value;
}

TEST_F(OGLView, TickStepsAndLabelFormatsFollowTheVisibleRange)
{
    ViewHost<COGLView> host(400, 400);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // The steps are 1, 2 or 5 times a power of ten, and the format has just enough decimals for
    // the step: 0.005 needs three, 5 needs none.
    const struct
    {
        double width;
        double step;
        const char* format;
    } cases[] = {{2.0, 0.2, "%.1f"}, {40.0, 5.0, "%.0f"}, {1.2, 0.1, "%.1f"}, {0.03, 0.005, "%.3f"}};
    for (const auto& c : cases)
    {
        view->m_dMinX = 0, view->m_dMaxX = c.width, view->m_dMinY = 0, view->m_dMaxY = c.width;
        view->FitToExtents();
        view->m_dScale = 1.0;
        view->UpdateWindow();
        // Capturing draws the view, which fills the step, the format and the grid checked below.
        // The bitmap belongs to the caller and is deleted at once.
        HBITMAP bitmap = view->CaptureBitmap();
        ::DeleteObject(bitmap);
        EXPECT_NEAR(view->m_dStepX, c.step, c.step * 1e-9) << c.width;
        EXPECT_EQ(std::string(view->m_strFormatX), c.format) << c.width;
        ASSERT_FALSE(view->m_GridX.empty());
        EXPECT_NEAR(view->m_GridX[1] - view->m_GridX[0], c.step, c.step * 1e-6);
        // Ticks lie inside the plot area, not merely inside the visible rectangle, which includes
        // the margins.
        EXPECT_GE(view->m_GridX.front(), view->m_dPlotMinX);
        EXPECT_LE(view->m_GridX.back(), view->m_dPlotMaxX);
    }
}

TEST_F(OGLView, TickLabelsNeverReadNegativeZero)
{
    // The minus goes only when every printed digit is zero. So -0.3 without decimals reads "0",
    // but -0.05 rounds to "-0.1" and keeps its sign, as do "-10.00" and "-100" in spite of their
    // zeros.
    const struct
    {
        const char* format;
        double value;
        const char* text;
    } cases[] = {{"%.1f", -5.55e-17, "0.0"}, {"%.0f", -0.3, "0"},     {"%.3f", -0.0, "0.000"},
                 {"%.1f", -0.05, "-0.1"},   {"%.1f", -0.2, "-0.2"},  {"%.1f", 0.2, "0.2"},
                 {"%.2f", -10.0, "-10.00"}, {"%.0f", -100.0, "-100"}, {"%.1f", 1e-17, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::string(COGLView::FormatTick(c.format, c.value)), c.text) << c.format << " " << c.value;

    // The ticks are stepped from the first one, so the one at zero lands a hair off it.
    ViewHost<COGLView> host(400, 400);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    bool sawZero = false;
    // Extents symmetric about the origin put a tick at zero, and the different sizes vary the
    // rounding error it collects.
    for (double half : {0.7, 1.0, 1.3, 2.2, 3.1})
    {
        view->m_dMinX = -half, view->m_dMaxX = half, view->m_dMinY = -half, view->m_dMaxY = half;
        view->FitToExtents();
        ::DeleteObject(view->CaptureBitmap());
        for (double x : view->m_GridX)
        {
            // Only the tick nearest zero is within half a step of it; the others are skipped.
            if (std::fabs(x) > view->m_dStepX / 2)
                continue;
            sawZero = true;
            const std::string label = static_cast<LPCSTR>(COGLView::FormatTick(view->m_strFormatX, x));
            EXPECT_EQ(std::string::npos, label.find('-')) << half << ": " << label;
            // Nothing but zeros and the point may appear, so a leftover such as "0.1" or an
            // exponent fails as well.
            EXPECT_EQ(std::string::npos, label.find_first_not_of("0.")) << half << ": " << label;
        }
    }
    // Without this the test would pass even if no grid had a tick at zero.
    EXPECT_TRUE(sawZero);
}

TEST_F(OGLView, LongYLabelsWidenBothSideMargins)
{
    ViewHost<COGLView> host(400, 400);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // u is the width of 8 pixels in model units. The left edge is subtracted because ScreenToModel
    // returns a position, not a distance.
    const double u = view->ScreenToModel(8, 16).GetX() - view->GetVisibleRect().GetLeft();
    view->UpdateWindow();
    ::DeleteObject(view->CaptureBitmap());
    // Labels such as "-6.0" fit: the margin is seven half font heights.
    EXPECT_NEAR(view->m_dMarginX, 7 * u, 1e-9);
    // Around 10000 the labels are scaled by 1e-4 and printed as "1.0001" (6 characters): one more.
    view->m_dMinX = 0, view->m_dMaxX = 10, view->m_dMinY = 10000, view->m_dMaxY = 10010;
    view->FitToExtents();
    // Measured again after the fit, since the size of a pixel in model units depends on the
    // extents.
    const double u2 = view->ScreenToModel(8, 16).GetX() - view->GetVisibleRect().GetLeft();
    ::DeleteObject(view->CaptureBitmap());
    EXPECT_NEAR(view->m_dMarginX, 8 * u2, 1e-9);
}

TEST_F(OGLView, CapturedFigureHasWhiteMarginsTheWindowShowsThemInTheMenuColour)
{
    ViewHost<COGLView> host(200, 160);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // A colour that occurs nowhere else in the picture, so a single margin pixel drawn with it
    // would be counted below.
    view->m_crMargin = RGB(200, 100, 50);
    HBITMAP bitmap = view->CaptureBitmap();
    Pixels figure(bitmap);
    ::DeleteObject(bitmap);
    ASSERT_EQ(figure.width, 200);
    ASSERT_EQ(figure.height, 160);
    EXPECT_EQ(figure.At(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(figure.Count(RGB(200, 100, 50)), 0);
    // The black frame and tick labels are there.
    EXPECT_GT(figure.Count(RGB(0, 0, 0)), 200);
}

TEST_F(OGLView, PrintingStretchesTheSnapshotAcrossThePageWidthKeepingTheAspect)
{
    ViewHost<COGLView> host(800, 400);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // Printing draws from this copy of the window, so it has to be taken before OnDraw is called
    // with a printing DC.
    view->SnapshotWindow();
    ASSERT_EQ(view->m_Snapshot.GetWidth(), 800);
    ASSERT_EQ(view->m_Snapshot.GetHeight(), 400);
    EXPECT_EQ(view->m_Snapshot.GetPixel(2, 2), RGB(255, 255, 255));
    // A "printer" with equal resolutions both ways: a memory DC of the screen's caps.
    CClientDC screen(nullptr);
    CDC page;
    ASSERT_TRUE(page.CreateCompatibleDC(&screen));
    const int pageWidth = ::GetDeviceCaps(page.GetSafeHdc(), HORZRES);
    // The expected height assumes square pixels; with unequal resolutions, keeping the aspect
    // would not give half the width.
    ASSERT_EQ(::GetDeviceCaps(page.GetSafeHdc(), LOGPIXELSX), ::GetDeviceCaps(page.GetSafeHdc(), LOGPIXELSY));
    // Made from the screen DC: a new memory DC holds a monochrome bitmap, and one compatible with
    // it would have no colours. The paper is square, which leaves room below the picture.
    HBITMAP paper = ::CreateCompatibleBitmap(screen.GetSafeHdc(), pageWidth, pageWidth);
    HGDIOBJ old = ::SelectObject(page.GetSafeHdc(), paper);
    // An unusual colour marks the paper that the picture does not reach.
    page.FillSolidRect(0, 0, pageWidth, pageWidth, RGB(10, 20, 30));
    page.m_bPrinting = TRUE;
    view->OnDraw(&page);
    page.m_bPrinting = FALSE;
    ::SelectObject(page.GetSafeHdc(), old);
    // Read only after the bitmap has been selected out of the DC, as GDI requires for reading its
    // bits.
    Pixels printed(paper);
    ::DeleteObject(paper);
    // The picture covers the full width and half of it in height; below it the paper is untouched.
    const int height = pageWidth / 2;
    // The 800 by 400 window has an aspect of 2, so a page 1920 pixels wide would get a picture 960
    // high. The checks keep two rows away from that edge on either side.
    EXPECT_EQ(printed.At(pageWidth - 1, 1), RGB(255, 255, 255));
    EXPECT_EQ(printed.At(pageWidth / 2, height - 2), RGB(255, 255, 255));
    EXPECT_EQ(printed.At(pageWidth / 2, height + 2), RGB(10, 20, 30));
    EXPECT_GT(printed.Count(RGB(0, 0, 0)), 400);
    // The end of printing frees the copy.
    view->OnEndPrinting(&page, nullptr);
    EXPECT_EQ(view->m_Snapshot.GetWidth(), 0);
}

TEST_F(OGLView, TheScreenShowsTheFrameOfAViewCreatedEmptyAndSizedLater)
{
    // As the main frame makes its views: at size 0, sized by the layout afterwards.
    ViewHost<COGLView> host(0, 0);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // The pixels are read from the screen itself, so the window must lie on top of all others.
    host.parent().SetWindowPos(&CWnd::wndTopMost, 10, 10, 240, 180, SWP_SHOWWINDOW);
    view->SetWindowPos(nullptr, 0, 0, 240, 180, SWP_NOZORDER);
    view->Invalidate(FALSE);
    view->UpdateWindow();
    // Lets the messages still waiting be handled before the screen is read.
    PumpWaiting();
    // What the screen shows there: the white page with the black frame of the axes.
    CClientDC screen(nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), 240, 180);
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), bitmap);
    CPoint origin(0, 0);
    view->ClientToScreen(&origin);
    ::BitBlt(memory.GetSafeHdc(), 0, 0, 240, 180, screen.GetSafeHdc(), origin.x, origin.y, SRCCOPY);
    ::SelectObject(memory.GetSafeHdc(), old);
    Pixels shown(bitmap);
    ::DeleteObject(bitmap);
    EXPECT_GT(shown.Count(RGB(0, 0, 0)), 100);
    // The upper bound, a quarter of the area or 10800 pixels, rejects a window left black, which
    // would pass the check for the frame.
    EXPECT_LT(shown.Count(RGB(0, 0, 0)), 240 * 180 / 4);
    EXPECT_GT(shown.Count(RGB(255, 255, 255)) + shown.Count(view->m_crMargin), 240 * 180 / 2);
}

TEST_F(OGLView, HiddenWindowsRenderTheirFigures)
{
    // Figures of hidden views are read from the back buffer of a window that is
    // created but never shown; Wine and Mesa give it a drawable all the same.
    ViewHost<COGLView> host(160, 120, false);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    // Makes sure that the figure really comes from a window that is not on screen.
    ASSERT_FALSE(host.parent().IsWindowVisible());
    HBITMAP bitmap = view->CaptureBitmap();
    Pixels figure(bitmap);
    ::DeleteObject(bitmap);
    ASSERT_EQ(figure.width, 160);
    ASSERT_EQ(figure.height, 120);
    EXPECT_GT(figure.Count(RGB(0, 0, 0)), 100);
    EXPECT_GT(figure.Count(RGB(255, 255, 255)), 160 * 120 / 2);
}

// The axes command opens the two axes pages in the library's sheet; limits typed
// there become the visible window, Cancel changes nothing.
TEST_F(OGLView, AxesSheetSetsTheVisibleWindowOnOkOnly)
{
    // The pages come from Pellwick's language library, as the program chains it.
    PellwickEnglish language;
    ASSERT_TRUE(language.Loaded());

    ViewHost<COGLView> host(300, 300);
    COGLView* view = host.view();
    ASSERT_NE(view, nullptr);
    view->ZoomToWindow(0, 0, 10, 10, 0);
    const double scale = view->m_dScale;
    std::string caption;
    int pages = 0;
    // SendMessage does not return while the sheet is open, so the answers are prepared beforehand,
    // one step for each opening: the first reads the caption and page count and cancels, the
    // second types limits and confirms.
    harness::ModalScript script({[&](CWnd* pSheet) {
                                     harness::SheetDriver sheet(pSheet);
                                     char text[64] = "";
                                     ::GetWindowTextA(sheet.Handle(), text, sizeof(text));
                                     caption = text;
                                     HWND tab = reinterpret_cast<HWND>(
                                         ::SendMessageA(sheet.Handle(), PSM_GETTABCONTROL, 0, 0));
                                     pages = tab ? TabCtrl_GetItemCount(tab) : 0;
                                     sheet.Cancel();
                                 },
                                 [&](CWnd* pSheet) {
                                     harness::SheetDriver sheet(pSheet);
                                     harness::DialogDriver page = sheet.Page();
                                     page.SetText(IDC_LIMIT_MIN_X, "2");
                                     page.SetText(IDC_LIMIT_MAX_X, "6");
                                     page.SetText(IDC_LIMIT_MIN_Y, "2");
                                     page.SetText(IDC_LIMIT_MAX_Y, "6");
                                     sheet.Ok();
                                 }});
    view->SendMessage(WM_COMMAND, ID_VIEWS_AXES_SETTINGS);
    EXPECT_EQ("Axes", caption);
    EXPECT_EQ(2, pages);
    // Checked between the two openings, so it covers the cancelled one alone.
    EXPECT_DOUBLE_EQ(scale, view->m_dScale);
    view->SendMessage(WM_COMMAND, ID_VIEWS_AXES_SETTINGS);
    EXPECT_EQ(2, script.Opened());
    const CGeometryRect visible = view->GetVisibleRect();
    // The centre moves from 5 to 4, the middle of the typed limits 2 and 6.
    EXPECT_NEAR((visible.GetLeft() + visible.GetRight()) / 2, 4, 1e-9);
    EXPECT_NEAR((visible.GetBottom() + visible.GetTop()) / 2, 4, 1e-9);
    // Four units now fill the window instead of ten. The exact scale is left open, only its growth
    // is checked.
    EXPECT_GT(view->m_dScale, scale);
}
