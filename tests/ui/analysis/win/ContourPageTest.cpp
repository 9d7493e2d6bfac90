// The contour page with its level list and its two level dialogs, driven in a sheet.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "FEMInterfaceContourLevels.h"
#include "ZeltPaletteManager.h"
#include "win/FEMInterfaceContourPlotPropPage.h"

#include "PellwickResource.h"

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
tagCONTOURPLOTDATA Style(double level, int width, COLORREF line, COLORREF fill)
{
    // The zeroed start leaves the fields not set below, such as nReserved, at 0.
    tagCONTOURPLOTDATA style = {};
    style.dLevel = level;
    style.nLineWidth = width;
    style.crLine = line;
    style.crFill = fill;
    return style;
}

// Expected colours come from the application's own palette manager, so the tests hold for whatever
// colours a palette contains. The position passed is the level itself, for example 95.0.
COLORREF PaletteColor(int palette, double position)
{
    return CZeltGlobalData::GetInstance()->GetPaletteManager()->GetPaletteColor(palette, position);
}

// The page is a member and the sheet is made anew for each Run, so a test can run the same page
// twice and the second run starts from the data the first one left.
class ContourPage : public AnalysisPageTest
{
protected:
    // Replaces the styles but not m_Levels, which a test sees filled by the page on OK. The styles
    // keep the order given, and all have width 2 and the same two colours, by which later checks
    // tell old levels from new ones.
    void SetLevels(std::initializer_list<double> levels)
    {
        m_page.m_ContourPlotData.m_LevelStyles.RemoveAll();
        for (double level : levels)
            m_page.m_ContourPlotData.m_LevelStyles.AddTail(Style(level, 2, RGB(1, 2, 3), RGB(4, 5, 6)));
    }
    // Gives the full doubles held in the styles, which can differ from the rounded values in
    // m_Levels.
    std::vector<double> StoredStyles() const
    {
        std::vector<double> values;
        POSITION pos = m_page.m_ContourPlotData.m_LevelStyles.GetHeadPosition();
        // GetNext returns the current element and moves pos on; after the tail pos is null, which
        // ends the loop. An empty list starts with null.
        while (pos != nullptr)
            values.push_back(m_page.m_ContourPlotData.m_LevelStyles.GetNext(pos).dLevel);
        return values;
    }
    // The scripts go to the modal windows in the order these open: the first to the sheet, a
    // second to the dialog the sheet opens. The second thus runs in the middle of the first,
    // inside the click that opens the dialog.
    INT_PTR Run(std::initializer_list<ModalScript::Script> scripts)
    {
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&m_page);
        // Has to stand before DoModal, which blocks until a script closes the sheet.
        ModalScript modal(scripts);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
    CFEMInterfaceContourPlotPropPage m_page;
};

// Makes the type that Column's result is compared with. The parentheses of the call also keep the
// commas of the braced list from splitting the arguments of the test macros.
std::vector<std::string> Texts(std::initializer_list<const char*> texts)
{
    return std::vector<std::string>(texts.begin(), texts.end());
}
} // namespace

TEST_F(ContourPage, SettingsWithoutStylesOpenWithElevenLevels)
{
    // SetLevels is not called here, so the page starts from the defaults of its data.
    std::vector<std::string> rows;
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        rows = Column(sheet.Page().Item(IDC_ANALYSIS_CONTOUR_LEVELS));
        sheet.Ok();
    }});
    // Steps of 10 from 0 to 90 make ten levels, and 95 is the eleventh and last.
    EXPECT_EQ(rows, Texts({"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "95"}));
    EXPECT_EQ(m_page.m_ContourPlotData.m_Levels, (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95}));
    ASSERT_EQ(m_page.m_ContourPlotData.m_LevelStyles.GetCount(), 11);
    const tagCONTOURPLOTDATA last = m_page.m_ContourPlotData.m_LevelStyles.GetTail();
    // A default level takes its fill from palette 0 at its own value, and its line has the same
    // colour with width 1.
    EXPECT_EQ(last.crFill, PaletteColor(0, 95.0));
    EXPECT_EQ(last.crLine, last.crFill);
    EXPECT_EQ(last.nLineWidth, 1);
    EXPECT_EQ(last.nReserved, 0);
}

TEST_F(ContourPage, LevelsAreShownAndStoredWithEightDigits)
{
    SetLevels({50.0, 12.3456789012, 50.000000001});  // the third shows as "50" too and is dropped
    // Task type 0 offers four quantities, so 3 is the last valid index and comes back unchanged.
    m_page.m_ContourPlotData.m_nTaskType = 0;
    m_page.m_ContourPlotData.m_nQuantity = 3;
    std::vector<std::string> rows;
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        rows = Column(sheet.Page().Item(IDC_ANALYSIS_CONTOUR_LEVELS));
        sheet.Ok();
    }});
    // Eight significant digits turn 12.3456789012 into 12.345679 and 50.000000001 into 50. The
    // rows come out ascending although 50 went in first.
    EXPECT_EQ(rows, Texts({"12.345679", "50"}));
    // m_Levels gets the numbers as shown, while the styles keep their full doubles. The style left
    // for "50" holds exactly 50.0, so the earlier of the two equal texts was kept.
    EXPECT_EQ(m_page.m_ContourPlotData.m_Levels, (std::vector<double>{12.345679, 50.0}));
    EXPECT_EQ(StoredStyles(), (std::vector<double>{12.3456789012, 50.0}));
    EXPECT_EQ(m_page.m_ContourPlotData.m_nQuantity, 3);
}

