// Printing a view: the print dialog (answered by the seam with a memory DC in
// place of a printer), the page loop, and the preview window.
#include "DocViewFixture.h"

using harness::BoxCapture;

namespace {

// The printer of these tests: a memory DC drawing into a bitmap that outlives it.
struct MemoryPrinter
{
    // The seam functions are static and get nothing but the dialog structure, so what they share
    // with a test lives in function-local statics reached by reference. One printer at a time can
    // use them: a second one alive together with the first would replace its bitmap and its count.
    static HBITMAP& Bitmap()
    {
        static HBITMAP bitmap = nullptr;
        return bitmap;
    }
    static int& Asked()
    {
        static int asked = 0;
        return asked;
    }
    // Holds the flags of the latest request. The constructor resets Asked but not this value, so
    // it tells something about the current test once a dialog has been asked for in it.
    static DWORD& Flags()
    {
        static DWORD flags = 0;
        return flags;
    }
    // Plays a user who accepts the dialog. The flags are copied before PD_PAGENUMS is added, so
    // the tests see what the framework asked for and not what the answer changed.
    static BOOL Answer(PRINTDLGA* pd)
    {
        ++Asked();
        Flags() = pd->Flags;
        HDC screen = ::GetDC(nullptr);
        // This DC is handed over in pd->hDC and is not deleted here. The bitmap selected into it
        // belongs to MemoryPrinter, so the drawing can still be read once the DC is gone.
        pd->hDC = ::CreateCompatibleDC(screen);
        ::ReleaseDC(nullptr, screen);
        ::SelectObject(pd->hDC, Bitmap());
        // The user picks pages 2 to 3.
        pd->Flags |= PD_PAGENUMS;
        // The same range is given for every request, also for one with PD_RETURNDEFAULT. That is
        // why a preview starts at page 2, while a view with one page must cut the range.
        pd->nFromPage = 2;
        pd->nToPage = 3;
        return TRUE;
    }
    // Plays a user who cancels: the request is counted and its flags kept, but pd->hDC is left as
    // it came in.
    static BOOL Cancel(PRINTDLGA* pd)
    {
        ++Asked();
        Flags() = pd->Flags;
        return FALSE;
    }

