// The editor view in a frame window, driven by mouse and key messages as a user would.
#include "GeometryArc.h"
#include "GeometryLine.h"
#include "win/GeometryEditorView.h"
#include "win/GeometryOpenGLRenderer.h"

#include "DialogHarness.h"
#include "LanguageLibrary.h"
#include "OrvWin.h"
#include "PngReader.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Records what the view puts into the program's output pane.
class RecordingView : public CGeometryEditorView
{
    // The frame makes the view itself, from the runtime class handed over in CCreateContext, so
    // the class needs MFC's dynamic creation and a constructor without arguments.
    DECLARE_DYNCREATE(RecordingView)

public:
    // The base class is not called, so a reported id stays in this list together with its kind.
    // Tests compare whole pairs, such as 62332 with kind 10 for a draw mode that was left.
    void AddOutputString(UINT id, int kind) override { outputs.push_back({id, kind}); }
    void AddOutputString(CString text) override { prompts.push_back(static_cast<const char*>(text)); }
    std::vector<std::pair<UINT, int>> outputs;
    std::vector<std::string> prompts;
};
IMPLEMENT_DYNCREATE(RecordingView, CGeometryEditorView)

BOOL IdStrings(UINT id, CString& text)
{
    // Each id gives its own text that is not empty, for example 62332 gives "#62332", so tests
    // that do not look at wording need no real strings.
    text.Format("#%u", id);
    return TRUE;
}

// The texts of the resource chain, which ends in the English language library.
BOOL LibraryStrings(UINT id, CString& text) { return AfxLoadString(id, text); }

// Each test gets a fresh frame and view. Mouse positions in the tests are client pixels of the
// view, and expected geometry is worked out through World(), so no test depends on the absolute
// scale at the start.
class EditorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the frame exists, so that texts asked for while the view is being created
        // already come from here. Tests that check wording switch to LibraryStrings at their
        // start.
        CString::SetStringProvider(&IdStrings);
        ASSERT_TRUE(language.Install("PellwickResENG.dll"));
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(RecordingView);
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Editor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 420, 440), nullptr,
                                  nullptr, 0, &context));
        // CFrameWnd gives the view it creates from the context the id AFX_IDW_PANE_FIRST. The cast
        // holds because the context names RecordingView as the class to create.
        view = static_cast<RecordingView*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        frame->RecalcLayout();
        Pump();
        // With snapping off a click lands exactly on World(p), which the comparisons within 1e-9
        // rely on. The hidden axes and grid also keep pixel checks limited to the drawing and its
        // background.
        view->EnableSnapToGrid(0);
        view->ShowAxes(0);
        view->ShowGrid(0);
    }
    // This also runs after a SetUp that stopped early, when the frame may still be null. There is
    // no delete, because a CFrameWnd deletes itself once its window is destroyed, and the view's
    // window goes with its parent.
    void TearDown() override
    {
        if (frame != nullptr)
            frame->DestroyWindow();
        Pump();
        language.Release();
        CString::SetStringProvider(nullptr);
    }
    // Takes messages until the queue is empty and then returns instead of waiting. WM_PAINT is
    // handed out here as well while an area is invalid, so a pump also repaints the view.
    static void Pump()
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    HWND Hwnd() const { return AfxGetSafeHwnd(view); }
    // SendMessage returns after the handler has run, so the view's state can be checked on the
    // next line. The position is in client coordinates, packed into two 16-bit halves.
    void Move(CPoint p, WPARAM keys = 0) { SendMessageA(Hwnd(), WM_MOUSEMOVE, keys, MAKELPARAM(p.x, p.y)); }
    // A click where the button goes up at once (the rubber band reads the posted release).
    void Click(CPoint p, WPARAM keys = 0)
    {
        Move(p, keys);
        // The release must be in the queue before the press is sent. SendMessage comes back only
        // when the button-down handler ends, and a handler that tracks the mouse inside would
        // otherwise wait for a release that is never posted. If no tracking takes it, Pump()
        // delivers it afterwards.
        PostMessageA(Hwnd(), WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
        SendMessageA(Hwnd(), WM_LBUTTONDOWN, keys | MK_LBUTTON, MAKELPARAM(p.x, p.y));
        Pump();
    }
    void Drag(CPoint from, CPoint to)
    {
        // Move and release are queued in this order ahead of the press, so the tracking loop first
        // sees the rectangle grow to its far corner and then end there. The sign of to.x - from.x
        // decides between window and crossing selection.
        PostMessageA(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        PostMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        Pump();
    }
    void Key(UINT vk)
    {
        SendMessageA(Hwnd(), WM_KEYDOWN, vk, 0);
        // The two top bits say that the key was down before and is now going up, as in a real
        // WM_KEYUP.
        SendMessageA(Hwnd(), WM_KEYUP, vk, 0xC0000000);
    }
    // Both conversions use the renderer's transform of the moment. A world position worked out
    // before a zoom or a fit belongs to the old view, so take it after the last change of scale.
    CGeometryPoint World(CPoint p) { return view->GetRenderer()->ScreenToWorld(p); }
    // The result is in whole pixels, so going to the screen and back can miss the given point by
    // part of a pixel. Tests that aim at grid lines therefore leave a margin instead of aiming
    // exactly at the halfway point.
    CPoint Screen(double x, double y) { return view->GetRenderer()->WorldToScreen(CGeometryPoint(x, y)); }
    // Axes, grid and snap on, painted once, the circle tool taken.
    void SnapCirclesToTheGrid()
    {
        view->ShowAxes(1);
        view->ShowGrid(1);
        view->EnableSnapToGrid(1);
        // Painted at once, so that the spacing and ticks the tests read next belong to a grid that
        // has really been drawn.
        view->RedrawWindow();
        Pump();
        view->SetDrawModeCircle();
    }
    CGeometryObject* At(int index)
    {
        // Index 0 is the head of the list. The index must be below GetCount(), since FindIndex
        // gives a null position beyond the end and GetAt cannot take one; tests check the count
        // first.
        CObList* objects = view->GetEditor()->GetObjects();
        return static_cast<CGeometryObject*>(objects->GetAt(objects->FindIndex(index)));
    }
    void DrawLine(CPoint a, CPoint b)
    {
        view->SetDrawModeLine();
        Click(a);
        Click(b);
        // The line tool goes on asking for next points after the second click, so it is switched
        // off to end with one line. Leaving the mode adds an entry to outputs.
        view->SetDrawModeOff();
    }
    static std::string FileBytes(const std::string& path)
    {
        // Binary mode keeps line-end bytes in picture data as they are. A file that cannot be
        // opened gives an empty string, not an error.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Plain pointers on purpose of ownership: the window objects live as long as their windows,
    // and TearDown ends them through DestroyWindow.
    CFrameWnd* frame = nullptr;
    RecordingView* view = nullptr;
    harness::LanguageLibrary language;
};
} // namespace

TEST_F(EditorViewTest, LineAndArcDrawnWithTheMouse)
{
    view->SetDrawModeLine();
    EXPECT_EQ(view->GetDrawMode(), GEDrawModeLine);
    ASSERT_FALSE(view->prompts.empty());
    const CPoint a(100, 300), b(300, 300);
    Click(a);
    Click(b);
    ASSERT_EQ(view->GetEditor()->GetObjects()->GetCount(), 1);
    CGeometryLine* line = dynamic_cast<CGeometryLine*>(At(0));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->GetStartPoint().GetX(), World(a).GetX(), 1e-9);
    EXPECT_NEAR(line->GetEndPoint().GetX(), World(b).GetX(), 1e-9);
    EXPECT_NEAR(line->GetEndPoint().GetY(), World(b).GetY(), 1e-9);

    // Line mode twice switches it off; Enter restarts it.
    view->SetDrawModeLine();
    EXPECT_EQ(view->GetDrawMode(), GEDrawModeOff);
    // Leaving a mode is reported as id 62332 with kind 10. The tests further down count this same
    // pair to see how often it was sent.
    EXPECT_EQ(view->outputs.back(), std::make_pair(62332u, 10));
    Key(VK_RETURN);
    EXPECT_EQ(view->GetDrawMode(), GEDrawModeLine);
    view->SetDrawModeOff();

    view->SetDrawModeArc();
    // The clicks are start, centre and end. The centre is at (200, 150) and the start at (150,
    // 150), so the radius is 50 pixels in world units; the third point is also 50 pixels from the
    // centre, straight above it on the screen.
    Click(CPoint(150, 150));
    Click(CPoint(200, 150));
    Click(CPoint(200, 100));
    ASSERT_EQ(view->GetEditor()->GetObjects()->GetCount(), 2);
    CGeometryArc* arc = dynamic_cast<CGeometryArc*>(At(1));
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetCenterPoint().GetX(), World(CPoint(200, 150)).GetX(), 1e-9);
    EXPECT_NEAR(arc->GetRadius(), World(CPoint(200, 150)).GetDistance(World(CPoint(150, 150))), 1e-9);
    // One call takes back both additions, leaving no objects, and Redo(2) brings both back. The
    // returned 1 means success, not the number of steps.
    EXPECT_EQ(view->Undo(2), 1);
    EXPECT_FALSE(view->GetEditor()->HasObjects());
    EXPECT_EQ(view->Redo(2), 1);
    EXPECT_EQ(view->GetEditor()->GetObjects()->GetCount(), 2);
}

