// The document's settings sheets run from their commands: what a user changes and
// confirms reaches the project (and the saved file), Cancel changes nothing, and the
// plot sheet builds the plots and shows them in the result and line-plot views.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ProgramFixture.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"
#include "orvanta/SettingsResource.h"
#include "orvanta/ViewsResource.h"
#include "pellwick/AnalysisResource.h"
#include "pellwick/SetupListsResource.h"
#include "pellwick/SetupResource.h"

#include "DialogHarness.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using harness::BoxCapture;
using harness::DialogDriver;
using harness::ModalScript;
using harness::SheetDriver;

namespace {

// The sheet hands out its tab control, which holds one tab for each page. -1 means no tab control
// came back, so that case can't pass for a sheet with 0 pages.
int PageCount(const SheetDriver& sheet)
{
    HWND tabs = reinterpret_cast<HWND>(::SendMessageA(sheet.Handle(), PSM_GETTABCONTROL, 0, 0));
    return tabs ? static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : -1;
}

// Texts longer than 255 characters are cut to fit the buffer with its terminator. The buffer
// starts zeroed, so a failed call gives an empty string.
std::string WindowText(HWND wnd)
{
    char text[256] = {};
    ::GetWindowTextA(wnd, text, sizeof text);
    return text;
}

// Starts each test with the coax project open and keeps its path, so that a test can save over
// that file and read it back.
class SettingsSheets : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Both switches are zeroed before OpenCoax, so the project is opened with them off
        // whatever the program held before.
        app.m_nLoadResults = 0;
        app.m_nSaveResults = 0;
        path = OpenCoax();
    }
    // The project as saved and read back by a second document.
    void SaveAndReload(COrvantaDocData& copy)
    {
        // ASSERT macros need a void function, and a failure here ends the helper, not the calling
        // test. The checks that follow a call then run on a copy that was never filled.
        ASSERT_EQ(doc->WriteProjectFile(path.c_str()), COrvantaDocData::writeDone);
        ASSERT_EQ(copy.ReadProjectFile(path.c_str()), COrvantaDocData::readDone);
    }
    void Solve()
    {
        // Takes the message boxes of the solve and ends with this helper, so a test that expects
        // boxes later needs its own capture.
        BoxCapture boxes;
        frame->SendMessage(WM_COMMAND, ID_SOLVE);
        // SendMessage returns after the command has been handled, so the state can be checked at
        // once without pumping messages.
        ASSERT_EQ(doc->GetSolveState().IsSolved(), 1);
    }

    std::string path;
};

} // namespace

// Makes the same edit twice, first with Cancel and then with OK, so the difference in the result
// comes from the closing button alone.
TEST_F(SettingsSheets, ProjectSheetChangesTheTaskOnOkAndNothingOnCancel)
{
    // The edit below selects entry 1, which is a real change only if the task starts at 0.
    ASSERT_EQ(doc->ProjectData().m_TaskData.m_nTaskType, 0);
    std::string caption;
    int pages = 0;
    // The script must exist before the command is sent: the sheet is modal, so SendMessage does
    // not return until the script has closed it. What the script reads goes into outer variables
    // and is checked afterwards.
    ModalScript cancel([&](CWnd* wnd) {
        SheetDriver s(wnd);
        caption = WindowText(s.Handle());
        pages = PageCount(s);
        // Page() works on the page being shown, so the page has to be selected before its controls
        // are reached.
        s.SelectPage(1);
        s.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 1);
        s.Cancel();
    });
    EXPECT_TRUE(Enabled(*doc, ID_PROJECT_PROPERTIES));
    frame->SendMessage(WM_COMMAND, ID_PROJECT_PROPERTIES);
    EXPECT_EQ(cancel.Opened(), 1);
    EXPECT_EQ(caption, Text(IDS_SETTINGS_PROJECT_CAPTION));
    // The number of pages depends on the program's geometry data: four when it is present, three
    // when it is null.
    EXPECT_EQ(pages, app.m_pGeometryData ? 4 : 3);
    EXPECT_EQ(doc->ProjectData().m_TaskData.m_nTaskType, 0);
    EXPECT_FALSE(doc->IsModified());

    // Gives the project a solution first; without one, the checks below that it is gone would pass
    // for no reason.
    Solve();
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        s.SelectPage(1);
        s.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_PROJECT_PROPERTIES);
    EXPECT_EQ(ok.LeftOpen(), 0);
    EXPECT_EQ(doc->ProjectData().m_TaskData.m_nTaskType, 1);
    EXPECT_TRUE(doc->IsModified());
    // The task was re-created for the new kind: the old solution is gone.
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
    EXPECT_FALSE(Enabled(*doc, ID_SOLVER_REPORT));
    // A separate document object makes the value come from the file, not from the memory of the
    // edited document.
    COrvantaDocData saved;
    SaveAndReload(saved);
    EXPECT_EQ(saved.ProjectData().m_TaskData.m_nTaskType, 1);
}

