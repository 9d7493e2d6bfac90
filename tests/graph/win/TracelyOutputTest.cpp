/*
 * Checks what a graph writes and reads back: figures as EMF, PNG and BMP files, the metafile on
 * the clipboard, the text export and the archive. The fixture shows a graph of two subplots, and
 * the helpers take the written bytes apart so that header fields and pixels can be checked.
 * Pictures are brought to one form, 0xRRGGBB with the top row first, which lets files be compared
 * with each other and with the window. The modal export sheet is driven by a script that has to
 * exist before the sheet opens.
 */
#include "PlumeriaResource.h"
#include "Tracely.h"
#include "TracelyDataLabel.h"
#include "TracelyLanguage.h"
#include "TracelySubplot.h"
#include "ZeltButton.h"

#include "DialogHarness.h"
#include "PngReader.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    // Binary mode keeps CR LF pairs, which the export test compares. A file that cannot be opened
    // gives an empty vector, so callers reading at fixed offsets check the size first.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at)
{
    // Little-endian: the bytes 20 45 4D 46 give 0x464D4520. The top byte is cast before its shift,
    // since a set high bit would not fit a signed int. The vector must reach to at + 3, as the
    // index is not checked.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | ((std::uint32_t)b[at + 3] << 24);
}

// For fields that may be negative, such as a BMP height: FF FF FF FF gives -1.
std::int32_t I32(const std::vector<std::uint8_t>& b, size_t at) { return (std::int32_t)U32(b, at); }

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Pixels of a BMP file as 0xRRGGBB, top row first (24 or 32 bits, bottom-up or top-down).
std::vector<std::uint32_t> BmpPixels(const std::vector<std::uint8_t>& b, int* pWidth, int* pHeight)
{
    // Fixed places in a BMP file: the start of the pixels at 10, width at 18, height at 22, bits
    // per pixel at 28.
    const std::uint32_t offset = U32(b, 10);
    const int w = I32(b, 18), h = I32(b, 22);
    const int bits = b[28] | (b[29] << 8);
    const int height = h < 0 ? -h : h;
    const int bytesPerPixel = bits / 8;
    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes instead of 15.
    const int stride = ((w * bits + 31) / 32) * 4;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        // A positive height means that the bottom row comes first: of 240 rows, y = 0 then reads
        // row 239.
        const int row = h < 0 ? y : height - 1 - y;
        for (int x = 0; x < w; ++x) {
            const size_t at = offset + (size_t)row * stride + (size_t)x * bytesPerPixel;
            // Stored as blue, green, red; a fourth byte in 32-bit files is passed over.
            pixels.push_back((b[at + 2] << 16) | (b[at + 1] << 8) | b[at]);
        }
    }
    *pWidth = w;
    *pHeight = height;
    return pixels;
}

// The frame a metafile of the whole 320 x 240 figure should carry: 0.01 mm of the window's device.
RECTL FigureFrame(HWND hWnd)
{
    HDC hDC = ::GetDC(hWnd);
    // HORZSIZE is in millimetres, so times 100 it is in 0.01 mm. A screen 520 mm and 1920 pixels
    // wide gives 320 * 52000 / 1920 = 8667 after rounding.
    const RECTL frame = {0, 0, ::MulDiv(320, ::GetDeviceCaps(hDC, HORZSIZE) * 100, ::GetDeviceCaps(hDC, HORZRES)),
                         ::MulDiv(240, ::GetDeviceCaps(hDC, VERTSIZE) * 100, ::GetDeviceCaps(hDC, VERTRES))};
    ::ReleaseDC(hWnd, hDC);
    return frame;
}

void ExpectFrame(const RECTL& expected, const RECTL& frame)
{
    EXPECT_EQ(expected.left, frame.left);
    EXPECT_EQ(expected.top, frame.top);
    // Two units of 0.01 mm allow for rounding and for the frame's inclusive right and bottom
    // edges.
    EXPECT_NEAR(expected.right, frame.right, 2);
    EXPECT_NEAR(expected.bottom, frame.bottom, 2);
}

