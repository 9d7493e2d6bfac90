// The rubber band's local loop fed with posted mouse and key messages; its XOR drawing read back.
#include "win/GeometryRubberBand.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

// A shown white window of 200 x 200 client pixels.
class BandWindow
{
public:
    BandWindow()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = PlainWindowProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = "OrvantaRubberBandTest";
        // Registering the same name again fails for the second and later windows. The result is
        // ignored because the class from the first call still serves them.
        RegisterClassA(&windowClass);
        RECT r = {0, 0, 200, 200};
        // Enlarges the wanted client area by the caption and frame, so that client coordinates 0
        // to 199 exist in both directions.
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        m_window = CreateWindowExA(0, "OrvantaRubberBandTest", "band", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   r.right - r.left, r.bottom - r.top, nullptr, nullptr, windowClass.hInstance, nullptr);
        UpdateWindow(m_window);
        // Empties the queue of what creating and showing the window left there, so that the
        // messages a test posts come first.
        Drain();
    }
    ~BandWindow() { DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }
    CWnd* Wnd() const { return CWnd::FromHandle(m_window); }
    // The message only waits in the queue, so a test posts the whole gesture before it calls
    // TrackRubberBand, whose loop then takes it from there.
    void Post(UINT message, int x, int y, WPARAM wParam = 0) const
    {
        PostMessageA(m_window, message, wParam, MAKELPARAM(x, y));
    }
    // PeekMessage does not take WM_PAINT off the queue even with PM_REMOVE. The loop still ends,
    // because DefWindowProc validates the window when the message is dispatched.
    static void Drain()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    std::vector<COLORREF> Row(int y) const
    {
        HDC dc = GetDC(m_window);
        std::vector<COLORREF> row;
        for (int x = 0; x < 200; ++x)
            row.push_back(GetPixel(dc, x, y));
        ReleaseDC(m_window, dc);
        return row;
    }

private:
    HWND m_window;
};

struct DragCase
{
    const char* name;
    int dx;
    int dy;
    int result;
};
} // namespace

TEST(RubberBand, ClicksAndDrags)
{
    // The cases enclose the threshold: 10 pixels in both directions still give 2, while 11 in one
    // direction alone give 1. The sign of the movement does not matter.
    const DragCase cases[] = {
        {"no move", 0, 0, 2},     {"8 right, 9 down", 8, 9, 2}, {"11 right", 11, 0, 1},
        {"up and left", -30, -20, 1}, {"10 both ways", 10, 10, 2},
    };
    BandWindow window;
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        window.Post(WM_MOUSEMOVE, 100 + c.dx / 2, 100 + c.dy / 2, MK_LBUTTON);
        window.Post(WM_MOUSEMOVE, 100 + c.dx, 100 + c.dy, MK_LBUTTON);
        window.Post(WM_LBUTTONUP, 100 + c.dx, 100 + c.dy);
        CGeometryRubberBand band;
        EXPECT_EQ(band.TrackRubberBand(window.Wnd(), 100, 100, 1), c.result);
        EXPECT_EQ(band.GetKind(), 1);
        // The rectangle runs from the start to the end point without being normalized: the case
        // -30, -20 gives right 70 and bottom 80, both below left and top 100.
        EXPECT_EQ(band.GetRect(), CRect(100, 100, 100 + c.dx, 100 + c.dy));
        EXPECT_EQ(GetCapture(), nullptr);
        // Repaints the background white, so that lines left by this drag do not mix with the XOR
        // drawing of the next case.
        InvalidateRect(window.Handle(), nullptr, TRUE);
        UpdateWindow(window.Handle());
    }
}

TEST(RubberBand, CancelledDragIsErased)
{
    BandWindow window;
    const std::vector<COLORREF> before = window.Row(59);
    for (UINT cancel : {UINT(WM_KEYDOWN), UINT(WM_RBUTTONDOWN)})
    {
        window.Post(WM_MOUSEMOVE, 150, 60, MK_LBUTTON);
        if (cancel == WM_KEYDOWN)
        {
            // Other keys are swallowed; Esc cancels.
            PostMessageA(window.Handle(), WM_KEYDOWN, 'A', 0);
            PostMessageA(window.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
        }
        else
            window.Post(WM_RBUTTONDOWN, 150, 60);
        // Never reached: the loop ends first.
        window.Post(WM_LBUTTONUP, 150, 60);
        CGeometryRubberBand band;
        EXPECT_EQ(band.TrackRubberBand(window.Wnd(), 100, 10, 1), 2);
        EXPECT_EQ(band.GetRect(), CRect(100, 10, 100, 10));
        EXPECT_EQ(window.Row(59), before);
        // The button-up posted above is still queued; left there, it would be the first message of
        // the second pass.
        BandWindow::Drain();
    }
}

TEST(RubberBand, DraggedRectangleStaysDrawn)
{
    BandWindow window;
    // The first move goes left of the start point, so its rectangle has to vanish again before the
    // one to (150, 60) is drawn.
    window.Post(WM_MOUSEMOVE, 50, 50, MK_LBUTTON);
    window.Post(WM_MOUSEMOVE, 150, 60, MK_LBUTTON);
    window.Post(WM_LBUTTONUP, 150, 60);
    CGeometryRubberBand band;
    ASSERT_EQ(band.TrackRubberBand(window.Wnd(), 100, 10, 1), 1);
    // The last rectangle's bottom edge (its last row inside): dotted, so some pixels inverted and some left white.
    const std::vector<COLORREF> row = window.Row(59);
    // Columns 101 to 148 leave out the vertical edges at 100 and 149.
    int inverted = 0, white = 0;
    for (int x = 101; x < 149; ++x)
        (row[x] == RGB(0, 0, 0) ? inverted : row[x] == RGB(255, 255, 255) ? white : inverted) += 1;
    EXPECT_GT(inverted, 10);
    EXPECT_GT(white, 10);
    // Away from the rectangle the window is untouched.
    EXPECT_EQ(row[20], RGB(255, 255, 255));
    EXPECT_EQ(row[180], RGB(255, 255, 255));
}

TEST(RubberBand, MouseHeldElsewhere)
{
    BandWindow window, other;
    SetCapture(other.Handle());
    CGeometryRubberBand band;
    // No input is posted, so the call has to return -2 without waiting for a message.
    EXPECT_EQ(band.TrackRubberBand(window.Wnd(), 10, 10, 1), -2);
    ReleaseCapture();
}