TEST_F(SettingsSheets, MeshSheetKeepsTheLimitAtAThousandAndResetsTheMeshOnAChange)
{
    BoxCapture boxes;
    frame->SendMessage(WM_COMMAND, ID_MESH_BUILD);
    // The mesh has to exist here, or its state of 0 after the OK below would prove nothing.
    ASSERT_EQ(doc->GetSolveState().GetMeshState(), 1);
    // Clears whatever the mesh build did to the flag, so the later checks of IsModified speak of
    // the sheet alone.
    doc->SetModifiedFlag(FALSE);
    std::string shownLimit, shownElements;
    ModalScript cancel([&](CWnd* wnd) {
        SheetDriver s(wnd);
        shownLimit = s.Page().Text(IDC_SETUPLISTS_MESH_MAX_ELEMENTS);
        shownElements = s.Page().Text(IDC_SETUPLISTS_MESH_ELEMENTS);
        s.Page().SetText(IDC_SETUPLISTS_MESH_DENSITY, "7");
        s.Cancel();
    });
    frame->SendMessage(WM_COMMAND, ID_MESH_SETTINGS);
    EXPECT_EQ(cancel.Opened(), 1);
    EXPECT_EQ(shownLimit, "1000");
    // The field may hold more than the number, so the count is searched for inside the text. The
    // streamed text shows what the field held if the search fails.
    EXPECT_NE(shownElements.find(std::to_string(doc->Mesh().m_Elements.size())), std::string::npos) << shownElements;
    EXPECT_EQ(doc->ProjectData().m_MeshPropertyData.m_nMaxElements, 1000);
    EXPECT_EQ(doc->GetSolveState().GetMeshState(), 1);
    EXPECT_FALSE(doc->IsModified());

    // Read after the cancelled edit and before the confirmed one. If the project already had 2.5,
    // the closeness check alone would pass with no edit, so the value must also differ from this
    // one.
    const double density = doc->ProjectData().m_MeshPropertyData.m_dMeshDensity;
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        s.Page().SetText(IDC_SETUPLISTS_MESH_DENSITY, "2.5");
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_MESH_SETTINGS);
    EXPECT_EQ(ok.LeftOpen(), 0);
    EXPECT_NE(doc->ProjectData().m_MeshPropertyData.m_dMeshDensity, density);
    // The density is typed as text and converted to a double, so it is compared within 1e-6 and
    // not exactly.
    EXPECT_NEAR(doc->ProjectData().m_MeshPropertyData.m_dMeshDensity, 2.5, 1e-6);
    EXPECT_EQ(doc->GetSolveState().GetMeshState(), 0);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
    EXPECT_TRUE(doc->IsModified());
    COrvantaDocData saved;
    SaveAndReload(saved);
    EXPECT_NEAR(saved.ProjectData().m_MeshPropertyData.m_dMeshDensity, 2.5, 1e-6);
}