TEST_F(ContourPage, OkWithoutEditsKeepsTheSettingsAndCancelKeepsThemToo)
{
    SetLevels({0, 25, 75});
    // OK writes m_Levels from the rows, so it has to agree with the styles beforehand or the
    // comparison with before would fail.
    m_page.m_ContourPlotData.m_Levels = {0, 25, 75};
    m_page.m_ContourPlotData.m_nShow = 1;
    m_page.m_ContourPlotData.m_nShow2 = 0;
    m_page.m_ContourPlotData.m_nShow3 = 1;
    m_page.m_ContourPlotData.m_nTaskType = 2;
    m_page.m_ContourPlotData.m_nQuantity = 5;
    m_page.m_ContourPlotData.m_nPalette = 1;
    const CFEMInterfaceContourPlotData before(&m_page.m_ContourPlotData);
    Run({[&](CWnd* wnd) { SheetDriver(wnd).Ok(); }});
    EXPECT_TRUE(m_page.m_ContourPlotData == before);

    // The second run reuses the page and changes a switch, the quantity and the rows, so Cancel
    // has three kinds of edit to discard.
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        page.Click(IDC_ANALYSIS_CONTOUR_SHOW);
        page.SelectCombo(IDC_ANALYSIS_CONTOUR_QUANTITY, 0);
        SelectRows(page.Item(IDC_ANALYSIS_CONTOUR_LEVELS), {1});
        page.Click(IDC_ANALYSIS_CONTOUR_DELETE);
        sheet.Cancel();
    }});
    EXPECT_TRUE(m_page.m_ContourPlotData == before);
}

TEST_F(ContourPage, SwitchesAndQuantity)
{
    m_page.m_ContourPlotData.m_nTaskType = 1;
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        EXPECT_EQ(page.ComboItems(IDC_ANALYSIS_CONTOUR_QUANTITY),
                  Texts({"Potential (V)", "Field strength (Er)", "Field strength (Ez)", "Field strength (Em)"}));
        // These are the defaults of fresh data: show is off, the other two are on.
        EXPECT_EQ(page.Checked(IDC_ANALYSIS_CONTOUR_SHOW), 0);
        EXPECT_EQ(page.Checked(IDC_ANALYSIS_CONTOUR_MINMAX), 1);
        EXPECT_EQ(page.Checked(IDC_ANALYSIS_CONTOUR_FILL), 1);
        page.Click(IDC_ANALYSIS_CONTOUR_SHOW);
        page.Click(IDC_ANALYSIS_CONTOUR_MINMAX);
        page.SelectCombo(IDC_ANALYSIS_CONTOUR_QUANTITY, 2);
        sheet.Ok();
    }});
    // The clicks turn show from 0 to 1 and min/max from 1 to 0; fill was not clicked and stays 1.
    EXPECT_EQ(m_page.m_ContourPlotData.m_nShow, 1);
    EXPECT_EQ(m_page.m_ContourPlotData.m_nShow2, 0);
    EXPECT_EQ(m_page.m_ContourPlotData.m_nShow3, 1);
    EXPECT_EQ(m_page.m_ContourPlotData.m_nQuantity, 2);
}

