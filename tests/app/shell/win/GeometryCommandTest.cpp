// The geometry commands of the document outside the editor: which are offered, the
// DXF export proposing the project's name and the DXF import, both asking for their
// file and changing nothing on Cancel; the import's new-project wizard, whose pages
// set up the new project and the drawing's analysis.
#include "ProgramFixture.h"

#include "DialogHarness.h"

#include "FEMInterfaceGeometryData.h"
#include "FEMNode.h"
#include "FEMNodeHelper.h"
#include "PellwickResource.h"
#include "orvanta/GeometryResource.h"
#include "pellwick/SetupResource.h"

#include <gtest/gtest.h>

#include <dlgs.h>
#include <fstream>
#include <set>
#include <string>
#include <utility>

namespace {

// Gives the program analysis settings owned by the fixture, so a test can change them beforehand
// and see afterwards whether a command put them back.
class GeometryCommands : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        app.m_pGeometryData = &geometry;
    }
    void TearDown() override
    {
        // The base class is torn down while the settings are still attached; the pointer is then
        // cleared because the object it points to goes away with the fixture.
        ProgramFixture::TearDown();
        app.m_pGeometryData = nullptr;
    }
    // The title, proposed file name and default extension of the file dialog a
    // command opens, which is then cancelled.
    struct Asked
    {
        int opened = 0;
        std::string title;
        std::string name;
        std::string extension;
    };
    // The command does not return until its dialog is closed, so the script that answers it has to
    // be in place before the command is sent.
    Asked AskedFor(UINT nID)
    {
        Asked asked;
        harness::ModalScript script([&](CWnd* wnd) {
            CFileDialog* dialog = dynamic_cast<CFileDialog*>(wnd);
            // Ends the script step, not the test; the fields then stay empty and the caller's
            // comparisons fail too.
            ASSERT_NE(dialog, nullptr);
            asked.title = dialog->m_ofn.lpstrTitle ? dialog->m_ofn.lpstrTitle : "";
            asked.name = dialog->m_ofn.lpstrFile ? dialog->m_ofn.lpstrFile : "";
            asked.extension = dialog->m_ofn.lpstrDefExt ? dialog->m_ofn.lpstrDefExt : "";
        });
        frame->SendMessage(WM_COMMAND, nID);
        PumpWaiting();
        asked.opened = script.Opened();
        return asked;
    }

    // The file dialog answered with a path, as typing it and pressing Open does.
    static harness::ModalScript::Script ChooseFile(const std::string& path)
    {
        return [path](CWnd* wnd) {
            HWND hDialog = AfxGetSafeHwnd(wnd);
            ::SendMessageA(hDialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(path.c_str()));
            ::SendMessageA(hDialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(path.c_str()));
            ::PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
        };
    }

    // A 3 x 2 rectangle with its corner at (10, 20) and a line dangling from one corner,
    // which the analysis takes away; `crossing` adds a line across the rectangle, which
    // only an analysis that splits crossings accepts.
    std::string WriteDrawing(bool crossing = false)
    {
        // One DXF line entity: code 8 is the layer, 10 and 20 are the start point, 11 and 21 the
        // end point. The numbers are written with six decimals, so 10 becomes 10.000000.
        auto line = [](double x1, double y1, double x2, double y2) {
            auto n = [](double v) { return std::to_string(v) + "\n"; };
            return "0\nLINE\n8\n0\n10\n" + n(x1) + "20\n" + n(y1) + "11\n" + n(x2) + "21\n" + n(y2);
        };
        const std::string path = folder.File("plate.dxf");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary)
            << "0\nSECTION\n2\nENTITIES\n" + line(10, 20, 13, 20) + line(13, 20, 13, 22) + line(13, 22, 10, 22) +
                   line(10, 22, 10, 20) + line(13, 22, 15, 25) + (crossing ? line(11, 19, 11, 23) : "") +
                   "0\nENDSEC\n0\nEOF\n";
        return path;
    }

    // A set makes the comparison independent of the order of the nodes, and also hides duplicates.
    // Coordinates are compared exactly, which suits the whole numbers used in the drawing.
    std::set<std::pair<double, double>> ProjectNodes() const
    {
        std::set<std::pair<double, double>> nodes;
        for (const CFEMNodeHelper* node : doc->ProjectData().m_InputData.NodeList)
            nodes.insert({node->GetX(), node->GetY()});
        return nodes;
    }

    CFEMInterfaceGeometryData geometry;
};

} // namespace

TEST_F(GeometryCommands, OfferedOutsideTheEditorAndApplyOnlyWhileEditing)
{
    // An empty project has nothing to export.
    EXPECT_FALSE(Enabled(*doc, ID_DXF_EXPORT));
    OpenCoax();
    const struct
    {
        UINT id;
        bool outside;
        bool editing;
    } cases[] = {{ID_GEOMETRY_EDIT, true, false},    {ID_GEOMETRY_APPLY, false, true},
                 {ID_DXF_EXPORT, true, false},       {ID_FILE_IMPORT_DXF, true, false},
                 {ID_DXF_IMPORT, false, true}};
    // Editing is switched on and off in the document's state alone, without opening the editor, so
    // the answers depend on that state. It is switched off again after the loop.
    for (const auto& c : cases)
    {
        doc->EditState().EndGeometryEditing();
        EXPECT_EQ(Enabled(*doc, c.id), c.outside) << c.id;
        doc->EditState().BeginGeometryEditing();
        EXPECT_EQ(Enabled(*doc, c.id), c.editing) << c.id;
    }
    doc->EditState().EndGeometryEditing();
}

