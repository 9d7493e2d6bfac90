// Meshing, checking and solving a project from the program's commands: the
// output lines, the progress window, cancelling an adaptive solve from it, the
// stored results read back on opening, and the enabling of the commands.
#include "MainFrm.h"

#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "OrvantaView.h"
#include "ProgramFixture.h"
#include "ShellWinSupport.h"
#include "TempFolder.h"
#include "WinTestSupport.h"

#include "DialogHarness.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"
#include "Fixtures.h"
#include "Soltrane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using harness::BoxCapture;

namespace {

// Sends the main frame the commands of its menu and checks the document's state, the output lines,
// the message boxes and the files in a temporary folder. SendMessage returns after the command has
// been handled, so results can be checked on the next line. That also means the test's own thread
// is busy during a solve, so the cancel test presses the button from a second thread. That thread
// finds the window through EnumWindows, with this struct carrying the thread to skip in and the
// window found out.
struct Found
{
    DWORD uiThread;
    HWND wnd;
};

// Passes over hidden windows and those of the UI thread, as the progress window belongs to another
// thread. The thread test comes before the title is read, because GetWindowText sends a message to
// a window of the same process and would wait for the busy UI thread. Returning FALSE ends the
// enumeration; without a match wnd stays null.
BOOL CALLBACK FindProgress(HWND wnd, LPARAM param)
{
    Found* found = reinterpret_cast<Found*>(param);
    char title[256] = {};
    if (::GetWindowThreadProcessId(wnd, nullptr) == found->uiThread || !::IsWindowVisible(wnd))
        return TRUE;
    ::GetWindowTextA(wnd, title, sizeof title);
    // rfind from position 0 matches at the start alone, so the title may go on after the fixed
    // text.
    if (std::string(title).rfind(Text(IDS_SOLVE_PROGRESS_TITLE), 0) == 0)
    {
        found->wnd = wnd;
        return FALSE;
    }
    return TRUE;
}

class SolveCommands : public ProgramFixture
{
};

} // namespace

TEST_F(SolveCommands, MeshAndSolveFromTheMenuReportAndStoreTheResult)
{
    EXPECT_FALSE(Enabled(*doc, ID_SOLVE));
    EXPECT_FALSE(Enabled(*doc, ID_MESH_BUILD));
    const std::string path = OpenCoax();
    EXPECT_TRUE(Enabled(*doc, ID_SOLVE));
    EXPECT_TRUE(Enabled(*doc, ID_CHECK_INPUT));
    EXPECT_TRUE(Enabled(*doc, ID_MESH_BUILD));
    // There is no mesh yet to refine; the same command is enabled once the mesh is built.
    EXPECT_FALSE(Enabled(*doc, ID_MESH_REFINE));

    BoxCapture boxes;
    frame->SendMessage(WM_COMMAND, ID_MESH_BUILD);
    EXPECT_EQ(frame->m_nCurrentView, 2);
    EXPECT_TRUE(HasLine(Text(IDS_SOLVE_MESH_BUILT)));
    EXPECT_EQ(doc->GetSolveState().GetMeshState(), 1);
    const size_t elements = doc->Mesh().m_Elements.size();
    EXPECT_GT(elements, 0u);
    EXPECT_EQ(doc->MeshReport().m_nElements, static_cast<int>(elements));
    EXPECT_TRUE(Enabled(*doc, ID_MESH_REFINE));
    EXPECT_FALSE(Enabled(*doc, ID_MESH_REFINE_ELEMENTS));

    frame->SendMessage(WM_COMMAND, ID_SOLVE);
    // An unexpected message box would mean the solve met an error or a question.
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc->SolverReport().m_nResult, 0);
    EXPECT_TRUE(HasLine(Text(IDS_SOLVE_STARTED)));
    EXPECT_TRUE(HasLine(Text(IDS_SOLVE_FINISHED)));
    // Solving does not write the line of a passed check; that belongs to the separate check
    // command.
    EXPECT_FALSE(HasLine(Text(IDS_SOLVE_INPUT_OK)));
    EXPECT_TRUE(std::filesystem::exists(folder.File("Result_Time_Electro.txt")));
    // The mesh build changed the project: its results wait for the save.
    EXPECT_FALSE(HasLine(Text(IDS_DB_SAVED)));
    EXPECT_FALSE(std::filesystem::exists(folder.File("coax.orz")));
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_TRUE(HasLine(Text(IDS_DB_SAVED)));
    EXPECT_TRUE(std::filesystem::exists(folder.File("coax.orz")));
    CString caption;
    frame->m_wndCaptionBar.GetWindowText(caption);
    EXPECT_EQ(std::string(caption), Text(IDS_CAPTION_HINT));

    // The project and its database opened elsewhere bring the stored solution.
    const std::string copy = folder.File("copy.orx");
    // Project and database are copied under one new base name, so the results are read from the
    // copy's own database.
    std::filesystem::copy_file(path, copy);
    std::filesystem::copy_file(folder.File("coax.orz"), folder.File("copy.orz"));
    // Clears the flag so that opening another project does not first ask to save this one. The
    // same document object is then reused, as the next check shows.
    doc->SetModifiedFlag(FALSE);
    EXPECT_EQ(app.OpenDocumentFile(copy.c_str()), doc);
    EXPECT_EQ(doc->GetSolveState().GetResultsLoadStatus(), 0);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);
    EXPECT_EQ(doc->GetSolveState().GetMeshState(), 1);
    EXPECT_GT(doc->Mesh().m_Elements.size(), 0u);
}

