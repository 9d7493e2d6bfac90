// The OpenGL renderer in a shown window, read back through its captured bitmap.
#include "GeometryEditor.h"
#include "GeometryAddArcCommand.h"
#include "GeometryAddLineCommand.h"
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "win/GeometryOpenGLRenderer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
LRESULT CALLBACK EditorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

const int kClient = 200;

// A window of its own device context with a client area of 200 x 200 pixels.
class GLWindow
{
public:
    GLWindow()
    {
        WNDCLASSA windowClass = {};
        // A private device context lasts as long as the window, so state set on it, such as the
        // pixel format, is still there the next time it is fetched.
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = EditorWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "OrvantaEditorGLTest";
        RegisterClassA(&windowClass);
        RECT r = {0, 0, kClient, kClient};
        // Widens the rectangle from client size to outer window size. Left and top become
        // negative, so the window size below is taken as differences. Without this the client area
        // would be under 200 pixels and the pixel positions in the tests would shift.
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        m_window = CreateWindowExA(0, "OrvantaEditorGLTest", "editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   r.right - r.left, r.bottom - r.top, nullptr, nullptr, windowClass.hInstance,
                                   nullptr);
    }
    ~GLWindow()
    {
        // The window has to go first, because Windows refuses to unregister a class that still has
        // a window. Each test builds its own GLWindow and registers the same class name again.
        if (m_window)
            DestroyWindow(m_window);
        UnregisterClassA("OrvantaEditorGLTest", GetModuleHandleA(nullptr));
    }
    HWND Handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

// Pixels of a captured bitmap, top row first, as 0x00RRGGBB.
class Picture
{
public:
    // Takes over the bitmap: the pixels are copied out and the handle is deleted. A null handle
    // leaves the size at 0 and the pixels empty.
    explicit Picture(HBITMAP bitmap)
    {
        BITMAP info = {};
        if (bitmap == nullptr || GetObjectA(bitmap, sizeof(info), &info) == 0)
            return;
        width = info.bmWidth;
        height = info.bmHeight;
        pixels.resize(static_cast<size_t>(width) * height);
        // Expects 32 bits per pixel. The bytes blue, green, red and a spare one, read as a
        // little-endian number, give red in bits 16 to 23; At masks off the spare top byte.
        GetBitmapBits(bitmap, static_cast<LONG>(pixels.size() * 4), pixels.data());
        DeleteObject(bitmap);
    }
    // Does no range check, so x and y must lie inside the picture; Count tests the bounds before
    // calling it.
    unsigned At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
    // Both corners are inclusive and positions outside the picture are skipped, so a search box
    // may hang over the edge. The colour must match exactly.
    int Count(int x0, int y0, int x1, int y1, unsigned color) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && At(x, y) == color)
                    ++n;
        return n;
    }
    int width = 0;
    int height = 0;
    std::vector<unsigned> pixels;
};

const unsigned kWhite = 0xFFFFFF;
const unsigned kGrey = 0x808080;
const unsigned kRedPixel = 0xFF0000;
const unsigned kBlack = 0x000000;

class OpenGLRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(window.Handle(), nullptr);
        renderer = new CGeometryOpenGLRenderer(window.Handle());
        renderer->Create();
        editor.SetRenderer(renderer);
        // With axes and grid off, a frame holds just the objects a test adds on a white ground.
        editor.GetAxes()->ShowAxes(0);
        editor.GetAxes()->ShowGrid(0);
    }
    void TearDown() override
    {
        // The editor is a fixture member and outlives the renderer deleted here, so it must let go
        // of the pointer first.
        editor.SetRenderer(nullptr);
        renderer->Destroy();
        delete renderer;
    }
    Picture Paint()
    {
        // The capture is prepared before the frame and fetched after EndDraw. Each Picture keeps
        // its own copy, so an earlier frame can still be compared after a later one.
        renderer->PrepareCapture();
        renderer->BeginDraw();
        editor.Draw();
        renderer->EndDraw();
        return Picture(renderer->CaptureImage());
    }
    CGeometryLine* AddLine(double x1, double y1, double x2, double y2)
    {
        CGeometryLine* line = new CGeometryLine(x1, y1, x2, y2);
        editor.GetCommandManager()->AddCommand(new CGeometryAddLineCommand(&editor, line));
        return line;
    }
    // Uses the view as it is at the call, so a point taken before a zoom or pan keeps its old
    // pixel position.
    CPoint Screen(double x, double y) { return renderer->WorldToScreen(CGeometryPoint(x, y)); }

    GLWindow window;
    CGeometryOpenGLRenderer* renderer = nullptr;
    CGeometryEditor editor;
};
} // namespace

TEST_F(OpenGLRendererTest, CreatesAContextAndAFont)
{
    EXPECT_NE(renderer->GetContext(), nullptr);
    EXPECT_EQ(renderer->GetCharWidth(), 8);
    EXPECT_EQ(renderer->GetCharHeight(), 8);
    // -5 .. 5 with an eighth on each side in a square client.
    const CGeometryRect v = renderer->GetVisibleRect();
    EXPECT_NEAR(v.GetLeft(), -6.25, 1e-12);
    EXPECT_NEAR(v.GetTop(), 6.25, 1e-12);
    // 200 pixels show 12.5 units, or 0.0625 units a pixel; five pixels make 0.3125.
    EXPECT_NEAR(renderer->GetPickSize(), 12.5 * 5 / kClient, 1e-12);
}