TEST_F(GeometryCommands, ExportProposesTheProjectsNameAndCancelWritesNothing)
{
    OpenCoax();
    const Asked asked = AskedFor(ID_DXF_EXPORT);
    EXPECT_EQ(asked.opened, 1);
    EXPECT_EQ(asked.title, Text(IDS_GEOMETRY_DXF_TITLE));
    EXPECT_EQ(asked.name, "coax.dxf");
    EXPECT_EQ(asked.extension, "dxf");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(GeometryCommands, ImportAsksForADrawingAndCancelKeepsTheProject)
{
    OpenCoax();
    const CString path = doc->GetPathName();
    const size_t segments = doc->ProjectData().m_InputData.SegmentList.size();
    // An empty project would make the unchanged count further down prove nothing.
    ASSERT_GT(segments, 0u);
    const Asked asked = AskedFor(ID_FILE_IMPORT_DXF);
    EXPECT_EQ(asked.opened, 1);
    EXPECT_EQ(asked.title, Text(IDS_DXF_IMPORT_TITLE));
    EXPECT_EQ(asked.extension, "dxf");
    EXPECT_EQ(doc->ProjectData().m_InputData.SegmentList.size(), segments);
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_FALSE(doc->IsModified());
}

// Goes as far as changing a value on the second page before cancelling, so that an early write to
// the project, the default task or the analysis settings would show.
TEST_F(GeometryCommands, ImportWizardCancelledKeepsTheProjectAndTheSettings)
{
    OpenCoax();
    const CString path = doc->GetPathName();
    const size_t segments = doc->ProjectData().m_InputData.SegmentList.size();
    const size_t lines = OutputTexts().size();
    const std::string drawing = WriteDrawing();
    int pages = 0;
    {
        // The steps answer the dialogs in the order they open, the file dialog and then the
        // wizard, which is why two openings are expected.
        harness::ModalScript script({ChooseFile(drawing), [&](CWnd* wnd) {
                                         if (CPropertySheet* wizard = dynamic_cast<CPropertySheet*>(wnd))
                                             pages = wizard->GetPageCount();
                                         harness::SheetDriver sheet(wnd);
                                         sheet.Next();
                                         sheet.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 2);
                                         sheet.Cancel();
                                     }});
        frame->SendMessage(WM_COMMAND, ID_FILE_IMPORT_DXF);
        PumpWaiting();
        EXPECT_EQ(script.Opened(), 2);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    EXPECT_EQ(pages, 4) << "project, task, units and geometry analysis";
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->ProjectData().m_InputData.SegmentList.size(), segments);
    EXPECT_FALSE(doc->IsModified());
    // A cancelled import must not leave a line in the output either.
    EXPECT_EQ(OutputTexts().size(), lines);
    EXPECT_EQ(defaultTask.m_nTaskType, CFEMInterfaceTaskData().m_nTaskType);
    EXPECT_EQ(geometry.m_nSplitCrossings, 1);
    EXPECT_EQ(geometry.m_nRemoveOpenSegments, 0);
}

