// The document's display switches and the small commands around them.
#include "OrvantaDocSwitchCommands.h"

#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocHost.h"

// The document and host are held by reference and must live longer than this object.
COrvantaDocSwitchCommands::COrvantaDocSwitchCommands(COrvantaDocData& document, IOrvantaDocHost& host)
    : m_document(document), m_host(host)
{
}

// Shared by the update handlers of the field view's switches. With the mesh view current and bSet
// 1, the command is disabled and unchecked, yet the stored switch keeps its 1 and the check
// returns with the field view.
void COrvantaDocSwitchCommands::UpdateFieldViewSwitch(IOrvantaCommandState& state, int bSet)
{
    const bool field = m_host.GetCurrentView() == IOrvantaDocHost::viewField;
    state.Enable(field);
    state.SetCheck(field && bSet ? 1 : 0);
}

void COrvantaDocSwitchCommands::UpdatePickSwitch(IOrvantaCommandState& state, int bSet)
{
    // Unlike the field-view switches, the check mark here does not depend on the enabled state: a
    // pick mode that is on stays checked while geometry is being edited.
    state.Enable(!m_document.GetEditState().IsEditingGeometry());
    state.SetCheck(bSet ? 1 : 0);
}

// The pick commands only flip the stored switch and request no redraw; the check mark follows when
// the matching update handler next runs.
void COrvantaDocSwitchCommands::OnPickBoundaryGroup()
{
    m_document.DisplaySwitches().TogglePickBoundaryGroup();
}

void COrvantaDocSwitchCommands::OnPickBoundaryName()
{
    m_document.DisplaySwitches().TogglePickBoundaryName();
}

void COrvantaDocSwitchCommands::OnPickSubdomainName()
{
    m_document.DisplaySwitches().TogglePickSubdomainName();
}

void COrvantaDocSwitchCommands::OnBoundaryDrawOption()
{
    // The switch is flipped before the redraw, so the field view draws with the new setting.
    m_document.DisplaySwitches().ToggleBoundaryDrawOption();
    m_host.RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnShowBoundaryNames()
{
    m_document.DisplaySwitches().ToggleBoundaryNames();
    m_host.RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnShowSegmentNumbers()
{
    m_document.DisplaySwitches().ToggleSegmentNumbers();
    m_host.RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnColourByMaterial()
{
    m_document.DisplaySwitches().ToggleColourByMaterial();
    // The legend's content is refreshed before the pane is shown, so the pane does not appear with
    // old entries.
    m_host.UpdateMaterialLegend();
    // The switch is read back after the toggle: turning the colouring on shows the pane, turning
    // it off hides it.
    m_host.ShowLegendPane(m_document.GetDisplaySwitches().ColoursByMaterial());
    m_host.RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnColourByPotential()
{
    // Same order as OnColourByMaterial: flip, refresh the legend, set the pane's visibility from
    // the new value, then redraw.
    m_document.DisplaySwitches().ToggleColourByPotential();
    m_host.UpdatePotentialLegend();
    m_host.ShowLegendPane(m_document.GetDisplaySwitches().ColoursByPotential());
    m_host.RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnMeshShowBoundaries()
{
    m_document.DisplaySwitches().ToggleMeshBoundaries();
    // This switch affects the mesh view, so that view is redrawn instead of the field view.
    m_host.RedrawMeshView();
}

void COrvantaDocSwitchCommands::OnUpdatePickBoundaryGroup(IOrvantaCommandState& state)
{
    // The current value is passed in, so UpdatePickSwitch needs no knowledge of which pick mode it
    // serves.
    UpdatePickSwitch(state, m_document.GetDisplaySwitches().PicksBoundaryGroup());
}

void COrvantaDocSwitchCommands::OnUpdatePickBoundaryName(IOrvantaCommandState& state)
{
    UpdatePickSwitch(state, m_document.GetDisplaySwitches().PicksBoundaryName());
}

void COrvantaDocSwitchCommands::OnUpdatePickSubdomainName(IOrvantaCommandState& state)
{
    UpdatePickSwitch(state, m_document.GetDisplaySwitches().PicksSubdomainName());
}

void COrvantaDocSwitchCommands::OnUpdateBoundaryDrawOption(IOrvantaCommandState& state)
{
    UpdateFieldViewSwitch(state, m_document.GetDisplaySwitches().DrawsBoundaryOption());
}

void COrvantaDocSwitchCommands::OnUpdateShowBoundaryNames(IOrvantaCommandState& state)
{
    UpdateFieldViewSwitch(state, m_document.GetDisplaySwitches().ShowsBoundaryNames());
}

void COrvantaDocSwitchCommands::OnUpdateShowSegmentNumbers(IOrvantaCommandState& state)
{
    UpdateFieldViewSwitch(state, m_document.GetDisplaySwitches().ShowsSegmentNumbers());
}

void COrvantaDocSwitchCommands::OnUpdateColourByMaterial(IOrvantaCommandState& state)
{
    UpdateFieldViewSwitch(state, m_document.GetDisplaySwitches().ColoursByMaterial());
}

void COrvantaDocSwitchCommands::OnUpdateColourByPotential(IOrvantaCommandState& state)
{
    UpdateFieldViewSwitch(state, m_document.GetDisplaySwitches().ColoursByPotential());
}

void COrvantaDocSwitchCommands::OnUpdateMeshShowBoundaries(IOrvantaCommandState& state)
{
    // The mesh view's counterpart of UpdateFieldViewSwitch: outside the mesh view the command is
    // disabled and unchecked, whatever the stored switch says.
    const bool mesh = m_host.GetCurrentView() == IOrvantaDocHost::viewMesh;
    state.Enable(mesh);
    state.SetCheck(mesh && m_document.GetDisplaySwitches().ShowsMeshBoundaries() ? 1 : 0);
}

void COrvantaDocSwitchCommands::ShowFieldLinesCompPlot()
{
    // The comparison flag is set before the view is shown and redrawn, so the line-plot view finds
    // it already on.
    m_document.EditState().ShowLinePlotComparison(1);
    m_host.ShowLinePlotView();
    m_host.RedrawActiveLinePlot();
}

void COrvantaDocSwitchCommands::ShowCaptionHint()
{
    m_host.ShowSolveHint();
}

void COrvantaDocSwitchCommands::OnShowMeshView()
{
    // No condition is checked here; OnUpdateShowMeshView is what disables the command when there
    // is no mesh to show.
    m_host.SwitchView(IOrvantaDocHost::viewMesh);
}

void COrvantaDocSwitchCommands::OnUpdateShowFieldView(IOrvantaCommandState& state)
{
    state.Enable(m_host.GetCurrentView() != IOrvantaDocHost::viewField);
}

void COrvantaDocSwitchCommands::OnUpdateShowMeshedField(IOrvantaCommandState& state)
{
    // Needs geometry nodes and a non-empty preview mesh, which is a different mesh from the one
    // OnUpdateShowMeshView tests. Open geometry edits disable the command, as does a field view
    // that is already current.
    state.Enable(m_host.GetCurrentView() != IOrvantaDocHost::viewField &&
                 !m_document.ProjectData().m_InputData.NodeList.empty() && !m_document.PreviewMesh().m_Elements.empty() &&
                 !m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocSwitchCommands::OnUpdateShowMeshView(IOrvantaCommandState& state)
{
    // Tests the document's own mesh rather than the preview mesh, so one of the two commands can
    // be enabled while the other is not.
    state.Enable(m_host.GetCurrentView() != IOrvantaDocHost::viewMesh && !m_document.Mesh().m_Elements.empty() &&
                 !m_document.GetEditState().IsEditingGeometry());
}
