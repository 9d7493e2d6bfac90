// The line-plot page and its path dialog with the editor's line and arc pages.
#include "AnalysisPageTest.h"
#include "win/FEMInterfacePropertySheet.h"
#include "FEMInterfaceLinePlotPathTools.h"
#include "win/FEMInterfaceLinePlotContourDlg.h"
#include "win/FEMInterfaceLinePlotPropPage.h"

#include "PellwickResource.h"

#include <cmath>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace
{
// Builds a straight piece from its start and end nodes. The tests also use it for expected values,
// since pieces compare with ==.
CFEMInterfaceLinePlotSegment Line(double x1, double y1, double x2, double y2)
{
    return CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(x1, y1), CFEMInterfaceLinePlotNode(x2, y2));
}

// The three nodes are the start, a point the arc passes through and the end, in that order. The
// middle node settles which way round the circle the arc runs, so swapping start and end gives the
// same curve in the opposite direction.
CFEMInterfaceLinePlotSegment Arc(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return CFEMInterfaceLinePlotSegment(CFEMInterfaceLinePlotNode(x1, y1), CFEMInterfaceLinePlotNode(x2, y2),
                                        CFEMInterfaceLinePlotNode(x3, y3));
}

// atof reads the leading number of the field's text and gives 0 for empty or non-numeric text. An
// expected value of 0 would therefore not tell an empty field from a real zero.
double Number(const DialogDriver& page, int nID)
{
    return std::atof(page.Text(nID).c_str());
}

// The page and the path are members, so they outlive the dialogs that work on them and the tests
// can read the results after DoModal has returned. Google Test builds a new fixture for each test,
// so both start fresh.
class LinePlotPage : public AnalysisPageTest
{
protected:
    // Shows m_page in a sheet of its own and returns what the sheet ended with. A test may call it
    // more than once, and the next sheet then starts from the data the previous one left in
    // m_page.
    INT_PTR Run(std::initializer_list<ModalScript::Script> scripts)
    {
        CFEMInterfacePropertySheet sheet("Plot");
        sheet.AddPage(&m_page);
        // The scripts must be in place before DoModal, which does not return until the window has
        // closed. They are handed out in the order in which modal windows open.
        ModalScript modal(scripts);
        const INT_PTR result = sheet.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
    // Runs the path dialog alone over m_path.
    INT_PTR RunPath(std::initializer_list<ModalScript::Script> scripts)
    {
        CFEMInterfaceLinePlotContourDlg dlg;
        // The dialog gets the address of m_path, so pieces accepted with OK show up in the
        // fixture's vector and the test can compare it afterwards.
        dlg.m_pSegments = &m_path;
        ModalScript modal(scripts);
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(modal.LeftOpen(), 0);
        return result;
    }
    // Adds a piece from the path dialog's button over a path of one line, the piece's page
    // filled by the script; true when the dialog refused it with the prompt and kept the path.
    bool AddIsRefused(int nButton, const ModalScript::Script& fill, UINT nPrompt)
    {
        // One valid line is the starting path, so a refusal can be told from a dialog that dropped
        // or replaced the existing pieces.
        m_path = {Line(0, 0, 1, 0)};
        BoxCapture boxes;
        // Two windows are nested here. The click on nButton opens the piece's sheet, the fill
        // script drives and closes that sheet, and then the first script goes on. The count of 1
        // shows that the new piece was not added, and OK then hands back the unchanged list.
        RunPath({[&](CWnd* wnd) {
                     DialogDriver dlg(wnd);
                     dlg.Click(nButton);
                     EXPECT_EQ(ListView_GetItemCount(dlg.Item(IDC_ANALYSIS_PATH_LIST)), 1);
                     dlg.Click(IDOK);
                 },
                 fill});
        // One box with exactly the prompt's text is enough, and further boxes do not spoil the
        // result. The path must also still equal the single line, so a prompt followed by a
        // changed path counts as not refused.
        bool refused = false;
        for (const harness::Box& box : boxes.Boxes())
            refused = refused || box.text == Prompt(nPrompt);
        return refused && m_path == std::vector<CFEMInterfaceLinePlotSegment>{Line(0, 0, 1, 0)};
    }
    CFEMInterfaceLinePlotPropPage m_page;
    std::vector<CFEMInterfaceLinePlotSegment> m_path;
};
} // namespace