TEST_F(EditorViewTest, ClickAndCrossingSelection)
{
    DrawLine(CPoint(100, 100), CPoint(200, 100));
    DrawLine(CPoint(100, 200), CPoint(300, 200));
    Click(CPoint(150, 100));
    EXPECT_EQ(view->GetSelObjectsCount(), 1);
    EXPECT_TRUE(At(0)->IsSelected());
    // A window from left to right holding only the first line's left half selects nothing.
    Drag(CPoint(90, 90), CPoint(160, 210));
    // Both lines start at x = 100 inside the rectangle but end at 200 and 300, beyond its right
    // edge at 160, and a window takes only what lies wholly inside. The 0 also shows that the line
    // selected by the earlier click was dropped.
    EXPECT_EQ(view->GetSelObjectsCount(), 0);
    // The same rectangle from right to left crosses both lines.
    Drag(CPoint(160, 210), CPoint(90, 90));
    EXPECT_EQ(view->GetSelObjectsCount(), 2);
    // Esc clears the selection when no mode or navigation is on.
    Key(VK_ESCAPE);
    EXPECT_EQ(view->GetSelObjectsCount(), 0);
}

TEST_F(EditorViewTest, DeleteKeyRemovesARubberBandSelectionAndOnlyALeftModeIsReported)
{
    DrawLine(CPoint(100, 100), CPoint(200, 100));
    DrawLine(CPoint(100, 200), CPoint(300, 200));
    DrawLine(CPoint(100, 300), CPoint(300, 300));
    // Each DrawLine has already reported leaving its mode, so the counts below start from this
    // position in outputs.
    const size_t reported = view->outputs.size();
    // A window round the first two lines, then Delete.
    Drag(CPoint(90, 90), CPoint(310, 210));
    // The window spans y from 90 to 210 and x up to 310, so it encloses the lines at 100 and 200
    // and leaves out the one at 300. One object must remain after Delete.
    ASSERT_EQ(view->GetSelObjectsCount(), 2);
    Key(VK_DELETE);
    EXPECT_EQ(view->GetEditor()->GetObjects()->GetCount(), 1);
    EXPECT_EQ(view->GetSelObjectsCount(), 0);
    EXPECT_EQ(view->CanUndo(), 1);
    // Delete with nothing selected, Esc after Esc and the delete command with no mode on
    // neither change the drawing nor tell of a mode left.
    Key(VK_DELETE);
    for (int i = 0; i < 3; ++i)
        Key(VK_ESCAPE);
    view->SelectAllObjects();
    view->DeleteSelectedObjects();
    EXPECT_FALSE(view->GetEditor()->HasObjects());
    EXPECT_EQ(std::count(view->outputs.begin() + reported, view->outputs.end(), std::make_pair(62332u, 10)), 0);
    // Leaving a mode still says so, once.
    view->SetDrawModeLine();
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
    // The first Esc leaves line mode and reports it; the second finds no mode to leave, so the
    // count is 1 and not 2.
    EXPECT_EQ(std::count(view->outputs.begin() + reported, view->outputs.end(), std::make_pair(62332u, 10)), 1);
}

TEST_F(EditorViewTest, MoveCopyAndRotateByTool)
{
    DrawLine(CPoint(100, 100), CPoint(200, 100));
    // A copy of the point, not a reference into the line, because the move below changes that
    // line.
    const CGeometryPoint start = dynamic_cast<CGeometryLine*>(At(0))->GetStartPoint();
    view->SelectAllObjects();
    view->SetDrawModeMove();
    Click(CPoint(100, 100));
    // The first click is the base point and the second the target, so the selection shifts by 50
    // pixels down the screen. The check compares differences of world values, which makes it
    // independent of which way the world's y axis runs.
    Click(CPoint(100, 150));
    view->SetDrawModeOff();
    const CGeometryPoint moved = dynamic_cast<CGeometryLine*>(At(0))->GetStartPoint();
    EXPECT_NEAR(moved.GetY() - start.GetY(), World(CPoint(100, 150)).GetY() - World(CPoint(100, 100)).GetY(), 1e-9);

    view->SelectAllObjects();
    view->SetDrawModeCopy();
    Click(CPoint(100, 150));
    Click(CPoint(150, 150));
    view->SetDrawModeOff();
    EXPECT_EQ(view->GetEditor()->GetObjects()->GetCount(), 2);

    view->SetSelectedObjects({1});
    view->SetDrawModeRotate();
    Click(CPoint(100, 150));
    Click(CPoint(100, 100));
    view->SetDrawModeOff();
    CGeometryLine* rotated = dynamic_cast<CGeometryLine*>(At(0));
    // A rotation may change both ends but not the length, so the line must still measure the 100
    // pixels it was drawn with, in world units.
    EXPECT_NEAR(rotated->GetStartPoint().GetDistance(rotated->GetEndPoint()),
                World(CPoint(100, 100)).GetDistance(World(CPoint(200, 100))), 1e-9);
    EXPECT_EQ(view->CanUndo(), 1);
}

