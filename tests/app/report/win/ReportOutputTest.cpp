// Report output: the report progress window driven by its owner and by keys, the
// writer's item loop, and whole HTML reports of the solved coaxial line created
// from the report window as a user would: the page by its bytes (time and project
// path masked), the support files by their bytes, the figures by their pixels and
// the legend metafiles by their headers.
#include "HtmlReportWriter.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ReportObserver.h"
#include "ReportTemplates.h"
#include "ReportWriter.h"
#include "TaskProgressWnd.h"
#include "orvanta/ReportResource.h"

#include "DialogHarness.h"
#include "Fixtures.h"
#include "PngReader.h"
#include "SaveFaults.h"
#include "TempFolder.h"
#include "ViewsWinSupport.h"
#include "WinTestSupport.h"

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportGraphLP.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportTemplateFile.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportTypes.h"
#include "FEMInterfaceReportWndSubject.h"
#include "FEMInterfaceTaskData.h"
#include "ZeltGlobalData.h"
#include "ZeltPaletteManager.h"
#include "ZeltPropertySheetCtrl.h"
#include "win/FEMInterfaceReportWnd.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;

namespace {

// Reads in binary mode, so line ends reach the comparison unchanged. A file that cannot be opened
// gives an empty string, which CheckFigures uses as the sign that no metafile or legend picture
// was written.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Title(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return static_cast<LPCSTR>(text);
}

// ---------------------------------------------------------------- progress window

TEST(ReportProgressWindow, TitleShowsTheWholePercentageOfTheStoredTitle)
{
    TestApp app;
    CTaskProgressWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr, "Report", 0), 1);
    EXPECT_TRUE(wnd.IsWindowVisible());
    // Five steps of one make 20 % each, so the first StepIt must show 20 and the second 40.
    wnd.SetRange(0, 5, 1);
    wnd.StepIt();
    EXPECT_EQ(Title(wnd), "Report [20%]");
    // Someone else's caption is replaced by the stored title only when the percentage changes.
    wnd.SetWindowText("Changed");
    // SetPos and StepIt return the position held before the call. Setting 1 again leaves the
    // percentage at 20, so the foreign caption survives; the StepIt after it returns 1 and moves
    // on to 2.
    EXPECT_EQ(wnd.SetPos(1), 1);
    EXPECT_EQ(Title(wnd), "Changed");
    EXPECT_EQ(wnd.StepIt(), 1);
    EXPECT_EQ(Title(wnd), "Report [40%]");
    EXPECT_EQ(wnd.m_nPos, 2);
    // A range without width shows 0 %.
    wnd.SetRange(7, 7, 1);
    // The position lies far beyond the range, but a range of 7 to 7 has no width to divide by, so
    // the title must fall back to 0 %.
    wnd.SetPos(100);
    EXPECT_EQ(Title(wnd), "Report [0%]");
    // The layout keeps its margins: text line on top, bar beside the button below it.
    CRect text, bar, button, client;
    wnd.m_wndText.GetWindowRect(&text);
    wnd.m_wndProgress.GetWindowRect(&bar);
    wnd.m_wndButton.GetWindowRect(&button);
    // GetWindowRect gives screen coordinates. They are converted to the client area so that the
    // margins can be checked as plain pixel distances.
    wnd.ScreenToClient(&text);
    wnd.ScreenToClient(&bar);
    wnd.ScreenToClient(&button);
    wnd.GetClientRect(&client);
    EXPECT_EQ(text.left, 10);
    EXPECT_EQ(text.Width(), 290);
    // The 290 pixels of the text line plus a margin of 10 on either side.
    EXPECT_EQ(client.Width(), 310);
    EXPECT_EQ(button.right, text.right);
    EXPECT_EQ(button.top, text.bottom + 10);
    EXPECT_EQ(bar.right, button.left - 10);
    // The 30 pixels are three gaps of 10: above the text, between the text and the button, and
    // below the button.
    EXPECT_EQ(client.Height(), text.Height() + button.Height() + 30);
}

// Runs Esc against a window that forbids cancelling, then Esc and the button against one that
// allows it. A forbidden click has no case of its own, because the button is then expected to be
// disabled.
TEST(ReportProgressWindow, CancelOnlyWhenAllowedByButtonOrEsc)
{
    TestApp app;
    const struct
    {
        int allowed;
        bool byButton;
        int cancelled;
    } cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 1}};
    for (const auto& c : cases)
    {
        // A new window for each case, so a cancel from one case cannot be seen by the next.
        CTaskProgressWnd wnd;
        ASSERT_EQ(wnd.Create(nullptr, "Work", c.allowed), 1);
        EXPECT_EQ(wnd.m_wndButton.IsWindowEnabled() != FALSE, c.allowed != 0);
        // The click is sent and handled at once, while the Esc character is posted and waits in
        // the queue until PumpMessages fetches it.
        if (c.byButton)
            wnd.m_wndButton.SendMessage(BM_CLICK);
        else
            wnd.PostMessage(WM_CHAR, VK_ESCAPE, 0);
        wnd.PumpMessages(1);
        EXPECT_EQ(wnd.IsCancelled(), c.cancelled) << c.allowed << " " << c.byButton;
    }
}

// The C++ object outlives its window here. Its calls must still return and keep what they can
// without a window handle.
TEST(ReportProgressWindow, OperationsOnAGoneWindowAreHarmless)
{
    TestApp app;
    CTaskProgressWnd wnd;
    ASSERT_EQ(wnd.Create(nullptr, "Work", 0), 1);
    wnd.SetPos(30);
    wnd.DestroyWindow();
    // The stored position stays frozen at 30: had SetPos taken over the 50, the StepIt after it
    // would return 50 instead.
    EXPECT_EQ(wnd.SetPos(50), 30);
    EXPECT_EQ(wnd.StepIt(), 30);
    // The button text is held in a member as well as on the button, so it can still change after
    // the window is gone.
    wnd.SetButtonText("Stop");
    EXPECT_STREQ(wnd.m_strButtonText, "Stop");
    wnd.SetText("ignored");
    wnd.Show();
    wnd.PumpMessages(1);
}

