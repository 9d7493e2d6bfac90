// The template's main page and the picture and plot-figure pages in a sheet, driven as a user would.
#include "DialogHarness.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportGraphLP.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportMITable.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportSVTable.h"
#include "FEMInterfaceReportWITable.h"
#include "FEMInterfaceReportPicture.h"
#include "ReportLanguage.h"
#include "win/FEMInterfaceReportGeometryPage.h"
#include "win/FEMInterfaceReportGraph2DPage.h"
#include "win/FEMInterfaceReportMainPage.h"

#include "PellwickResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Reads the first column of every row in display order, since tests compare positions as well as
// texts.
std::vector<std::string> RowTexts(HWND hList)
{
    std::vector<std::string> texts;
    for (int i = 0; i < ListView_GetItemCount(hList); ++i)
    {
        char text[256] = {};
        ListView_GetItemText(hList, i, 0, text, sizeof(text));
        texts.push_back(text);
    }
    return texts;
}

// Runs the page alone in a sheet; the script drives it, then OK.
void RunPage(CPropertyPage& page, const std::function<void(DialogDriver&)>& drive)
{
    // The sheet keeps a pointer to the page and does not own it, so the caller's page must outlive
    // this call.
    CPropertySheet sheet("Report");
    sheet.AddPage(&page);
    // Registered before DoModal, which blocks until the script presses OK. Values the page writes
    // back can therefore be checked only after RunPage returns.
    ModalScript script([&](CWnd* wnd) {
        SheetDriver driver(wnd);
        DialogDriver p = driver.Page();
        drive(p);
        driver.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(script.LeftOpen(), 0);
}

// The browse button's file prompt answers from the test.
class TestMainPage : public CFEMInterfaceReportMainPage
{
public:
    // Each path the page offered, in call order. Its size also tells how often the prompt was
    // opened.
    std::vector<std::string> proposed;
    // The path the user picks; empty stands for a cancelled prompt.
    std::string answer;

protected:
    // The string goes both ways: on entry it holds the page's proposal, and on TRUE it holds the
    // chosen path. On FALSE it is left as it was.
    BOOL PromptForReportFile(CString& strPath) override
    {
        proposed.push_back(std::string(strPath));
        if (answer.empty())
            return FALSE;
        strPath = answer.c_str();
        return TRUE;
    }
};

using ReportItemPagesTest = ReportLanguage;
} // namespace

TEST_F(ReportItemPagesTest, PictureRowsOfTheKindAndTheAreaFollowTheRadios)
{
    struct Case
    {
        unsigned type;
        int options;
        std::vector<std::string> rows;
        int toggle; // row the user flips, -1 none
        int stored;
    };
    // Three-row kinds map row i to bit i. Options 1 with row 2 flipped gives 1 | 4 = 5, and 7 with
    // row 0 flipped gives 6. The single row of 0x18 stands for bit 8, so flipping it leaves 0. A
    // kind without rows stores 0, even from 5.
    const Case cases[] = {
        {0x11, 1, {"Show the model outline", "Show the boundary conditions", "Show the subdomain labels"}, 2, 5},
        {0x14, 7, {"Show the model outline", "Show the boundary conditions", "Show the subdomain labels"}, 0, 6},
        {0x18, 8, {"Show the mesh nodes"}, 0, 0},
        {0x12, 5, {}, -1, 0},
    };
    CFEMInterfaceGlobalUnitsData units;
    units.m_nLengthUnits = 1;
    const std::string unit(units.GetLengthUnitsString(1));
    for (const Case& c : cases)
    {
        CFEMInterfaceReportPicture item(c.type, nullptr);
        item.m_nOptions = c.options;
        // The caller owns the page that GetPropertyPage returns, while the item stays the target
        // the page writes to and must outlive it.
        std::unique_ptr<CPropertyPage> page(item.GetPropertyPage(nullptr));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportGeometryPage)));
        // The units are handed over by hand before the sheet opens, because the page was made
        // without project data. The IsKindOf check above makes the cast valid.
        static_cast<CFEMInterfaceReportGeometryPage*>(page.get())->m_pUnitsData = &units;
        std::vector<std::string> rows;
        // These flags start at the opposite of the values expected for most kinds, so a script
        // that did not run is noticed.
        bool listShown = true;
        bool areaAtStart = true, areaInWindow = false, areaBack = true;
        std::string corner;
        RunPage(*page, [&](DialogDriver& p) {
            HWND hList = p.Item(IDC_REPORT_PICTURE_OPTIONS);
            rows = RowTexts(hList);
            // Joined with "or" so that the result is false only when the list and its group box
            // are both hidden.
            listShown = p.Visible(IDC_REPORT_PICTURE_OPTIONS) || p.Visible(IDC_REPORT_PICTURE_OPTIONS_GROUP);
            corner = p.Text(IDC_REPORT_PICTURE_CORNER2);
            areaAtStart = p.Enabled(IDC_REPORT_PICTURE_Y2);
            // Goes to the window area, back to the view and to the window again, so enabling and
            // disabling are both seen. The last click decides the stored area mode, 1.
            p.Click(IDC_REPORT_PICTURE_AREA_WINDOW);
            areaInWindow = p.Enabled(IDC_REPORT_PICTURE_Y2) && p.Enabled(IDC_REPORT_PICTURE_CORNER1);
            p.Click(IDC_REPORT_PICTURE_AREA_VIEW);
            areaBack = p.Enabled(IDC_REPORT_PICTURE_X1);
            p.Click(IDC_REPORT_PICTURE_AREA_WINDOW);
            if (c.toggle >= 0)
                ListView_SetCheckState(hList, c.toggle, !ListView_GetCheckState(hList, c.toggle));
            p.SetText(IDC_REPORT_PICTURE_CAPTION, "Figure A");
            p.SetText(IDC_REPORT_PICTURE_HEIGHT, "222");
            p.SetText(IDC_REPORT_PICTURE_Y1, "-1.25");
        });
        EXPECT_EQ(rows, c.rows) << c.type;
        EXPECT_EQ(listShown, !c.rows.empty()) << c.type;
        EXPECT_GE(corner.size(), unit.size());
        // Only the end of the label is compared: the text before the unit belongs to the language
        // library.
        EXPECT_EQ(corner.substr(corner.size() - unit.size()), unit) << c.type;
        EXPECT_FALSE(areaAtStart);
        EXPECT_TRUE(areaInWindow);
        EXPECT_FALSE(areaBack);
        EXPECT_EQ(item.m_nOptions, c.stored) << c.type;
        EXPECT_EQ(std::string(item.m_strCaption), "Figure A");
        EXPECT_EQ(item.m_nHeight, 222);
        // The width edit was never touched, so the item's own 640 must come back unchanged beside
        // the new height.
        EXPECT_EQ(item.m_nWidth, 640);
        EXPECT_EQ(item.m_nAreaMode, 1);
        EXPECT_DOUBLE_EQ(item.m_dY1, -1.25);
    }
}

