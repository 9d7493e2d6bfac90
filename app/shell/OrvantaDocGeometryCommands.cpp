// The document's geometry editing: the editor view and applying the edited drawing.
#include "OrvantaDocGeometryCommands.h"

#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocHost.h"
#include "OrvantaHostWaitCursor.h"
#include "OrvantaResource.h"

#include "FEMInputData.h"

#include <vector>

COrvantaDocGeometryCommands::COrvantaDocGeometryCommands(COrvantaDocData& document, IOrvantaDocHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocGeometryCommands::EditGeometry()
{
    // Opening again would load the project's drawing over whatever has been drawn in the editor
    // since.
    if (m_document.GetEditState().IsEditingGeometry())
        return;
    // Only a mesh or a result is removed by editing: without them nothing is asked.
    const COrvantaSolveState& state = m_document.GetSolveState();
    // The element list is tested besides the solve state, so a mesh still held in the document
    // also leads to the question.
    const bool removes = state.HasMesh() || state.IsSolved() || !m_document.Mesh().m_Elements.empty();
    if (removes && !m_host.AskQuestion(IDS_GEOMETRY_EDIT_QUESTION))
        return;
    m_document.BeginGeometryEditing();
    m_host.OpenGeometryEditor(m_document.ProjectData().m_InputData);
}

void COrvantaDocGeometryCommands::OnApplyGeometryCommand()
{
    if (m_document.GetEditState().IsEditingGeometry())
        ApplyGeometry();
}

// The editing state is not tested here; OnApplyGeometryCommand and OnShowFieldView test it before
// they call.
void COrvantaDocGeometryCommands::ApplyGeometry()
{
    if (!m_host.AskQuestion(IDS_GEOMETRY_APPLY_QUESTION))
        return;
    COrvantaHostWaitCursor wait(m_host);
    if (m_host.IsGeometryEditorActive())
    {
        CFEMInputData& model = m_document.ProjectData().m_InputData;
        std::vector<int> selection, segmentMap;
        m_host.AddOutputMessage(IDS_GEOMETRY_ANALYSING, 5, 1);
        // The drawing is taken into an emptied model, so that objects of the old geometry do not
        // mix with the edited ones.
        model.ClearData();
        m_host.TakeGeometryEditorDrawing(model, selection);
        // 0 means applied. Of the failures, 1 stands for open paths and 2 for crossings; other
        // values get the general message.
        const int result = m_document.ApplyEditedGeometry(m_host.GetGeometrySettings(), selection, segmentMap);
        if (result != 0)
        {
            // The analysed drawing goes back into the editor with the offending objects selected.
            m_host.ReturnToGeometryEditor(model, selection);
            // Cleared only after the editor has the drawing back; the other way round the editor
            // would receive an empty one. From here on the rejected drawing is in the editor, not
            // in the model.
            model.ClearData();
            m_host.AddOutputMessage(IDS_GEOMETRY_NOT_APPLIED, 11, 1);
            m_host.ShowWarning(result == 1 ? IDS_GEOMETRY_OPEN_PATHS
                                           : (result == 2 ? IDS_GEOMETRY_CROSSINGS : IDS_GEOMETRY_FAILED));
        }
    }
    m_host.UpdateViews();
}

void COrvantaDocGeometryCommands::OnShowFieldView()
{
    if (m_document.GetEditState().IsEditingGeometry())
    {
        // There is no SwitchView on this path, so a declined question or a rejected drawing does
        // not take the user out of the editor.
        ApplyGeometry();
        return;
    }
    m_host.SwitchView(IOrvantaDocHost::viewField);
}

void COrvantaDocGeometryCommands::OnUpdateApplyGeometry(IOrvantaCommandState& state)
{
    state.Enable(m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocGeometryCommands::OnUpdateEditGeometry(IOrvantaCommandState& state)
{
    state.Enable(!m_document.GetEditState().IsEditingGeometry());
}