TEST_F(LinePlotPage, QuantitiesAndSwitches)
{
    // The stored quantity is a code and not a row number. With task type 2 the list has 11 rows
    // and code 40 is found in row 10, the last one, while row 4 stores code 4.
    m_page.m_LinePlotData.m_nTaskType = 2;
    m_page.m_LinePlotData.m_nQuantity = 40;
    std::vector<std::string> items;
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        items = page.ComboItems(IDC_ANALYSIS_LINEPLOT_QUANTITY);
        EXPECT_EQ(page.ComboSelection(IDC_ANALYSIS_LINEPLOT_QUANTITY), 10);
        page.SelectCombo(IDC_ANALYSIS_LINEPLOT_QUANTITY, 4);
        page.Click(IDC_ANALYSIS_LINEPLOT_SHOW);
        sheet.Ok();
    }});
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[4], "Induction (Bt)");
    EXPECT_EQ(items[10], "Magnetic field strength (Hn)");
    EXPECT_EQ(m_page.m_LinePlotData.m_nQuantity, 4);
    EXPECT_EQ(m_page.m_LinePlotData.m_nShow, 1);
    // Leaving with the OK button keeps this flag at 0. The button for picking boundaries also ends
    // the sheet with IDOK, so the flag is what tells the two exits apart.
    EXPECT_EQ(m_page.m_nSelectBounds, 0);
}

TEST_F(LinePlotPage, ButtonsFollowThePathSource)
{
    // Mode 1 takes the drawn path and mode 0 the boundaries. The two numbers are there so that the
    // unselect button has something to clear once the mode changes.
    m_page.m_LinePlotData.m_nPathMode = 1;
    m_page.m_LinePlotData.m_BoundNumbers = {3, 4};
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        DialogDriver page = sheet.Page();
        // The buttons' enabled state is brought up to date in the idle pass, so the test kicks one
        // before it reads them, here and after the clicks below.
        sheet.KickIdle();
        EXPECT_EQ(page.Checked(IDC_ANALYSIS_LINEPLOT_PATH), 1);
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_LINEPLOT_SELECT));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_LINEPLOT_UNSELECT));
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_LINEPLOT_EDIT_PATH));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_LINEPLOT_DELETE_PATH));  // no path yet
        // Switching the source swaps the two groups of buttons. Boundaries 3 and 4 were kept while
        // the path mode was on, so unselect is available at once.
        page.Click(IDC_ANALYSIS_LINEPLOT_BOUNDS);
        sheet.KickIdle();
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_LINEPLOT_SELECT));
        EXPECT_TRUE(page.Enabled(IDC_ANALYSIS_LINEPLOT_UNSELECT));
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_LINEPLOT_EDIT_PATH));
        // Clearing the numbers leaves nothing to unselect, so the button goes grey although the
        // boundary mode stays on.
        page.Click(IDC_ANALYSIS_LINEPLOT_UNSELECT);
        sheet.KickIdle();
        EXPECT_FALSE(page.Enabled(IDC_ANALYSIS_LINEPLOT_UNSELECT));
        sheet.Ok();
    }});
    EXPECT_EQ(m_page.m_LinePlotData.m_nPathMode, 0);
    EXPECT_TRUE(m_page.m_LinePlotData.m_BoundNumbers.empty());
}