TEST_F(ReportItemPagesTest, PlotFigurePageWritesIntoItsFigureOnly)
{
    CFEMInterfaceReportGraph2D figure;
    // Mode 1 is set before the page is made, so the area edits must be enabled from the start
    // without a click on a radio button.
    figure.m_nAreaMode = 1;
    std::unique_ptr<CPropertyPage> page(figure.GetPropertyPage(nullptr));
    ASSERT_NE(page, nullptr);
    bool areaEnabled = false;
    std::string caption;
    RunPage(*page, [&](DialogDriver& p) {
        caption = p.Text(IDC_REPORT_GRAPH_CAPTION);
        areaEnabled = p.Enabled(IDC_REPORT_GRAPH_X2);
        p.SetText(IDC_REPORT_GRAPH_WIDTH, "800");
        p.SetText(IDC_REPORT_GRAPH_X2, "4");
    });
    // No caption was set on the figure, so the page shows the item's label in its place.
    EXPECT_EQ(caption, std::string(figure.GetItemLabel()));
    EXPECT_TRUE(areaEnabled);
    EXPECT_EQ(figure.m_nWidth, 800);
    EXPECT_DOUBLE_EQ(figure.m_dX2, 4.0);

    // The line-plot figure gets the same page unbound: defaults shown, nothing written back.
    CFEMInterfaceReportGraphLP line;
    line.m_nWidth = 123;
    std::unique_ptr<CPropertyPage> linePage(line.GetPropertyPage(nullptr));
    ASSERT_NE(linePage, nullptr);
    std::string width;
    RunPage(*linePage, [&](DialogDriver& p) {
        width = p.Text(IDC_REPORT_GRAPH_WIDTH);
        p.SetText(IDC_REPORT_GRAPH_WIDTH, "55");
    });
    // The page shows its default 640 and not the figure's 123, and the 55 typed into it reaches no
    // figure.
    EXPECT_EQ(width, "640");
    EXPECT_EQ(line.m_nWidth, 123);
}