TEST_F(ContourPage, QuantityListsByTaskKindAndTheStoredIndexHeldToTheLast)
{
    struct Case
    {
        int kind;
        int stored;
        size_t count;
        int selected;
    };
    // The columns are task kind, stored index, list length and expected selection. Index 9 in a
    // list of 4 is held to 3 and 10 in a list of 7 to 6, while 1 in a list of 4 is in range and
    // stays. Kinds 3 and 5 have a single entry, so the result is 0.
    const Case cases[] = {{0, 9, 4, 3}, {1, 1, 4, 1}, {2, 6, 7, 6}, {2, 10, 7, 6}, {3, 2, 1, 0}, {5, 0, 1, 0}};
    for (const Case& c : cases)
    {
        // Each case has its own page, so an index corrected in one case cannot carry over to the
        // next.
        CFEMInterfaceContourPlotPropPage page;
        page.m_ContourPlotData.m_nTaskType = c.kind;
        page.m_ContourPlotData.m_nQuantity = c.stored;
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&page);
        std::vector<std::string> items;
        // No case expects -1, so a script that did not run would show up as a failure.
        int selected = -1;
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            items = driver.Page().ComboItems(IDC_ANALYSIS_CONTOUR_QUANTITY);
            selected = driver.Page().ComboSelection(IDC_ANALYSIS_CONTOUR_QUANTITY);
            driver.Ok();
        });
        sheet.DoModal();
        EXPECT_EQ(items.size(), c.count) << c.kind;
        EXPECT_EQ(selected, c.selected) << c.kind;
        // The corrected index is also what OK stores: 9 goes in and 3 comes back.
        EXPECT_EQ(page.m_ContourPlotData.m_nQuantity, c.selected) << c.kind;
        if (c.kind == 2)
        {
            EXPECT_EQ(items.back(), "Magnetic field strength (Hm)");
        }
    }
}

TEST_F(ContourPage, AddPutsALevelAboveEachSelectedRow)
{
    struct Case
    {
        std::initializer_list<double> levels;
        std::initializer_list<int> selected;
        std::vector<std::string> rows;
    };
    // The new level is the mean of the selected row and the row above it, and the top row is
    // halved. With 10 and 20, row 0 gives 10 / 2 = 5 and row 1 gives (10 + 20) / 2 = 15.
    const Case cases[] = {
        {{10, 20}, {0}, Texts({"5", "10", "20"})},
        {{10, 20}, {1}, Texts({"10", "15", "20"})},
        {{0, 10}, {0}, Texts({"0", "10"})},  // 0 / 2 exists already
        // Several rows at once: each pair is taken before any row is added.
        {{10, 20, 40}, {0, 1, 2}, Texts({"5", "10", "15", "20", "30", "40"})},
    };
    for (const Case& c : cases)
    {
        SetLevels(c.levels);
        m_page.m_ContourPlotData.m_nPalette = 0;
        std::vector<std::string> rows;
        // Both flags start opposite to what is expected, so they pass only if the script has set
        // them.
        bool enabledBefore = true;
        bool enabledAfter = false;
        CFEMInterfaceContourPlotPropPage page;
        // m_page serves just to build the starting data here; the sheet shows a new page with a
        // copy of it.
        page.m_ContourPlotData = m_page.m_ContourPlotData;
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&page);
        ModalScript modal([&](CWnd* wnd) {
            SheetDriver driver(wnd);
            DialogDriver p = driver.Page();
            HWND hList = p.Item(IDC_ANALYSIS_CONTOUR_LEVELS);
            SelectRows(hList, {});
            // The buttons are read after KickIdle because MFC dialogs commonly update the state of
            // their controls as idle work. The same order is kept after the rows are selected.
            driver.KickIdle();
            // Joined with or, so one enabled button is enough to fail; the check with a selection
            // uses and, so both must be enabled.
            enabledBefore = p.Enabled(IDC_ANALYSIS_CONTOUR_ADD) || p.Enabled(IDC_ANALYSIS_CONTOUR_DELETE);
            // Index -1 addresses every row at once. The loop after it then adds to the selection
            // row by row.
            ListView_SetItemState(hList, -1, 0, LVIS_SELECTED);
            for (int row : c.selected)
                ListView_SetItemState(hList, row, LVIS_SELECTED, LVIS_SELECTED);
            driver.KickIdle();
            enabledAfter = p.Enabled(IDC_ANALYSIS_CONTOUR_ADD) && p.Enabled(IDC_ANALYSIS_CONTOUR_DELETE);
            p.Click(IDC_ANALYSIS_CONTOUR_ADD);
            rows = Column(hList);
            driver.Ok();
        });
        sheet.DoModal();
        EXPECT_FALSE(enabledBefore);
        EXPECT_TRUE(enabledAfter);
        EXPECT_EQ(rows, c.rows);
        // A new level takes the selected level's line and the palette's fill.
        POSITION pos = page.m_ContourPlotData.m_LevelStyles.GetHeadPosition();
        while (pos != nullptr)
        {
            const tagCONTOURPLOTDATA style = page.m_ContourPlotData.m_LevelStyles.GetNext(pos);
            EXPECT_EQ(style.nLineWidth, 2);
            EXPECT_EQ(style.crLine, RGB(1, 2, 3));
            // A level counts as added when it is not among the case's input. The exact comparison
            // of doubles works because levels like 10 or 15 have an exact binary form.
            const bool added = std::find(c.levels.begin(), c.levels.end(), style.dLevel) == c.levels.end();
            EXPECT_EQ(style.crFill, added ? PaletteColor(0, style.dLevel) : RGB(4, 5, 6));
        }
    }
}