    explicit MemoryPrinter(AFX_PRINTDLG_SEAM seam = &Answer)
    {
        Asked() = 0;
        HDC screen = ::GetDC(nullptr);
        // The bitmap is made from the screen DC, not from a memory DC: a fresh memory DC holds a
        // monochrome bitmap, and one compatible with it would have no colours for Pixel to
        // compare.
        Bitmap() = ::CreateCompatibleBitmap(screen, 64, 64);
        ::ReleaseDC(nullptr, screen);
        m_previous = AfxSetPrintDialogSeam(seam);
    }
    ~MemoryPrinter()
    {
        // The earlier seam goes back first, so no later request can select the bitmap that is
        // deleted next.
        AfxSetPrintDialogSeam(m_previous);
        ::DeleteObject(Bitmap());
        Bitmap() = nullptr;
    }
    // Reads through a DC of its own. A bitmap can be selected into one DC at a time, so this works
    // after the printing DC has been deleted, that is, once the print command has returned.
    COLORREF Pixel(int x, int y) const
    {
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(dc, Bitmap());
        const COLORREF colour = ::GetPixel(dc, x, y);
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
        return colour;
    }
    AFX_PRINTDLG_SEAM m_previous;
};

TEST_F(DocView, PrintRunsThePageLoopOnThePrinterDC)
{
    StartNew();
    TestView* view = View();
    // Four pages leave room around the chosen range of 2 to 3: pages 1 and 4 missing from the
    // record shows that the range was followed.
    view->m_nMaxPage = 4;
    view->m_colour = RGB(255, 0, 0);
    MemoryPrinter printer;
    Command(ID_FILE_PRINT);
    EXPECT_EQ(MemoryPrinter::Asked(), 1);
    EXPECT_FALSE(MemoryPrinter::Flags() & PD_RETURNDEFAULT);
    const std::vector<std::string> expected = {"prepare", "begin", "page 2", "print 2", "page 3", "print 3", "end"};
    EXPECT_EQ(view->m_printing, expected);
    // The view drew its 20 x 10 printed picture on the page.
    EXPECT_EQ(printer.Pixel(5, 5), RGB(255, 0, 0));
    // The point lies outside the 20 x 10 picture but inside the 64 x 64 bitmap, so the colour must
    // not have spread over the page.
    EXPECT_NE(printer.Pixel(30, 30), RGB(255, 0, 0));
}

TEST_F(DocView, CancelledPrintDialogPrintsNothing)
{
    StartNew();
    MemoryPrinter printer(&MemoryPrinter::Cancel);
    Command(ID_FILE_PRINT);
    EXPECT_EQ(MemoryPrinter::Asked(), 1);
    // Preparing comes before the dialog and is therefore recorded. Without a "begin" there is no
    // "end" either.
    const std::vector<std::string> expected = {"prepare"};
    EXPECT_EQ(View()->m_printing, expected);
}

TEST_F(DocView, DirectPrintTakesTheDefaultPrinter)
{
    StartNew();
    MemoryPrinter printer;
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_TRUE(MemoryPrinter::Flags() & PD_RETURNDEFAULT);
    // A range beyond the document's one page is cut to that page.
    const std::vector<std::string> expected = {"prepare", "begin", "page 1", "print 1", "end"};
    EXPECT_EQ(View()->m_printing, expected);
}

TEST_F(DocView, PrintPreviewOpensShowsThePageAndCloses)
{
    StartNew();
    TestView* view = View();
    view->m_colour = RGB(0, 160, 0);
    // With pages 2 to 3 picked out of four, the preview has one page to go forward to, which lets
    // the test see Next both enabled and disabled.
    view->m_nMaxPage = 4;
    MemoryPrinter printer;
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::GetPreviewOf(view);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(::IsWindowVisible(preview->m_hWnd));
    EXPECT_TRUE(MemoryPrinter::Flags() & PD_RETURNDEFAULT);
    EXPECT_EQ(::GetWindow(preview->m_hWnd, GW_OWNER), Frame()->m_hWnd);
    char caption[64] = {};
    ::GetWindowTextA(preview->m_hWnd, caption, sizeof caption);
    EXPECT_STREQ(caption, "Print Preview");
    ::UpdateWindow(preview->m_hWnd);
    PumpWaiting();
    // The page is the view's printing, recorded once.
    HENHMETAFILE page = preview->GetPageMetaFile(preview->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_GT(::GetEnhMetaFileBits(page, 0, nullptr), 0u);
    // Page 3 is not recorded yet, and there is no "end": a page is drawn when it is shown, and the
    // printing stays open as long as the preview does.
    const std::vector<std::string> opened = {"prepare preview", "begin", "page 2", "print 2"};
    EXPECT_EQ(view->m_printing, opened);
    // The same command again brings the open preview forward.
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(CPreviewView::GetPreviewOf(view), preview);
    // Next page, then Close, as a user clicks them.
    HWND next = ::GetDlgItem(preview->m_hWnd, AFX_ID_PREVIEW_NEXT);
    ASSERT_TRUE(::IsWindowEnabled(next));
    ::SendMessageA(next, BM_CLICK, 0, 0);
    EXPECT_EQ(preview->GetCurrentPage(), 3u);
    EXPECT_FALSE(::IsWindowEnabled(next));
    // The handle is copied so that the window can still be asked about after Close without going
    // through the preview pointer.
    HWND preview_window = preview->m_hWnd;
    ::SendMessageA(::GetDlgItem(preview_window, AFX_ID_PREVIEW_CLOSE), BM_CLICK, 0, 0);
    PumpWaiting();
    EXPECT_FALSE(::IsWindow(preview_window));
    EXPECT_EQ(CPreviewView::GetPreviewOf(view), nullptr);
    EXPECT_EQ(view->m_printing.back(), "end");
}

TEST_F(DocView, PreviewWithoutAPrinterGivesTheCommandFailure)
{
    StartNew();
    MemoryPrinter printer(&MemoryPrinter::Cancel);
    // Set up before the command, because the failure box comes up while Command is still running.
    BoxCapture boxes;
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(CPreviewView::GetPreviewOf(View()), nullptr);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(AFX_IDP_COMMAND_FAILURE));
}

TEST_F(DocView, ClosingTheFrameClosesItsPreview)
{
    StartNew();
    MemoryPrinter printer;
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = CPreviewView::GetPreviewOf(View());
    ASSERT_NE(preview, nullptr);
    // Taken before the frame closes; afterwards the test uses the bare handle and leaves the
    // preview object alone.
    HWND window = preview->m_hWnd;
    Frame()->SendMessage(WM_CLOSE);
    PumpWaiting();
    EXPECT_FALSE(::IsWindow(window));
}

} // namespace

namespace {

TEST_F(DocView, CommandLinePrintOpensPrintsAndEnds)
{
    const std::string path = WriteFile("print me.orx", "printed");
    MemoryPrinter printer;
    CCommandLineInfo info;
    // The second argument marks a switch and the third the last parameter. The file has to follow:
    // "/p" alone does not lead to FilePrint.
    info.ParseParam("p", TRUE, FALSE);
    info.ParseParam(path.c_str(), FALSE, TRUE);
    ASSERT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrint);
    // The start ends after printing.
    EXPECT_FALSE(m_app->ProcessShellCommand(info));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Doc()->m_text, "printed");
    EXPECT_TRUE(MemoryPrinter::Flags() & PD_RETURNDEFAULT);
    EXPECT_EQ(View()->m_printing.back(), "end");
    EXPECT_FALSE(Frame()->IsWindowVisible());
    // The command info is a local of this test, so the application must not keep its address after
    // the start.
    EXPECT_EQ(m_app->m_pCmdInfo, nullptr);
}

TEST_F(DocView, PrintToAnUnknownPrinterPrintsNothing)
{
    const std::string path = WriteFile("to.orx", "x");
    MemoryPrinter printer;
    char line[512];
    wsprintfA(line, "/pt \"%s\" \"No Such Printer\" winspool NUL:", path.c_str());
    m_app->m_lpCmdLine = line;
    CCommandLineInfo info;
    m_app->ParseCommandLine(info);
    // The line buffer is a local array, so the application's pointer to it is cleared as soon as
    // parsing is done.
    m_app->m_lpCmdLine = nullptr;
    EXPECT_FALSE(m_app->ProcessShellCommand(info));
    ASSERT_NE(View(), nullptr);
    // The named printer, not the dialog: it cannot be made, so nothing printed.
    EXPECT_EQ(MemoryPrinter::Asked(), 0);
    const std::vector<std::string> expected = {"prepare"};
    EXPECT_EQ(View()->m_printing, expected);
}

} // namespace
