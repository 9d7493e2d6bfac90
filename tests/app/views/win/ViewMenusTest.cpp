// The views' context menus through the kit's context-menu manager, the result view's
// field-line show and graph commands with their dialogs, and the views' cursors.
#include "../../shell/win/ProgramFixture.h"

#include "OrvantaLinePlotView.h"
#include "OrvantaSurfacePlotView.h"
#include "pellwick/AnalysisComputeResource.h"
#include "pellwick/AnalysisFieldLinesResource.h"

#include "DialogHarness.h"
#include "FEMFieldLine.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "PlumeriaResource.h"
#include "TempFolder.h"
#include "TracelyCaption.h"
#include "TracelyDataSeries.h"
#include "TracelySubplot.h"
#include "kit/BCGPKit.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;

namespace {

// What the kit's popup was asked to track, and the command the user picks.
struct Tracked
{
    // One set per tracked popup, in the order the popups came up. A set drops the items' order and
    // any repeats, so tests compare which commands are offered, not their layout.
    std::vector<std::set<UINT>> menus;
    HWND owner = nullptr;
    // Returned as the user's choice. The default 0 stands for a menu closed without a command, as
    // TrackPopupMenu itself reports it.
    UINT pick = 0;
};
// The seam is a plain function with no context argument, so it reaches the running test's record
// through this pointer. It is set only between SetUp and TearDown.
Tracked* tracked = nullptr;

// Takes the place of the blocking popup loop: it notes the menu and its owner, then answers at
// once with the pick the test has set beforehand.
UINT TrackSeam(HMENU menu, UINT, int, int, HWND owner)
{
    std::set<UINT> ids;
    // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu. Both are
    // skipped, so a nested popup's commands are not collected either.
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
        if (const UINT id = ::GetMenuItemID(menu, i); id != 0 && id != static_cast<UINT>(-1))
            ids.insert(id);
    tracked->menus.push_back(ids);
    tracked->owner = owner;
    return tracked->pick;
}

class ViewMenus : public ProgramFixture
{
protected:
    // Leaves each test with a solved coaxial model, field lines computed from the boundary
    // labelled HV, and the surface plot in front. The tests rely on that starting view. The
    // asserts stop the setup as soon as one of these conditions fails.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The manager has to exist before the menus are registered.
        app.InitContextMenuManager();
        app.RegisterContextMenus();
        app.m_nSaveResults = 0;
        OpenCoax();
        // Declared here and not in an inner block, so it stays in place through both the solve and
        // the later plot build.
        BoxCapture boxes;
        // SendMessage returns after the command's handler has run, which is why the solve state
        // can be checked on the next line.
        frame->SendMessage(WM_COMMAND, ID_SOLVE);
        ASSERT_EQ(doc->GetSolveState().IsSolved(), 1);
        CFEMInterfacePlotPropertyData& plots = doc->ProjectData().m_PlotPropertyData;
        // These settings must be in the document before BuildPlots runs: the build reads them to
        // fill the field-line comparison that the last assert looks at.
        plots.m_FieldLinesData.m_nShow = 1;
        plots.m_FieldLinesData.m_BoundLabels = {"HV"};
        doc->BuildPlots(nullptr, nullptr, 1);
        ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);
        ASSERT_FALSE(doc->FieldLinesComparison().m_Types.empty());
        // The seam dereferences this pointer, so it is set before the seam is installed.
        tracked = &menus;
        previous = BCGPSetTrackPopupMenuSeam(&TrackSeam);
    }
    // Undoes SetUp in reverse: the seam goes first, so nothing can call it once the pointer is
    // null, and the program is torn down last.
    void TearDown() override
    {
        BCGPSetTrackPopupMenuSeam(previous);
        tracked = nullptr;
        ProgramFixture::TearDown();
    }
    CView* View(int index) { return frame->GetViewByIndex(index); }
    // WM_CONTEXTMENU carries screen coordinates, and GetWindowRect already returns those, so the
    // window's centre is passed on without conversion.
    void RightClick(CWnd* view)
    {
        CRect rect;
        view->GetWindowRect(&rect);
        view->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(AfxGetSafeHwnd(view)),
                          MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    }
    // Counts the entries that match both flags, taking every non-zero value as set. Mind the
    // names: "shown" is compared with m_nSecond and "graphed" with m_nShown. An entry with
    // m_nSecond 1 and m_nShown 0 adds one to Count(1, 0) and nothing to the other three
    // combinations.
    int Count(int shown, int graphed) const
    {
        int n = 0;
        for (const CFEMInterfaceFieldLinesCompTypeData& entry : doc->FieldLinesComparison().m_Types)
            n += (entry.m_nSecond != 0) == (shown != 0) && (entry.m_nShown != 0) == (graphed != 0);
        return n;
    }

    // Lives as long as the fixture, because the seam writes into it through the global pointer.
    Tracked menus;
    // Whatever seam was there before, put back by TearDown.
    BCGP_TRACKPOPUPMENU_SEAM previous = nullptr;
};

} // namespace

