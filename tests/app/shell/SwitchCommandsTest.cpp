// The display switches' commands without windows: what each command changes in the
// document's switches, what it asks of its host, and the state its update gives the
// menu item in each view.
#include "CommandRecordingHost.h"
#include "OrvantaDocSwitchCommands.h"
#include "RecordedCommandState.h"

#include "../../ui/model/ProjectModels.h"

#include "FEMElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Command = void (COrvantaDocSwitchCommands::*)();
using Update = void (COrvantaDocSwitchCommands::*)(IOrvantaCommandState&);
using Getter = int (COrvantaDisplaySwitches::*)() const;

// The members are built in the order they are declared: the host is given the document and the
// commands are given both, so reordering them would hand out references to objects not yet
// constructed. Tests make a new one for each case, so no switch set by one case is seen by the
// next.
struct Hosted
{
    COrvantaDocData document;
    CommandRecordingHost host{document};
    COrvantaDocSwitchCommands commands{document, host};
};

// One row per switch: the command that flips it, the getter that reads it back, and what the host
// must have been asked in either direction. The rows hold no starting value, because the test
// reads that from a new document and picks the list that fits.
struct ToggleCase
{
    const char* name;
    Command command;
    Getter value;
    // The host's lines after the switch was set to on (1) and to off (0).
    Lines on;
    Lines off;
};

// The three picking switches expect no host lines at all, since they change what a click does and
// nothing that is drawn. The two colourings expect their legend to be updated first, then the pane
// shown or hidden, then the field view redrawn. The lists are compared as a whole, so a changed
// order fails as well as a missing line.
const ToggleCase toggles[] = {
    {"pick group", &COrvantaDocSwitchCommands::OnPickBoundaryGroup, &COrvantaDisplaySwitches::PicksBoundaryGroup, {}, {}},
    {"pick name", &COrvantaDocSwitchCommands::OnPickBoundaryName, &COrvantaDisplaySwitches::PicksBoundaryName, {}, {}},
    {"pick subdomain", &COrvantaDocSwitchCommands::OnPickSubdomainName, &COrvantaDisplaySwitches::PicksSubdomainName,
     {}, {}},
    {"draw option", &COrvantaDocSwitchCommands::OnBoundaryDrawOption, &COrvantaDisplaySwitches::DrawsBoundaryOption,
     {"RedrawFieldView 1"}, {"RedrawFieldView 1"}},
    {"names", &COrvantaDocSwitchCommands::OnShowBoundaryNames, &COrvantaDisplaySwitches::ShowsBoundaryNames,
     {"RedrawFieldView 1"}, {"RedrawFieldView 1"}},
    {"numbers", &COrvantaDocSwitchCommands::OnShowSegmentNumbers, &COrvantaDisplaySwitches::ShowsSegmentNumbers,
     {"RedrawFieldView 1"}, {"RedrawFieldView 1"}},
    {"material", &COrvantaDocSwitchCommands::OnColourByMaterial, &COrvantaDisplaySwitches::ColoursByMaterial,
     {"UpdateMaterialLegend", "ShowLegendPane 1", "RedrawFieldView 1"},
     {"UpdateMaterialLegend", "ShowLegendPane 0", "RedrawFieldView 1"}},
    {"potential", &COrvantaDocSwitchCommands::OnColourByPotential, &COrvantaDisplaySwitches::ColoursByPotential,
     {"UpdatePotentialLegend", "ShowLegendPane 1", "RedrawFieldView 1"},
     {"UpdatePotentialLegend", "ShowLegendPane 0", "RedrawFieldView 1"}},
    {"mesh boundaries", &COrvantaDocSwitchCommands::OnMeshShowBoundaries, &COrvantaDisplaySwitches::ShowsMeshBoundaries,
     {"RedrawMeshView"}, {"RedrawMeshView"}},
};