TEST_F(LinePlotPage, PickingBoundariesClosesTheSheetAsOk)
{
    m_page.m_LinePlotData.m_nQuantity = 2;
    // No script step presses OK. The click on the select button has to end the sheet by itself,
    // and with IDOK, so that the caller takes over the data.
    EXPECT_EQ(Run({[&](CWnd* wnd) {
                  SheetDriver sheet(wnd);
                  // Changed just before the sheet closes. The stored quantity must go from 2 to 5,
                  // which shows that this exit also reads the controls back into the data.
                  sheet.Page().SelectCombo(IDC_ANALYSIS_LINEPLOT_QUANTITY, 5);
                  sheet.Page().Click(IDC_ANALYSIS_LINEPLOT_SELECT);
                  // The sheet may still be open when the click returns, so pending messages get
                  // one chance to be handled before the script ends.
                  if (!sheet.Closed())
                      harness::Pump();
              }}),
              IDOK);
    EXPECT_EQ(m_page.m_nSelectBounds, 1);
    EXPECT_EQ(m_page.m_LinePlotData.m_nQuantity, 5);
}

TEST_F(LinePlotPage, DeletingThePathAndCancel)
{
    m_page.m_LinePlotData.m_nPathMode = 1;
    m_page.m_LinePlotData.m_Segments = {Line(0, 0, 1, 1)};
    // A separate copy taken before the sheet opens. Opening the page and pressing OK with nothing
    // touched must give back equal data, so filling the controls and reading them again loses
    // nothing.
    const CFEMInterfaceLinePlotData before(&m_page.m_LinePlotData);
    Run({[&](CWnd* wnd) { SheetDriver(wnd).Ok(); }});
    EXPECT_TRUE(m_page.m_LinePlotData == before);

    // The second sheet runs over the same page, whose path still has one line. Delete is enabled
    // for that reason, and it goes grey in the idle pass after the path has been emptied.
    Run({[&](CWnd* wnd) {
        SheetDriver sheet(wnd);
        sheet.KickIdle();
        EXPECT_TRUE(sheet.Page().Enabled(IDC_ANALYSIS_LINEPLOT_DELETE_PATH));
        sheet.Page().Click(IDC_ANALYSIS_LINEPLOT_DELETE_PATH);
        sheet.KickIdle();
        EXPECT_FALSE(sheet.Page().Enabled(IDC_ANALYSIS_LINEPLOT_DELETE_PATH));
        sheet.Ok();
    }});
    EXPECT_TRUE(m_page.m_LinePlotData.m_Segments.empty());
}

TEST_F(LinePlotPage, PathDialogListsThePieces)
{
    // The arc lies on the circle of radius 2 around (1, 1). Its middle node is at 45 degrees, and
    // 2 * cos 45 is the square root of 2, so both its coordinates are 1 + r, about 2.4142136.
    const double r = std::sqrt(2.0);
    m_path = {Line(1, 2, 4, 1), Arc(3, 1, 1 + r, 1 + r, 1, 3)};
    std::vector<std::string> rows;
    EXPECT_EQ(RunPath({[&](CWnd* wnd) {
                  DialogDriver dlg(wnd);
                  rows = Column(dlg.Item(IDC_ANALYSIS_PATH_LIST));
                  dlg.Click(IDCANCEL);
              }}),
              IDCANCEL);
    // The arc was built from three points on the circle, so the centre (1, 1) in its row is worked
    // out from them. The row goes on with the first and the second node, and the third node (1, 3)
    // does not appear. Numbers are shown with up to eight significant digits, and whole numbers
    // without decimals.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Line ( x1 = 1, y1 = 2, x2 = 4, y2 = 1 )",
                        "Arc ( x0 = 1, y0 = 1, x1 = 3, y1 = 1, x2 = 2.4142136, y2 = 2.4142136 )"}));
}

TEST_F(LinePlotPage, LineAddedInShiftMode)
{
    // The first script waits inside its click on the add button while the second one fills the
    // sheet that the click opened. Its OK comes after that, when the new piece is already in the
    // list.
    EXPECT_EQ(RunPath({[&](CWnd* wnd) {
                           DialogDriver dlg(wnd);
                           dlg.Click(IDC_ANALYSIS_PATH_ADD_LINE);
                           dlg.Click(IDOK);
                       },
                       [&](CWnd* wnd) {
                           SheetDriver sheet(wnd);
                           DialogDriver page = sheet.Page();
                           EXPECT_FALSE(sheet.ButtonVisible(ID_APPLY_NOW));
                           page.SetText(IDC_LINE_X1, "1");
                           page.SetText(IDC_LINE_Y1, "2");
                           // In this mode the end point is given as an offset from the start. The
                           // start (1, 2) with the shift (3, -1) gives the end (4, 1), and the
                           // stored piece equals one built from its end points.
                           page.Click(IDC_LINE_MODE_SHIFT);
                           page.SetText(IDC_LINE_DX, "3");
                           page.SetText(IDC_LINE_DY, "-1");
                           sheet.Ok();
                       }}),
              IDOK);
    ASSERT_EQ(m_path.size(), 1u);
    EXPECT_EQ(m_path[0], Line(1, 2, 4, 1));
}