TEST_F(SolveCommands, CancelInTheProgressWindowStopsAnAdaptiveSolveAndTheProgramGoesOn)
{
    OpenCoax();
    CFEMInterfaceSolverAdaptiveData& adaptive = doc->ProjectData().m_SolverData.m_AdaptiveData;
    adaptive.m_nAdaptiveSolver = 1;
    // An error of 1e-9 percent is practically out of reach, and the high element and iteration
    // limits keep the solve running long enough to be cancelled.
    adaptive.m_dMaxErrorPercent = 1e-9;
    adaptive.m_nMaxElements = 2000000;
    adaptive.m_nMaxIterations = 60;
    app.m_nSaveResults = 0;

    // A user presses Cancel once the window shows the second pass: the first is complete.
    std::atomic<int> pressed{0};
    // Taken here because inside the lambda the call would return the second thread's id.
    const DWORD uiThread = ::GetCurrentThreadId();
    CString second;
    second.Format(Text(IDS_SOLVE_PROGRESS_ITERATION).c_str(), 2);
    const std::string secondPass = static_cast<LPCSTR>(second);
    std::thread user([&] {
        // With at least 1 ms of sleep a round, the loop gives up after a minute or more. Then
        // pressed stays 0 and the test fails instead of hanging.
        for (int i = 0; i < 60000 && !pressed; ++i)
        {
            Found found{uiThread, nullptr};
            ::EnumWindows(FindProgress, reinterpret_cast<LPARAM>(&found));
            // The pass text is the second child in the window's order, so this depends on the
            // order of the controls in the dialog.
            HWND secondText = found.wnd ? ::GetWindow(::GetWindow(found.wnd, GW_CHILD), GW_HWNDNEXT) : nullptr;
            char text[256] = {};
            if (secondText)
                ::GetWindowTextA(secondText, text, sizeof text);
            // The click is posted, so this thread does not wait for it to be handled. If posting
            // fails, the loop looks for the window again.
            if (std::string(text).find(secondPass) != std::string::npos &&
                ::PostMessageA(found.wnd, WM_COMMAND, IDC_SOLVE_PROGRESS_CANCEL, 0))
                pressed = 1;
            else
                ::Sleep(1);
        }
    });
    BoxCapture boxes;
    frame->SendMessage(WM_COMMAND, ID_SOLVE);
    // Joined before the first ASSERT: a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable terminates the process. The lambda also uses local variables
    // by reference.
    user.join();
    ASSERT_EQ(pressed.load(), 1);
    // 3 reports the cancel, where a completed solve gives 0. The document still counts as solved,
    // with the elements of the completed first pass.
    EXPECT_EQ(doc->SolverReport().m_nResult, 3);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 1);
    EXPECT_FALSE(doc->SolverReport().m_Elements.empty());
    // A cancelled solve ends in a single line made of both texts.
    EXPECT_EQ(OutputTexts().back(), Text(IDS_SOLVE_FINISHED) + Text(IDS_SOLVE_CANCELLED));
    EXPECT_EQ(boxes.Count(), 0u);

    // Still usable: the mesh is built again and refined as a whole.
    frame->SendMessage(WM_COMMAND, ID_MESH_BUILD);
    const size_t elements = doc->Mesh().m_Elements.size();
    ASSERT_GT(elements, 0u);
    frame->SendMessage(WM_COMMAND, ID_MESH_REFINE);
    // Refining the whole mesh splits each element into four, so 100 elements would become 400. The
    // new mesh has no solution.
    EXPECT_EQ(doc->Mesh().m_Elements.size(), 4 * elements);
    EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
}