// ---------------------------------------------------------------- writer choice and loop

TEST(ReportWriterChoice, ExtensionChoosesTheWriter)
{
    // The extension is compared without regard to case. A name that is nothing but ".html" counts
    // as having no extension, and a dot in a folder name, as in "C:\R.html\Out", does not count
    // either.
    const struct
    {
        const char* name;
        bool html;
    } cases[] = {{"C:\\R\\Out.html", true}, {"C:\\R\\Out.HTM", true}, {"a.b\\Page.htm", true},
                 {"Out.Doc", false},         {"Out.docx", false},     {"Out", false},
                 {".html", false},            {"", false},             {"C:\\R.html\\Out", false}};
    for (const auto& c : cases)
    {
        CReportWriter* writer = CreateReportWriter(c.name);
        // A dynamic_cast of a null pointer gives null, so a name without a writer and a name with
        // another kind of writer both pass as not HTML.
        EXPECT_EQ(dynamic_cast<CHtmlReportWriter*>(writer) != nullptr, c.html) << c.name;
        if (writer)
        {
            EXPECT_STREQ(writer->GetFileName(), c.name);
        }
        // The caller owns the writer; deleting null is allowed, so names without a writer need no
        // branch.
        delete writer;
    }
}

// A group that can still hold the line-plot figures of older templates.
class OldTemplateGroup : public CFEMInterfaceReportItemGroup
{
public:
    OldTemplateGroup() : CFEMInterfaceReportItemGroup(REPORT_ITEM_ROOT, nullptr) {}
    CFEMInterfaceReportItem* CreateReportItem(unsigned nType) override
    {
        // Builds the line-plot figure itself and passes the other types on to the base class.
        if (nType == REPORT_GRAPH_LP)
            return new CFEMInterfaceReportGraphLP(this);
        return CFEMInterfaceReportItemGroup::CreateReportItem(nType);
    }
};

// Records which operations the loop called, and what it saw meanwhile.
class RecordingWriter : public CReportWriter
{
public:
    // None of the operations below writes a file, so a run leaves its trace only in the recorded
    // members.
    RecordingWriter() : CReportWriter("unused.html") {}
    // The call is logged before the result is returned, so a refused start still shows as a lone
    // "Begin" in the log. A test sets the member to 0 to make the start fail.
    int Begin() override { calls.push_back("Begin"); return begin; }
    int End() override { calls.push_back("End"); return 1; }
    int WritePicture(CFEMInterfaceReportItem* p) override { return Record("Picture", p); }
    int WriteGraph(CFEMInterfaceReportItem* p) override { return Record("Graph", p); }
    int WriteText(CFEMInterfaceReportItem* p) override { return Record("Text", p); }
    int WriteTable(CFEMInterfaceReportItem* p) override { return Record("Table", p); }
    // The three result groups log their call but report failure with 0. This is how the tests get
    // a failed item without a real fault.
    int WriteMIResults(CFEMInterfaceReportItem* p) override { Record("MI", p); return 0; }
    // The operations for the parts of a result group log nothing, so the expected call lists speak
    // about top-level operations only.
    int WriteMIPicture(CFEMInterfaceReportItem*, int) override { return 0; }
    int WriteMITable(CFEMInterfaceReportItem*) override { return 0; }
    int WriteWIResults(CFEMInterfaceReportItem* p) override { Record("WI", p); return 0; }
    int WriteWIPicture(CFEMInterfaceReportItem*) override { return 0; }
    int WriteWITable(CFEMInterfaceReportItem*) override { return 0; }
    int WriteSVResults(CFEMInterfaceReportItem* p) override { Record("SV", p); return 0; }
    int WriteSVPicture(CFEMInterfaceReportItem*) override { return 0; }
    int WriteSVTable(CFEMInterfaceReportItem*) override { return 0; }

    // Logs the operation and takes a snapshot of the popup and the legend while the loop is in the
    // middle of an item. Each call overwrites the snapshot, so after a run the flags describe the
    // last recorded item. It returns 1, so the item counts as written unless the calling operation
    // returns something else.
    int Record(const char* what, CFEMInterfaceReportItem*)
    {
        calls.push_back(what);
        popupVisible = m_pPopupWnd && m_pPopupWnd->IsWindowVisible();
        // A missing legend bar leaves this flag and the next one false, so a true value proves
        // that the bar existed at that moment.
        legendHidden = m_pLegendBar && !m_pLegendBar->IsWindowVisible();
        legendOutsideFrame = m_pLegendBar && m_pLegendBar->GetParent() != AfxGetMainWnd();
        return 1;
    }
    // The operations in the order of their calls, without their items.
    std::vector<std::string> calls;
    int begin = 1;
    bool popupVisible = false;
    bool legendHidden = false;
    bool legendOutsideFrame = false;
};

// Runs the writer's loop without the report window. Tests put items into `old` with Add; Run
// copies them into `list`, as happens with a template, and drives the given writer with a real
// progress window. Afterwards `steps` holds how far the bar came.
class ReportLoop : public ::testing::Test
{
protected:
    CFEMInterfaceReportItem* Add(unsigned type, bool enabled = true)
    {
        // Checked with EXPECT and a null test, because the ASSERT macros of GoogleTest cannot be
        // used in a function that returns a value.
        CFEMInterfaceReportItem* item = old.AddItem(type, nullptr, 1);
        EXPECT_NE(item, nullptr) << type;
        if (item)
            item->Enable(enabled ? 1 : 0);
        return item;
    }
    int Run(RecordingWriter& writer, unsigned flags)
    {
        // The list is rebuilt from `old` on every call, so a test can run once, add items and run
        // again, as the test with the failing Begin does.
        list.DeleteAllItems();
        list.GetRootGroup()->MakeCopy(&old);
        CTaskProgressWnd progress;
        EXPECT_EQ(progress.Create(nullptr, "Loop", 0), 1);
        // With a range starting at 0 and a step of 1, the final position is the number of steps
        // the loop made.
        progress.SetRange(0, list.GetItemCount(), 1);
        const int result = writer.Write(&list, &doc, &progress, flags);
        // Copied out now because the progress window ends with this function.
        steps = progress.m_nPos;
        return result;
    }
    // Declared first, so the application object is constructed before the resources, the document
    // and the lists, and destroyed after them.
    TestApp app;
    EnglishResources resources;
    COrvantaDoc doc;
    OldTemplateGroup old;
    CFEMInterfaceReportItemList list;
    int steps = 0;
};