TEST_F(GeometryCommands, ImportWizardSetsUpTheNewProjectAndItsAnalysis)
{
    OpenCoax();
    // Set apart from the import's own 0.001, so that the value shown on the page tells which
    // settings were offered, and the check at the end tells whether this one came back.
    geometry.m_dTolerance = 0.25;
    const std::string drawing = WriteDrawing();
    std::string shownTolerance;
    // -1 is neither checked nor unchecked, so a page that was never reached cannot pass for
    // either.
    int shownSplit = -1, shownRemove = -1;
    {
        harness::ModalScript script({ChooseFile(drawing), [&](CWnd* wnd) {
                                         harness::SheetDriver wizard(wnd);
                                         wizard.Page().SetText(IDC_SETUP_PROJECT_TEXT1, "Plate");
                                         wizard.Click(ID_WIZNEXT);
                                         wizard.Page().SelectCombo(IDC_SETUP_TASK_TYPE, 0);
                                         wizard.Click(ID_WIZNEXT);
                                         // Metres: the drawing's numbers are metres.
                                         wizard.Page().SelectCombo(IDC_SETUP_UNITS_LENGTH, 3);
                                         wizard.Click(ID_WIZNEXT);
                                         // Pages are counted from 0, so this is the fourth one,
                                         // geometry analysis. Its controls are read before Finish,
                                         // while the page still exists.
                                         ASSERT_EQ(wizard.ActiveIndex(), 3);
                                         shownTolerance = wizard.Page().Text(IDC_GEOMETRY_TOLERANCE);
                                         shownSplit = wizard.Page().Checked(IDC_GEOMETRY_SPLIT);
                                         shownRemove = wizard.Page().Checked(IDC_GEOMETRY_REMOVE);
                                         EXPECT_TRUE(wizard.ButtonVisible(ID_WIZFINISH));
                                         wizard.Click(ID_WIZFINISH);
                                     }});
        frame->SendMessage(WM_COMMAND, ID_FILE_IMPORT_DXF);
        PumpWaiting();
        EXPECT_EQ(script.Opened(), 2);
        EXPECT_EQ(script.LeftOpen(), 0);
    }
    // The import's own analysis settings are offered, not the user's.
    EXPECT_EQ(shownTolerance, "0.001");
    EXPECT_EQ(shownSplit, 1);
    EXPECT_EQ(shownRemove, 1);
    // The import creates a new project with no file behind it, so it is untitled and already
    // modified.
    EXPECT_EQ(std::string(doc->GetTitle()), Text(AFX_IDS_UNTITLED));
    EXPECT_TRUE(doc->IsModified());
    const CFEMInterfaceProjectData& project = doc->ProjectData();
    EXPECT_EQ(project.m_ProjectPropertyData.m_strText1, CString("Plate"));
    EXPECT_EQ(project.m_TaskData.m_nTaskType, 0);
    EXPECT_EQ(project.m_GlobalUnitsData.m_nLengthUnits, 3);
    EXPECT_DOUBLE_EQ(project.m_GlobalUnitsData.GetLengthUnitsCoef(-1), 1.0);
    // The drawing's numbers are the project's; the dangling line is gone.
    const std::set<std::pair<double, double>> points = {{10, 20}, {13, 20}, {13, 22}, {10, 22}, {15, 25}};
    // The far end of the dangling line, (15, 25), is still a node although its segment is removed:
    // five nodes, but four segments.
    EXPECT_EQ(ProjectNodes(), points);
    EXPECT_EQ(project.m_InputData.SegmentList.size(), 4u);
    // The four sides form a single closed contour.
    EXPECT_EQ(project.m_InputData.CurveList.size(), 1u);
    EXPECT_TRUE(HasLine(Text(IDS_GEOMETRY_APPLIED)));
    // The user's settings are back for the next analysis.
    EXPECT_DOUBLE_EQ(geometry.m_dTolerance, 0.25);
    EXPECT_EQ(geometry.m_nSplitCrossings, 1);
    EXPECT_EQ(geometry.m_nRemoveOpenSegments, 0);
}

TEST_F(GeometryCommands, ImportAnalysesWithTheSettingsChosenInTheWizard)
{
    OpenCoax();
    const CString path = doc->GetPathName();
    const size_t segments = doc->ProjectData().m_InputData.SegmentList.size();
    const std::string drawing = WriteDrawing(true);
    // Declared outside both scripts, so its count runs over the two imports.
    harness::BoxCapture boxes;
    {
        // Three steps forward lead to the analysis page, the rest being left as offered. With
        // splitting off, the line at x = 11 crosses the sides y = 20 and y = 22, and the import is
        // refused.
        harness::ModalScript script({ChooseFile(drawing), [&](CWnd* wnd) {
                                         harness::SheetDriver wizard(wnd);
                                         wizard.Click(ID_WIZNEXT);
                                         wizard.Click(ID_WIZNEXT);
                                         wizard.Click(ID_WIZNEXT);
                                         // Crossings are reported, not split.
                                         wizard.Page().SetCheck(IDC_GEOMETRY_SPLIT, 0);
                                         wizard.Click(ID_WIZFINISH);
                                     }});
        frame->SendMessage(WM_COMMAND, ID_FILE_IMPORT_DXF);
        PumpWaiting();
        EXPECT_EQ(script.Opened(), 2);
    }
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].promptId, static_cast<UINT>(IDS_GEOMETRY_CROSSINGS));
    // The refusal comes after Finish, so this shows that the open project is not replaced until
    // the analysis has succeeded.
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->ProjectData().m_InputData.SegmentList.size(), segments);
    EXPECT_FALSE(doc->IsModified());
    // The box cleared in the wizard applied to that import alone; the user's setting is unchanged.
    EXPECT_EQ(geometry.m_nSplitCrossings, 1);

    // With the offered settings the crossing line splits the plate in two.
    {
        harness::ModalScript script({ChooseFile(drawing), [&](CWnd* wnd) { harness::SheetDriver(wnd).Finish(); }});
        frame->SendMessage(WM_COMMAND, ID_FILE_IMPORT_DXF);
        PumpWaiting();
        EXPECT_EQ(script.Opened(), 2);
    }
    // Still the one box from the first import, so the second ran without a message.
    EXPECT_EQ(boxes.Count(), 1u);
    // The cut at x = 11 divides the 3 x 2 plate into pieces 1 and 2 wide, hence two contours. The
    // parts of the line outside the plate enclose nothing.
    EXPECT_EQ(doc->ProjectData().m_InputData.CurveList.size(), 2u);
}