TEST_F(ViewMenus, EachViewShowsItsMenuThroughTheManager)
{
    // The surface plot must stay first: SetUp leaves the frame in that view, and the loop below
    // has no branch that switches to it.
    const struct
    {
        int view;
        std::set<UINT> expected;
    } cases[] = {
        {CMainFrame::viewSurfacePlot,
         {ID_PLOTS, ID_VIEW_LEGEND, ID_VIEWS_FIELD_LINES_SHOW, ID_VIEWS_FIELD_LINES_GRAPH, ID_VIEWS_FIELD_LINES_TABLE,
          ID_VIEWS_COPY_FIGURE, ID_VIEWS_SAVE_FIGURE}},
        {CMainFrame::viewMesh,
         {ID_MESH_REFINE, ID_MESH_REFINE_ELEMENTS, ID_MESH_REFINE_REGIONS, ID_VIEWS_COPY_FIGURE, ID_VIEWS_SAVE_FIGURE}},
        {CMainFrame::viewField,
         {ID_VIEWS_EDIT_SELECTION, ID_VIEWS_CLEAR_SELECTION, ID_PROJECT_PROPERTIES, ID_CHECK_INPUT, ID_GEOMETRY_EDIT,
          ID_VIEWS_COPY_FIGURE, ID_VIEWS_SAVE_FIGURE}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.view);
        // Emptied in each round so that the size check below counts this view's popup alone.
        menus.menus.clear();
        if (c.view == CMainFrame::viewMesh)
            frame->ShowMeshView();
        else if (c.view == CMainFrame::viewField)
            frame->ShowFieldView();
        ASSERT_EQ(frame->m_nCurrentView, c.view);
        RightClick(View(c.view));
        // Exactly one popup for one right click; this also guards the index on the next line.
        ASSERT_EQ(menus.menus.size(), 1u);
        // Comparing whole sets fails on a missing command as well as on an extra one.
        EXPECT_EQ(menus.menus[0], c.expected);
        // The popup belongs to the main frame and not to the view that was clicked.
        EXPECT_EQ(menus.owner, AfxGetSafeHwnd(frame));
    }
}

TEST_F(ViewMenus, FieldViewMenuEditsAndClearsTheSelectedBoundaries)
{
    frame->ShowFieldView();
    CView* view = View(CMainFrame::viewField);
    // Calling front() on an empty list would be undefined, so the test stops here instead.
    ASSERT_FALSE(doc->ProjectData().m_BoundCondData.empty());
    // One marked boundary is the selection that both commands below work on.
    doc->MarkedBoundaries() = {doc->ProjectData().m_BoundCondData.front()->m_nNumber};
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_EDIT_SELECTION));
    menus.pick = ID_VIEWS_EDIT_SELECTION;
    // The sheet is closed by Cancel, since the test asks only whether it opened. A modal sheet
    // with nobody to close it would block the right click.
    ModalScript sheet([](CWnd* wnd) { harness::SheetDriver(wnd).Cancel(); });
    RightClick(view);
    EXPECT_EQ(sheet.Opened(), 1);
    // The seam reads the pick at the moment a menu is tracked, so changing it here is enough for
    // the next right click.
    menus.pick = ID_VIEWS_CLEAR_SELECTION;
    RightClick(view);
    EXPECT_TRUE(doc->MarkedBoundaries().empty());
}