TEST_F(ContourPage, DeleteRemovesTheSelectedRows)
{
    SetLevels({10, 20, 30, 40});
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        // Rows 0 and 2 are 10 and 30. Once row 0 is gone 30 has moved up to row 1, so a removal
        // that kept using the old indices would take 40 instead.
        SelectRows(page.Item(IDC_ANALYSIS_CONTOUR_LEVELS), {0, 2});
        page.Click(IDC_ANALYSIS_CONTOUR_DELETE);
        EXPECT_EQ(Column(page.Item(IDC_ANALYSIS_CONTOUR_LEVELS)), Texts({"20", "40"}));
        sheet.Ok();
    }});
    EXPECT_EQ(m_page.m_ContourPlotData.m_Levels, (std::vector<double>{20, 40}));
}

TEST_F(ContourPage, AutomaticLevelsRefuseBadInputInOrder)
{
    struct Case
    {
        const char* min;
        const char* max;
        const char* step;
        UINT message;
        int focus;
    };
    // The inputs also fix the order of the checks: -1, 100, 0 breaks several rules, but just the
    // negative minimum is reported. Equal limits of 95 count as wrong order. From 0 to 95 in steps
    // of 0.000001 would be 95 million levels.
    const Case cases[] = {
        {"0", "100", "10", IDS_ANALYSIS_LEVEL_MAX_TOO_LARGE, IDC_ANALYSIS_AUTO_MAX},
        {"95", "95", "10", IDS_ANALYSIS_LEVEL_ORDER, IDC_ANALYSIS_AUTO_MAX},
        {"-1", "100", "0", IDS_ANALYSIS_LEVEL_MIN_NEGATIVE, IDC_ANALYSIS_AUTO_MIN},
        {"0", "50", "0", IDS_ANALYSIS_LEVEL_STEP, IDC_ANALYSIS_AUTO_STEP},
        {"0", "50", "-2", IDS_ANALYSIS_LEVEL_STEP, IDC_ANALYSIS_AUTO_STEP},
        // So many levels would never end: refused like the other bad steps.
        {"0", "95", "0.000001", IDS_ANALYSIS_LEVEL_TOO_MANY, IDC_ANALYSIS_AUTO_STEP},
    };
    for (const Case& c : cases)
    {
        // The single level 33 is the mark that the list was left alone; it must still be there
        // after the refusal.
        SetLevels({33});
        BoxCapture boxes;
        int focus = 0;
        bool stayed = false;
        Run({[&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 // The dialog is modal, so this click returns only after the second script has
                 // closed it; then the sheet's OK stores the untouched list.
                 sheet.Page().Click(IDC_ANALYSIS_CONTOUR_AUTO);
                 sheet.Ok();
             },
             [&](CWnd* wnd) {
                 DialogDriver dlg(wnd);
                 dlg.SetText(IDC_ANALYSIS_AUTO_MIN, c.min);
                 dlg.SetText(IDC_ANALYSIS_AUTO_MAX, c.max);
                 dlg.SetText(IDC_ANALYSIS_AUTO_STEP, c.step);
                 dlg.Click(IDOK);
                 // Focus and existence are read before Cancel, while the refused dialog is still
                 // open. Cancel must follow, as otherwise the dialog would stay open and the click
                 // in the first script would not return.
                 focus = dlg.FocusedId();
                 stayed = dlg.Exists();
                 dlg.Click(IDCANCEL);
             }});
        // Stops the test here when the count is wrong, since the next line reads the first box.
        ASSERT_EQ(boxes.Count(), 1u) << c.min << " " << c.max << " " << c.step;
        EXPECT_EQ(boxes.Boxes()[0].text, Prompt(c.message));
        EXPECT_EQ(focus, c.focus);
        EXPECT_TRUE(stayed);
        EXPECT_EQ(m_page.m_ContourPlotData.m_Levels, (std::vector<double>{33}));
    }
}