std::vector<std::uint32_t> PngPixels(const PngImage& png)
{
    std::vector<std::uint32_t> pixels;
    // Colour type 6 has an alpha byte after red, green and blue, which is dropped below. Palette
    // pictures (type 3) do not use this value, as they hold one index per pixel.
    const int channels = png.colourType == 6 ? 4 : 3;
    for (const auto& row : png.rows)
        for (size_t x = 0; x < png.width; ++x) {
            if (png.colourType == 3) {
                const int i = row[x];
                // A palette entry takes three bytes, so index 2 starts at byte 6.
                pixels.push_back((png.palette[3 * i] << 16) | (png.palette[3 * i + 1] << 8) | png.palette[3 * i + 2]);
            } else {
                pixels.push_back((row[channels * x] << 16) | (row[channels * x + 1] << 8) | row[channels * x + 2]);
            }
        }
    return pixels;
}

std::vector<BYTE> Store(CTracely& graph)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        graph.Serialize(ar);
        ar.Close();
    }
    // Asked before Detach, after which the file is empty.
    const DWORD n = file.GetLength();
    // Detach hands over the block that CMemFile allocated with malloc, hence the free below. The
    // archive is closed by then, so its buffered bytes have reached the file.
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    std::free(p);
    return bytes;
}

// -1 when read, else the archive exception's cause (1000 for another exception).
int Load(CTracely& graph, std::vector<BYTE> bytes)
{
    // The file reads the vector's memory directly; the parameter taken by value keeps that memory
    // alive for the whole read.
    CMemFile file(bytes.data(), (UINT)bytes.size());
    CArchive ar(&file, CArchive::load);
    try {
        graph.Serialize(ar);
        ar.Close();
    } catch (CArchiveException* e) {
        // Copied out before Delete frees the exception.
        const int cause = e->m_cause;
        e->Delete();
        // Abort closes the archive without throwing, so nothing more is attempted on it when the
        // destructor runs.
        ar.Abort();
        return cause;
    } catch (CException* e) {
        e->Delete();
        ar.Abort();
        return 1000;
    }
    return -1;
}

} // namespace