// Pairs an update with the command that flips the same switch, so that the test can see the menu
// state both before and after a flip.
struct UpdateCase
{
    const char* name;
    Update update;
    Command command;
    Getter value;
    // The view in which the switch is offered; 0: every view, unless geometry is edited.
    int view;
};

// Keep the update, command and getter of a row on the same switch. A mixed row would flip one
// switch and look for the check mark of another.
const UpdateCase updates[] = {
    {"pick group", &COrvantaDocSwitchCommands::OnUpdatePickBoundaryGroup, &COrvantaDocSwitchCommands::OnPickBoundaryGroup,
     &COrvantaDisplaySwitches::PicksBoundaryGroup, 0},
    {"pick name", &COrvantaDocSwitchCommands::OnUpdatePickBoundaryName, &COrvantaDocSwitchCommands::OnPickBoundaryName,
     &COrvantaDisplaySwitches::PicksBoundaryName, 0},
    {"pick subdomain", &COrvantaDocSwitchCommands::OnUpdatePickSubdomainName,
     &COrvantaDocSwitchCommands::OnPickSubdomainName, &COrvantaDisplaySwitches::PicksSubdomainName, 0},
    {"draw option", &COrvantaDocSwitchCommands::OnUpdateBoundaryDrawOption,
     &COrvantaDocSwitchCommands::OnBoundaryDrawOption, &COrvantaDisplaySwitches::DrawsBoundaryOption,
     IOrvantaDocHost::viewField},
    {"names", &COrvantaDocSwitchCommands::OnUpdateShowBoundaryNames, &COrvantaDocSwitchCommands::OnShowBoundaryNames,
     &COrvantaDisplaySwitches::ShowsBoundaryNames, IOrvantaDocHost::viewField},
    {"numbers", &COrvantaDocSwitchCommands::OnUpdateShowSegmentNumbers, &COrvantaDocSwitchCommands::OnShowSegmentNumbers,
     &COrvantaDisplaySwitches::ShowsSegmentNumbers, IOrvantaDocHost::viewField},
    {"material", &COrvantaDocSwitchCommands::OnUpdateColourByMaterial, &COrvantaDocSwitchCommands::OnColourByMaterial,
     &COrvantaDisplaySwitches::ColoursByMaterial, IOrvantaDocHost::viewField},
    {"potential", &COrvantaDocSwitchCommands::OnUpdateColourByPotential, &COrvantaDocSwitchCommands::OnColourByPotential,
     &COrvantaDisplaySwitches::ColoursByPotential, IOrvantaDocHost::viewField},
    {"mesh boundaries", &COrvantaDocSwitchCommands::OnUpdateMeshShowBoundaries,
     &COrvantaDocSwitchCommands::OnMeshShowBoundaries, &COrvantaDisplaySwitches::ShowsMeshBoundaries,
     IOrvantaDocHost::viewMesh},
};

// The views every row of the updates table is tried in, so a switch bound to one view is also seen
// disabled in the other four.
const int views[] = {IOrvantaDocHost::viewField, IOrvantaDocHost::viewMesh, IOrvantaDocHost::viewSurfacePlot,
                     IOrvantaDocHost::viewLinePlot, IOrvantaDocHost::viewGeometryEditor};

// Each call records into a new state object, so an update that sets nothing cannot pass on the
// values of an earlier one.
RecordedCommandState StateOf(COrvantaDocSwitchCommands& commands, Update update)
{
    RecordedCommandState state;
    (commands.*update)(state);
    return state;
}

} // namespace