TEST_F(ContourPage, AutomaticLevelsReplaceTheList)
{
    SetLevels({33});
    BoxCapture boxes;
    std::vector<std::string> rows;
    Run({[&](CWnd* wnd) {
             SheetDriver sheet(wnd);
             sheet.Page().Click(IDC_ANALYSIS_CONTOUR_AUTO);
             rows = Column(sheet.Page().Item(IDC_ANALYSIS_CONTOUR_LEVELS));
             sheet.Ok();
         },
         [&](CWnd* wnd) {
             DialogDriver dlg(wnd);
             EXPECT_FALSE(dlg.Enabled(IDC_ANALYSIS_AUTO_COLOUR));
             // The colour picker becomes usable only once the single colour is switched on.
             dlg.Click(IDC_ANALYSIS_AUTO_ONE_COLOUR);
             EXPECT_TRUE(dlg.Enabled(IDC_ANALYSIS_AUTO_COLOUR));
             // The 7 is there to give Reset something to undo; the minimum has to come back as 0.
             dlg.SetText(IDC_ANALYSIS_AUTO_MIN, "7");
             dlg.Click(IDC_ANALYSIS_AUTO_RESET);
             EXPECT_EQ(dlg.Text(IDC_ANALYSIS_AUTO_MIN), "0");
             dlg.SetText(IDC_ANALYSIS_AUTO_MAX, "50");
             dlg.SetText(IDC_ANALYSIS_AUTO_STEP, "20");
             // The combo counts from 0 and the widths from 1, so index 2 is width 3.
             dlg.SelectCombo(IDC_ANALYSIS_LINE_WIDTH, 2);
             dlg.Click(IDOK);
         }});
    EXPECT_EQ(boxes.Count(), 0u);
    // The steps give 0, 20 and 40; 60 would pass the maximum, so the maximum itself closes the
    // list with 50. The earlier level 33 is gone.
    EXPECT_EQ(rows, Texts({"0", "20", "40", "50"}));
    EXPECT_EQ(m_page.m_ContourPlotData.m_Levels, (std::vector<double>{0, 20, 40, 50}));
    // One colour (black, the picker's colour) for every line, width 3, fills from the palette.
    POSITION pos = m_page.m_ContourPlotData.m_LevelStyles.GetHeadPosition();
    while (pos != nullptr)
    {
        const tagCONTOURPLOTDATA style = m_page.m_ContourPlotData.m_LevelStyles.GetNext(pos);
        EXPECT_EQ(style.crLine, RGB(0, 0, 0));
        EXPECT_EQ(style.nLineWidth, 3);
        EXPECT_EQ(style.crFill, PaletteColor(0, style.dLevel));
    }
}