// A visible graph with two subplots, curves and a data label.
class GraphOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Graph host", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240,
                                    nullptr, nullptr));
        m_graph.SetLanguage(1033);
        ASSERT_TRUE(m_graph.Create("Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &m_host, 1001));
        m_graph.AddSubplot();
        const double xs[] = {0, 1, 2, 3, 4}, ys[] = {0, 1, 4, 9, 16}, zs[] = {3, 1, 2, 0, 1};
        // The argument after the points is the subplot number: "squares" goes to subplot 1,
        // "zigzag" to subplot 2.
        m_graph.AddDataSeries("squares", 5, xs, ys, 1, FALSE, FALSE, FALSE);
        m_graph.AddDataSeries("zigzag", 5, xs, zs, 2, FALSE, TRUE, FALSE);
        m_graph.SetSubplotLabel("First", 1);
        m_graph.SetProjectName("Demo.orx");
        m_graph.ShowAll();
        harness::Pump();
        ::UpdateWindow(m_graph.m_hWnd);
    }
    void TearDown() override
    {
        m_graph.DestroyWindow();
        m_host.DestroyWindow();
    }
    // The window's client area as the screen shows it, 0xRRGGBB top row first.
    std::vector<std::uint32_t> ScreenPixels()
    {
        ::RedrawWindow(m_graph.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CRect client;
        ::GetClientRect(m_graph.m_hWnd, &client);
        // Reads the window itself, so it must be visible. The redraw above is finished by now, as
        // RDW_UPDATENOW paints before it returns.
        HDC hDC = ::GetDC(m_graph.m_hWnd);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x) {
                const COLORREF c = ::GetPixel(hDC, x, y);
                // COLORREF has red in the low byte, so red and blue change places: 0x0000FF
                // becomes 0xFF0000.
                pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        ::ReleaseDC(m_graph.m_hWnd, hDC);
        return pixels;
    }

    CWnd m_host;
    CTracely m_graph;
};

TEST_F(GraphOutput, PathsWithoutAnExtensionWriteNothing)
{
    TempFolder folder;
    // An empty path, a name without an extension, and an extension without a name.
    for (const char* name : {"", "figure", ".emf"}) {
        const std::string path = name[0] ? folder.File(name) : std::string();
        // ".emf" is passed without the folder, so a file written for it would land in the current
        // directory, where the last check looks.
        EXPECT_FALSE(m_graph.SaveFigureToFile(name[0] == '.' ? CString(name) : CString(path.c_str()))) << name;
    }
    EXPECT_FALSE(Exists(folder.File("figure")));
    EXPECT_FALSE(Exists(".emf"));
}

TEST_F(GraphOutput, MetafileHasItsHeaderBoundsDescriptionAndRecords)
{
    TempFolder folder;
    // Upper case, so the choice of format must not depend on the case of the extension.
    const std::string path = folder.File("Figure.EMF");
    ASSERT_TRUE(m_graph.SaveFigureToFile(path.c_str()));
    const std::vector<std::uint8_t> b = FileBytes(path);
    // The full metafile header takes 108 bytes, so the header fields read below are present.
    ASSERT_GT(b.size(), 108u);
    EXPECT_EQ(1u, U32(b, 0));                 // EMR_HEADER
    EXPECT_EQ(0x464D4520u, U32(b, 40));      // " EMF"
    EXPECT_EQ(b.size(), U32(b, 48));         // nBytes
    // Bounds in device pixels: inside the client area, not empty.
    const int left = I32(b, 8), top = I32(b, 12), right = I32(b, 16), bottom = I32(b, 20);
    EXPECT_GE(left, 0);
    EXPECT_GE(top, 0);
    EXPECT_LT(left, right);
    EXPECT_LT(top, bottom);
    // (Text cells may reach a pixel or two past the client edge.)
    EXPECT_LE(right, 320 + 3);
    EXPECT_LE(bottom, 240 + 3);
    // The description "Tracely" with its two closing NULs, in UTF-16.
    const std::uint32_t nDescription = U32(b, 60), offDescription = U32(b, 64);
    // The system counts the name, an empty second part and the closing NUL.
    ASSERT_GE(nDescription, 9u);
    const wchar_t expected[] = L"Tracely\0";
    // 18 bytes are nine UTF-16 units: seven letters, the NUL written in the literal and the one
    // that ends it.
    EXPECT_EQ(0, std::memcmp(&b[offDescription], expected, 18));
    // The records follow each other to the end of the file, EMR_EOF last.
    size_t at = 0, records = 0;
    std::uint32_t last = 0;
    std::set<std::uint32_t> kinds;
    // A record starts with its kind and its size in bytes, so 8 bytes must be left to read
    // another.
    while (at + 8 <= b.size()) {
        const std::uint32_t kind = U32(b, at), size = U32(b, at + 4);
        // Ends the test on a bad size; with a size of 0 the walk would not advance.
        ASSERT_GE(size, 8u);
        ASSERT_EQ(0u, size % 4);
        last = kind;
        kinds.insert(kind);
        at += size;
        ++records;
    }
    EXPECT_EQ(b.size(), at);
    EXPECT_EQ(U32(b, 52), records);          // nRecords
    EXPECT_EQ(14u, last);                    // EMR_EOF
    EXPECT_TRUE(kinds.count(43) || kinds.count(42)); // the border's rectangle
    EXPECT_TRUE(kinds.count(84) || kinds.count(83)); // axis texts
}

// After a zoom the curves run far beyond the plot area (clipped there): the frame is
// still the figure's own rectangle, in 0.01 mm of the screen, and so are the bounds.
TEST_F(GraphOutput, MetafileFrameIsTheFigureAfterAZoom)
{
    CTracelySubplot* subplot = m_graph.GetSubplot(1);
    const CRect plot = subplot->GetDataSeries()->GetRect();
    // From a third to a half of the plot area is a sixth of it, so the curves are stretched about
    // six times and reach far outside.
    subplot->ZoomX(plot.left + plot.Width() / 3, plot.left + plot.Width() / 2, FALSE);
    // Screen y grows downwards, so the offsets are taken from the bottom to match a range that
    // starts at the lower value.
    subplot->ZoomY(plot.bottom - plot.Height() / 3, plot.bottom - plot.Height() / 2, FALSE);
    m_graph.Invalidate();
    ::UpdateWindow(m_graph.m_hWnd);
    TempFolder folder;
    const std::string path = folder.File("zoomed.emf");
    ASSERT_TRUE(m_graph.SaveFigureToFile(path.c_str()));
    const std::vector<std::uint8_t> b = FileBytes(path);
    ASSERT_GT(b.size(), 108u);

    // rclFrame, inclusive: the 320 x 240 client area.
    ExpectFrame(FigureFrame(m_graph.m_hWnd), RECTL{I32(b, 24), I32(b, 28), I32(b, 32), I32(b, 36)});
    // rclBounds in pixels: inside the client area (text cells a pixel or two past its edge).
    EXPECT_GE(I32(b, 8), 0);
    EXPECT_GE(I32(b, 12), 0);
    EXPECT_LE(I32(b, 16), 320 + 3);
    EXPECT_LE(I32(b, 20), 240 + 3);
}

TEST_F(GraphOutput, PngAndBmpOfAHiddenWindowShowTheVisiblePicture)
{
    // Taken before the host is hidden, as there is nothing on the screen to read afterwards.
    const std::vector<std::uint32_t> screen = ScreenPixels();
    TempFolder folder;
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("visible.png").c_str()));
    // The graph is a child window and disappears with its host.
    m_host.ShowWindow(SW_HIDE);
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("hidden.png").c_str()));
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("hidden.bmp").c_str()));
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("hidden.jpg").c_str()));

    const PngImage visible = ReadPngFile(folder.File("visible.png"));
    const PngImage hidden = ReadPngFile(folder.File("hidden.png"));
    ASSERT_EQ("", visible.error);
    ASSERT_EQ("", hidden.error);
    EXPECT_EQ(320u, hidden.width);
    EXPECT_EQ(240u, hidden.height);
    const std::vector<std::uint32_t> png = PngPixels(hidden);
    EXPECT_EQ(PngPixels(visible), png);
    ASSERT_EQ(screen.size(), png.size());
    // Counted instead of compared as vectors, so a failure reports one number and not 76800
    // pixels.
    size_t differ = 0;
    for (size_t i = 0; i < png.size(); ++i)
        differ += png[i] != screen[i];
    EXPECT_EQ(0u, differ);

    const std::vector<std::uint8_t> bmp = FileBytes(folder.File("hidden.bmp"));
    // 54 bytes are the 14 of the file header and the 40 of the info header.
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ('B', bmp[0]);
    EXPECT_EQ('M', bmp[1]);
    // Bytes 2 to 5 of the header hold the size of the file.
    EXPECT_EQ(bmp.size(), U32(bmp, 2));
    int w = 0, h = 0;
    const std::vector<std::uint32_t> bmpPixels = BmpPixels(bmp, &w, &h);
    EXPECT_EQ(320, w);
    EXPECT_EQ(240, h);
    EXPECT_EQ(png, bmpPixels);
    // Any other extension is a BMP under that very name.
    const std::vector<std::uint8_t> jpg = FileBytes(folder.File("hidden.jpg"));
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ('B', jpg[0]);
    EXPECT_EQ('M', jpg[1]);
}