TEST_F(EditorViewTest, EscCascadeAndNavigationKeys)
{
    DrawLine(CPoint(100, 100), CPoint(200, 100));
    view->SelectAllObjects();
    view->SetDrawModeLine();
    // Space held: pan; released: back to none.
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(view->GetNavigationState(), 3);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(view->GetNavigationState(), 0) << "Esc first ends the navigation";
    EXPECT_EQ(view->GetDrawMode(), GEDrawModeLine);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(view->GetDrawMode(), GEDrawModeOff) << "then the draw mode";
    EXPECT_EQ(view->GetSelObjectsCount(), 1);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(view->GetSelObjectsCount(), 0) << "then the selection";
    SendMessageA(Hwnd(), WM_KEYUP, VK_ESCAPE, 0xC0000000);

    // Zoom keys with Ctrl about the centre.
    const double scale = view->GetScaleFactor();
    // Sent key messages do not change the thread's key table, where GetKeyState looks for
    // modifiers, so Ctrl is put there directly. The high bit, 0x80, means the key is down.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_ADD, 0);
    const double zoomed = view->GetScaleFactor();
    EXPECT_NE(zoomed, scale);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_SUBTRACT, 0);
    EXPECT_DOUBLE_EQ(view->GetScaleFactor(), scale);
    SendMessageA(Hwnd(), WM_KEYDOWN, VK_SPACE, 0);
    // The same space bar gives state 1 with Ctrl held, where without it the state was 3 for
    // panning.
    EXPECT_EQ(view->GetNavigationState(), 1);
    SendMessageA(Hwnd(), WM_KEYUP, VK_SPACE, 0xC0000000);
    // The key table belongs to the thread and outlives this test, so a Ctrl left down would change
    // what the keys do in later tests.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(view->GetNavigationState(), 0);
}

TEST_F(EditorViewTest, WheelZoomsOneStepWhateverTheDelta)
{
    const double scale = view->GetScaleFactor();
    // Measures one zoom step with the plain command and takes it back, which gives the reference
    // value for the wheel.
    view->ZoomIn();
    const double oneStep = view->GetScaleFactor();
    view->ZoomOut();
    POINT centre = {200, 200};
    // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages used here, which
    // carry client coordinates.
    ClientToScreen(Hwnd(), &centre);
    // The upper word holds the turn, and 240 is two notches of 120. The scale must still equal
    // that of one ZoomIn.
    SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(centre.x, centre.y));
    EXPECT_DOUBLE_EQ(view->GetScaleFactor(), oneStep);
    // The turn travels as a 16-bit word: -120 becomes 65416 and is read back as a signed value.
    // Without the cast the sign bits would spill over the word.
    SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), MAKELPARAM(centre.x, centre.y));
    EXPECT_DOUBLE_EQ(view->GetScaleFactor(), scale);
}

TEST_F(EditorViewTest, ZoomToWindowFitsTheDrawing)
{
    // The export flag follows the content of the drawing: 0 while it is empty, 1 after the first
    // line.
    EXPECT_EQ(view->IsEnableDXFExport(), 0);
    const double scale = view->GetScaleFactor();
    view->ZoomToWindow();
    EXPECT_DOUBLE_EQ(view->GetScaleFactor(), scale) << "an empty drawing changes nothing";
    DrawLine(CPoint(150, 100), CPoint(150, 300));
    EXPECT_EQ(view->IsEnableDXFExport(), 1);
    view->ZoomToWindow();
    const CGeometryRect visible = view->GetRenderer()->GetVisibleRect();
    CGeometryLine* line = dynamic_cast<CGeometryLine*>(At(0));
    EXPECT_LE(visible.GetBottom(), line->GetStartPoint().GetY() + 1e-9);
    EXPECT_GE(visible.GetTop(), line->GetEndPoint().GetY() - 1e-9);
}