TEST_F(LinePlotPage, EditingAPieceAndCancelKeepsThePath)
{
    m_path = {Line(0, 0, 2, 0), Line(5, 5, 6, 6)};
    const std::vector<CFEMInterfaceLinePlotSegment> before = m_path;
    // Filled from the shift field of the edited piece before anything is typed. For the line from
    // (0, 0) to (2, 0) the page must show 2 - 0 = 2, so the shift is derived from the stored end
    // points.
    double shownDX = 0;
    EXPECT_EQ(RunPath({[&](CWnd* wnd) {
                           DialogDriver dlg(wnd);
                           // Piece 0 is edited and accepted in its own sheet, then piece 1 is
                           // deleted, and only the outer dialog is cancelled. Both changes must be
                           // discarded, so the path may be changed by nothing short of the outer
                           // OK.
                           SelectRows(dlg.Item(IDC_ANALYSIS_PATH_LIST), {0});
                           dlg.Click(IDC_ANALYSIS_PATH_EDIT);
                           SelectRows(dlg.Item(IDC_ANALYSIS_PATH_LIST), {1});
                           dlg.Click(IDC_ANALYSIS_PATH_DELETE);
                           dlg.Click(IDCANCEL);
                       },
                       [&](CWnd* wnd) {
                           SheetDriver sheet(wnd);
                           shownDX = Number(sheet.Page(), IDC_LINE_DX);
                           sheet.Page().SetText(IDC_LINE_X2, "9");
                           sheet.Ok();
                       }}),
              IDCANCEL);
    EXPECT_EQ(shownDX, 2.0);
    EXPECT_EQ(m_path, before);

    RunPath({[&](CWnd* wnd) {
                 DialogDriver dlg(wnd);
                 HWND hList = dlg.Item(IDC_ANALYSIS_PATH_LIST);
                 // With no row selected there is nothing to edit or delete, so both buttons must
                 // be off after the idle pass. Selecting a row turns them on again.
                 SelectRows(hList, {});
                 dlg.KickIdle();
                 EXPECT_FALSE(dlg.Enabled(IDC_ANALYSIS_PATH_EDIT));
                 EXPECT_FALSE(dlg.Enabled(IDC_ANALYSIS_PATH_DELETE));
                 SelectRows(hList, {0});
                 dlg.KickIdle();
                 EXPECT_TRUE(dlg.Enabled(IDC_ANALYSIS_PATH_EDIT));
                 // A double click opens the sheet for the row just as the edit button does, and
                 // the second script serves that sheet. When the click returns, the piece is
                 // already changed and row 1 can be deleted.
                 DoubleClick(hList, 0);
                 SelectRows(hList, {1});
                 dlg.Click(IDC_ANALYSIS_PATH_DELETE);
                 dlg.Click(IDOK);
             },
             [&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 // Just x2 is typed and the other three fields keep the values the page was filled
                 // with, so the line (0, 0)-(2, 0) becomes (0, 0)-(9, 0).
                 sheet.Page().SetText(IDC_LINE_X2, "9");
                 sheet.Ok();
             }});
    ASSERT_EQ(m_path.size(), 1u);
    EXPECT_EQ(m_path[0], Line(0, 0, 9, 0));
}