TEST(DocSwitchCommands, EachSwitchTurnsOnAndOffAndTellsTheHostWhatToRedraw)
{
    for (const ToggleCase& c : toggles)
    {
        SCOPED_TRACE(c.name);
        Hosted hosted;
        const COrvantaDisplaySwitches& switches = hosted.document.GetDisplaySwitches();
        // The expectations follow the value found here. With "material" starting at 0, the first
        // command must give 1 and "ShowLegendPane 1", and the second 0 and "ShowLegendPane 0".
        // Starting at 1, the two lists change places.
        const int before = (switches.*c.value)();
        (hosted.commands.*c.command)();
        EXPECT_EQ((switches.*c.value)(), before ? 0 : 1);
        EXPECT_EQ(hosted.host.Take(), before ? c.off : c.on);
        (hosted.commands.*c.command)();
        EXPECT_EQ((switches.*c.value)(), before);
        // Take hands over the lines recorded since the last Take. That is why this comparison sees
        // only what the second command asked for and not the lines of both.
        EXPECT_EQ(hosted.host.Take(), before ? c.on : c.off);
    }
}

TEST(DocSwitchCommands, OneColouringAtATimeAndTheLegendPaneFollowsTheOneChosen)
{
    Hosted hosted;
    const COrvantaDisplaySwitches& switches = hosted.document.GetDisplaySwitches();
    hosted.commands.OnColourByMaterial();
    // Drops the lines of the first colouring, so that the comparison below holds those of the
    // change to the potential alone.
    hosted.host.Take();
    hosted.commands.OnColourByPotential();
    EXPECT_EQ(switches.ColoursByMaterial(), 0);
    EXPECT_EQ(switches.ColoursByPotential(), 1);
    // Replacing one colouring by the other asks for no "ShowLegendPane 0" in between: the pane
    // stays up and only its content changes to the potential's legend.
    EXPECT_EQ(hosted.host.Take(), (Lines{"UpdatePotentialLegend", "ShowLegendPane 1", "RedrawFieldView 1"}));
    // Names and numbers exclude each other; picking by group and by name too.
    hosted.commands.OnShowBoundaryNames();
    hosted.commands.OnShowSegmentNumbers();
    EXPECT_EQ(switches.ShowsBoundaryNames(), 0);
    EXPECT_EQ(switches.ShowsSegmentNumbers(), 1);
    hosted.commands.OnPickBoundaryGroup();
    hosted.commands.OnPickBoundaryName();
    EXPECT_EQ(switches.PicksBoundaryGroup(), 0);
    EXPECT_EQ(switches.PicksBoundaryName(), 1);
}

TEST(DocSwitchCommands, ASwitchIsOfferedInItsViewAndCheckedAsItIsSet)
{
    // Nine switches, five views and two passes make 90 updates. Each combination of switch and
    // view gets its own document, so a failure named by the trace does not depend on the
    // combinations before it.
    for (const UpdateCase& c : updates)
    {
        for (int view : views)
        {
            SCOPED_TRACE(std::string(c.name) + " in view " + std::to_string(view));
            Hosted hosted;
            hosted.host.view = view;
            // A row with view 0 is expected to be offered in the geometry editor's view too. Only
            // the host's view number is changed here and the document is not being edited; that
            // state has a test of its own below.
            const bool offered = c.view == 0 || c.view == view;
            // The command at the end of the first pass flips the switch, so the second pass sees
            // the update with the opposite value. Both the checked and the unchecked state are
            // covered whatever the switch starts at.
            for (int pass = 0; pass < 2; ++pass)
            {
                const int set = (hosted.document.GetDisplaySwitches().*c.value)();
                const RecordedCommandState state = StateOf(hosted.commands, c.update);
                EXPECT_EQ(state.enabled, offered ? 1 : 0);
                // A switch that is set but not offered must show no check mark. For "names" in the
                // mesh view the second pass has set at 1 and offered false, so enabled and checked
                // are both expected to be 0.
                EXPECT_EQ(state.checked, offered && set ? 1 : 0);
                (hosted.commands.*c.command)();
            }
        }
    }
}