TEST_F(EditorViewTest, PicturesToFilesAndTheClipboard)
{
    DrawLine(CPoint(50, 200), CPoint(350, 200));
    const std::string folder = ::testing::TempDir();
    // Each row gives the requested name, the file to read back, the leading bytes expected there
    // and the return value. The extension picks the format regardless of case; ".jpg" is expected
    // to hold bitmap data, and a name without a dot is refused with 0.
    struct Case
    {
        const char* name;
        const char* written;
        const char* magic;
        int result;
    } cases[] = {
        {"Drawing.PNG", "drawing.png", "\x89PNG", 1},
        {"picture.bmp", "picture.bmp", "BM", 1},
        {"picture.jpg", "picture.jpg", "BM", 1},
        {"nodot", "nodot", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string written = folder + c.written;
        // Removes what an earlier run may have left, so the bytes checked below come from this
        // call.
        std::remove(written.c_str());
        EXPECT_EQ(view->SaveToFile((folder + c.name).c_str()), c.result);
        const std::string bytes = FileBytes(written);
        EXPECT_EQ(bytes.substr(0, std::string(c.magic).size()), c.magic);
        if (std::string(c.magic) == "BM")
        {
            // A bitmap file starts with a 14-byte file header and a 40-byte info header, 54 bytes
            // together. More than that means pixels follow, and makes the reads below stay inside
            // the buffer. Width lies at 14 + 4 = 18 and height at 22.
            ASSERT_GT(bytes.size(), 54u);
            RECT client;
            GetClientRect(Hwnd(), &client);
            const int width = *reinterpret_cast<const int*>(bytes.data() + 18);
            const int height = *reinterpret_cast<const int*>(bytes.data() + 22);
            EXPECT_EQ(width, client.right);
            // A bitmap's height is negative when its rows are stored from the top down, so only
            // the magnitude is compared.
            EXPECT_EQ(std::abs(height), client.bottom);
        }
        std::remove(written.c_str());
    }
    EXPECT_EQ(view->SaveToFile(""), 0);

    // The PNG decoded: the client's size, and the grey line across the middle row.
    const std::string png = folder + "line.png";
    ASSERT_EQ(view->SaveToFile(png.c_str()), 1);
    const PngImage image = ReadPngFile(png);
    ASSERT_EQ(image.error, "");
    RECT pngClient;
    GetClientRect(Hwnd(), &pngClient);
    EXPECT_EQ(image.width, static_cast<std::uint32_t>(pngClient.right));
    EXPECT_EQ(image.height, static_cast<std::uint32_t>(pngClient.bottom));
    // Colour type 2 is plain RGB with three bytes per pixel, which is what the index 200 * 3
    // relies on. The row range 196 to 204 allows a few pixels around the line drawn at y = 200.
    ASSERT_EQ(image.colourType, 2);
    int greyRows = 0;
    for (int y = 196; y <= 204 && y < static_cast<int>(image.rows.size()); ++y)
        greyRows += image.rows[y][200 * 3] == 128 && image.rows[y][200 * 3 + 1] == 128 && image.rows[y][200 * 3 + 2] == 128;
    EXPECT_GT(greyRows, 0);
    EXPECT_NE(image.rows[100][200 * 3], 128);
    std::remove(png.c_str());

    view->CopyToClipboard();
    ASSERT_TRUE(OpenClipboard(Hwnd()));
    // The handle stays the clipboard's property, so it is only looked at and never deleted here,
    // and it is used only until CloseClipboard.
    HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info = {};
    GetObjectA(bitmap, sizeof(info), &info);
    RECT client;
    GetClientRect(Hwnd(), &client);
    EXPECT_EQ(info.bmWidth, client.right);
    EXPECT_EQ(info.bmHeight, client.bottom);
    // The grey line crosses the middle row of the picture.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    int grey = 0;
    for (int y = 196; y <= 204; ++y)
        grey += GetPixel(dc, 200, y) == RGB(128, 128, 128);
    EXPECT_GT(grey, 0);
    EXPECT_NE(GetPixel(dc, 200, 100), RGB(128, 128, 128));
    // The bitmap must leave the device context before that is deleted, since the context is ours
    // and the bitmap is not.
    SelectObject(dc, old);
    DeleteDC(dc);
    CloseClipboard();
}

TEST_F(EditorViewTest, AxesLimitsZoomAndRefuseAReversedArea)
{
    const CGeometryRect frameBefore = view->GetAxesRect();
    const double scale = view->GetScaleFactor();
    // Unchanged values: no zoom.
    harness::ModalScript unchanged([&](CWnd* wnd) { harness::SheetDriver(wnd).Ok(); });
    // The call is modal and returns only when the sheet is closed. The script therefore has to
    // exist beforehand; it runs from inside this call and presses OK.
    view->ShowAxesProperty();
    EXPECT_DOUBLE_EQ(view->GetScaleFactor(), scale);

    harness::BoxCapture boxes;
    bool stayed = false;
    harness::ModalScript script([&](CWnd* wnd) {
        harness::SheetDriver sheet(wnd);
        harness::DialogDriver page = sheet.Page();
        // The field holds the limit as printed text with limited digits, so it is compared within
        // 1e-4 and not 1e-9.
        EXPECT_NEAR(std::atof(page.Text(IDC_LIMIT_MIN_X).c_str()), frameBefore.GetLeft(), 1e-4);
        page.SetText(IDC_LIMIT_MIN_X, "5");
        page.SetText(IDC_LIMIT_MAX_X, "1");
        // The minimum 5 lies above the maximum 1, so OK must show one message box and leave the
        // sheet open. The same sheet is then filled with a proper range and accepted.
        sheet.Ok();
        stayed = !sheet.Closed();
        page.SetText(IDC_LIMIT_MIN_X, "-1");
        page.SetText(IDC_LIMIT_MAX_X, "1");
        page.SetText(IDC_LIMIT_MIN_Y, "-1");
        page.SetText(IDC_LIMIT_MAX_Y, "1");
        sheet.Ok();
    });
    view->ShowAxesProperty();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_AXES_LIMITS_ORDER));
    const CGeometryRect visible = view->GetRenderer()->GetVisibleRect();
    // The view must contain the range from -1 to 1 in both directions but may show more, as the
    // window's proportions need not match it. Hence bounds and not equal values.
    EXPECT_LE(visible.GetLeft(), -1.0);
    EXPECT_GE(visible.GetRight(), 1.0);
    EXPECT_LE(visible.GetBottom(), -1.0);
    EXPECT_GE(visible.GetTop(), 1.0);
    EXPECT_NE(view->GetScaleFactor(), scale);
}

TEST_F(EditorViewTest, EqualGridSpacingFollowsTyping)
{
    // Automatic spacing would choose its own values, so it is turned off before the fixed ones are
    // set. Equal values in x and y are also what makes the page open with its box ticked.
    view->EnableAutoSpacing(0);
    view->SetGridSpacingX(1.0);
    view->SetGridSpacingY(1.0);
    harness::ModalScript script([&](CWnd* wnd) {
        harness::SheetDriver sheet(wnd);
        sheet.SelectPage(1);
        harness::DialogDriver page = sheet.Page();
        EXPECT_EQ(page.Checked(IDC_SPACING_EQUAL), 1);
        // The edited field is focused first, as it would be for a user typing. While the box is
        // ticked, 2 in x also appears in y; once it is cleared, 3 in y leaves x at 2.
        page.Focus(IDC_SPACING_X);
        page.SetText(IDC_SPACING_X, "2");
        EXPECT_EQ(page.Text(IDC_SPACING_Y), "2");
        page.Click(IDC_SPACING_EQUAL);
        page.Focus(IDC_SPACING_Y);
        page.SetText(IDC_SPACING_Y, "3");
        EXPECT_EQ(page.Text(IDC_SPACING_X), "2");
        sheet.Ok();
    });
    view->ShowAxesProperty();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_DOUBLE_EQ(view->GetGridSpacingX(), 2.0);
    EXPECT_DOUBLE_EQ(view->GetGridSpacingY(), 3.0);
}

TEST_F(EditorViewTest, NextPointByShiftThroughTheDialog)
{
    // The two script steps answer the two dialogs in order. The first gives the point (1, 1); the
    // second gives a shift of 3 and 4,5, where the comma counts as a decimal point, so the line
    // ends at (4, 5.5).
    view->SetDrawModeLine();
    harness::ModalScript script({[&](CWnd* wnd) {
                                     harness::DialogDriver dialog(wnd);
                                     EXPECT_EQ(dialog.Text(IDC_POINT_X_LABEL), "x =");
                                     dialog.SetText(IDC_POINT_X, "1");
                                     dialog.SetText(IDC_POINT_Y, "1");
                                     dialog.Click(IDOK);
                                 },
                                 [&](CWnd* wnd) {
                                     harness::DialogDriver dialog(wnd);
                                     // The shift fields stay disabled until their radio button is
                                     // chosen, so the click has to come before the texts.
                                     EXPECT_FALSE(dialog.Enabled(IDC_NEXT_DX));
                                     dialog.Click(IDC_NEXT_MODE_SHIFT);
                                     EXPECT_TRUE(dialog.Enabled(IDC_NEXT_DX));
                                     dialog.SetText(IDC_NEXT_DX, "3");
                                     dialog.SetText(IDC_NEXT_DY, "4,5");
                                     dialog.Click(IDOK);
                                 }});
    view->OnMenuAddPoint();
    view->OnMenuAddPoint();
    EXPECT_EQ(script.LeftOpen(), 0);
    ASSERT_EQ(view->GetEditor()->GetObjects()->GetCount(), 1);
    CGeometryLine* line = dynamic_cast<CGeometryLine*>(At(0));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->GetEndPoint().GetX(), 4.0, 1e-9);
    EXPECT_NEAR(line->GetEndPoint().GetY(), 5.5, 1e-9);
}