// Seven items are added and two of them disabled. Of the remaining five, four reach an operation;
// the line-plot figure reaches none, yet it steps the bar and does not turn the result into a
// failure.
TEST_F(ReportLoop, EnabledTopLevelItemsGoToTheirOperationsAndStepTheBar)
{
    Add(REPORT_PICTURE_MATERIALS);
    Add(REPORT_TABLE_MATERIALS, false);
    Add(REPORT_GRAPH_2D);
    Add(REPORT_GRAPH_LP);
    Add(REPORT_ITEM_TEXT);
    Add(REPORT_PICTURE_FIELD, false);
    Add(REPORT_TABLE_BOUNDARIES);
    RecordingWriter writer;
    EXPECT_EQ(Run(writer, 0), 1);
    EXPECT_EQ(writer.calls,
              std::vector<std::string>({"Begin", "Picture", "Graph", "Text", "Table", "End"}));
    EXPECT_EQ(steps, 5); // five enabled items of seven, the line-plot figure among them
    // These three were recorded during the last item, the table. With flags 0 the popup is on
    // screen, while the legend bar exists but is hidden and has a parent other than the main
    // window.
    EXPECT_TRUE(writer.popupVisible);
    EXPECT_TRUE(writer.legendHidden);
    EXPECT_TRUE(writer.legendOutsideFrame);
    ASSERT_NE(writer.GetLegendBar(), nullptr);
    EXPECT_EQ(writer.GetLegendBar()->GetDlgCtrlID(), 32074);
}

TEST_F(ReportLoop, HiddenFlagHidesThePopupAndResultGroupsFailWithoutTheirItems)
{
    // Add returns the general item type; the cast gives access to the group's own AddItem.
    auto* group = dynamic_cast<CFEMInterfaceReportItemGroup*>(Add(REPORT_ITEM_MI_RESULTS));
    ASSERT_NE(group, nullptr);
    // Items inside the group are not visited, even when enabled.
    ASSERT_NE(group->AddItem(REPORT_ITEM_MI_RESULTS | REPORT_ITEM_TABLE, nullptr, 1), nullptr);
    Add(REPORT_ITEM_TEXT);
    RecordingWriter writer;
    // The flag 1 keeps the popup hidden. The group's operation returns 0, which makes the whole
    // result 0, but the text after it is still written and End is still called.
    EXPECT_EQ(Run(writer, 1), 0);
    EXPECT_EQ(writer.calls, std::vector<std::string>({"Begin", "MI", "Text", "End"}));
    EXPECT_FALSE(writer.popupVisible);
    // Counts the group once; the enabled table inside it was not visited and adds nothing.
    EXPECT_EQ(writer.GetFailedItemCount(), 1);
}

TEST_F(ReportLoop, EmptyTemplateAndFailingBegin)
{
    RecordingWriter empty;
    // A list without items is still a complete report: Begin and End run and the result is
    // success.
    EXPECT_EQ(Run(empty, 0), 1);
    EXPECT_EQ(empty.calls, std::vector<std::string>({"Begin", "End"}));
    Add(REPORT_ITEM_TEXT);
    RecordingWriter refused;
    refused.begin = 0;
    // When Begin refuses, the loop stops at once: the text item is not written, and End is not
    // called for a report that did not start.
    EXPECT_EQ(Run(refused, 0), 0);
    EXPECT_EQ(refused.calls, std::vector<std::string>({"Begin"}));
    EXPECT_EQ(refused.HasBegun(), 0);
    // Missing arguments write nothing.
    RecordingWriter none;
    EXPECT_EQ(none.Write(nullptr, &doc, nullptr, 0), 0);
    // Not even Begin was called, so the arguments are checked before the output is started.
    EXPECT_TRUE(none.calls.empty());
}

// ---------------------------------------------------------------- whole reports

// RGB of a decoded PNG pixel.
COLORREF PngPixel(const PngImage& png, int x, int y)
{
    // The rows hold unpacked pixel bytes. The caller has to keep x and y inside the image.
    const std::vector<std::uint8_t>& row = png.rows[static_cast<size_t>(y)];
    // Colour type 3 is a palette image: the row holds one index per pixel and the palette three
    // bytes per colour, so index 5 starts at palette byte 15.
    if (png.colourType == 3)
    {
        const size_t i = 3u * row[static_cast<size_t>(x)];
        return RGB(png.palette[i], png.palette[i + 1], png.palette[i + 2]);
    }
    // Colour type 6 carries an alpha byte after each RGB triple, which is skipped here. Pixel 10
    // starts at byte 40 with alpha and at byte 30 without.
    const size_t channels = png.colourType == 6 ? 4 : 3;
    const size_t i = channels * static_cast<size_t>(x);
    return RGB(row[i], row[i + 1], row[i + 2]);
}

// Collects the distinct colours of an image. Their number is a simple test for real content, since
// an empty white figure has just one.
std::set<COLORREF> PngColours(const PngImage& png)
{
    std::set<COLORREF> colours;
    for (int y = 0; y < static_cast<int>(png.height); ++y)
        for (int x = 0; x < static_cast<int>(png.width); ++x)
            colours.insert(PngPixel(png, x, y));
    return colours;
}