TEST(DocSwitchCommands, PickingIsNotOfferedWhileTheGeometryIsEdited)
{
    Hosted hosted;
    MakeCoaxProject(hosted.document.ProjectData(), 1.0, 2.0, 2.0);
    hosted.document.BeginGeometryEditing();
    // The command is called directly, without asking its update first, and it still sets the
    // switch while geometry is edited. This gives the loop one picking switch that is on and two
    // that are off.
    hosted.commands.OnPickBoundaryName();
    for (Update update : {&COrvantaDocSwitchCommands::OnUpdatePickBoundaryGroup,
                          &COrvantaDocSwitchCommands::OnUpdatePickBoundaryName,
                          &COrvantaDocSwitchCommands::OnUpdatePickSubdomainName})
    {
        const RecordedCommandState state = StateOf(hosted.commands, update);
        EXPECT_EQ(state.enabled, 0);
        // Editing takes away the offer but not the check mark, unlike a switch outside its own
        // view, which loses both. Only picking by name was set, so only its update is expected to
        // be checked.
        EXPECT_EQ(state.checked, update == &COrvantaDocSwitchCommands::OnUpdatePickBoundaryName ? 1 : 0);
    }
}

TEST(DocSwitchCommands, TheViewCommandsAskTheHostForTheirViewsAndAreOfferedElsewhere)
{
    Hosted hosted;
    hosted.commands.OnShowMeshView();
    hosted.commands.ShowCaptionHint();
    // One Take covers both calls, so their order is checked too. The 2 is the number under which
    // the host is asked for the mesh view.
    EXPECT_EQ(hosted.host.Take(), (Lines{"SwitchView 2", "ShowSolveHint"}));

    // The field view is not offered in itself; the meshed field and the mesh need their meshes.
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowFieldView).enabled, 0);
    // The host has not been moved to the mesh view, so what holds the command back here is that no
    // mesh has been built.
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshView).enabled, 0);
    hosted.host.view = IOrvantaDocHost::viewMesh;
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowFieldView).enabled, 1);
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshedField).enabled, 0);
    hosted.host.view = IOrvantaDocHost::viewSurfacePlot;
    // Being in another view is not enough by itself: the document still has no mesh.
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshView).enabled, 0);
    MakeCoaxProject(hosted.document.ProjectData(), 1.0, 2.0, 2.0);
    // The preview mesh is enough for the meshed field, while the mesh view waits for BuildMesh.
    // The assertions after each step make sure that the mesh is there before its effect on the
    // menu is judged.
    hosted.document.UpdatePreviewMesh();
    ASSERT_FALSE(hosted.document.PreviewMesh().m_Elements.empty());
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshedField).enabled, 1);
    hosted.document.BuildMesh();
    ASSERT_FALSE(hosted.document.Mesh().m_Elements.empty());
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshView).enabled, 1);
    hosted.host.view = IOrvantaDocHost::viewMesh;
    // The mesh exists now, so the refusal comes from the mesh view being the current one.
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshView).enabled, 0);
    hosted.host.view = IOrvantaDocHost::viewSurfacePlot;
    // Both commands were offered in the surface plot just before, so it is the start of editing
    // that takes the offers away, not the view.
    hosted.document.BeginGeometryEditing();
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshView).enabled, 0);
    EXPECT_EQ(StateOf(hosted.commands, &COrvantaDocSwitchCommands::OnUpdateShowMeshedField).enabled, 0);
}

TEST(DocSwitchCommands, TheComparisonOfFieldLinesShowsTheLinePlotAndDrawsItAgain)
{
    Hosted hosted;
    // Fatal, because the 1 expected afterwards would prove nothing if the comparison were already
    // on.
    ASSERT_EQ(hosted.document.GetEditState().ShowsLinePlotComparison(), 0);
    hosted.commands.ShowFieldLinesCompPlot();
    EXPECT_EQ(hosted.document.GetEditState().ShowsLinePlotComparison(), 1);
    // The view has to be asked for before the redraw, since the redraw is aimed at whichever line
    // plot is active.
    EXPECT_EQ(hosted.host.Take(), (Lines{"ShowLinePlotView", "RedrawActiveLinePlot"}));
}
