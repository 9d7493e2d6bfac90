// The geometry editing commands without windows: the question before a mesh or a result
// is given up, the editor opened with the project's drawing, and the edited drawing
// applied or sent back to the editor with a warning.
#include "CommandRecordingHost.h"
#include "OrvantaDocGeometryCommands.h"
#include "RecordedCommandState.h"

#include "OrvantaResource.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMElement.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Update = void (COrvantaDocGeometryCommands::*)(IOrvantaCommandState&);

// The members are built in the order they are declared: the host and the commands keep references
// to the document, and the commands take the host too, so the document has to stay first and the
// commands last.
struct Hosted
{
    Hosted()
    {
        document.ProjectData().m_TaskData.m_nTaskType = 0;
        MakeCoaxProject(document.ProjectData(), 1.0, 3.0, 1.0);
    }
    COrvantaDocData document;
    CommandRecordingHost host{document};
    COrvantaDocGeometryCommands commands{document, host};
};

std::string Line(const char* what, UINT nID)
{
    return std::string(what) + " " + std::to_string(nID);
}

// What editing the coaxial project tells the host: the document changed, the output
// pane's line, then the editor with the project's four segments.
Lines Editing()
{
    return {"SetDocumentModified", Line("Output", IDS_GEOMETRY_EDITING), "OpenGeometryEditor 4"};
}

// Runs one update handler, given as a member pointer, on a fresh state, so an earlier call can't
// leave its result behind.
int Enabled(COrvantaDocGeometryCommands& commands, Update update)
{
    RecordedCommandState state;
    (commands.*update)(state);
    return state.enabled;
}

// Three sides of a square: a path that closes nothing.
void DrawOpenPath(CFEMInputData& model)
{
    // Each side gets two nodes of its own, numbered 1 and 2, 3 and 4, 5 and 6, so neighbouring
    // sides meet at equal coordinates and not at a shared node. The last side ends at (0,1), and
    // nothing leads from there back to (0,0).
    const double xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 3; ++i)
    {
        CFEMNodeHelper* a = new CFEMNodeHelper(2 * i + 1, xy[i][0], xy[i][1]);
        CFEMNodeHelper* b = new CFEMNodeHelper(2 * i + 2, xy[i + 1][0], xy[i + 1][1]);
        model.NodeList.push_back(a);
        model.NodeList.push_back(b);
        model.SegmentList.push_back(new CFEMSegmentLine(i + 1, a, b));
    }
}

} // namespace

TEST(DocGeometryCommands, WithoutAMeshTheEditorOpensWithTheProjectsDrawingAndNothingIsAsked)
{
    Hosted h;
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocGeometryCommands::OnUpdateEditGeometry), 1);
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocGeometryCommands::OnUpdateApplyGeometry), 0);
    h.commands.EditGeometry();
    EXPECT_EQ(h.host.Take(), Editing());
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 1);
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocGeometryCommands::OnUpdateEditGeometry), 0);
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocGeometryCommands::OnUpdateApplyGeometry), 1);
    // A second edit while editing does nothing.
    h.commands.EditGeometry();
    EXPECT_TRUE(h.host.Take().empty());
}

TEST(DocGeometryCommands, AMeshIsGivenUpOnlyWhenTheUserSaysYes)
{
    // The answer doubles as the expected editing mark: 0 leaves the document as it was, 1 starts
    // the editing.
    for (int answer : {0, 1})
    {
        SCOPED_TRACE(answer);
        Hosted h;
        h.document.BuildMesh();
        ASSERT_FALSE(h.document.Mesh().m_Elements.empty());
        // Empties the host's record of what building the mesh reported, so that the comparison
        // below sees the edit command alone.
        h.host.Take();
        h.host.answer = answer;
        h.commands.EditGeometry();
        // With answer 0 the record ends after the question. With answer 1 the three lines of
        // Editing follow it, which shows that nothing is changed before the user has agreed.
        Lines expected{Line("Ask", IDS_GEOMETRY_EDIT_QUESTION)};
        if (answer)
            for (const std::string& line : Editing())
                expected.push_back(line);
        EXPECT_EQ(h.host.Take(), expected);
        EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), answer);
        // The mesh goes only together with the geometry: it is empty after a yes and still there
        // after a no.
        EXPECT_EQ(h.document.Mesh().m_Elements.empty(), answer == 1);
    }
}