TEST_F(GraphOutput, FigureOnTheClipboardIsAMetafile)
{
    m_graph.CopyFigure();
    ASSERT_TRUE(::OpenClipboard(m_host.m_hWnd));
    // The clipboard keeps owning this handle, so it is not deleted here and is used only until
    // CloseClipboard.
    HENHMETAFILE hMeta = (HENHMETAFILE)::GetClipboardData(CF_ENHMETAFILE);
    ASSERT_NE(nullptr, hMeta);
    ENHMETAHEADER header = {};
    ASSERT_NE(0u, ::GetEnhMetaFileHeader(hMeta, sizeof(header), &header));
    char description[32] = "";
    // The count includes the NULs: seven letters and two NULs make 9. The string comparison below
    // stops at the first NUL.
    EXPECT_LE(9u, ::GetEnhMetaFileDescriptionA(hMeta, sizeof(description), description));
    EXPECT_STREQ("Tracely", description);
    EXPECT_GT(header.nRecords, 10u);
    ExpectFrame(FigureFrame(m_graph.m_hWnd), header.rclFrame);
    ::CloseClipboard();
}

TEST_F(GraphOutput, DataExportSheetWritesTheChosenCurves)
{
    TempFolder folder;
    const std::string path = folder.File("curves.txt");
    // A click in the first plot area selects the subplot with its plot area.
    const CPoint inside = m_graph.GetSubplot(1)->GetDataSeries()->GetRect().CenterPoint();
    ::PostMessageA(m_graph.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    ::PostMessageA(m_graph.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
    // The posted click must be handled before the export is asked for, because the export covers
    // the selected subplot.
    harness::Pump();
    ASSERT_TRUE(m_graph.EnableDataExport());
    std::vector<std::string> rows;
    std::string caption;
    // Stays -1 if the Browse button is no CZeltButton, which tells that case from 0, a button
    // without a pixel of the folder's colour.
    int folderPixels = -1;
    harness::ModalScript script([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        harness::DialogDriver page = sheet.Page();
        // The Browse button draws the library's folder image.
        if (auto* browse = dynamic_cast<CZeltButton*>(CWnd::FromHandlePermanent(page.Item(IDC_TRACELY_EXPORT_BROWSE)))) {
            RECT r = {};
            ::GetClientRect(browse->m_hWnd, &r);
            HDC hScreen = ::GetDC(nullptr);
            HDC hDC = ::CreateCompatibleDC(hScreen);
            HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, r.right, r.bottom);
            ::ReleaseDC(nullptr, hScreen);
            HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
            // Asks the button to draw itself as Windows does for an owner-drawn button, but into
            // the memory DC, where the pixels can be counted.
            DRAWITEMSTRUCT dis = {};
            dis.CtlType = ODT_BUTTON;
            dis.itemAction = ODA_DRAWENTIRE;
            dis.hwndItem = browse->m_hWnd;
            dis.hDC = hDC;
            dis.rcItem = r;
            browse->DrawItem(&dis);
            folderPixels = 0;
            for (int y = 0; y < r.bottom; ++y)
                for (int x = 0; x < r.right; ++x)
                    folderPixels += ::GetPixel(hDC, x, y) == RGB(230, 190, 60);
            ::SelectObject(hDC, hOld);
            ::DeleteObject(hBitmap);
            ::DeleteDC(hDC);
        }
        char text[64] = "";
        ::GetWindowTextA(sheet.Handle(), text, sizeof(text));
        caption = text;
        const std::string start = page.Text(IDC_TRACELY_EXPORT_PATH);
        // The last 15 characters are the backslash and the 14 of the file name. A shorter path
        // would make size() - 15 wrap round and substr throw.
        EXPECT_EQ("\\CurvesData.txt", start.substr(start.size() - 15));
        page.SetText(IDC_TRACELY_EXPORT_PATH, path);
        page.Click(IDC_TRACELY_EXPORT_ALL);
        sheet.Ok();
    });
    m_graph.DataExport();
    EXPECT_EQ(1, script.Opened());
    EXPECT_GT(folderPixels, 20);
    EXPECT_EQ("Data export", caption);
    const std::vector<std::uint8_t> b = FileBytes(path);
    // Project name, subplot label, then the curve with its points, in lines ended by CR LF.
    // "zigzag" is missing although all rows were checked, because it belongs to the other subplot.
    EXPECT_EQ("Graph data for document Demo.orx\r\nFirst\r\n\r\nsquares\r\nx     y\r\n0 0\r\n1 1\r\n2 4\r\n3 9\r\n4 16\r\n\r\n",
              std::string(b.begin(), b.end()));

    // Cancel writes nothing.
    const std::string other = folder.File("other.txt");
    harness::ModalScript cancel([&](CWnd* pSheet) {
        harness::SheetDriver sheet(pSheet);
        sheet.Page().SetText(IDC_TRACELY_EXPORT_PATH, other);
        sheet.Page().Click(IDC_TRACELY_EXPORT_ALL);
        // A path is set and the curves are checked, so Cancel alone keeps the file from being
        // written.
        sheet.Cancel();
    });
    m_graph.DataExport();
    EXPECT_FALSE(Exists(other));
}

TEST_F(GraphOutput, ArchiveRoundTripShowsAllCurves)
{
    // A label on the second subplot's curve, and a zoom that the file does not keep.
    CTracelySubplot* second = m_graph.GetSubplot(2);
    m_graph.SetXAxisMode(XAXIS_SHOW_ALL | XAXIS_COMMON);
    // In this mode the double click below places a data label; CancelAction ends it afterwards.
    m_graph.DataCursor();
    // (1.5, 1.5) lies on "zigzag", halfway between its points (1, 1) and (2, 2).
    const CPoint p = second->GetDataSeries()->GetTransform()->ToScreen(1.5, 1.5);
    ::PostMessageA(m_graph.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(p.x, p.y));
    harness::Pump();
    ASSERT_EQ(1, m_graph.GetDataLabelCount());
    m_graph.CancelAction();
    const std::vector<BYTE> shown = Store(m_graph);
    const double xMin = m_graph.GetSubplot(1)->GetXAxis()->GetMin();
    m_graph.GetSubplot(1)->ZoomX(100, 150, TRUE);
    const std::vector<BYTE> zoomed = Store(m_graph);

    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "Other", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                              nullptr));
    // A second graph with its own window, so nothing left in the first can pass for something
    // read.
    CTracely read;
    ASSERT_TRUE(read.Create("Tracely", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 240), &host, 1001));
    ASSERT_EQ(-1, Load(read, zoomed));
    ASSERT_EQ(2, read.GetSubplotCount());
    EXPECT_EQ(XAXIS_SHOW_ALL | XAXIS_COMMON, read.GetXAxisMode());
    EXPECT_STREQ("Demo.orx", read.GetProjectName());
    EXPECT_DOUBLE_EQ(xMin, read.GetSubplot(1)->GetXAxis()->GetMin());
    ASSERT_EQ(1, read.GetDataLabelCount());
    // The label must refer to objects of the graph just read, so pointers are compared, not
    // contents.
    EXPECT_EQ(read.GetSubplot(2), read.GetDataLabel(0)->GetSubplot());
    EXPECT_EQ(read.GetSubplot(2)->GetDataSeries()->GetCurve(0), read.GetDataLabel(0)->GetCurve());
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(&read, read.GetSubplot(n)->GetGraph());
        EXPECT_EQ(read.GetBorder(), read.GetSubplot(n)->GetBorder());
    }
    // Read back, the zoom is gone: the file is the one written before zooming.
    EXPECT_EQ(shown, Store(read));
    read.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(GraphOutput, DamagedFilesLeaveAValidEmptyGraph)
{
    const std::vector<BYTE> good = Store(m_graph);
    // This graph gets no window, so reading and resetting have to work without one.
    CTracely read;
    std::vector<std::vector<BYTE>> damaged;
    // Cuts the file at each possible length, from 0 to one byte short.
    for (size_t n = 0; n < good.size(); ++n)
        damaged.push_back(std::vector<BYTE>(good.begin(), good.begin() + n));
    std::vector<BYTE> wrongClass = good;
    const std::string name = "CTracelySubplot";
    auto at = std::search(wrongClass.begin(), wrongClass.end(), name.begin(), name.end());
    ASSERT_NE(wrongClass.end(), at);
    // Both class names have 15 characters, so the stored name length still fits and nothing but
    // the class is wrong.
    std::memcpy(&*at, "CTracelyCaption", 15);
    damaged.push_back(wrongClass);
    std::vector<BYTE> tooMany = good;
    // MFC writes three 2-byte values before a class name: the new-class tag, the schema and the
    // name length. The 2-byte count of the object list stands before them, which makes 8 bytes.
    // The next line confirms it by the two subplots.
    const size_t count = (at - wrongClass.begin()) - 8;
    ASSERT_EQ(2, tooMany[count]);
    // Low byte first, so the count becomes 0x7FF0: 32752 objects are announced where two follow.
    tooMany[count] = 0xF0;
    tooMany[count + 1] = 0x7F;
    damaged.push_back(tooMany);
    for (size_t i = 0; i < damaged.size(); ++i) {
        const std::vector<BYTE>& bytes = damaged[i];
        if (bytes.empty())
            continue;
        // The same graph takes one damaged file after another, so each failed read must leave it
        // fit for the next.
        ASSERT_NE(-1, Load(read, bytes)) << "case " << i;
        ASSERT_EQ(1, read.GetSubplotCount()) << i;
        EXPECT_EQ(&read, read.GetSubplot(1)->GetGraph()) << i;
        EXPECT_EQ(read.GetBorder(), read.GetSubplot(1)->GetBorder()) << i;
        EXPECT_EQ(0, read.GetDataSeriesCount(0)) << i;
        EXPECT_EQ(0, read.GetDataLabelCount()) << i;
    }
    // The reset graph still takes curves, and the good file reads afterwards.
    const double xs[] = {0, 1}, ys[] = {1, 2};
    EXPECT_NE(0u, read.AddDataSeries("after", 2, xs, ys, 0, FALSE, FALSE, FALSE));
    EXPECT_EQ(-1, Load(read, good));
    EXPECT_EQ(2, read.GetSubplotCount());
}

