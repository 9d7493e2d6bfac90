// The solve and mesh commands without windows: the mesh view first, the wait cursor
// around the work, the document marked and its views updated, and the states their
// updates give the menu items.
#include "CommandRecordingHost.h"
#include "OrvantaDocSolveCommands.h"
#include "RecordedCommandState.h"

#include "OrvantaResource.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMElement.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Update = void (COrvantaDocSolveCommands::*)(IOrvantaCommandState&);

struct Hosted
{
    Hosted()
    {
        hosted.document.ProjectData().m_TaskData.m_nTaskType = 0;
        hosted.document.ProjectData().m_TaskData.m_nElementOrder = 2;
    }
    struct Parts
    {
        COrvantaDocData document;
        CommandRecordingHost host{document};
        COrvantaDocSolveCommands commands{document, host};
    } hosted;
    COrvantaDocData& document = hosted.document;
    CommandRecordingHost& host = hosted.host;
    COrvantaDocSolveCommands& commands = hosted.commands;
};

int Enabled(COrvantaDocSolveCommands& commands, Update update)
{
    RecordedCommandState state;
    (commands.*update)(state);
    EXPECT_EQ(state.checked, -1);
    return state.enabled;
}

// The lines of the host calls named, in their order.
Lines Only(const Lines& lines, const std::vector<std::string>& names)
{
    Lines kept;
    for (const std::string& line : lines)
        for (const std::string& name : names)
            if (line.compare(0, name.size(), name) == 0)
                kept.push_back(line);
    return kept;
}

class DocSolveCommands : public ::testing::Test
{
protected:
    TempFolder folder; // the current folder: the solver writes its timings there
};

} // namespace

TEST_F(DocSolveCommands, BuildingTheMeshShowsTheMeshViewFirstAndMarksTheDocument)
{
    Hosted h;
    MakeCoaxProject(h.document.ProjectData(), 1.0, 3.0, 1.0);
    h.document.RefinedElements() = {1, 2};
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocSolveCommands::OnUpdateRefineMesh), 0);
    h.commands.OnBuildMesh();
    const Lines lines = h.host.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "SwitchView 2");
    EXPECT_EQ(lines.back(), "UpdateViews");
    EXPECT_EQ(Only(lines, {"WaitCursor", "SetDocumentModified", "UpdateViews"}),
              (Lines{"WaitCursor 1", "WaitCursor 0", "SetDocumentModified", "UpdateViews"}));
    EXPECT_FALSE(h.document.Mesh().m_Elements.empty());
    EXPECT_TRUE(h.document.RefinedElements().empty());
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocSolveCommands::OnUpdateRefineMesh), 1);
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocSolveCommands::OnUpdateRefineSelection), 0);
}

TEST_F(DocSolveCommands, SolvingAndRefiningRunUnderTheWaitCursor)
{
    Hosted h;
    MakeCoaxWithCore(h.document.ProjectData(), 1.0, 3.0, 1.0, 0);
    h.commands.OnSolve();
    Lines lines = h.host.Take();
    EXPECT_EQ(h.document.GetSolveState().IsSolved(), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "WaitCursor 1");
    EXPECT_EQ(lines.back(), "WaitCursor 0");
    EXPECT_EQ(Only(lines, {"WaitCursor"}), (Lines{"WaitCursor 1", "WaitCursor 0"}));

    const size_t elements = h.document.Mesh().m_Elements.size();
    h.commands.OnRefineMesh();
    lines = h.host.Take();
    EXPECT_GT(h.document.Mesh().m_Elements.size(), elements);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "WaitCursor 1");
    EXPECT_EQ(lines.back(), "WaitCursor 0");
}

TEST_F(DocSolveCommands, SavingTheResultsAsksTheHostToStoreThem)
{
    Hosted h;
    h.commands.OnSaveResults();
    EXPECT_EQ(h.host.Take(), (Lines{"StoreResults"}));
}

TEST_F(DocSolveCommands, CheckingAnEmptyProjectTellsTheUserWhatIsMissing)
{
    Hosted h;
    h.commands.OnCheckInput();
    EXPECT_FALSE(Only(h.host.Take(), {"Message"}).empty());
}

TEST_F(DocSolveCommands, TheCommandsAreOfferedWithGeometryAndMeshingNotWhileEditing)
{
    struct Case
    {
        const char* name;
        Update update;
        int empty;
        int coax;
        // While the geometry is edited the model is the editor's.
        int editing;
    };
    const Case cases[] = {
        {"solve and check", &COrvantaDocSolveCommands::OnUpdateGeometry, 0, 1, 0},
        {"build mesh", &COrvantaDocSolveCommands::OnUpdateBuildMesh, 0, 1, 0},
        {"save results", &COrvantaDocSolveCommands::OnUpdateSaveResults, 0, 1, 0},
        {"refine mesh", &COrvantaDocSolveCommands::OnUpdateRefineMesh, 0, 0, 0},
        {"refine selection", &COrvantaDocSolveCommands::OnUpdateRefineSelection, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Hosted h;
        EXPECT_EQ(Enabled(h.commands, c.update), c.empty);
        MakeCoaxProject(h.document.ProjectData(), 1.0, 3.0, 1.0);
        EXPECT_EQ(Enabled(h.commands, c.update), c.coax);
        h.document.BeginGeometryEditing();
        EXPECT_EQ(Enabled(h.commands, c.update), c.editing);
    }
}

TEST_F(DocSolveCommands, TheSelectionIsRefinedOnlyWhenItHasElements)
{
    Hosted h;
    MakeCoaxProject(h.document.ProjectData(), 1.0, 3.0, 1.0);
    h.commands.OnBuildMesh();
    h.document.RefinedElements() = {1, 2, 3};
    EXPECT_EQ(Enabled(h.commands, &COrvantaDocSolveCommands::OnUpdateRefineSelection), 1);
    const size_t elements = h.document.Mesh().m_Elements.size();
    h.host.Take();
    h.commands.OnRefineSelectedElements();
    const Lines lines = h.host.Take();
    EXPECT_GT(h.document.Mesh().m_Elements.size(), elements);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "WaitCursor 1");
    EXPECT_EQ(lines.back(), "WaitCursor 0");
}