// The page with the lines that vary (project path, time) masked.
std::string Masked(std::string page)
{
    // The pattern stops at the next tag, so the replacement cannot swallow the markup that follows
    // the path.
    page = std::regex_replace(page, std::regex("<b>Project: [^<]*</b>"), "<b>Project: PATH</b>");
    // Accepts digits, colons, blanks and hyphens only. A time written in another form stays in the
    // page and makes the comparison with the stored page fail.
    page = std::regex_replace(page, std::regex("<b>Written [0-9: -]*</b>"), "<b>Written TIME</b>");
    return page;
}

// Figures 1 (materials), 2 (plot), 3 (mesh) and 4 (potentials) of the coax
// template by their pixels, and the legends beside them by their headers.
void CheckFigures(const std::string& files)
{
    // The expected size, legend and least number of colours of each figure. The plot must show at
    // least 20 colours because of its colour map; for the mesh, which has no legend, two are
    // enough.
    const struct
    {
        int number;
        unsigned width, height;
        bool legend;
        size_t minColours;
    } figures[] = {{1, 240, 180, true, 3}, {2, 200, 200, true, 20}, {3, 240, 180, false, 2}, {4, 240, 180, true, 3}};
    for (const auto& f : figures)
    {
        const std::string png = files + "\\Figure" + std::to_string(f.number) + ".png";
        const PngImage image = ReadPngFile(png);
        // A failed ASSERT leaves CheckFigures but not the test that called it, so the remaining
        // figures are skipped while the test goes on.
        ASSERT_TRUE(image.error.empty()) << png << ": " << image.error;
        EXPECT_EQ(image.width, f.width) << png;
        EXPECT_EQ(image.height, f.height) << png;
        // Two opposite corners, for figure 1 the pixels (0, 0) and (239, 179), must show the white
        // background, so the drawing surface was cleared over its full size.
        for (const auto& corner : {std::make_pair(0, 0), std::make_pair(int(f.width) - 1, int(f.height) - 1)})
            EXPECT_EQ(PngPixel(image, corner.first, corner.second), RGB(255, 255, 255)) << png;
        const std::set<COLORREF> colours = PngColours(image);
        EXPECT_GE(colours.size(), f.minColours) << png;
        if (f.number == 2)
        {
            // The colour map shows the palette's colours of the potential range.
            CZeltPaletteManager* palettes = CZeltGlobalData::GetInstance()->GetPaletteManager();
            for (double position : {25.0, 50.0, 75.0})
            {
                const COLORREF wanted = palettes->GetPaletteColor(0, position);
                bool found = false;
                // Allows a difference of 12 in each channel, because the drawn colours need not
                // hit the palette entry exactly. A wanted value of 100 accepts 88 to 112.
                for (COLORREF c : colours)
                    found = found || (std::abs(GetRValue(c) - GetRValue(wanted)) <= 12 &&
                                    std::abs(GetGValue(c) - GetGValue(wanted)) <= 12 &&
                                    std::abs(GetBValue(c) - GetBValue(wanted)) <= 12);
                EXPECT_TRUE(found) << "palette colour at " << position << " %";
            }
        }
        const std::string emf = FileBytes(files + "\\Figure" + std::to_string(f.number) + ".emf");
        // Checks both directions at once: a figure with a legend needs a metafile, and one without
        // must have none, since a missing file reads as empty.
        EXPECT_EQ(!emf.empty(), f.legend) << f.number;
        // Beside the metafile, the legend's picture that the page shows.
        const std::string legendPng = files + "\\Figure" + std::to_string(f.number) + "_legend.png";
        if (f.legend)
        {
            const PngImage legend = ReadPngFile(legendPng);
            ASSERT_TRUE(legend.error.empty()) << legendPng << ": " << legend.error;
            EXPECT_EQ(legend.width, 130u) << legendPng;
            // The legend stands beside the figure on the page, so both must have the same height.
            EXPECT_EQ(legend.height, f.height) << legendPng;
            EXPECT_GE(PngColours(legend).size(), 3u) << legendPng;
        }
        else
            EXPECT_TRUE(FileBytes(legendPng).empty()) << legendPng;
        if (!emf.empty())
        {
            ENHMETAHEADER header = {};
            // Makes sure the file holds a whole header before it is copied out of the bytes.
            ASSERT_GE(emf.size(), sizeof header);
            // Copied instead of cast, because the string's buffer gives no promise about the
            // alignment that the structure needs.
            std::memcpy(&header, emf.data(), sizeof header);
            EXPECT_EQ(header.iType, static_cast<DWORD>(EMR_HEADER));
            EXPECT_EQ(header.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
            // The header records the size of the whole metafile, so a file that was cut short
            // fails here.
            EXPECT_EQ(header.nBytes, emf.size());
            // Drawn inside the legend's 130 pixels by the figure's height.
            EXPECT_GE(header.rclBounds.left, 0) << f.number;
            EXPECT_GE(header.rclBounds.top, 0) << f.number;
            EXPECT_LE(header.rclBounds.right, 130) << f.number;
            EXPECT_LE(header.rclBounds.bottom, static_cast<LONG>(f.height)) << f.number;
            // The drawing must also fill more than half the height, for instance over 90 of 180
            // pixels, so a nearly empty legend does not pass.
            EXPECT_GT(header.rclBounds.bottom - header.rclBounds.top, static_cast<LONG>(f.height) / 2) << f.number;
            // The description is kept in UTF-16.
            EXPECT_NE(emf.find(std::string("L\0e\0g\0e\0n\0d\0B\0a\0r\0", 18)), std::string::npos);
        }
    }
}

// Starts the application with its main frame and one new document, so the tests can drive the
// report window through messages as a user would. A test usually fills the document, saves a
// template to a file, opens it with OpenTemplate and starts the run with Create. A BoxCapture
// around the run answers and records the message boxes.
class ReportRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.Loaded());
        app.SetAppName("Orvanta");
        // These three pointers refer to members of this fixture, so TearDown sets them back to
        // null before the members go away.
        app.m_pDefaultProjectProperties = &defaultProperties;
        app.m_pDefaultTask = &defaultTask;
        app.m_pDefaultUnits = &defaultUnits;
        // Must come before the frame is created, so that windows made from here on find the
        // library's resources.
        UseLibraryResources();
        docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvantaDoc), RUNTIME_CLASS(CMainFrame),
                                             RUNTIME_CLASS(COrvantaView));
        // The application takes over the template and deletes it, so the fixture does not.
        app.AddDocTemplate(docTemplate);
        // A null path makes a new, empty document together with its frame and view.
        ASSERT_NE(docTemplate->OpenDocumentFile(nullptr), nullptr);
        frame = dynamic_cast<CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        doc = frame->GetOrvantaDocument();
        ASSERT_NE(doc, nullptr);
        app.m_bStarted = 1;
        frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        app.m_pDefaultProjectProperties = nullptr;
        app.m_pDefaultTask = nullptr;
        app.m_pDefaultUnits = nullptr;
        // TearDown also runs when an ASSERT in SetUp has failed, and the frame may then be
        // missing.
        if (frame && ::IsWindow(AfxGetSafeHwnd(frame)))
        {
            doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        // Handles the messages left over from closing the windows while the library resources are
        // still installed.
        PumpWaiting();
        RestoreLibraryResources();
    }
    // Pellwick's windows take their resources from its English language library.
    void UseLibraryResources()
    {
        libraryResources.InstallFor("PellwickResENG.dll", "Pellwick.dll", harness::LanguageModule::asProgram);
    }
    void RestoreLibraryResources() { libraryResources.Release(); }
    // Opens the report window as the report command does, reads the template and
    // types the report file's name into the main page.
    CFEMInterfaceReportWnd* OpenTemplate(const std::string& templatePath, const std::string& reportPath)
    {
        EXPECT_NE(doc->m_ReportObserver.ShowReportWindow(5), 0);
        CFEMInterfaceReportWnd* wnd = doc->m_ReportObserver.GetReportWnd();
        // Returns null instead of asserting, as this function has a result; the tests check the
        // pointer with ASSERT_NE.
        if (!wnd)
            return nullptr;
        EXPECT_TRUE(wnd->IsWindowVisible());
        EXPECT_EQ(wnd->OnOpenReportItemList(templatePath.c_str()), 1);
        CPropertyPage* page = wnd->GetPageHost()->GetActivePage();
        EXPECT_NE(page, nullptr);
        // The name is typed into the active page after the template is loaded, so the run writes
        // to this path.
        if (page)
            DialogDriver(page->m_hWnd).SetText(IDC_REPORT_MAIN_FILE, reportPath);
        return wnd;
    }
    // Fills a list and saves it as a template file, so the tests load their items from disk. The
    // parameter is a plain function pointer, which accepts FillCoaxTemplate as well as lambdas
    // without captures.
    std::string SaveTemplate(const std::string& name, void (*fill)(CFEMInterfaceReportItemList&))
    {
        CFEMInterfaceReportItemList list;
        fill(list);
        const std::string path = folder.File(name);
        CFEMInterfaceReportTemplateFile::Save(path.c_str(), &list);
        return path;
    }
    static void Create(CFEMInterfaceReportWnd* wnd)
    {
        // SendMessage returns after the command has been handled; the pump then deals with
        // whatever the run has left in the queue.
        wnd->SendMessage(WM_COMMAND, ID_REPORT_CREATE, 0);
        harness::Pump();
    }

    EnglishResources resources;
    // The default data are declared before the application, so they are destroyed after it.
    CFEMInterfaceProjectPropertyData defaultProperties;
    CFEMInterfaceTaskData defaultTask;
    CFEMInterfaceGlobalUnitsData defaultUnits{1};
    COrvantaApp app;
    TempFolder folder;
    CSingleDocTemplate* docTemplate = nullptr;
    CMainFrame* frame = nullptr;
    COrvantaDoc* doc = nullptr;
    harness::LanguageLibrary libraryResources;
};