TEST_F(LinePlotPage, ArcAddedByAnglesInDegrees)
{
    RunPath({[&](CWnd* wnd) {
                 DialogDriver dlg(wnd);
                 dlg.Click(IDC_ANALYSIS_PATH_ADD_ARC);
                 dlg.Click(IDOK);
             },
             [&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 DialogDriver page = sheet.Page();
                 // The page must turn centre, angles and radius into three nodes. Around (1, 1)
                 // with radius 2, 0 degrees gives (3, 1), the halfway angle of 45 gives x = 1 + 2
                 // * 0.7071 = 2.4142, and 90 gives (1, 3). Angles taken as radians would put the
                 // end somewhere else.
                 page.Click(IDC_ARC_MODE_ANGLES);
                 page.SetText(IDC_ARC_CENTER_X, "1");
                 page.SetText(IDC_ARC_CENTER_Y, "1");
                 page.SetText(IDC_ARC_START_ANGLE, "0");
                 page.SetText(IDC_ARC_END_ANGLE, "90");
                 page.SetText(IDC_ARC_RADIUS, "2");
                 sheet.Ok();
             }});
    ASSERT_EQ(m_path.size(), 1u);
    const CFEMInterfaceLinePlotSegment& arc = m_path[0];
    // Kind 2 is an arc. The test stops here for another kind, before the third node is looked at.
    ASSERT_EQ(arc.m_nKind, 2);
    EXPECT_NEAR(arc.m_Nodes[0].GetX(), 3.0, 1e-9);
    EXPECT_NEAR(arc.m_Nodes[0].GetY(), 1.0, 1e-9);
    EXPECT_NEAR(arc.m_Nodes[1].GetX(), 1.0 + std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(arc.m_Nodes[2].GetX(), 1.0, 1e-9);
    EXPECT_NEAR(arc.m_Nodes[2].GetY(), 3.0, 1e-9);
}

TEST_F(LinePlotPage, ArcReEditedOpensWithTheEndAngleAFullTurnOnAndKeepsItsDirection)
{
    // From 90 to -90 degrees over the left: the end angle is below the start angle.
    m_path = {Arc(0, 1, -1, 0, 0, -1)};
    // Orientation 1 is counter-clockwise: the nodes lie at 90, 180 and 270 degrees in turn. The
    // check makes sure of the test's own input before the pages are tried.
    ASSERT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(m_path[0]), 1);
    m_path.push_back(Arc(0, -1, -1, 0, 0, 1));  // the same arc, clockwise
    std::vector<double> starts, ends;
    RunPath({[&](CWnd* wnd) {
                 DialogDriver dlg(wnd);
                 // With two rows selected, one click on edit opens two sheets one after the other,
                 // so the second and third scripts serve one piece each.
                 SelectRows(dlg.Item(IDC_ANALYSIS_PATH_LIST), {0, 1});
                 dlg.Click(IDC_ANALYSIS_PATH_EDIT);
                 dlg.Click(IDOK);
             },
             [&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 starts.push_back(Number(sheet.Page(), IDC_ARC_START_ANGLE));
                 ends.push_back(Number(sheet.Page(), IDC_ARC_END_ANGLE));
                 sheet.Ok();
             },
             [&](CWnd* wnd) {
                 SheetDriver sheet(wnd);
                 starts.push_back(Number(sheet.Page(), IDC_ARC_START_ANGLE));
                 ends.push_back(Number(sheet.Page(), IDC_ARC_END_ANGLE));
                 sheet.Ok();
             }});
    // Both sheets must have reported, or the loop below would read past the end of the vectors.
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(ends.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        // Both arcs show the same pair of angles. The end at (0, -1) is at -90 degrees, which is
        // below the start at 90, so a full turn is added: -90 + 360 = 270. The clockwise arc is
        // shown by the same counter-clockwise span.
        EXPECT_NEAR(starts[i], 90.0, 1e-6);
        EXPECT_NEAR(ends[i], 270.0, 1e-6);
    }
    ASSERT_EQ(m_path.size(), 2u);
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(m_path[0]), 1);
    // The angles shown do not tell the direction, so the page has to remember it. After OK without
    // a change the second arc must still run from (0, -1) over (-1, 0) to (0, 1), not the other
    // way.
    EXPECT_EQ(CFEMInterfaceLinePlotPathTools::GetOrientation(m_path[1]), 0);
    EXPECT_NEAR(m_path[1].m_Nodes[0].GetY(), -1.0, 1e-12);
    EXPECT_NEAR(m_path[1].m_Nodes[1].GetX(), -1.0, 1e-12);
    EXPECT_NEAR(m_path[1].m_Nodes[2].GetY(), 1.0, 1e-12);
}