TEST_F(OpenGLRendererTest, EmptyFrameIsWhite)
{
    Picture p = Paint();
    ASSERT_EQ(p.width, kClient);
    ASSERT_EQ(p.height, kClient);
    EXPECT_EQ(p.Count(0, 0, kClient - 1, kClient - 1, kWhite), kClient * kClient);
}

TEST_F(OpenGLRendererTest, LineAndArcInGrey)
{
    AddLine(-4, 2, 4, 2);
    CGeometryArc* arc = new CGeometryArc(-3, -2, 0, -5, 3, -2);
    editor.GetCommandManager()->AddCommand(new CGeometryAddArcCommand(&editor, arc));
    Picture p = Paint();
    ASSERT_EQ(p.width, kClient);
    // The line: two pixels wide around its row, from x -4 to 4.
    const CPoint a = Screen(-2, 2);
    // A small box is searched rather than one pixel, since rounding may put the line a pixel to
    // either side.
    EXPECT_GT(p.Count(a.x - 1, a.y - 2, a.x + 1, a.y + 2, kGrey), 0);
    EXPECT_EQ(p.At(Screen(-2, 3).x, Screen(-2, 3).y), kWhite);
    EXPECT_EQ(p.At(Screen(5, 2).x, Screen(5, 2).y), kWhite);
    // The arc: the lower half of the circle about (0, -2) with radius 3, drawn from 100 pieces.
    for (double angle : {-2.6, -1.5708, -0.5})
    {
        const CPoint q = Screen(3 * std::cos(angle), -2 + 3 * std::sin(angle));
        EXPECT_GT(p.Count(q.x - 2, q.y - 2, q.x + 2, q.y + 2, kGrey), 0) << angle;
    }
    // Nothing on the upper half nor at the centre.
    const CPoint top = Screen(0, 1);
    // (0, 1) would be on the full circle, so grey here would mean the arc was swept the wrong way.
    EXPECT_EQ(p.Count(top.x - 2, top.y - 2, top.x + 2, top.y + 2, kGrey), 0);
    const CPoint centre = Screen(0, -2);
    EXPECT_EQ(p.At(centre.x, centre.y), kWhite);
}

TEST_F(OpenGLRendererTest, SelectedObjectDrawnFirstStaysOnTop)
{
    AddLine(-4, 0, 4, 0);
    CGeometryLine* vertical = AddLine(0, -4, 0, 4);
    vertical->SetSelected(1);
    Picture p = Paint();
    const CPoint crossing = Screen(0, 0);
    // Both lines cover this pixel, so its colour tells which one is on top.
    EXPECT_EQ(p.At(crossing.x, crossing.y), kRedPixel);
    const CPoint onGrey = Screen(2, 0);
    EXPECT_GT(p.Count(onGrey.x, onGrey.y - 2, onGrey.x, onGrey.y + 2, kGrey), 0);
    const CPoint onRed = Screen(0, 2);
    EXPECT_GT(p.Count(onRed.x - 2, onRed.y, onRed.x + 2, onRed.y, kRedPixel), 0);
}

TEST_F(OpenGLRendererTest, AxesLabelsAreDrawnInBlackCells)
{
    editor.GetAxes()->ShowAxes(1);
    Picture p = Paint();
    const CGeometryRect frame = renderer->GetAxesFrame();
    std::vector<double> tx, ty;
    editor.GetAxes()->GetTicks(tx, ty);
    ASSERT_FALSE(tx.empty());
    // The label of the first x tick sits two cells below the frame, one 8 x 8 cell per character.
    const CPoint label = Screen(tx.front(), frame.GetBottom());
    const int black = p.Count(label.x - 12, label.y + 8, label.x + 12, label.y + 16, kBlack);
    EXPECT_GT(black, 3);
    // The band between the frame and the border carries the axes colour.
    const COLORREF band = editor.GetAxes()->GetAxesColor();
    // A COLORREF keeps red in the low byte, while Picture keeps it in the high one: RGB(255, 0, 0)
    // is 0x0000FF and becomes 0xFF0000.
    const unsigned bandPixel = (GetRValue(band) << 16) | (GetGValue(band) << 8) | GetBValue(band);
    EXPECT_EQ(p.At(1, kClient / 2), bandPixel);
}

TEST_F(OpenGLRendererTest, ZoomAndPanMoveThePicture)
{
    AddLine(1, -6, 1, 6);
    Picture before = Paint();
    const CPoint x1 = Screen(1, 0);
    EXPECT_GT(before.Count(x1.x - 1, 100, x1.x + 1, 100, kGrey), 0);
    // One zoom step from 1.0 to 1.2 about the centre: x = 1 moves to 100 + 16 * 1.2 pixels.
    renderer->ZoomIn();
    EXPECT_DOUBLE_EQ(renderer->GetScaleFactor(), 1.2);
    Picture zoomed = Paint();
    // 100 + 19.2 is cut to 119, against about 116 before the zoom, so the two three-pixel search
    // ranges do not overlap.
    const int expected = static_cast<int>(100 + 1.0 * 1.2 * kClient / 12.5);
    EXPECT_GT(zoomed.Count(expected - 1, 100, expected + 1, 100, kGrey), 0);
    EXPECT_EQ(zoomed.Count(x1.x - 1, 100, x1.x + 1, 100, kGrey), 0);
    // Dragging 10 pixels to the left moves the line 10 pixels to the left.
    renderer->Pan(10, 0);
    Picture panned = Paint();
    EXPECT_GT(panned.Count(expected - 11, 100, expected - 9, 100, kGrey), 0);
    EXPECT_EQ(panned.Count(expected - 1, 100, expected + 1, 100, kGrey), 0);
}