TEST_F(ReportRun, CoaxReportIsThePageItsSupportFilesAndItsFigures)
{
    // The last argument chooses between a solved document, as here, and an unsolved one, as in the
    // test that expects the question about solving.
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    const std::string report = folder.File("Out.html");
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), report);
    ASSERT_NE(wnd, nullptr);
    BoxCapture boxes;
    Create(wnd);
    // The target is new and the project solved, so there is nothing to ask and nothing to report.
    EXPECT_EQ(boxes.Count(), 0u);
    // After the run the progress window must be gone and both windows must accept input again.
    EXPECT_EQ(doc->m_ReportObserver.GetProgressWnd(), nullptr);
    EXPECT_TRUE(frame->IsWindowEnabled());
    EXPECT_TRUE(wnd->IsWindowEnabled());

    const std::string page = FileBytes(report);
    // With this variable set, the masked page is also written to the given path, from where it can
    // become the new fixture. The comparison below still takes place.
    if (const char* out = std::getenv("ORVANTA_WRITE_REPORT_FIXTURE"))
        std::ofstream(out, std::ios::binary) << Masked(page);
    EXPECT_EQ(Masked(page), FileBytes(FixturePath("report/coax-page.html")));

    const std::string files = folder.File("Out_files");
    for (const char* name : {"main.css", "bk_line.gif", "void.gif"})
        EXPECT_EQ(FileBytes(files + "\\" + name), FileBytes(FixturePath(std::string("report/") + name))) << name;
    // The logo is the language library's bitmap 149.
    const PngImage logo = ReadPngFile(files + "\\logo.png");
    ASSERT_TRUE(logo.error.empty()) << logo.error;
    EXPECT_EQ(logo.width, 160u);
    EXPECT_EQ(logo.height, 40u);
    EXPECT_EQ(PngPixel(logo, 0, 0), RGB(40, 90, 160));
    EXPECT_EQ(PngPixel(logo, 10, 20), RGB(255, 255, 255));
    EXPECT_EQ(PngPixel(logo, 60, 17), RGB(150, 200, 230));

    CheckFigures(files);
    // The coax template yields four figures, so a fifth would mean that another item was drawn.
    EXPECT_FALSE(std::filesystem::exists(files + "\\Figure5.png"));
    // The display switches and plot settings are back as they were.
    EXPECT_EQ(doc->GetDisplaySwitches().ColoursByMaterial(), 0);
    EXPECT_EQ(doc->GetDisplaySwitches().ColoursByPotential(), 0);
    EXPECT_EQ(doc->GetDisplaySwitches().ShowsMeshBoundaries(), 1);
    EXPECT_EQ(doc->ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow, 0);
}