TEST_F(EditorViewTest, WizardAddsARoundedRectangle)
{
    // Shape names and labels are compared below, so the real library texts replace the "#id" ones.
    // TearDown removes the provider again.
    CString::SetStringProvider(&LibraryStrings);
    harness::ModalScript script([&](CWnd* wnd) {
        harness::SheetDriver sheet(wnd);
        harness::DialogDriver choice = sheet.Page();
        EXPECT_EQ(choice.Text(IDC_COMPOSITE_NAME), "Shape: Rectangle");
        EXPECT_TRUE(sheet.ButtonEnabled(ID_WIZNEXT));
        choice.Click(IDC_COMPOSITE_FIRST + 2);
        EXPECT_EQ(choice.Text(IDC_COMPOSITE_NAME), "Shape: Rounded rectangle");
        sheet.Next();
        EXPECT_EQ(sheet.ActiveIndex(), 3);
        harness::DialogDriver page = sheet.Page();
        EXPECT_EQ(page.Text(3110), "x1 =");
        EXPECT_FALSE(page.Enabled(3088)) << "the size waits for its radio";
        page.Click(3108);
        EXPECT_TRUE(page.Enabled(3088));
        EXPECT_FALSE(page.Enabled(3112));
        // The rectangle starts at (0, 0), is 2 wide and 1 high, and has 0,25 in its four radius
        // fields. The straight sides keep 2 - 0.5 = 1.5 and 1 - 0.5 = 0.5, so none vanishes and
        // the result is four lines and four arcs.
        page.SetText(3109, "0");
        page.SetText(3115, "0");
        page.SetText(3088, "2");
        page.SetText(3091, "1");
        for (int id : {3095, 3098, 3101, 3104})
            page.SetText(id, "0,25");
        sheet.Finish();
    });
    view->SetDrawModeComposite();
    EXPECT_EQ(script.LeftOpen(), 0);
    int lines = 0, arcs = 0;
    CObList* objects = view->GetEditor()->GetObjects();
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;)
    {
        // GetNext returns the current object and moves the position on, so it is called exactly
        // once in each round.
        CObject* object = objects->GetNext(pos);
        lines += dynamic_cast<CGeometryLine*>(object) != nullptr;
        if (CGeometryArc* arc = dynamic_cast<CGeometryArc*>(object))
        {
            ++arcs;
            EXPECT_NEAR(arc->GetRadius(), 0.25, 1e-9);
        }
    }
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(arcs, 4);
    const CGeometryRect extent = view->GetEditor()->GetExtent();
    EXPECT_NEAR(extent.GetRight(), 2.0, 1e-9);
    EXPECT_NEAR(extent.GetTop(), 1.0, 1e-9);
    // The view was fitted to the new shape.
    const CGeometryRect visible = view->GetRenderer()->GetVisibleRect();
    EXPECT_LE(visible.GetLeft(), 0.0);
    EXPECT_GE(visible.GetRight(), 2.0);
}

TEST_F(EditorViewTest, WizardAngleShapesShareTheirPage)
{
    CString::SetStringProvider(&LibraryStrings);
    std::string caption;
    harness::ModalScript script([&](CWnd* wnd) {
        harness::SheetDriver sheet(wnd);
        sheet.Page().Click(IDC_COMPOSITE_FIRST + 4);
        sheet.Next();
        EXPECT_EQ(sheet.ActiveIndex(), 4);
        // The caption is copied while the wizard is open, because its window no longer exists once
        // ShowModal-style processing returns to the test.
        char text[128] = {};
        GetWindowTextA(AfxGetSafeHwnd(wnd), text, sizeof text);
        caption = text;
        // Back returns to the choice; Cancel adds nothing.
        sheet.Back();
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        sheet.Cancel();
    });
    view->SetDrawModeComposite();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(caption, "Add Shape - Corner 2");
    EXPECT_FALSE(view->GetEditor()->HasObjects());
}

TEST_F(EditorViewTest, LineToolTextsComeFromTheEnglishLibrary)
{
    CString::SetStringProvider(&LibraryStrings);
    std::vector<std::string> titles;
    // Used for both dialogs: it notes the title and cancels. Cancelling adds no point, so after
    // the first dialog the tool still waits for its first point, which the mouse click then gives.
    auto cancel = [&](CWnd* wnd) {
        char text[128] = {};
        GetWindowTextA(AfxGetSafeHwnd(wnd), text, sizeof text);
        titles.push_back(text);
        harness::DialogDriver(wnd).Click(IDCANCEL);
    };
    harness::ModalScript script({cancel, cancel});
    view->SetDrawModeLine();
    ASSERT_FALSE(view->prompts.empty());
    EXPECT_EQ(view->prompts.back(), "Specify the first point");
    EXPECT_EQ(std::string(view->GetMenuAddPointString()), "Enter First Point...");
    view->OnMenuAddPoint();
    Click(CPoint(100, 300));
    EXPECT_EQ(view->prompts.back(), "Specify the next point");
    EXPECT_EQ(std::string(view->GetMenuAddPointString()), "Enter Next Point...");
    view->OnMenuAddPoint();
    EXPECT_EQ(script.LeftOpen(), 0);
    EXPECT_EQ(titles, (std::vector<std::string>{"First Point", "Next Point"}));
    view->SetDrawModeOff();
    EXPECT_EQ(std::string(view->GetMenuShowPropString()), "Properties (nothing selected)");
}