// The counterpart of the task and mesh changes: confirming this switch marks the document as
// modified but leaves the solution in place.
TEST_F(SettingsSheets, SolverSheetTakesTheAdaptiveSwitchAndKeepsTheSolution)
{
    Solve();
    ASSERT_EQ(doc->ProjectData().m_SolverData.m_AdaptiveData.m_nAdaptiveSolver, 0);
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        EXPECT_EQ(WindowText(s.Handle()), Text(IDS_SETTINGS_SOLVER_CAPTION));
        s.SelectPage(1);
        s.Page().SetCheck(IDC_ANALYSIS_ADAPTIVE_ON, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_SOLVER_SETTINGS);
    EXPECT_EQ(ok.LeftOpen(), 0);
    EXPECT_EQ(doc->ProjectData().m_SolverData.m_AdaptiveData.m_nAdaptiveSolver, 1);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SettingsSheets, SolverReportHasItsPassPagesOnlyAfterASolve)
{
    // The command is disabled until there is a solution, which is why the unsolved report is
    // opened below through ShowSolverReport and not through the command.
    EXPECT_FALSE(Enabled(*doc, ID_SOLVER_REPORT));
    int before = 0, after = 0;
    ModalScript unsolved([&](CWnd* wnd) {
        SheetDriver s(wnd);
        before = PageCount(s);
        s.Ok();
    });
    doc->ShowSolverReport();
    // Two adaptive passes give the per-pass lists.
    CFEMInterfaceSolverAdaptiveData& adaptive = doc->ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    // An error target of 1e-9 percent is far below what a first pass can be expected to reach,
    // which leaves the limit of 2 passes to end the run.
    adaptive.m_dMaxErrorPercent = 1e-9;
    adaptive.m_nMaxIterations = 2;
    Solve();
    // The longer report depends on these per-pass entries, so the test stops here if the solve
    // left none.
    ASSERT_FALSE(doc->SolverReport().m_Elements.empty());
    EXPECT_TRUE(Enabled(*doc, ID_SOLVER_REPORT));
    ModalScript solved([&](CWnd* wnd) {
        SheetDriver s(wnd);
        after = PageCount(s);
        s.Cancel();
    });
    frame->SendMessage(WM_COMMAND, ID_SOLVER_REPORT);
    EXPECT_EQ(before, 1);
    // The solve adds two pages to the single page of the unsolved report.
    EXPECT_EQ(after, 3);
}