TEST_F(ViewMenus, ShownLinesAreChosenInTheShowDialogPickedFromTheMenu)
{
    CView* view = View(CMainFrame::viewSurfacePlot);
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_FIELD_LINES_SHOW));
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_FIELD_LINES_GRAPH));
    // The starting state is every line shown and none graphed. The later checks follow this whole
    // group as it moves from Count(1, 0) to Count(0, 0).
    const int all = static_cast<int>(doc->FieldLinesComparison().m_Types.size());
    EXPECT_EQ(Count(1, 0), all);

    // Cancel keeps the flags.
    menus.pick = ID_VIEWS_FIELD_LINES_SHOW;
    // Unchecks everything and then leaves by Escape, so a dialog that wrote to the document on
    // each click instead of on OK would be caught.
    ModalScript cancel([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL);
        d.Key(VK_ESCAPE);
    });
    RightClick(view);
    EXPECT_EQ(cancel.Opened(), 1);
    EXPECT_EQ(Count(1, 0), all);

    // The same clicks, now confirmed: this time the flags must change.
    ModalScript ok([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_SHOW_UNCHECK_ALL);
        d.Click(IDOK);
    });
    RightClick(view);
    EXPECT_EQ(ok.Opened(), 1);
    EXPECT_EQ(Count(0, 0), all);

    // Without shown field lines both commands are off.
    doc->ProjectData().m_PlotPropertyData.m_FieldLinesData.m_nShow = 0;
    // The plots are not rebuilt after the flag is cleared, so the command states have to follow
    // the setting itself.
    EXPECT_FALSE(Enabled(*view, ID_VIEWS_FIELD_LINES_SHOW));
    EXPECT_FALSE(Enabled(*view, ID_VIEWS_FIELD_LINES_GRAPH));
}

TEST_F(ViewMenus, GraphedLinesSwitchToTheComparisonGraph)
{
    CView* view = View(CMainFrame::viewSurfacePlot);
    // None graphed: nothing happens.
    ModalScript none([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_UNCHECK_ALL);
        d.Click(IDOK);
    });
    // Sent straight to the view, without the menu, so no pick is needed here.
    view->SendMessage(WM_COMMAND, ID_VIEWS_FIELD_LINES_GRAPH);
    EXPECT_EQ(none.Opened(), 1);
    EXPECT_EQ(doc->GetEditState().ShowsLinePlotComparison(), 0);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);

    // Checking all lines and confirming must both set the graphed flags and bring the line plot
    // view forward in comparison mode.
    ModalScript all([](CWnd* wnd) {
        DialogDriver d(wnd);
        d.Click(IDC_ANALYSIS_FL_CHECK_ALL);
        d.Click(IDOK);
    });
    view->SendMessage(WM_COMMAND, ID_VIEWS_FIELD_LINES_GRAPH);
    EXPECT_EQ(all.Opened(), 1);
    EXPECT_GT(Count(1, 1), 0);
    EXPECT_EQ(doc->GetEditState().ShowsLinePlotComparison(), 1);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
}