TEST_F(GraphOutput, FigureOutputLeavesNoObjectsAndNoStateInTheWindowsDCs)
{
    TempFolder folder;
    // One round first: objects made once (fonts, caches) are not leaks.
    for (const char* name : {"f.emf", "f.png", "f.bmp"})
        ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File(name).c_str())) << name;
    m_graph.CopyFigure();
    harness::Pump();
    const int before = harness::LiveGdiObjects();
    ASSERT_GT(before, 10); // the count sees the graph's own objects
    for (int round = 0; round < 10; ++round) {
        for (const char* name : {"f.emf", "f.png", "f.bmp"})
            ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File(name).c_str())) << name;
        m_graph.CopyFigure();
        harness::Pump();
    }
    // One object left behind per round would add 10, well above the 2 allowed.
    EXPECT_LE(harness::LiveGdiObjects(), before + 2);
    // The DCs the windows hand out afterwards carry none of the drawing's state.
    for (HWND hWnd : {m_graph.m_hWnd, m_host.m_hWnd, ::GetDesktopWindow()}) {
        HDC hDC = ::GetDC(hWnd);
        // These are the values of a DC in its initial state, so a mode or object left behind would
        // show.
        EXPECT_EQ(MM_TEXT, ::GetMapMode(hDC));
        EXPECT_EQ(::GetStockObject(SYSTEM_FONT), ::GetCurrentObject(hDC, OBJ_FONT));
        EXPECT_EQ(::GetStockObject(BLACK_PEN), ::GetCurrentObject(hDC, OBJ_PEN));
        EXPECT_EQ(::GetStockObject(WHITE_BRUSH), ::GetCurrentObject(hDC, OBJ_BRUSH));
        EXPECT_EQ(RGB(0, 0, 0), ::GetTextColor(hDC));
        EXPECT_EQ(OPAQUE, ::GetBkMode(hDC));
        EXPECT_EQ(R2_COPYPEN, ::GetROP2(hDC));
        // Starts away from 0, so a call that fails is not taken for an origin of (0, 0).
        POINT origin = {1, 1};
        ::GetViewportOrgEx(hDC, &origin);
        EXPECT_EQ(0, origin.x);
        EXPECT_EQ(0, origin.y);
        ::ReleaseDC(hWnd, hDC);
    }
}