TEST_F(ReportItemPagesTest, MainPageTakesTheFileNameAndTheOptionRow)
{
    struct Case
    {
        unsigned properties;
        bool toggle;
        unsigned stored;
    };
    // Leaving the page stores 1 or 0 from the row, whatever other bits the list held.
    const Case cases[] = {{1, true, 0}, {0xFF, true, 0}, {6, true, 1}, {7, false, 1}};
    for (const Case& c : cases)
    {
        CFEMInterfaceReportItemList list;
        list.SetProperties(c.properties);
        // With no file name in the list, the browse button has to come up with a proposal of its
        // own, checked below as Report.html.
        list.SetReportFileName("");
        TestMainPage page;
        page.m_pItemList = &list;
        page.answer = "C:\\reports\\Chosen.html";
        // Neither -1 nor the "x" below can come from the page here, so a script that never read
        // the controls would show up in the checks.
        int shownCheck = -1;
        std::string shownName = "x";
        RunPage(page, [&](DialogDriver& p) {
            HWND hList = p.Item(IDC_REPORT_MAIN_OPTIONS);
            shownCheck = ListView_GetCheckState(hList, 0) ? 1 : 0;
            shownName = p.Text(IDC_REPORT_MAIN_FILE);
            if (c.toggle)
                ListView_SetCheckState(hList, 0, !ListView_GetCheckState(hList, 0));
            // The prompt's answer lands in the page's file field, and the OK sent by RunPage then
            // carries it to the list.
            p.Click(IDC_REPORT_MAIN_BROWSE);
        });
        EXPECT_EQ(shownCheck, (int)(c.properties & 1));
        EXPECT_EQ(shownName, "");
        ASSERT_EQ(page.proposed.size(), 1u);
        EXPECT_EQ(page.proposed[0], "Report.html");
        EXPECT_EQ(list.GetProperties(), c.stored) << c.properties;
        EXPECT_EQ(std::string(list.GetReportFileName()), "C:\\reports\\Chosen.html");
    }
}

TEST_F(ReportItemPagesTest, ResultTablesKeepOnlyTheColumnsOfTheirRows)
{
    struct Case
    {
        unsigned type;
        int columns;
        int rowCount;
        std::string firstRow;
        int toggle; // row the user flips, -1 none
        int stored;
    };
    // Each row stands for its own bit, not always in step with its position. In the first kind the
    // rows begin at 0x2, so row 3 is 0x10 and 2 becomes 0x12. In the last, row 0 is 0x200, so 829
    // becomes 317. For 0x201000 the flip clears one bit of 7, the bit without a row is dropped,
    // and 0x2 remains.
    const Case cases[] = {
        // A stressed-volume table has no row for bit 0x1: 31 is kept as 30.
        {0x401000, 31, 4, "Class", -1, 30},
        {0x401000, 2, 4, "Class", 3, 0x12},
        {0x201000, 0x7, 2, "", 1, 0x2},
        {0x101000, 829, 10, "Line number", 0, 829 & ~0x200},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMInterfaceReportTable> item;
        // The last branch stands for 0x101000, so a case with a new type needs a branch of its own
        // here.
        if (c.type == 0x401000)
            item.reset(new CFEMInterfaceReportSVTable(nullptr));
        else if (c.type == 0x201000)
            item.reset(new CFEMInterfaceReportWITable(nullptr));
        else
            item.reset(new CFEMInterfaceReportMITable(nullptr));
        item->m_nColumns = c.columns;
        std::unique_ptr<CPropertyPage> page(item->GetPropertyPage(nullptr));
        ASSERT_NE(page, nullptr) << c.type;
        std::vector<std::string> rows;
        int shown = 0;
        RunPage(*page, [&](DialogDriver& p) {
            // Found by window class and not by control id, so the same script serves all three
            // pages. It takes the page's first list view.
            HWND hList = ::FindWindowExA(p.Handle(), nullptr, "SysListView32", nullptr);
            rows = RowTexts(hList);
            for (int i = 0; i < (int)rows.size(); ++i)
                shown += ListView_GetCheckState(hList, i) ? 1 : 0;
            if (c.toggle >= 0)
                ListView_SetCheckState(hList, c.toggle, !ListView_GetCheckState(hList, c.toggle));
        });
        // Must stop the test on a mismatch, because the first row is read next.
        ASSERT_EQ((int)rows.size(), c.rowCount) << c.type;
        if (!c.firstRow.empty())
        {
            EXPECT_EQ(rows[0], c.firstRow) << c.type;
        }
        // Counted before the flip, so it proves that the stored columns were shown as checks on
        // opening.
        EXPECT_GT(shown, 0) << c.type;
        EXPECT_EQ(item->m_nColumns, c.stored) << c.type;
    }
}