namespace {

// Run before a copy, so that a bitmap found afterwards can only be a new one. If another window
// holds the clipboard open, the old content stays.
void ClearClipboard()
{
    if (::OpenClipboard(nullptr))
    {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}

// The clipboard's bitmap: its size and how many colours it shows.
struct ClipboardPicture
{
    // Stays 0 by 0 when the clipboard cannot be opened or holds no bitmap, so the callers' size
    // checks then fail.
    int width = 0, height = 0;
    size_t colours = 0;
};

// Reads the bitmap as 32-bit pixels and counts the distinct colours. Callers use the count to tell
// a drawn picture from an evenly filled one.
ClipboardPicture ReadClipboardPicture()
{
    ClipboardPicture picture;
    if (!::OpenClipboard(nullptr))
        return picture;
    // The clipboard keeps ownership of this handle: it must not be deleted, and it is used only
    // while the clipboard is open.
    if (HBITMAP bitmap = static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP)))
    {
        BITMAP info = {};
        ::GetObject(bitmap, sizeof info, &info);
        picture.width = info.bmWidth;
        picture.height = info.bmHeight;
        BITMAPINFO header = {};
        header.bmiHeader.biSize = sizeof header.bmiHeader;
        header.bmiHeader.biWidth = info.bmWidth;
        // A negative height asks for the rows from the top down.
        header.bmiHeader.biHeight = -info.bmHeight;
        header.bmiHeader.biPlanes = 1;
        header.bmiHeader.biBitCount = 32;
        header.bmiHeader.biCompression = BI_RGB;
        // At 32 bits a pixel fills one DWORD and the rows need no padding, so width times height
        // is the full size. The cast widens the product before it is computed.
        std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
        HDC dc = ::GetDC(nullptr);
        ::GetDIBits(dc, bitmap, 0, info.bmHeight, pixels.data(), &header, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, dc);
        std::set<DWORD> seen;
        // The top byte of a BI_RGB pixel carries no colour. Without the mask, 0xFF102030 and
        // 0x00102030 would count as two colours.
        for (DWORD pixel : pixels)
            seen.insert(pixel & 0xFFFFFF);
        picture.colours = seen.size();
    }
    ::CloseClipboard();
    return picture;
}

// Ctrl held down for this thread while it lives.
class ControlKeyDown
{
public:
    // Saves the thread's key table and installs a copy with Ctrl down. GetKeyState reads this
    // table, so code that checks for Ctrl that way sees it pressed.
    ControlKeyDown()
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        std::copy(m_saved, m_saved + 256, state);
        // The high bit of a key's byte means the key is down.
        state[VK_CONTROL] = 0x80;
        // Shift and Alt are released, so the combination is plain Ctrl+C whatever the real
        // keyboard is doing.
        state[VK_SHIFT] = 0;
        state[VK_MENU] = 0;
        ::SetKeyboardState(state);
    }
    // Puts the saved table back, also when a failed assert leaves the test early.
    ~ControlKeyDown() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

} // namespace

TEST_F(ViewMenus, CopyPictureFromEachViewsMenuPutsTheViewOnTheClipboard)
{
    menus.pick = ID_VIEWS_COPY_FIGURE;
    // The surface plot comes first because it is already in front and has no branch of its own
    // below.
    for (int index : {CMainFrame::viewSurfacePlot, CMainFrame::viewMesh, CMainFrame::viewField})
    {
        SCOPED_TRACE(index);
        if (index == CMainFrame::viewMesh)
            frame->ShowMeshView();
        else if (index == CMainFrame::viewField)
            frame->ShowFieldView();
        ASSERT_EQ(frame->m_nCurrentView, index);
        CView* view = View(index);
        // Otherwise the previous view's picture could pass for this one's.
        ClearClipboard();
        RightClick(view);
        // Lets messages that the pick left in the queue run before the clipboard is read.
        PumpWaiting();
        CRect client;
        view->GetClientRect(&client);
        const ClipboardPicture picture = ReadClipboardPicture();
        EXPECT_EQ(picture.width, client.Width());
        EXPECT_EQ(picture.height, client.Height());
        // A blank capture has one colour, so two are the least that show something was drawn.
        EXPECT_GE(picture.colours, 2u) << "the picture is one flat colour";
    }
}