TEST_F(LinePlotPage, ArcWithoutACircleIsRefused)
{
    struct Case
    {
        bool angles;
        const char* values[5];  // centre x, centre y, then start x, start y, end x / angles and radius
        const char* endY;
    };
    // In the first two cases the radius comes out as 0, so there is no circle. In the third the
    // radius is 1, but start and end are both (1, 0) and the arc would have no span.
    const Case cases[] = {
        {true, {"0", "0", "0", "90", "0"}, ""},       // radius 0
        {false, {"0", "0", "0", "0", "0"}, "0"},      // start on the centre
        {false, {"0", "0", "1", "0", "1"}, "0"},      // start and end at one point
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(AddIsRefused(IDC_ANALYSIS_PATH_ADD_ARC,
                                 [&](CWnd* wnd) {
                                     SheetDriver sheet(wnd);
                                     DialogDriver page = sheet.Page();
                                     page.SetText(IDC_ARC_CENTER_X, c.values[0]);
                                     page.SetText(IDC_ARC_CENTER_Y, c.values[1]);
                                     if (c.angles)
                                     {
                                         // The same table entries go to different fields in the
                                         // two modes: start angle, end angle and radius here, and
                                         // the start point with the end's x in the other branch,
                                         // where endY supplies the last number.
                                         page.Click(IDC_ARC_MODE_ANGLES);
                                         page.SetText(IDC_ARC_START_ANGLE, c.values[2]);
                                         page.SetText(IDC_ARC_END_ANGLE, c.values[3]);
                                         page.SetText(IDC_ARC_RADIUS, c.values[4]);
                                     }
                                     else
                                     {
                                         page.SetText(IDC_ARC_START_X, c.values[2]);
                                         page.SetText(IDC_ARC_START_Y, c.values[3]);
                                         page.SetText(IDC_ARC_END_X, c.values[4]);
                                         page.SetText(IDC_ARC_END_Y, c.endY);
                                     }
                                     sheet.Ok();
                                 },
                                 IDS_ANALYSIS_PATH_BAD_ARC))
            << c.values[2];
    }
}

TEST_F(LinePlotPage, LineWithoutLengthIsRefused)
{
    struct Case
    {
        const char* what;
        bool shift;
        const char* values[4]; // x1, y1, then x2, y2 or the shift; null leaves the page's text
    };
    // The first case types nothing, so the values the page opens with must themselves count as a
    // line without length. The third has a start away from the origin, so it is the zero shift
    // that makes the line too short.
    const Case cases[] = {
        {"the page as it opens", false, {nullptr, nullptr, nullptr, nullptr}},
        {"end point on the start point", false, {"2", "3", "2", "3"}},
        {"no shift", true, {"2", "3", "0", "0"}},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(AddIsRefused(IDC_ANALYSIS_PATH_ADD_LINE,
                                 [&](CWnd* wnd) {
                                     SheetDriver sheet(wnd);
                                     DialogDriver page = sheet.Page();
                                     if (c.shift)
                                         page.Click(IDC_LINE_MODE_SHIFT);
                                     // The last two entries depend on the mode, so one loop can
                                     // fill either pair of fields. The mode has been clicked
                                     // before this, and null entries are skipped.
                                     const int ids[4] = {IDC_LINE_X1, IDC_LINE_Y1,
                                                         c.shift ? IDC_LINE_DX : IDC_LINE_X2,
                                                         c.shift ? IDC_LINE_DY : IDC_LINE_Y2};
                                     for (int i = 0; i < 4; ++i)
                                         if (c.values[i])
                                             page.SetText(ids[i], c.values[i]);
                                     sheet.Ok();
                                 },
                                 IDS_ANALYSIS_PATH_BAD_LINE))
            << c.what;
    }
}