TEST_F(EditorViewTest, CursorsOfTheNavigationStatesAndDrawModesComeFromTheLibrary)
{
    // A cursor by its hot spot and mask bits: handles of one resource may differ.
    auto picture = [](HCURSOR hCursor) {
        // An empty result stands for a missing cursor. The loop over the library ids rules this
        // out first, as two missing cursors would otherwise compare equal.
        std::vector<BYTE> bits;
        ICONINFO info = {};
        // GetIconInfo hands out fresh copies of the bitmaps, which the caller must delete. The
        // colour bitmap is null for a black-and-white cursor, hence the check before it is
        // deleted.
        if (hCursor == nullptr || !::GetIconInfo(hCursor, &info))
            return bits;
        BITMAP mask = {};
        ::GetObjectA(info.hbmMask, sizeof mask, &mask);
        // The mask's own height is used because for a black-and-white cursor the mask holds two
        // pictures, one above the other, and both must be compared.
        bits.resize(mask.bmWidthBytes * mask.bmHeight);
        ::GetBitmapBits(info.hbmMask, (LONG)bits.size(), bits.data());
        bits.push_back((BYTE)info.xHotspot);
        bits.push_back((BYTE)info.yHotspot);
        ::DeleteObject(info.hbmMask);
        if (info.hbmColor)
            ::DeleteObject(info.hbmColor);
        return bits;
    };
    auto cursorOf = [&]() {
        ::SendMessageA(Hwnd(), WM_SETCURSOR, (WPARAM)Hwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        // The message above makes the view choose its cursor just as a pointer move over the
        // client area would, so the real mouse need not be there.
        return picture(::GetCursor());
    };
    auto library = [&](UINT id) { return picture(::LoadCursorA(language.Handle(), MAKEINTRESOURCEA(id))); };
    const std::vector<BYTE> arrow = picture(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    for (UINT id : {2090u, 2092u, 2093u, 2094u, 2096u, 2097u})
    {
        ASSERT_FALSE(library(id).empty()) << id;
        EXPECT_NE(library(id), arrow) << id;
    }
    struct Case
    {
        void (CGeometryEditorView::*mode)();
        std::vector<BYTE> cursor;
    };
    const Case cases[] = {{&CGeometryEditorView::SetDrawModeCopy, library(2090)},
                          {&CGeometryEditorView::SetDrawModeMirror, library(2090)},
                          {&CGeometryEditorView::SetDrawModeTrim, library(2092)},
                          {&CGeometryEditorView::SetDrawModeExtend, library(2092)},
                          {&CGeometryEditorView::SetDrawModeLine, arrow},
                          {&CGeometryEditorView::SetDrawModeOff, arrow}};
    for (const Case& c : cases)
    {
        (view->*c.mode)();
        EXPECT_EQ(cursorOf(), c.cursor) << view->GetDrawMode();
    }
    // Space held: the pan cursor; Ctrl+Space: zoom in, Ctrl+Shift+Space: zoom out; released: the mode's again.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    // Inside this test the name hides the fixture's Key(). The messages are sent one by one
    // anyway, as the cursor has to be read between key-down and key-up.
    struct Key
    {
        BYTE control, shift;
        UINT cursor;
    } held[] = {{0, 0, 2094}, {0x80, 0, 2097}, {0x80, 0x80, 2096}};
    for (const Key& k : held)
    {
        keys[VK_CONTROL] = k.control;
        keys[VK_SHIFT] = k.shift;
        SetKeyboardState(keys);
        SendMessageA(Hwnd(), WM_KEYDOWN, VK_SPACE, 0);
        EXPECT_EQ(cursorOf(), library(k.cursor)) << k.cursor;
        SendMessageA(Hwnd(), WM_KEYUP, VK_SPACE, 0xC0000000);
        EXPECT_EQ(cursorOf(), arrow) << k.cursor;
    }
    // Both modifiers are released again in the thread's table, which later tests share.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

namespace
{
// Pixels as COLORREF values, top row first: what the screen shows over a window's client area,
// or a bitmap's contents.
struct ScreenPixels
{
    // Copies what is really visible at the window's place, including any other window in front of
    // it. Callers therefore bring the frame to the top first.
    explicit ScreenPixels(HWND window)
    {
        RECT client = {0, 0, 0, 0};
        ::GetClientRect(window, &client);
        POINT origin = {0, 0};
        ::ClientToScreen(window, &origin);
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
        // The old bitmap is selected back before Read() is called, because GetDIBits requires a
        // bitmap that is not selected into a device context.
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
        Read(bitmap);
        ::DeleteObject(bitmap);
    }
    // Takes the bitmap over: it is read and deleted here, so the caller must not use or delete the
    // handle afterwards. This fits passing the result of CaptureImage() straight in.
    explicit ScreenPixels(HBITMAP bitmap)
    {
        Read(bitmap);
        ::DeleteObject(bitmap);
    }
    // There is no range check, so x and y must lie inside width and height. After a failed read
    // both are 0 and no pixel may be asked for; the tests assert the size first.
    COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
    // Both corners belong to the area, so x from 150 to 250 covers 101 pixels. Parts outside the
    // picture are skipped, and an empty picture gives 0.
    int Count(COLORREF colour, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = std::max(y0, 0); y <= y1 && y < height; ++y)
            for (int x = std::max(x0, 0); x <= x1 && x < width; ++x)
                n += At(x, y) == colour;
        return n;
    }
    int CountAll(COLORREF colour) const { return Count(colour, 0, 0, width - 1, height - 1); }

    int width = 0;
    int height = 0;
    std::vector<COLORREF> colours;

private:
    // Width, height and colours are filled only when every row has been read. After any failure
    // they stay at zero and empty, which shows up in the callers' size checks.
    void Read(HBITMAP bitmap)
    {
        BITMAP info = {};
        if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof(info), &info) == 0)
            return;
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = info.bmWidth;
        // A negative height asks for rows from the top down, so that y in At() counts like client
        // coordinates.
        bmi.bmiHeader.biHeight = -info.bmHeight;
        bmi.bmiHeader.biPlanes = 1;
        // With 32 bits a pixel takes exactly four bytes and rows need no padding, so pixel i
        // starts at byte 4 * i. The bytes come as blue, green, red and an unused one, which is why
        // they are turned round for RGB().
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        std::vector<unsigned char> bytes(static_cast<size_t>(info.bmWidth) * info.bmHeight * 4);
        HDC dc = ::GetDC(nullptr);
        const int rows = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight), bytes.data(), &bmi,
                                     DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        if (rows != info.bmHeight)
            return;
        width = info.bmWidth;
        height = info.bmHeight;
        colours.resize(static_cast<size_t>(width) * height);
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i] = RGB(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    }
};

// Lets the window system bring what was drawn onto the screen without dispatching anything:
// a look into the queue that finds no message.
void ShowDrawn()
{
    MSG msg;
    ::PeekMessageA(&msg, nullptr, WM_APP + 0x3F00, WM_APP + 0x3F00, PM_NOREMOVE);
}

// The comparisons are exact. Grey is the colour of an unselected line and red that of a selected
// one.
const COLORREF kScreenWhite = RGB(255, 255, 255);
const COLORREF kScreenGrey = RGB(128, 128, 128);
const COLORREF kScreenRed = RGB(255, 0, 0);
const COLORREF kScreenBlack = RGB(0, 0, 0);
} // namespace