TEST_F(ViewMenus, ControlCInTheViewCopiesItsPictureAndElsewhereStaysTheControls)
{
    frame->ShowFieldView();
    CView* view = View(CMainFrame::viewField);
    // Holds Ctrl down until the end of the test, for both key messages.
    ControlKeyDown control;
    MSG key = {};
    key.message = WM_KEYDOWN;
    key.wParam = 'C';
    // The same key press is tried on two windows; only the target handle changes. The first is the
    // output pane's list.
    key.hwnd = frame->m_wndOutputBar.m_wndList.GetSafeHwnd();
    ClearClipboard();
    // FALSE means the frame did not consume the key, so it would go on to the list's own handling.
    EXPECT_FALSE(frame->PreTranslateMessage(&key)) << "Ctrl+C in the output pane is the pane's";
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_BITMAP));
    key.hwnd = AfxGetSafeHwnd(view);
    // TRUE means the key was consumed. The clipboard is read with no pumping in between, so the
    // copy has to happen within this call.
    EXPECT_TRUE(frame->PreTranslateMessage(&key));
    CRect client;
    view->GetClientRect(&client);
    const ClipboardPicture picture = ReadClipboardPicture();
    EXPECT_EQ(picture.width, client.Width());
    EXPECT_GE(picture.colours, 2u);
}

TEST_F(ViewMenus, FieldLineTableFromTheMenuListsTheComputedLinesInTheCurrentUnits)
{
    CView* view = View(CMainFrame::viewSurfacePlot);
    ASSERT_TRUE(Enabled(*view, ID_VIEWS_FIELD_LINES_TABLE));
    const std::vector<CFEMInterfaceFieldLinesCompTypeData>& entries = doc->FieldLinesComparison().m_Types;
    ASSERT_FALSE(entries.empty());
    ASSERT_NE(entries[0].m_pFieldLine, nullptr);
    // Lengths in millimetres: the mean strength is shown per millimetre.
    doc->ProjectData().m_GlobalUnitsData.m_nLengthUnits = 1;
    const CFEMInterfaceGlobalUnitsData& units = doc->ProjectData().m_GlobalUnitsData;
    // Factor from the mesh's length unit to the displayed one. Coefficients of 1 and 0.001, for
    // example, give 1000.
    const double fl = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() / units.GetLengthUnitsCoef(-1);
    const double fv = doc->ProjectData().m_MeshUnitsData.GetVoltageUnitsCoef() / units.GetVoltageUnitsCoef(-1);
    char expected[64];
    // A strength is voltage over length, so it is multiplied by fv and divided by fl: with fv 1
    // and fl 1000, 500 becomes 0.5. The table's text has to agree with the %g form, six
    // significant digits.
    std::snprintf(expected, sizeof expected, "%g", entries[0].m_pFieldLine->GetGradient() * fv / fl);
    // A value no list returns for a count, so a script that never ran cannot match.
    int rows = -1;
    std::string boundary, mean, title;
    menus.pick = ID_VIEWS_FIELD_LINES_TABLE;
    // The cells are read while the dialog is open, as its list is gone afterwards. The one buffer
    // is reused, hence the copies into strings.
    ModalScript table([&](CWnd* wnd) {
        HWND list = ::GetDlgItem(AfxGetSafeHwnd(wnd), IDC_COMPUTE_FIELDLINES_LINES);
        rows = ListView_GetItemCount(list);
        char text[128] = "";
        ListView_GetItemText(list, 0, 0, text, sizeof text);
        boundary = text;
        // Columns count from 0, so this is the fourth, the one with the mean strength.
        ListView_GetItemText(list, 0, 3, text, sizeof text);
        mean = text;
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        ListView_GetColumn(list, 3, &column);
        title = text;
        // Ends the modal loop so that the right click can return.
        DialogDriver(wnd).PressEscape();
    });
    RightClick(view);
    PumpWaiting();
    EXPECT_EQ(table.Opened(), 1);
    EXPECT_EQ(rows, static_cast<int>(entries.size()));
    EXPECT_EQ(boundary, "HV");
    EXPECT_EQ(mean, expected);
    EXPECT_NE(title.find(std::string(units.GetVoltageUnitsString(-1)) + "/" +
                         std::string(units.GetLengthUnitsString(-1))),
              std::string::npos)
        << title;
}