TEST_F(SolveCommands, CheckInputAnnouncesAPassAndAFailedCheckShowsItsMessage)
{
    OpenCoax();
    {
        BoxCapture boxes;
        frame->SendMessage(WM_COMMAND, ID_CHECK_INPUT);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, BoxCapture::Prompt(IDS_SOLVE_INPUT_OK));
        // A pass is news, not a warning.
        EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(OutputTexts().back(), Text(IDS_SOLVE_INPUT_OK));
    }
    // Without its subdomain a closed curve is reported and the field view shows it.
    frame->ShowMeshView();
    // Emptying the label takes away the curve's subdomain in memory; the file is not touched.
    doc->ProjectData().m_SubdomainData[1]->m_strLabel = "";
    {
        BoxCapture boxes;
        frame->SendMessage(WM_COMMAND, ID_SOLVE);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, BoxCapture::Prompt(IDS_SOLVE_NO_SUBDOMAIN));
        EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
        EXPECT_EQ(OutputTexts().back(), Text(IDS_SOLVE_NO_SUBDOMAIN));
        // The mesh view was shown just before, so this proves the failed check switched the view.
        // The mesh state of 0 below shows it stopped before meshing.
        EXPECT_EQ(frame->m_nCurrentView, 1);
        EXPECT_EQ(doc->UnassignedSubdomains(), std::vector<int>{doc->ProjectData().m_SubdomainData[1]->m_nNumber});
        EXPECT_EQ(doc->GetSolveState().IsSolved(), 0);
        EXPECT_EQ(doc->GetSolveState().GetMeshState(), 0);
    }
}

TEST_F(SolveCommands, TheFramesLegendStartsWithTenStepsOfItsPaletteAndAlwaysOffersItsCommands)
{
    const CLegendBar& legend = frame->m_wndLegendBar;
    ASSERT_EQ(legend.m_Entries.size(), 10u);
    // The expected positions are 0, 10, 20 and so on up to 90.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(legend.m_Entries[i].position, 10.0 * i);
    EXPECT_NE(legend.m_Entries[0].colour, legend.m_Entries[9].colour);
    // No project has been opened in this test, yet both commands are enabled.
    EXPECT_TRUE(Enabled(frame->m_wndLegendBar, ID_SOLVE_LEGEND_COPY));
    EXPECT_TRUE(Enabled(frame->m_wndLegendBar, ID_SOLVE_LEGEND_SAVE));
}

// Opening a project while the mesh view is shown brings the field view back.
TEST_F(SolveCommands, OpeningAProjectFromTheMeshViewShowsItsFieldView)
{
    OpenCoax();
    frame->SendMessage(WM_COMMAND, ID_MESH_BUILD);
    // Lets waiting messages be handled before the view is checked.
    PumpWaiting();
    EXPECT_EQ(CMainFrame::viewMesh, frame->m_nCurrentView);
    // The mesh build changed the project, so without this opening the next one would ask about
    // saving.
    doc->SetModifiedFlag(FALSE);
    const std::string other = folder.File("other.orx");
    std::filesystem::copy_file(FixturePath("shell/coax-solve.orx"), other);
    EXPECT_EQ(app.OpenDocumentFile(other.c_str()), doc);
    PumpWaiting();
    EXPECT_EQ(CMainFrame::viewField, frame->m_nCurrentView);
    EXPECT_NE(nullptr, frame->GetActiveView());
}