TEST_F(SettingsSheets, PlotSheetBuildsTheColourMapAndShowsItWithItsLegend)
{
    Solve();
    ASSERT_TRUE(Enabled(*doc, ID_PLOTS));
    std::string caption;
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        caption = WindowText(s.Handle());
        s.SelectPage(2);
        s.Page().SetCheck(IDC_ANALYSIS_SURFACE_SHOW, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    EXPECT_EQ(ok.LeftOpen(), 0);
    EXPECT_EQ(caption, Text(IDS_SETTINGS_PLOT_CAPTION));
    EXPECT_EQ(doc->ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow, 1);
    EXPECT_FALSE(doc->SurfacePlot().IsEmpty());
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);
    // A ramp over the potential's range: 0 to the applied voltage.
    EXPECT_EQ(frame->m_wndLegendBar.m_nMode, 1);
    // The factor turns the plot's stored values into the units of the legend. Both ends use the
    // same one: a factor of 1000, for instance, would show a stored range of 0 to 0.5 as 0 to 500.
    const double f = COrvantaDocData::PlotLegendFactor(0, 0, 0, doc->ProjectData().m_MeshUnitsData,
                                                       doc->ProjectData().m_GlobalUnitsData);
    EXPECT_DOUBLE_EQ(frame->m_wndLegendBar.m_dMin, doc->SurfacePlot().m_MinValue * f);
    EXPECT_DOUBLE_EQ(frame->m_wndLegendBar.m_dMax, doc->SurfacePlot().m_MaxValue * f);
    // The applied potential in the project's own voltage unit, by the legend's prefix.
    EXPECT_EQ(std::string(frame->m_wndLegendBar.m_strCaptions[2]),
              "V, " + std::string(doc->ProjectData().m_GlobalUnitsData.GetVoltageUnitsString(-1)));
    EXPECT_TRUE(frame->m_wndLegendBar.IsWindowVisible());
    EXPECT_TRUE(doc->IsModified());
    COrvantaDocData saved;
    SaveAndReload(saved);
    EXPECT_EQ(saved.ProjectData().m_PlotPropertyData.m_SurfacePlotData.m_nShow, 1);

    // The line plot enabled beside it wins and opens the line-plot view; the sheet now
    // opens on the colour map's page.
    int active = -1;
    ModalScript both([&](CWnd* wnd) {
        SheetDriver s(wnd);
        // Read before SelectPage, which would otherwise make this 4 and hide the page the sheet
        // opened on.
        active = s.ActiveIndex();
        s.SelectPage(4);
        s.Page().SetCheck(IDC_ANALYSIS_LINEPLOT_SHOW, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    EXPECT_EQ(active, 2);
    const CFEMInterfacePlotPropertyData& plots = doc->ProjectData().m_PlotPropertyData;
    EXPECT_EQ(plots.m_LinePlotData.m_nShow, 1);
    // The script never touched the colour map's check box, so this 0 comes from confirming the
    // sheet with the line plot on.
    EXPECT_EQ(plots.m_SurfacePlotData.m_nShow, 0);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
}

TEST_F(SettingsSheets, FirstPlotOfANewFilterShowsEverySubdomain)
{
    Solve();
    // As in a new project: the named subdomains came after the load, no filter bit is set.
    CFEMInterfacePlotPropertyData& plots = doc->ProjectData().m_PlotPropertyData;
    plots.m_PlotInSubdomain.clear();
    // The mask keeps bit 0 and clears the other bits: 7 becomes 1, and 6 becomes 0.
    plots.m_dwFlags1 &= 1u;
    plots.m_dwFlags2 &= 1u;
    const size_t named = doc->ProjectData().m_NamedSubdomainData.size();
    // With no named subdomain, the comparison of check marks below would match two empty lists and
    // test nothing.
    ASSERT_GE(named, 1u);
    std::vector<int> checks;
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        HWND list = s.Page().Item(IDC_ANALYSIS_PLOT_SUBDOMAINS);
        const int rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        // A list view keeps the check box state as an image index in bits 12 to 15, 1 for unticked
        // and 2 for ticked. Shifting by 12 and taking off 1 gives 0 or 1: 0x2000 becomes 2, then
        // 1. A row without a check box gives -1.
        for (int i = 0; i < rows; ++i)
            checks.push_back(
                static_cast<int>((::SendMessageA(list, LVM_GETITEMSTATE, i, LVIS_STATEIMAGEMASK) >> 12) - 1));
        s.SelectPage(2);
        s.Page().SetCheck(IDC_ANALYSIS_SURFACE_SHOW, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    // Compares length and content together: three named subdomains would need exactly {1, 1, 1},
    // so a missing row fails as well as an unticked one.
    EXPECT_EQ(checks, std::vector<int>(named, 1));
    // An empty selection would let the loop below pass without checking a single region.
    ASSERT_FALSE(doc->SurfacePlot().m_RegionSelection.empty());
    for (int shown : doc->SurfacePlot().m_RegionSelection)
        EXPECT_EQ(shown, 1);
    EXPECT_FALSE(doc->SurfacePlot().IsEmpty());
}

TEST_F(SettingsSheets, PlotSheetOfAnUnsolvedProjectAsksAndDecliningBuildsNothing)
{
    // Answers No to the question and stays alive to the end of the test, so its count covers both
    // openings of the sheet.
    BoxCapture boxes(IDNO);
    ModalScript ok([&](CWnd* wnd) {
        SheetDriver s(wnd);
        s.SelectPage(1);
        s.Page().SetCheck(IDC_ANALYSIS_CONTOUR_SHOW, 1);
        s.Ok();
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text(IDS_SETTINGS_SOLVE_FIRST));
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
    EXPECT_TRUE(doc->ContourPlot().IsEmptyLines());
    EXPECT_NE(frame->m_nCurrentView, CMainFrame::viewSurfacePlot);
    // The settings were taken all the same.
    EXPECT_EQ(doc->ProjectData().m_PlotPropertyData.m_ContourPlotData.m_nShow, 1);

    // Cancel takes nothing back.
    ModalScript cancel([&](CWnd* wnd) {
        SheetDriver s(wnd);
        s.SelectPage(1);
        s.Page().SetCheck(IDC_ANALYSIS_CONTOUR_SHOW, 0);
        s.Cancel();
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    EXPECT_EQ(doc->ProjectData().m_PlotPropertyData.m_ContourPlotData.m_nShow, 1);
    // Still the one box from the first opening: the cancelled sheet did not ask about solving
    // again.
    EXPECT_EQ(boxes.Count(), 1u);
}

// Follows one edit through two openings of the sheet. The edit waits in the pending settings while
// boundaries are picked and reaches the project when the reopened sheet is confirmed.
TEST_F(SettingsSheets, PickingTheLinePlotsBoundariesKeepsTheEditsUntilTheSheetReopens)
{
    Solve();
    ModalScript pick([](CWnd* wnd) {
        SheetDriver s(wnd);
        s.SelectPage(4);
        s.Page().SetCheck(IDC_ANALYSIS_LINEPLOT_SHOW, 1);
        // "Select" asks for the boundaries in the field view and closes the sheet.
        s.Page().Click(IDC_ANALYSIS_LINEPLOT_SELECT);
    });
    frame->SendMessage(WM_COMMAND, ID_PLOTS);
    EXPECT_EQ(pick.LeftOpen(), 0);
    EXPECT_EQ(doc->GetEditState().IsPickingLinePlotPath(), 1);
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewField);
    EXPECT_EQ(doc->PendingPlotSettings().m_LinePlotData.m_nShow, 1);
    // The project still has the old value while the pending copy above has the new one, so
    // breaking off at this point leaves the project's plot settings as they were.
    EXPECT_EQ(doc->ProjectData().m_PlotPropertyData.m_LinePlotData.m_nShow, 0);
    EXPECT_FALSE(doc->IsModified());

    // The end of picking (the field view's edit command on the picked boundaries)
    // reopens the sheet on the line-plot page with the kept edits.
    doc->MarkedBoundaries() = {3, 4};
    // Neither value can be -1 once the script has run, so a sheet that fails to reopen shows up in
    // the checks.
    int active = -1, shown = -1;
    ModalScript reopened([&](CWnd* wnd) {
        SheetDriver s(wnd);
        active = s.ActiveIndex();
        shown = s.Page().Checked(IDC_ANALYSIS_LINEPLOT_SHOW);
        s.Ok();
    });
    // The sheet reopens inside this command, so the marked boundaries and the script both have to
    // be in place before it is sent.
    frame->SendMessage(WM_COMMAND, ID_VIEWS_EDIT_SELECTION);
    EXPECT_EQ(reopened.Opened(), 1);
    EXPECT_EQ(active, 4);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(doc->GetEditState().IsPickingLinePlotPath(), 0);
    const CFEMInterfaceLinePlotData& line = doc->ProjectData().m_PlotPropertyData.m_LinePlotData;
    EXPECT_EQ(line.m_nShow, 1);
    // The marks set above arrive as the line's path in the same order, and the document's own list
    // is emptied.
    EXPECT_EQ(line.m_BoundNumbers, (std::vector<int>{3, 4}));
    EXPECT_TRUE(doc->MarkedBoundaries().empty());
    EXPECT_EQ(frame->m_nCurrentView, CMainFrame::viewLinePlot);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SettingsSheets, TreeEntriesOpenTheirSheets)
{
    CWorkspaceBar& pane = frame->m_wndWorkspaceBar;
    CProjectTree& tree = pane.m_wndTree;
    // Pairs each tree item with the caption of the sheet it should open. The handles are copied
    // here, so the tree must already be filled.
    const struct
    {
        HTREEITEM item;
        UINT caption;
    } entries[] = {{tree.m_hProject, IDS_SETTINGS_PROJECT_CAPTION},
                   {tree.m_hMeshSettings, IDS_SETTINGS_MESH_CAPTION},
                   {tree.m_hSolver, IDS_SETTINGS_SOLVER_CAPTION},
                   {tree.m_hPlots, IDS_SETTINGS_PLOT_CAPTION}};
    for (const auto& entry : entries)
    {
        // Adds the expected caption to a failure message, since the checks are the same lines for
        // each entry.
        SCOPED_TRACE(Text(entry.caption));
        ASSERT_NE(entry.item, nullptr);
        std::string caption;
        // A new script for each pass keeps its count of opened sheets at 1 per entry.
        ModalScript cancel([&](CWnd* wnd) {
            SheetDriver s(wnd);
            caption = WindowText(s.Handle());
            s.Cancel();
        });
        // OpenSelectedItem takes no argument and works from the tree's selection, so the item must
        // be selected first.
        tree.SelectItem(entry.item);
        pane.OpenSelectedItem();
        EXPECT_EQ(cancel.Opened(), 1);
        EXPECT_EQ(caption, Text(entry.caption));
    }
    // Checked once after the loop, as the four cancelled sheets together must leave the document
    // unmodified.
    EXPECT_FALSE(doc->IsModified());
}