TEST_F(ViewMenus, MeshViewCommandsRefineTheSelectedElementsAndRegions)
{
    frame->ShowMeshView();
    CView* view = View(CMainFrame::viewMesh);
    for (UINT command : {ID_VIEWS_REFINE_ELEMENTS, ID_VIEWS_REFINE_REGIONS})
    {
        SCOPED_TRACE(command);
        // Taken anew in each round, because the second command starts from the mesh the first one
        // has already refined.
        const size_t before = doc->Mesh().m_Elements.size();
        // Makes sure that elements 1 and 2, selected below, exist.
        ASSERT_GT(before, 4u);
        doc->RefinedElements() = {1, 2};
        ASSERT_TRUE(Enabled(*view, command));
        BoxCapture boxes;
        view->SendMessage(WM_COMMAND, command);
        EXPECT_GT(doc->Mesh().m_Elements.size(), before);
    }
}

TEST(MainMenu, OffersPictureImportAndExportCommandsInBothLanguages)
{
    for (const char* name : {"OrvantaResENG.dll", "OrvantaResRUS.dll"})
    {
        SCOPED_TRACE(name);
        const harness::LanguageModule language(name);
        const HMODULE library = language.Handle();
        ASSERT_NE(library, nullptr);
        HMENU menu = ::LoadMenuA(library, MAKEINTRESOURCEA(IDR_MAINFRAME));
        ASSERT_NE(menu, nullptr);
        // Looks at one menu level only: for an item that opens a submenu GetMenuItemID returns -1,
        // which matches no command.
        auto has = [](HMENU popup, UINT id) {
            for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
                if (::GetMenuItemID(popup, i) == id)
                    return true;
            return false;
        };
        // The popups are found by position, since their captions differ by language. Inserting a
        // popup before one of them shifts the indices used here and below.
        HMENU file = ::GetSubMenu(menu, 0);
        HMENU edit = ::GetSubMenu(menu, 1);
        EXPECT_TRUE(has(file, ID_FILE_IMPORT_DXF));
        EXPECT_TRUE(has(file, ID_VIEWS_SAVE_FIGURE));
        EXPECT_TRUE(has(edit, ID_VIEWS_COPY_FIGURE));
        EXPECT_TRUE(has(::GetSubMenu(menu, 6), ID_VIEWS_FIELD_LINES_TABLE)) << "the Results menu";
        EXPECT_TRUE(has(::GetSubMenu(menu, 6), ID_VIEWS_GRAPH_EXPORT)) << "the Results menu";
        // Its status-bar prompt and tip.
        char prompt[256] = {};
        EXPECT_GT(::LoadStringA(library, ID_VIEWS_GRAPH_EXPORT, prompt, sizeof prompt), 0);
        // MFC keeps both texts in one string: the status-bar prompt, a newline, then the tip.
        EXPECT_NE(std::string(prompt).find('\n'), std::string::npos) << prompt;
        char text[128] = {};
        ::GetMenuStringA(edit, ID_VIEWS_COPY_FIGURE, text, sizeof text, MF_BYCOMMAND);
        // The part after the tab is the shortcut, which is the same in both languages.
        EXPECT_NE(std::string(text).find("\tCtrl+C"), std::string::npos) << text;
        ::DestroyMenu(menu);
    }
}

TEST(ViewCursors, TheLanguageLibraryHoldsTheViewsCursors)
{
    EnglishResources resources;
    ASSERT_TRUE(resources.Loaded());
    const struct
    {
        UINT id;
        DWORD hotX, hotY;
    } cases[] = {{IDC_VIEWS_GRAB, 15, 15}, {IDC_VIEWS_PAN, 15, 15}, {IDC_VIEWS_ZOOMOUT, 12, 12}, {IDC_VIEWS_ZOOMIN, 12, 12}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        HCURSOR cursor = ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(c.id));
        ASSERT_NE(cursor, nullptr);
        ICONINFO info = {};
        // GetIconInfo hands out fresh copies of the bitmaps, which the caller has to delete; the
        // cursor from LoadCursor is shared and is left alone.
        ASSERT_TRUE(::GetIconInfo(cursor, &info));
        // False marks a cursor; for an icon the hot spot would always be the centre.
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, c.hotX);
        EXPECT_EQ(info.yHotspot, c.hotY);
        BITMAP mask = {};
        ASSERT_TRUE(::GetObject(info.hbmMask, sizeof mask, &mask));
        // The height is not compared: a monochrome cursor stacks two masks in this bitmap, so it
        // would be twice as tall.
        EXPECT_EQ(mask.bmWidth, 32);
        if (info.hbmMask)
            ::DeleteObject(info.hbmMask);
        // Null for a monochrome cursor.
        if (info.hbmColor)
            ::DeleteObject(info.hbmColor);
    }
}