TEST_F(GraphOutput, EnglishTextsOfTheLibraryAreEnglishAndTheFigureFilterNamesAllFiles)
{
    m_graph.SetLanguage(1033);
    // Four pairs of name and pattern, parted by bars and closed by two, the form that CFileDialog
    // takes.
    EXPECT_EQ(std::string(CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_FILTER)),
              "Windows Metafile (*.emf)|*.emf|Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png|All files (*.*)|*.*||");
    int texts = 0;
    for (UINT id = 60000; id < 60200; ++id) {
        const std::string text = static_cast<LPCSTR>(CTracelyLanguage::LoadString(id));
        // An id without a string gives an empty text and is not counted; the minimum below keeps
        // the loop from passing with no texts at all.
        texts += !text.empty();
        // Where char is signed, a byte such as 0xC0 would be negative and pass the comparison with
        // 0x80; as unsigned char it fails.
        for (unsigned char c : text)
            EXPECT_LT(c, 0x80) << id << " " << text;
    }
    EXPECT_GT(texts, 15);
    m_graph.SetLanguage(1049);
    const std::string russian = static_cast<LPCSTR>(CTracelyLanguage::LoadString(IDS_TRACELY_FIGURE_FILTER));
    // (Read in the test's code page: the Cyrillic name is not "All files".)
    EXPECT_NE(russian.find("(*.*)|*.*||"), std::string::npos) << russian;
    EXPECT_EQ(russian.find("All files"), std::string::npos) << russian;
    // LoadString is static and follows the language set last, so the setting would outlast this
    // graph.
    m_graph.SetLanguage(1033);
}