// The frames reach the screen: read back from the screen over the view, not from the renderer.
TEST_F(EditorViewTest, TheScreenShowsTheDrawingOnTheEditorsBackground)
{
    // Pixels are read from the screen itself, so no other window may cover the frame.
    frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    DrawLine(CPoint(100, 200), CPoint(300, 200));
    const COLORREF band = view->GetEditor()->GetAxes()->GetAxesColor();
    for (int axes : {0, 1})
    {
        SCOPED_TRACE(axes ? "axes shown" : "axes hidden");
        view->ShowAxes(axes);
        view->Invalidate(FALSE);
        // Paints at once if anything is invalid, instead of waiting for WM_PAINT to come up in the
        // queue.
        view->UpdateWindow();
        Pump();
        const ScreenPixels shown(Hwnd());
        RECT client;
        GetClientRect(Hwnd(), &client);
        ASSERT_EQ(shown.width, client.right);
        ASSERT_EQ(shown.height, client.bottom);
        ASSERT_GT(shown.width, 300);
        // The grey line across the middle, the white background above and below it.
        EXPECT_GT(shown.Count(kScreenGrey, 150, 196, 250, 204), 50);
        EXPECT_EQ(shown.At(200, 120), kScreenWhite);
        EXPECT_EQ(shown.At(200, 280), kScreenWhite);
        // Black appears only in the axes' labels.
        const int total = shown.width * shown.height;
        // Without axes the limit is 1, so not a single black pixel is allowed; with them the
        // labels may take less than a twentieth of the area.
        EXPECT_LT(shown.CountAll(kScreenBlack), axes ? total / 20 : 1);
        EXPECT_GT(shown.CountAll(kScreenWhite), total / 2);
        if (axes)
        {
            EXPECT_EQ(shown.At(1, shown.height / 2), band);
        }
        // The screen shows exactly the picture the editor captures of itself.
        const ScreenPixels captured(view->CaptureImage());
        ASSERT_EQ(captured.width, shown.width);
        ASSERT_EQ(captured.height, shown.height);
        int differing = 0;
        for (size_t i = 0; i < shown.colours.size(); ++i)
            differing += shown.colours[i] != captured.colours[i];
        EXPECT_EQ(differing, 0);
    }
}

// The rubber band's XOR rectangle shows over the copied picture; the repaint after the
// selection takes it away and shows the selected line in red.
TEST_F(EditorViewTest, TheSelectionRectangleShowsOverThePictureUntilTheRepaint)
{
    frame->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    DrawLine(CPoint(100, 200), CPoint(300, 200));
    view->Invalidate(FALSE);
    view->UpdateWindow();
    Pump();
    const ScreenPixels before(Hwnd());
    // No black above row 260 beforehand means that black found there later can only come from the
    // rectangle.
    ASSERT_EQ(before.Count(kScreenBlack, 0, 0, before.width - 1, 260), 0);
    // Right to left from (320, 240) to (150, 170): a crossing rectangle over the line's right part.
    PostMessageA(Hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 170));
    PostMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(150, 170));
    // Written out instead of calling Drag(), whose closing Pump() would repaint the view and
    // remove the rectangle before it could be read.
    SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(320, 240));
    EXPECT_EQ(view->GetSelObjectsCount(), 1);
    ShowDrawn();
    const ScreenPixels dragged(Hwnd());
    // The dotted edges invert every other stretch of the white background; away from them nothing changed.
    for (int y : {170, 239})
    {
        SCOPED_TRACE(y);
        // The rectangle covers y from 170 up to but not including 240, so its lower edge is drawn
        // in row 239. Inverting white gives black, and the dotted pattern leaves other pixels
        // white, so both colours must appear along each edge.
        EXPECT_GT(dragged.Count(kScreenBlack, 151, y, 318, y), 20);
        EXPECT_GT(dragged.Count(kScreenWhite, 151, y, 318, y), 20);
    }
    EXPECT_GT(dragged.Count(kScreenBlack, 150, 175, 150, 195), 3);
    EXPECT_EQ(dragged.Count(kScreenBlack, 0, 0, 140, 260), 0);
    // The line is already selected but still grey, as the red only comes with the next paint.
    EXPECT_GT(dragged.Count(kScreenGrey, 160, 196, 310, 204), 50);
    // The repaint erases the rectangle and shows the selection.
    Pump();
    const ScreenPixels after(Hwnd());
    EXPECT_EQ(after.Count(kScreenBlack, 0, 0, after.width - 1, 260), 0);
    EXPECT_GT(after.Count(kScreenRed, 150, 196, 250, 204), 50);
    EXPECT_EQ(after.Count(kScreenGrey, 100, 196, 300, 204), 0);
}

// A view wider than the screen: the drawing surface grows with it, so the frame's right part exists too.
TEST_F(EditorViewTest, AViewWiderThanTheScreenDrawsItsWholeWidth)
{
    const int wide = GetSystemMetrics(SM_CXSCREEN) + 200;
    // The extra 40 pixels make up for the frame's borders, so that the client area itself is wider
    // than the screen.
    frame->SetWindowPos(nullptr, 0, 0, wide + 40, 440, SWP_NOZORDER | SWP_NOMOVE);
    frame->RecalcLayout();
    Pump();
    RECT client;
    GetClientRect(Hwnd(), &client);
    ASSERT_GT(client.right, GetSystemMetrics(SM_CXSCREEN));
    // The line lies beyond the screen's right edge. With a screen of 1920 the frame is 2160 wide;
    // a client width of 2144 would put the line from 1994 to 2124. Such pixels cannot be read from
    // the screen, so the view's own capture is used.
    DrawLine(CPoint(client.right - 150, 200), CPoint(client.right - 20, 200));
    const ScreenPixels captured(view->CaptureImage());
    ASSERT_EQ(captured.width, client.right);
    EXPECT_GT(captured.Count(kScreenGrey, client.right - 120, 196, client.right - 40, 204), 40);
    EXPECT_EQ(captured.At(client.right - 80, 100), kScreenWhite);
    EXPECT_EQ(captured.At(client.right - 10, client.bottom - 10), kScreenWhite);
}

TEST_F(EditorViewTest, GridSnapLandsOnTheDrawnGridsTicksAtEveryZoom)
{
    view->ShowAxes(1);
    view->ShowGrid(1);
    view->EnableSnapToGrid(1);
    // The default zoom, one step in and two out from there.
    const int zooms[] = {0, 1, -2};
    for (int zoom : zooms)
    {
        // The steps build on each other, as the zoom is not reset between rounds: the levels are
        // the default, one step in, and then one step out from the default.
        for (int i = 0; i < zoom; ++i)
            view->ZoomIn();
        for (int i = 0; i > zoom; --i)
            view->ZoomOut();
        // Painted before the ticks are read, so that they belong to the new zoom.
        view->RedrawWindow();
        Pump();
        std::vector<double> ticksX, ticksY;
        view->GetEditor()->GetAxes()->GetTicks(ticksX, ticksY);
        ASSERT_GE(ticksX.size(), 4u) << "zoom " << zoom;
        ASSERT_GE(ticksY.size(), 4u) << "zoom " << zoom;
        const double spacing = view->GetGridSpacingX();
        for (size_t i = 1; i < ticksX.size(); ++i)
            EXPECT_NEAR(ticksX[i] - ticksX[i - 1], spacing, 1e-9 * spacing) << "zoom " << zoom;
        // A point a little past the middle between two ticks snaps to the next tick, one a
        // little before the middle to the tick before it: steps of the drawn spacing.
        view->SelectAllObjects();
        // Clears the line of the previous round, so that the count of 1 and At(0) refer to the new
        // one.
        view->DeleteSelectedObjects();
        // In tick numbers the start is 1.6 and snaps to 2 both ways. The end is 3 - 0.4 = 2.6 in
        // x, which snaps to 3, and 2.4 in y, which snaps to 2. The distance of 0.1 from the
        // halfway point absorbs the rounding to whole pixels.
        const double x = ticksX[1] + 0.6 * spacing, y = ticksY[1] + 0.6 * spacing;
        const double x2 = ticksX[3] - 0.4 * spacing, y2 = ticksY[2] + 0.4 * spacing;
        DrawLine(Screen(x, y), Screen(x2, y2));
        ASSERT_EQ(view->GetEditor()->GetObjects()->GetCount(), 1) << "zoom " << zoom;
        CGeometryLine* line = dynamic_cast<CGeometryLine*>(At(0));
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->GetStartPoint().GetX(), ticksX[2], 1e-9 * spacing) << "zoom " << zoom;
        EXPECT_NEAR(line->GetStartPoint().GetY(), ticksY[2], 1e-9 * spacing) << "zoom " << zoom;
        EXPECT_NEAR(line->GetEndPoint().GetX(), ticksX[3], 1e-9 * spacing) << "zoom " << zoom;
        EXPECT_NEAR(line->GetEndPoint().GetY(), ticksY[2], 1e-9 * spacing) << "zoom " << zoom;
    }
}