TEST_F(ReportRun, AfterAGraphFigureTheResultViewAndAClickShowTheUsersPlots)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    // The user's plots: contours of |E|, no colour map.
    CFEMInterfacePlotPropertyData& user = doc->ProjectData().m_PlotPropertyData;
    user.m_ContourPlotData.m_nShow = 1;
    user.m_ContourPlotData.m_nQuantity = 3;
    user.m_ContourPlotData.m_Levels = {20, 40, 60, 80};
    user.m_SurfacePlotData.m_nShow = 0;
    doc->BuildPlots(nullptr, nullptr, 1);
    ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);
    ASSERT_EQ(doc->ContourPlot().m_Quantity, 3);
    // Remembered before the report, since drawing the figure brings in plots of another quantity
    // with another range.
    const double minimum = doc->ContourPlot().m_MinValue, maximum = doc->ContourPlot().m_MaxValue;

    // The template's figure: potential contours over the potential's colour map.
    const std::string report = folder.File("Out.html");
    // The figure differs from the user's plots in both respects: quantity 0 instead of 3, and a
    // colour map where the user has none. Settings left behind by the report would therefore show
    // in the checks below.
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("graph.orq",
                                                            [](CFEMInterfaceReportItemList& list) {
                                                                auto* graph = static_cast<CFEMInterfaceReportGraph2D*>(
                                                                    list.AddItem(REPORT_GRAPH_2D, nullptr, 1));
                                                                graph->m_nWidth = 200;
                                                                graph->m_nHeight = 200;
                                                                CFEMInterfacePlotPropertyData& plots =
                                                                    graph->m_PlotPropertyData;
                                                                plots.m_ContourPlotData.m_nShow = 1;
                                                                plots.m_ContourPlotData.m_nQuantity = 0;
                                                                plots.m_SurfacePlotData.m_nShow = 1;
                                                                plots.m_SurfacePlotData.m_nQuantity = 0;
                                                            }),
                                               report);
    ASSERT_NE(wnd, nullptr);
    BoxCapture boxes;
    Create(wnd);
    // Proves that the figure was really drawn; without it, unchanged plots would mean nothing.
    ASSERT_FALSE(FileBytes(folder.File("Out_files") + "\\Figure1.png").empty());
    EXPECT_EQ(doc->ContourPlot().m_Quantity, 3);
    EXPECT_DOUBLE_EQ(doc->ContourPlot().m_MinValue, minimum);
    EXPECT_DOUBLE_EQ(doc->ContourPlot().m_MaxValue, maximum);
    EXPECT_TRUE(doc->SurfacePlot().IsEmpty());

    // A click in the gap of the result view reports the field strength, the user's quantity.
    auto* view = dynamic_cast<COGLView*>(frame->GetViewByIndex(CMainFrame::viewSurfacePlot));
    ASSERT_NE(view, nullptr);
    // Forces the view to paint now, so the click meets a view that has drawn the restored plots.
    view->Invalidate(FALSE);
    view->UpdateWindow();
    CRect client;
    view->GetClientRect(&client);
    // Converts a length from the mesh's units into those of the view.
    const double fl = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc->ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const CGeometryRect visible = view->GetVisibleRect();
    // Maps the point x = 2.0, between the 1.0 and 3.0 used for the document, to a pixel column. If
    // the view showed 0 to 4 on 400 pixels with fl = 1, this would be column 200.
    const int x = static_cast<int>((2.0 * fl - visible.GetLeft()) / (visible.GetRight() - visible.GetLeft()) *
                                   client.Width());
    // Pixel rows count downwards while the model's y axis points up, hence the subtraction from
    // the height. A visible range of -2 to 2 on 400 pixels puts y = 0 at row 200.
    const int y = static_cast<int>(client.Height() -
                                   (0.0 - visible.GetBottom()) / (visible.GetTop() - visible.GetBottom()) *
                                       client.Height());
    CListCtrl& output = frame->m_wndOutputBar.m_wndList;
    const int lines = output.GetItemCount();
    // The release is posted before the press is sent, so it is already waiting in the queue if the
    // press handler reads messages until the button goes up.
    view->PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PumpWaiting();
    ASSERT_GT(output.GetItemCount(), lines);
    const std::string text = static_cast<LPCSTR>(output.GetItemText(output.GetItemCount() - 1, 2));
    // Position 0 means that the line starts with this text; the coordinates after it are left
    // open.
    EXPECT_EQ(text.find(Text(IDS_VIEWS_VALUE_FIELD) + " Em at x = "), 0u) << text;
}

TEST_F(ReportRun, HiddenRenderingGivesTheSameFigures)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    const std::string report = folder.File("Hidden.html");
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), report);
    ASSERT_NE(wnd, nullptr);
    // The main page's option "render in a hidden window", ticked as a user would.
    CPropertyPage* page = wnd->GetPageHost()->GetActivePage();
    ASSERT_NE(page, nullptr);
    HWND options = ::GetDlgItem(page->m_hWnd, IDC_REPORT_MAIN_OPTIONS);
    ASSERT_NE(options, nullptr);
    // Ticks the first entry of the option list; the check after the run expects this to appear as
    // the value 1 in the properties of the item list.
    ListView_SetCheckState(options, 0, TRUE);
    BoxCapture boxes;
    Create(wnd);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(wnd->GetItemList()->GetProperties(), 1u);
    // The same checks as for the visible run: size, background, colours and legends must not
    // depend on the window being shown.
    CheckFigures(folder.File("Hidden_files"));
}