TEST_F(ContourPage, LevelDialogEditsTheDoubleClickedLevel)
{
    struct Case
    {
        const char* value;
        UINT message;  // 0: accepted
        std::vector<std::string> rows;
    };
    // Each case edits the level 30. An accepted 33 takes its place, while 100 and -0.5 bring a
    // message and leave the rows as they were.
    const Case cases[] = {
        {"33", 0, Texts({"10", "20", "33"})},
        {"20", 0, Texts({"10", "20", "30"})},  // the text exists: the value stays
        {"100", IDS_ANALYSIS_LEVEL_TOO_LARGE, Texts({"10", "20", "30"})},
        {"-0.5", IDS_ANALYSIS_LEVEL_NEGATIVE, Texts({"10", "20", "30"})},
    };
    for (const Case& c : cases)
    {
        SetLevels({10, 20, 30});
        BoxCapture boxes;
        std::vector<std::string> rows;
        std::string shown;
        int focus = 0;
        Run({[&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 HWND hList = sheet.Page().Item(IDC_ANALYSIS_CONTOUR_LEVELS);
                 SelectRows(hList, {2});
                 // Opens the level dialog and returns after the second script has closed it, so
                 // the rows read next already show the edit.
                 DoubleClick(hList, 2);
                 rows = Column(hList);
                 sheet.Ok();
             },
             [&](CWnd* wnd) {
                 DialogDriver dlg(wnd);
                 shown = dlg.Text(IDC_ANALYSIS_LEVEL_VALUE);
                 dlg.SetText(IDC_ANALYSIS_LEVEL_VALUE, c.value);
                 dlg.SelectCombo(IDC_ANALYSIS_LINE_WIDTH, 3);
                 dlg.Click(IDOK);
                 focus = dlg.FocusedId();
                 // An accepted OK has closed the dialog by now; after a refusal it is still open
                 // and has to be cancelled for the sheet to go on.
                 if (dlg.Exists())
                     dlg.Click(IDCANCEL);
             }});
        EXPECT_EQ(shown, "30");
        EXPECT_EQ(rows, c.rows) << c.value;
        ASSERT_EQ(boxes.Count(), c.message ? 1u : 0u) << c.value;
        if (c.message)
        {
            EXPECT_EQ(boxes.Boxes()[0].text, Prompt(c.message));
            EXPECT_EQ(focus, IDC_ANALYSIS_LEVEL_VALUE);
        }
        const tagCONTOURPLOTDATA last = m_page.m_ContourPlotData.m_LevelStyles.GetTail();
        // Index 3 in the combo is width 4. It is stored for the input 20 as well, where the value
        // stays 30 but the style is still taken. A refused edit keeps the width 2 from SetLevels.
        EXPECT_EQ(last.nLineWidth, c.message ? 2 : 4) << c.value;
    }
}

TEST_F(ContourPage, CellsShowTheStyles)
{
    m_page.m_ContourPlotData.m_LevelStyles.RemoveAll();
    // Line and fill get clearly different colours, so a cell painted with the wrong one is
    // noticed.
    m_page.m_ContourPlotData.m_LevelStyles.AddTail(Style(10, 3, RGB(200, 0, 0), RGB(0, 0, 200)));
    COLORREF lineCell = 0, widthCell = 0, fillCell = 0, frame = 0, background = 0;
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        HWND hList = sheet.Page().Item(IDC_ANALYSIS_CONTOUR_LEVELS);
        // A selected row would be drawn with the highlight, which could change the pixels read
        // below.
        SelectRows(hList, {});
        CRect client;
        ::GetClientRect(hList, &client);
        HDC hScreen = ::GetDC(hList);
        // The list is painted into a bitmap in memory, so windows lying over it cannot affect the
        // pixels. The bitmap is made compatible with the screen because a new memory context holds
        // just a monochrome one.
        HDC hDC = ::CreateCompatibleDC(hScreen);
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, client.Width(), client.Height());
        // The former bitmap is kept to be selected back before the clean-up, as a bitmap cannot be
        // deleted while a context still has it selected.
        HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
        ::SendMessageA(hList, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT | PRF_ERASEBKGND);
        RECT line = {}, width = {}, fill = {};
        ListView_GetSubItemRect(hList, 0, 1, LVIR_BOUNDS, &line);
        ListView_GetSubItemRect(hList, 0, 2, LVIR_BOUNDS, &width);
        ListView_GetSubItemRect(hList, 0, 3, LVIR_BOUNDS, &fill);
        // The middle height of the row serves the line, frame, background and fill samples; the
        // width cell works out its own.
        const int y = (line.top + line.bottom) / 2;
        lineCell = ::GetPixel(hDC, (line.left + line.right) / 2, y);
        // The coloured box does not touch the cell's edge: the pixel at the left edge is still
        // white background, and the one beside it belongs to the grey frame.
        frame = ::GetPixel(hDC, line.left + 1, y);
        background = ::GetPixel(hDC, line.left, y);
        // The width cell shows a sample stroke in the line's colour, so its middle pixel is
        // expected to match the line cell.
        widthCell = ::GetPixel(hDC, (width.left + width.right) / 2, (width.top + width.bottom) / 2);
        fillCell = ::GetPixel(hDC, (fill.left + fill.right) / 2, y);
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hDC);
        ::ReleaseDC(hList, hScreen);
        sheet.Ok();
    }});
    EXPECT_EQ(lineCell, RGB(200, 0, 0));
    EXPECT_EQ(frame, RGB(128, 128, 128));
    EXPECT_EQ(background, RGB(255, 255, 255));
    EXPECT_EQ(widthCell, RGB(200, 0, 0));
    EXPECT_EQ(fillCell, RGB(0, 0, 200));
}