// A wheel turn with the pointer held still: the point a click would place follows the grid
// the view draws after the zoom, not the coarser one before it.
TEST_F(EditorViewTest, ZoomingWithThePointerStillSnapsToTheGridDrawnAfterTheZoom)
{
    SnapCirclesToTheGrid();
    const double first = view->GetGridSpacingX();
    // A pointer just right of the tick at one spacing snaps onto that tick.
    const CPoint pointer = Screen(1.2 * first, 0.1 * first);
    Move(pointer);
    Pump();
    // At 1.2 and 0.1 spacings the nearest grid point is one spacing in x and zero in y.
    ASSERT_NEAR(view->GetCursorPosition().GetX(), first, 1e-9 * first);
    // Zoom out there until the spacing grows: that tick is then no grid line any more.
    POINT onScreen = {pointer.x, pointer.y};
    ::ClientToScreen(Hwnd(), &onScreen);
    // At most 8 turns, so the loop ends even if the spacing never grows; the assertion after it
    // then fails.
    for (int turn = 0; turn < 8 && view->GetGridSpacingX() == first; ++turn)
    {
        SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)),
                     MAKELPARAM(onScreen.x, onScreen.y));
        view->UpdateWindow();
        Pump();
    }
    const double spacing = view->GetGridSpacingX();
    ASSERT_GT(spacing, first);
    std::vector<double> ticksX, ticksY;
    view->GetEditor()->GetAxes()->GetTicks(ticksX, ticksY);
    ASSERT_FALSE(ticksX.empty());
    // Worked out again after the zoom, since the pixel may now stand for another world position.
    // The nearest tick is then found by plain distance, independently of the view's own snapping.
    const double under = World(pointer).GetX();
    const double nearest = *std::min_element(ticksX.begin(), ticksX.end(), [&](double a, double b) {
        return std::fabs(a - under) < std::fabs(b - under);
    });
    EXPECT_NEAR(view->GetCursorPosition().GetX(), nearest, 1e-9 * spacing);
    // A click without moving places the circle's centre there; the second point one grid line
    // to the right gives a circle of one spacing.
    PostMessageA(Hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(pointer.x, pointer.y));
    // Sent without Click(), which would first send a mouse move and so refresh the snapped
    // position. Here the centre has to come from the position the view kept up to date through the
    // zoom.
    SendMessageA(Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pointer.x, pointer.y));
    Pump();
    Click(Screen(nearest + spacing, 0.0));
    ASSERT_GE(view->GetEditor()->GetObjects()->GetCount(), 1);
    // The check runs over all objects because the circle may be held as more than one arc; each
    // must share the centre and radius.
    for (int i = 0; i < view->GetEditor()->GetObjects()->GetCount(); ++i)
    {
        CGeometryArc* arc = dynamic_cast<CGeometryArc*>(At(i));
        ASSERT_NE(arc, nullptr);
        EXPECT_NEAR(arc->GetCenterPoint().GetX(), nearest, 1e-9 * spacing);
        EXPECT_NEAR(arc->GetCenterPoint().GetY(), 0.0, 1e-9 * spacing);
        EXPECT_NEAR(arc->GetRadius(), spacing, 1e-9 * spacing);
    }
}

// The pointer moved after a zoom but before the view is painted again: the snap takes the
// grid of the zoomed view, not the ticks the last paint left.
TEST_F(EditorViewTest, AMoveBeforeTheRepaintAfterAZoomSnapsToTheZoomedGrid)
{
    SnapCirclesToTheGrid();
    const double first = view->GetGridSpacingX();
    const CPoint pointer = Screen(1.2 * first, 0.1 * first);
    POINT onScreen = {pointer.x, pointer.y};
    ::ClientToScreen(Hwnd(), &onScreen);
    // Only sends the wheel message and does not paint, so that each caller decides whether a paint
    // follows.
    auto turn = [&](int delta) {
        SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(onScreen.x, onScreen.y));
    };
    // How many turns out grow the grid, found with a paint after each; then back in.
    int turns = 0;
    while (turns < 8 && view->GetGridSpacingX() == first)
    {
        turn(-WHEEL_DELTA);
        view->UpdateWindow();
        ++turns;
    }
    ASSERT_GT(view->GetGridSpacingX(), first);
    for (int i = 0; i < turns; ++i)
        turn(WHEEL_DELTA);
    view->UpdateWindow();
    Pump();
    // The counting loop must be undone completely, or the turns below would not bring the spacing
    // to its change exactly on the last one.
    ASSERT_EQ(view->GetGridSpacingX(), first);
    Move(pointer);
    ASSERT_NEAR(view->GetCursorPosition().GetX(), first, 1e-9 * first);
    // The same turns out, the last one followed at once by a move, before any paint.
    for (int i = 0; i < turns - 1; ++i)
    {
        turn(-WHEEL_DELTA);
        view->UpdateWindow();
    }
    turn(-WHEEL_DELTA);
    // One pixel further, so that this is a real change of position, and with no paint or pump
    // since the last turn.
    Move(CPoint(pointer.x + 1, pointer.y));
    // Read before the paint and compared afterwards with the ticks that paint produces. The last
    // check shows that painting does not shift the position again.
    const double snapped = view->GetCursorPosition().GetX();
    view->UpdateWindow();
    Pump();
    const double spacing = view->GetGridSpacingX();
    ASSERT_GT(spacing, first);
    std::vector<double> ticksX, ticksY;
    view->GetEditor()->GetAxes()->GetTicks(ticksX, ticksY);
    const double under = World(CPoint(pointer.x + 1, pointer.y)).GetX();
    const double nearest = *std::min_element(ticksX.begin(), ticksX.end(), [&](double a, double b) {
        return std::fabs(a - under) < std::fabs(b - under);
    });
    EXPECT_NEAR(snapped, nearest, 1e-9 * spacing);
    EXPECT_NEAR(view->GetCursorPosition().GetX(), nearest, 1e-9 * spacing);
}