TEST_F(ReportRun, UnsolvedProjectAsksFirstAndNoWritesNothing)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, false);
    const std::string report = folder.File("Unsolved.htm");
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), report);
    ASSERT_NE(wnd, nullptr);
    // Answers No to the question about solving first.
    BoxCapture boxes(IDNO);
    Create(wnd);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_REPORT_SOLVE_FIRST));
    // The mask leaves just the set of buttons, so the icon and the default button may change
    // without breaking the test.
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_FALSE(std::filesystem::exists(report));
    // The support folder must be missing as well: the question comes before anything is created on
    // disk.
    EXPECT_FALSE(std::filesystem::exists(folder.File("Unsolved_files")));
}

TEST_F(ReportRun, FailuresAreToldAndTheOtherItemsStillWritten)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    // A page in a folder that does not exist.
    {
        CFEMInterfaceReportWnd* wnd =
            OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), folder.File("missing\\Out.html"));
        ASSERT_NE(wnd, nullptr);
        // Lives in this inner block, so its single box is not mixed up with those of the next run.
        BoxCapture boxes;
        Create(wnd);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Boxes()[0].text.find("missing\\Out.html"), std::string::npos) << boxes.Boxes()[0].text;
    }
    // A result group writes nothing: the rest is written and the user is told.
    const std::string report = folder.File("Group.html");
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("group.orq", [](CFEMInterfaceReportItemList& list) {
                                                   // The result group comes before the text, so the
                                                   // text can appear in the page only if the loop goes
                                                   // on after a failure.
                                                   list.AddItem(REPORT_ITEM_MI_RESULTS, nullptr, 1);
                                                   static_cast<CFEMInterfaceReportText*>(
                                                       list.AddItem(REPORT_ITEM_TEXT, nullptr, 1))
                                                       ->m_strText = "after the group";
                                               }),
                                               report);
    ASSERT_NE(wnd, nullptr);
    BoxCapture boxes;
    Create(wnd);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("1 of its items"), std::string::npos) << boxes.Boxes()[0].text;
    // Finds the paragraph in the page, although the run has reported one failed item.
    EXPECT_NE(FileBytes(report).find("<p>\nafter the group\n</p>\n"), std::string::npos);
    // Without a known extension nothing is written and nothing said.
    wnd = OpenTemplate(SaveTemplate("group.orq", FillCoaxTemplate), folder.File("Out.txt"));
    BoxCapture quiet;
    Create(wnd);
    EXPECT_EQ(quiet.Count(), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Out.txt")));
}

TEST_F(ReportRun, AReportThatCannotTakeThePagesPlaceKeepsTheEarlierPage)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    const std::string report = folder.File("Kept.html");
    std::ofstream(report, std::ios::binary) << "earlier report";
    // Windows refuses to replace a read-only file, so the new page cannot take this name even
    // after the answer Yes.
    ASSERT_TRUE(::SetFileAttributesA(report.c_str(), FILE_ATTRIBUTE_READONLY));
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), report);
    ASSERT_NE(wnd, nullptr);
    // The user lets the earlier page be replaced; it cannot be.
    BoxCapture boxes(IDYES);
    Create(wnd);
    ::SetFileAttributesA(report.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The first box is the question about replacing the page, the second the message that names
    // the file that could not be written.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_NE(boxes.Boxes()[1].text.find("Kept.html"), std::string::npos) << boxes.Boxes()[1].text;
    EXPECT_EQ(FileBytes(report), "earlier report");
    // The failed run must also clear away the temporary files it made on the way.
    EXPECT_TRUE(NoTemporaryLeft(folder.Path()));
}

TEST_F(ReportRun, AnExistingReportIsReplacedOnlyAfterTheUserSaysYes)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    // Creates the outer folder too, and leaves the support folder empty, so any file written into
    // it after a No would be noticed.
    std::filesystem::create_directories(folder.File("outside\\Notes_files"));
    const std::string report = folder.File("outside\\Notes.html");
    std::ofstream(report, std::ios::binary) << "the user's page";
    CFEMInterfaceReportWnd* wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), report);
    ASSERT_NE(wnd, nullptr);
    // The expected question is built from the same resource text and the report's path, so the
    // comparison covers the whole message.
    CString question;
    question.Format(Text(IDS_REPORT_REPLACE_FILE).c_str(), report.c_str());
    {
        // No: the page and its folder stay as they were and nothing else is said.
        BoxCapture boxes(IDNO);
        Create(wnd);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, std::string(question));
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(FileBytes(report), "the user's page");
        EXPECT_TRUE(FolderNames(folder.File("outside\\Notes_files")).empty());
        EXPECT_TRUE(NoTemporaryLeft(folder.File("outside")));
    }
    {
        // Yes: the report takes the page's place.
        BoxCapture boxes(IDYES);
        Create(wnd);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, std::string(question));
        // Searching backwards from position 0 can match at the very start only, so this tests that
        // the page begins with the tag.
        EXPECT_EQ(FileBytes(report).rfind("<html>", 0), 0u);
        EXPECT_FALSE(FileBytes(folder.File("outside\\Notes_files\\main.css")).empty());
    }
    {
        // Allowed once for this project: the next run asks no more.
        BoxCapture boxes(IDNO);
        // The capture would answer No, but it is not asked: the Yes of the previous run still
        // holds for the same report.
        Create(wnd);
        EXPECT_EQ(boxes.Count(), 0u);
    }
    {
        // A page that is not there but whose folder is: asked as well.
        std::filesystem::create_directories(folder.File("outside\\Other_files"));
        wnd = OpenTemplate(SaveTemplate("coax.orq", FillCoaxTemplate), folder.File("outside\\Other.html"));
        BoxCapture boxes(IDNO);
        Create(wnd);
        // The existing support folder alone is enough for the question, and after the No the page
        // must not appear.
        EXPECT_EQ(boxes.Count(), 1u);
        EXPECT_FALSE(std::filesystem::exists(folder.File("outside\\Other.html")));
    }
}