TEST_F(ViewMenus, LinePlotDataIsExportedFromTheResultsMenu)
{
    // A line plot of the potential along boundary 4: V = 10 L at x = L, y = 0.
    doc->EditState().ShowLinePlotComparison(0);
    doc->LinePlot().ClearData();
    doc->LinePlot().Quantity = 0;
    doc->LinePlot().PathMode = 0;
    CFEMLinePlotDataSerie* serie = new CFEMLinePlotDataSerie(4);
    // Sample 2, for instance, has L = 2, the point (2, 0) and the value 20.
    for (int i = 0; i < 4; ++i)
        serie->Samples.push_back(new CFEMLinePlotDataSegment(4, i, i, 0, 10.0 * i));
    doc->LinePlot().AddDataSerie(serie);
    frame->ShowLinePlotView();
    ASSERT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
    COrvantaLinePlotView* view = dynamic_cast<COrvantaLinePlotView*>(View(CMainFrame::viewLinePlot));
    ASSERT_NE(view, nullptr);
    view->UpdateGraph();
    PumpWaiting();
    // Until the graph is selected there is nothing to export.
    EXPECT_FALSE(Enabled(*frame, ID_VIEWS_GRAPH_EXPORT));
    // The click goes 5 pixels inside the lower right corner of the plotted area, in the graph's
    // own coordinates.
    const CRect plot = view->m_Graph.GetSubplot(1)->GetDataSeries()->GetRect();
    const CPoint inside(plot.right - 5, plot.bottom - 5);
    // Both messages are posted, so the button-up is already queued when the button-down is
    // handled.
    view->m_Graph.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
    view->m_Graph.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
    PumpWaiting();
    EXPECT_TRUE(Enabled(*frame, ID_VIEWS_GRAPH_EXPORT));

    TempFolder exports;
    const std::string path = exports.File("line-plot.txt");
    ModalScript sheet([&](CWnd* wnd) {
        harness::SheetDriver driver(wnd);
        driver.Page().SetText(IDC_TRACELY_EXPORT_PATH, path);
        driver.Page().Click(IDC_TRACELY_EXPORT_ALL);
        driver.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_VIEWS_GRAPH_EXPORT);
    PumpWaiting();
    EXPECT_EQ(sheet.Opened(), 1);
    // Binary mode keeps the \r\n pairs, which the comparison below includes.
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const double fl = doc->ProjectData().m_MeshUnitsData.GetLengthUnitsCoef() /
                      doc->ProjectData().m_GlobalUnitsData.GetLengthUnitsCoef(-1);
    const double fv = doc->ProjectData().m_MeshUnitsData.GetVoltageUnitsCoef() /
                      doc->ProjectData().m_GlobalUnitsData.GetVoltageUnitsCoef(-1);
    std::ostringstream expected;
    expected << "Graph data for document " << doc->GetTitle() << "\r\n"
             << view->m_Graph.GetSubplot(1)->GetCaption()->GetText() << "\r\n\r\n"
             << Text(IDS_VIEWS_LP_BOUNDARY) << " 4: V\r\nL     x1     x2     y\r\n";
    // The columns are L, the point's two coordinates, and the plotted value under "y". With both
    // factors 1 the last row would read "3 3 0 30".
    for (int i = 0; i < 4; ++i)
        expected << fl * i << " " << fl * i << " " << 0.0 << " " << fv * 10.0 * i << "\r\n";
    expected << "\r\n";
    EXPECT_EQ(text, expected.str());
}