TEST_F(ReportItemPagesTest, ResultPictureOffersTheGroupsKnownBoundariesOnce)
{
    CFEMInterfaceProjectData project;
    // The second label has blanks around it on purpose: the page is expected to show it as "B" and
    // match it with that name.
    for (const char* label : {"A", " B "})
    {
        auto* bound = new CFEMInterfaceBoundCondData;
        bound->m_strLabel = label;
        project.m_BoundCondData.push_back(bound);
    }
    CFEMInterfaceReportMIResults group;
    // "A" comes twice, "Missing" is not among the project's boundaries and the last label is
    // empty. Only "A" and "B" may be offered as rows.
    for (const char* label : {"A", " B ", "A", "Missing", ""})
    {
        CFEMInterfaceFieldLinesCompFieldLinesData entry;
        entry.SetBoundLabel(label);
        group.m_FieldLinesCompData.m_MainData.m_FieldLines.push_back(entry);
    }
    auto* picture = static_cast<CFEMInterfaceReportMIPicture*>(group.AddItem(0x100010, nullptr, 1));
    ASSERT_NE(picture, nullptr);
    // Drops whatever names the new picture started with, so the checks depend on just the two
    // added here.
    picture->m_BoundNames.RemoveAll();
    picture->m_BoundNames.AddTail("B");
    picture->m_BoundNames.AddTail("Missing");
    std::unique_ptr<CPropertyPage> page(picture->GetPropertyPage(&project));
    ASSERT_NE(page, nullptr);
    std::vector<std::string> rows;
    std::vector<int> checks;
    bool areaAtStart = true;
    bool areaInWindow = false;
    RunPage(*page, [&](DialogDriver& p) {
        HWND hList = p.Item(IDC_REPORT_MI_PICTURE_BOUNDS);
        rows = RowTexts(hList);
        for (int i = 0; i < (int)rows.size(); ++i)
            checks.push_back(ListView_GetCheckState(hList, i) ? 1 : 0);
        // "Or" here and "and" after the mode change: at the start no area control may be on, and
        // afterwards both must be.
        areaAtStart = p.Enabled(IDC_REPORT_MI_PICTURE_X1) || p.Enabled(IDC_REPORT_MI_PICTURE_UNIT2);
        p.SelectCombo(IDC_REPORT_MI_PICTURE_MODE, 1);
        areaInWindow = p.Enabled(IDC_REPORT_MI_PICTURE_X1) && p.Enabled(IDC_REPORT_MI_PICTURE_UNIT2);
        // Checks "A" beside the already checked "B", so the names written back must follow the
        // rows and include both.
        ListView_SetCheckState(hList, 0, TRUE);
    });
    // Shown mode 2 (the result pictures' default) leaves the area edits off.
    EXPECT_FALSE(areaAtStart);
    EXPECT_TRUE(areaInWindow);
    EXPECT_EQ(rows, std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(checks, std::vector<int>({0, 1}));
    std::vector<std::string> names;
    for (POSITION pos = picture->m_BoundNames.GetHeadPosition(); pos;)
        names.push_back(std::string(picture->m_BoundNames.GetNext(pos)));
    // The name that no longer exists is gone.
    EXPECT_EQ(names, std::vector<std::string>({"A", "B"}));
    EXPECT_EQ(picture->m_nAreaMode, 1);

    // Without project data the page has no rows to offer: the names stay.
    std::unique_ptr<CPropertyPage> bare(picture->GetPropertyPage(nullptr));
    // Opens the page and presses OK without touching anything, which still runs the page's
    // write-back.
    RunPage(*bare, [&](DialogDriver&) {});
    EXPECT_EQ(picture->m_BoundNames.GetCount(), 2);
}

TEST_F(ReportItemPagesTest, PlotSettingsSheetEditsCopiesOfTheFiguresSettings)
{
    CFEMInterfaceProjectData project;
    project.m_TaskData.m_nTaskType = 1;
    auto* bound = new CFEMInterfaceBoundCondData;
    bound->m_strLabel = "Electrode";
    project.m_BoundCondData.push_back(bound);
    struct Case
    {
        bool confirm;
        int surface;     // the colour map's show flag afterwards
        int contour;     // the contour lines' show flag afterwards
        std::string caption;
    };
    // Confirming with the colour map switched on clears the contour and field line flags and
    // renames the caption. Cancelling leaves all flags and "Figure 7" as they were; only the task
    // kinds, set before the sheet opens, stay changed.
    const Case cases[] = {{true, 1, 0, "Colour map, V"}, {false, 0, 1, "Figure 7"}};
    for (const Case& c : cases)
    {
        CFEMInterfaceReportGraph2D figure;
        figure.m_strCaption = "Figure 7";
        CFEMInterfacePlotPropertyData& plot = figure.m_PlotPropertyData;
        // Contour and field lines start shown and the colour map hidden, so a confirmed change is
        // visible in all three flags.
        plot.m_ContourPlotData.m_nShow = 1;
        plot.m_SurfacePlotData.m_nShow = 0;
        plot.m_FieldLinesData.m_nShow = 1;
        std::unique_ptr<CPropertyPage> page(figure.GetPropertyPage(&project));
        ASSERT_NE(page, nullptr);
        CPropertySheet sheet("Report");
        sheet.AddPage(page.get());
        std::string sheetCaption, shownCaption;
        int startPage = -1;
        std::vector<std::string> bounds;
        // The first step drives the report sheet and the second the settings sheet opened from it.
        // Click does not return until the inner sheet closes, so the caption read after it already
        // shows the outcome.
        ModalScript script({[&](CWnd* wnd) {
                                SheetDriver driver(wnd);
                                DialogDriver p = driver.Page();
                                EXPECT_TRUE(p.Enabled(IDC_REPORT_GRAPH_SETTINGS));
                                p.Click(IDC_REPORT_GRAPH_SETTINGS);
                                shownCaption = p.Text(IDC_REPORT_GRAPH_CAPTION);
                                driver.Ok();
                            },
                            [&](CWnd* wnd) {
                                SheetDriver settings(wnd);
                                char text[128] = "";
                                ::GetWindowTextA(settings.Handle(), text, sizeof text);
                                sheetCaption = text;
                                // The field lines are the last shown part: the sheet opens there.
                                startPage = settings.ActiveIndex();
                                bounds = RowTexts(::FindWindowExA(settings.Page().Handle(), nullptr, "SysListView32", nullptr));
                                // Moves from the field lines page to the colour map page, whose
                                // show box is set next.
                                settings.SelectPage(2);
                                settings.Page().SetCheck(IDC_ANALYSIS_SURFACE_SHOW, 1);
                                if (c.confirm)
                                    settings.Ok();
                                else
                                    settings.Cancel();
                            }});
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(script.Opened(), 2);
        EXPECT_EQ(script.LeftOpen(), 0);
        EXPECT_EQ(sheetCaption, "Plot Settings");
        EXPECT_EQ(startPage, 3);
        EXPECT_EQ(bounds, std::vector<std::string>({"Electrode"}));
        EXPECT_EQ(plot.m_SurfacePlotData.m_nShow, c.surface) << c.confirm;
        EXPECT_EQ(plot.m_ContourPlotData.m_nShow, c.contour) << c.confirm;
        // Shares the contour's expected value: both parts start shown and both give way when the
        // colour map is confirmed.
        EXPECT_EQ(plot.m_FieldLinesData.m_nShow, c.contour) << c.confirm;
        // The parts take the project's task kind before the sheet opens.
        EXPECT_EQ(plot.m_ContourPlotData.m_nTaskType, 1);
        EXPECT_EQ(plot.m_SurfacePlotData.m_nTaskType, 1);
        EXPECT_EQ(plot.m_LinePlotData.m_nTaskType, 1);
        EXPECT_EQ(shownCaption, c.caption);
        EXPECT_EQ(std::string(figure.m_strCaption), c.caption);
    }
}

namespace
{
using harness::IconPixel;

// Gives CLR_INVALID when the bitmap cannot be loaded, and GetPixel gives the same for a point
// outside the image. Callers use it as the sign of a missing image.
COLORREF BitmapPixel(UINT nID, int x, int y)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nID))
        return CLR_INVALID;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    // The previous bitmap is put back before the device context is deleted, because a GDI bitmap
    // must not be destroyed while still selected, and the CBitmap destructor frees this one on
    // return.
    HGDIOBJ hOld = ::SelectObject(hDC, bitmap.GetSafeHandle());
    const COLORREF colour = ::GetPixel(hDC, x, y);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    return colour;
}
} // namespace