TEST(DocGeometryCommands, AppliedWhenTheUserSaysYesTheEditorsClosedDrawingBecomesTheModel)
{
    Hosted h;
    h.commands.EditGeometry();
    h.host.Take();
    // The host calls this to fill the model when the commands take the editor's drawing.
    h.host.drawing = [](CFEMInputData& model) { AddPolygon(model, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, nullptr); };

    // The refusal comes first because it has to leave the editing running; otherwise the second
    // apply below would find nothing to apply.
    h.host.answer = 0;
    h.commands.ApplyGeometry();
    EXPECT_EQ(h.host.Take(), (Lines{Line("Ask", IDS_GEOMETRY_APPLY_QUESTION)}));
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 1);

    h.host.answer = 1;
    h.commands.OnApplyGeometryCommand();
    const Lines lines = h.host.Take();
    // Guards the indexing below. Only the first four lines and the last two are pinned; what the
    // analysis reports between them is left open.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], Line("Ask", IDS_GEOMETRY_APPLY_QUESTION));
    EXPECT_EQ(lines[1], "WaitCursor 1");
    EXPECT_EQ(lines[2], Line("Output", IDS_GEOMETRY_ANALYSING));
    EXPECT_EQ(lines[3], "TakeGeometryEditorDrawing");
    EXPECT_EQ(lines[lines.size() - 2], "UpdateViews");
    // The wait cursor is switched off last, after the views are updated, and pairs with the
    // WaitCursor 1 that follows the question.
    EXPECT_EQ(lines.back(), "WaitCursor 0");
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Warning"), std::string::npos) << line;
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 0);
    EXPECT_EQ(h.document.ProjectData().m_InputData.SegmentList.size(), 4u);

    // Not editing: the apply command does nothing.
    h.commands.OnApplyGeometryCommand();
    EXPECT_TRUE(h.host.Take().empty());
}

TEST(DocGeometryCommands, AnOpenDrawingGoesBackToTheEditorWithAWarning)
{
    Hosted h;
    h.commands.EditGeometry();
    h.host.Take();
    h.host.drawing = DrawOpenPath;
    // The answer is not set here: the host's initial one lets the command go past the question.
    h.commands.ApplyGeometry();
    const Lines lines = h.host.Take();
    ASSERT_GE(lines.size(), 3u);
    // The warning comes after the drawing has been handed back, just before the views are updated
    // and the cursor is restored.
    EXPECT_EQ(lines[lines.size() - 3], Line("Warning", IDS_GEOMETRY_OPEN_PATHS));
    EXPECT_EQ(lines[lines.size() - 2], "UpdateViews");
    EXPECT_EQ(lines.back(), "WaitCursor 0");
    Lines back;
    // 22 is the length of "ReturnToGeometryEditor", so whatever the host writes after that name is
    // ignored. An output line is shorter than that, and the cut leaves it whole. The loop keeps
    // the order of the two, so the test also fixes that the drawing is returned before the message
    // is written.
    for (const std::string& line : lines)
        if (line.compare(0, 22, "ReturnToGeometryEditor") == 0 || line == Line("Output", IDS_GEOMETRY_NOT_APPLIED))
            back.push_back(line.substr(0, 22));
    EXPECT_EQ(back, (Lines{"ReturnToGeometryEditor", Line("Output", IDS_GEOMETRY_NOT_APPLIED).substr(0, 22)}));
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 1);
    // The segments are no longer in the document once the editor has them back.
    EXPECT_TRUE(h.document.ProjectData().m_InputData.SegmentList.empty());
}

TEST(DocGeometryCommands, WithoutTheEditorShownApplyingTakesNoDrawing)
{
    Hosted h;
    // Starts the editing on the document itself and not through the command, so the host was never
    // told to open an editor and has no drawing to give.
    h.document.BeginGeometryEditing();
    h.host.Take();
    h.commands.ApplyGeometry();
    // Neither the analysing message nor TakeGeometryEditorDrawing appears, yet the wait cursor is
    // still restored and the views are updated.
    EXPECT_EQ(h.host.Take(), (Lines{Line("Ask", IDS_GEOMETRY_APPLY_QUESTION), "WaitCursor 1", "UpdateViews",
                                    "WaitCursor 0"}));
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 1);
}

TEST(DocGeometryCommands, TheFieldViewIsShownUnlessTheEditedDrawingIsToBeAppliedFirst)
{
    Hosted h;
    h.commands.OnShowFieldView();
    // Outside editing the view is switched at once, without a question.
    EXPECT_EQ(h.host.Take(), (Lines{"SwitchView 1"}));
    h.commands.EditGeometry();
    h.host.Take();
    h.host.answer = 0;
    h.commands.OnShowFieldView();
    // Refusing to apply also refuses the view: no SwitchView follows, and the editing goes on.
    EXPECT_EQ(h.host.Take(), (Lines{Line("Ask", IDS_GEOMETRY_APPLY_QUESTION)}));
    EXPECT_EQ(h.document.GetEditState().IsEditingGeometry(), 1);
}