// Posted before a run, handled by the progress window's first pump: what the
// user could do meanwhile.
class DuringRun : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is posted before the run starts and stays in the queue until something
        // inside the run pumps messages.
        if (message == WM_APP + 7)
        {
            ++seen;
            // The state is stored here and checked by the test after the run has ended.
            mainEnabled = AfxGetMainWnd()->IsWindowEnabled() != FALSE;
            reportEnabled = report->IsWindowEnabled() != FALSE;
            // The user closes the report window and asks for the report again.
            report->SendMessage(WM_CLOSE);
            // Both messages are sent, so they are handled while the first run is still under way;
            // the test expects neither to disturb it.
            report->SendMessage(WM_COMMAND, ID_REPORT_CREATE, 0);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    CWnd* report = nullptr;
    int seen = 0;
    // Both flags start as true, so the test's EXPECT_FALSE also fails when the message was not
    // handled during the run.
    bool mainEnabled = true;
    bool reportEnabled = true;
};

TEST_F(ReportRun, ClosingTheWindowDuringARunChangesNothingOfItsOutput)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    const std::string templatePath = SaveTemplate("coax.orq", FillCoaxTemplate);
    // The undisturbed run comes first and provides the page and figures that the second run is
    // compared with.
    const std::string quiet = folder.File("Quiet.html");
    CFEMInterfaceReportWnd* wnd = OpenTemplate(templatePath, quiet);
    ASSERT_NE(wnd, nullptr);
    Create(wnd);
    wnd->SetModifiedFlag(0);

    const std::string closed = folder.File("Closed.html");
    wnd = OpenTemplate(templatePath, closed);
    ASSERT_NE(wnd, nullptr);
    // The window then has no unsaved changes when the helper closes it in the middle of the run.
    wnd->SetModifiedFlag(0);
    DuringRun helper;
    // A tiny window that is not shown; it exists just to receive the posted message.
    ASSERT_TRUE(helper.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    // Must be set before messages are pumped, because the handler uses the pointer without a
    // check.
    helper.report = wnd;
    helper.PostMessage(WM_APP + 7);
    BoxCapture boxes(IDNO);
    wnd->SendMessage(WM_COMMAND, ID_REPORT_CREATE, 0);
    harness::Pump();
    // Exactly one: the message was handled, and handled once.
    EXPECT_EQ(helper.seen, 1);
    EXPECT_FALSE(helper.mainEnabled);
    EXPECT_FALSE(helper.reportEnabled);
    // The main window was disabled during the run and must be usable again, even though the report
    // window was closed in between.
    EXPECT_TRUE(frame->IsWindowEnabled());
    // The deferred close has happened; the output is the same as without it.
    EXPECT_EQ(doc->m_ReportObserver.GetReportWnd() == nullptr || !::IsWindow(wnd->m_hWnd), true);
    std::string a = Masked(FileBytes(quiet));
    std::string b = Masked(FileBytes(closed));
    // Each page links to a support folder named after itself. Bringing the names into line leaves
    // only real differences for the comparison.
    b = std::regex_replace(b, std::regex("Closed_files"), "Quiet_files");
    EXPECT_EQ(a, b);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(FileBytes(folder.File("Closed_files\\Figure" + std::to_string(n) + ".png")),
                  FileBytes(folder.File("Quiet_files\\Figure" + std::to_string(n) + ".png")))
            << n;
    helper.DestroyWindow();
    // The next report command shows a new window with an empty template.
    ASSERT_NE(doc->m_ReportObserver.ShowReportWindow(5), 0);
    ASSERT_NE(doc->m_ReportObserver.GetReportWnd(), nullptr);
    // The items of the closed window must not turn up in the new one.
    EXPECT_EQ(doc->m_ReportObserver.GetReportWnd()->GetItemList()->GetItemCount(), 0);
}

TEST_F(ReportRun, NotificationsOfAnotherSubjectAreIgnored)
{
    MakeCoaxDocument(*doc, 1.0, 3.0, true);
    CFEMInterfaceReportWndSubject other;
    CFEMInterfaceReportItemList list;
    // The list has a file name and an item to write, so an observer that accepted the foreign
    // subject would leave a file behind.
    list.SetReportFileName(folder.File("Other.html").c_str());
    list.AddItem(REPORT_ITEM_TEXT, nullptr, 1);
    other.Initialize(&list);
    other.SetNotificationCode(3026);
    doc->m_ReportObserver.Update(&other);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Other.html")));
    other.SetNotificationCode(3025);
    // The document's own window is opened before the second notification, so any reaction to it
    // would show as a changed window pointer.
    ASSERT_NE(doc->m_ReportObserver.ShowReportWindow(5), 0);
    CFEMInterfaceReportWnd* wnd = doc->m_ReportObserver.GetReportWnd();
    doc->m_ReportObserver.Update(&other);
    EXPECT_EQ(doc->m_ReportObserver.GetReportWnd(), wnd);
}

} // namespace

namespace {

// The template the end-to-end run opens: the coax template writing C:\e2e\work\CoaxReport.html.
TEST(ReportTemplateFixture, CommittedTemplateIsTheCoaxTemplate)
{
    TestApp app;
    TempFolder folder;
    CFEMInterfaceReportItemList list;
    FillCoaxTemplate(list);
    // The report's path is part of the saved template, so it has to be the same one the stored
    // file was made with.
    list.SetReportFileName("C:\\e2e\\work\\CoaxReport.html");
    const std::string path = folder.File("coax.orq");
    CFEMInterfaceReportTemplateFile::Save(path.c_str(), &list);
    // With this variable set, the fresh template is written to the given path for use as the new
    // fixture; the comparison is made all the same.
    if (const char* out = std::getenv("ORVANTA_WRITE_TEMPLATE_FIXTURE"))
        std::ofstream(out, std::ios::binary) << FileBytes(path);
    // Compared byte for byte, so a change to the coax template or to the file format requires a
    // new fixture.
    EXPECT_EQ(FileBytes(path), FileBytes(FixturePath("report/coax.orq")));
}

} // namespace