TEST_F(ReportItemPagesTest, PagesCarryTheirIconsAndTheButtonImagesExist)
{
    // Declared outside the loop because the items made in it belong to one template and must
    // outlive the pages built from them.
    CFEMInterfaceReportItemList list;
    struct Case
    {
        unsigned type;   // 0: the template's main page
        unsigned parent; // the result group the item goes into, 0 the root
        COLORREF pixel;  // expected at (7, 7) of the icon, CLR_INVALID: only present
    };
    // No real colour equals CLR_INVALID, so it can mark the cases where only the presence of an
    // icon is checked.
    const COLORREF none = CLR_INVALID;
    const Case cases[] = {
        {0, 0, none},          {0x10000, 0, none},          {0x1001, 0, none},        {0x11, 0, RGB(200, 0, 0)},
        {0x111, 0, RGB(0, 200, 0)}, {0x100000, 0, none},    {0x200000, 0, none},      {0x400000, 0, none},
        {0x100010, 0x100000, RGB(0, 200, 0)}, {0x200010, 0x200000, RGB(0, 200, 0)},
        {0x400010, 0x400000, RGB(0, 200, 0)}, {0x101000, 0x100000, none},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CPropertyPage> page;
        // The main page belongs to the template and not to an item, so it is built directly.
        if (c.type == 0)
            page.reset(new CFEMInterfaceReportMainPage);
        else
        {
            CFEMInterfaceReportItem* pItem = nullptr;
            // Items of a result group cannot be added at the root: their group is created first
            // and then takes them. The cast holds as long as every parent in the table is a group
            // type.
            if (c.parent == 0)
                pItem = list.AddItem(c.type, nullptr, 1);
            else if (auto* pGroup = static_cast<CFEMInterfaceReportItemGroup*>(list.AddItem(c.parent, nullptr, 1)))
                pItem = pGroup->AddItem(c.type, nullptr, 1);
            // Also catches a group that could not be created, since the pointer then stays null.
            ASSERT_NE(pItem, nullptr) << c.type;
            page.reset(pItem->GetPropertyPage(nullptr));
        }
        ASSERT_NE(page, nullptr) << c.type;
        // hIcon shares its storage with a resource name in the page structure, so the flag has to
        // be set for the handle to mean anything.
        EXPECT_NE(page->m_psp.dwFlags & PSP_USEHICON, 0u) << c.type;
        ASSERT_NE(page->m_psp.hIcon, nullptr) << c.type;
        if (c.pixel != none)
        {
            EXPECT_EQ(IconPixel(page->m_psp.hIcon, 7, 7), c.pixel) << c.type;
        }
    }
    // The settings, add-child, auto-fill, take-settings and browse images of the pages.
    EXPECT_EQ(BitmapPixel(2189, 0, 0), RGB(0xFF, 0x00, 0xFF));
    EXPECT_EQ(BitmapPixel(2189, 5, 4), RGB(128, 128, 128));
    EXPECT_EQ(BitmapPixel(2190, 0, 0), RGB(0xFF, 0x00, 0xFF));
    EXPECT_EQ(BitmapPixel(2190, 7, 7), RGB(0, 150, 0));
    // For these only loading is checked, with any colour accepted at the corner.
    for (UINT nID : {2167u, 2163u, 2153u})
        EXPECT_NE(BitmapPixel(nID, 0, 0), CLR_INVALID) << nID;
}