TEST_F(GraphOutput, SavedFiguresShowTheGraphWithoutTheSelection)
{
    TempFolder folder;
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("plain.png").c_str()));
    // The window without a selection, for comparison once the parts are selected.
    const std::vector<std::uint32_t> plainScreen = ScreenPixels();
    // Border, axis, caption, plot area, legend and a curve selected, as clicks leave them.
    CTracelySubplot* subplot = m_graph.GetSubplot(1);
    ASSERT_NE(nullptr, subplot);
    m_graph.GetBorder()->SetSelected(TRUE);
    subplot->GetXAxis()->SetSelected(TRUE);
    subplot->GetCaption()->SetSelected(TRUE);
    subplot->GetLegend()->SetSelected(TRUE);
    subplot->GetDataSeries()->SetSelected(TRUE);
    ASSERT_NE(nullptr, subplot->GetDataSeries()->GetCurve(0));
    subplot->GetDataSeries()->GetCurve(0)->SetSelected(TRUE);
    // The window shows the selection ...
    EXPECT_NE(plainScreen, ScreenPixels());
    // ... the saved figures do not, and the selection stays.
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("selected.png").c_str()));
    ASSERT_TRUE(m_graph.SaveFigureToFile(folder.File("selected.emf").c_str()));
    const PngImage plain = ReadPngFile(folder.File("plain.png"));
    const PngImage selected = ReadPngFile(folder.File("selected.png"));
    ASSERT_EQ("", plain.error);
    ASSERT_EQ("", selected.error);
    EXPECT_EQ(PngPixels(plain), PngPixels(selected));
    EXPECT_TRUE(m_graph.GetBorder()->IsSelected());
    EXPECT_TRUE(subplot->GetDataSeries()->GetCurve(0)->IsSelected());
}
