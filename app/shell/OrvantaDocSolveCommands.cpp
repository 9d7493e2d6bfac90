// The document's solve and mesh commands: the input check, the mesh, its refinement,
// the solve and the results database.
#include "OrvantaDocSolveCommands.h"

#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocHost.h"
#include "OrvantaHostWaitCursor.h"

// Both references are kept, not owned, so the document and the host must outlive this object.
COrvantaDocSolveCommands::COrvantaDocSolveCommands(COrvantaDocData& document, IOrvantaDocHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocSolveCommands::OnSaveResults()
{
    m_host.StoreResults();
}

void COrvantaDocSolveCommands::OnUpdateSaveResults(IOrvantaCommandState& state)
{
    // Saving is offered once there is geometry and no edit is open in the geometry editor.
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocSolveCommands::OnSolve()
{
    // The cursor object restores the host's cursor when the method is left, even if Solve throws.
    COrvantaHostWaitCursor wait(m_host);
    m_document.Solve();
}

void COrvantaDocSolveCommands::OnCheckInput()
{
    m_document.CheckInput(1);
}

void COrvantaDocSolveCommands::OnBuildMesh()
{
    // The mesh view is brought up first, so it is already current while the build runs.
    m_host.SwitchView(IOrvantaDocHost::viewMesh);
    {
        // The inner block ends the wait cursor before the result is reported and the views are
        // updated.
        COrvantaHostWaitCursor wait(m_host);
        m_document.BuildMesh();
    }
    // The mesh build sets the project's element limit.
    m_host.SetDocumentModified();
    m_document.ReportMeshResult();
    // Emptying the selection also disables the refine-selection commands, since
    // OnUpdateRefineSelection needs a non-empty one; it comes before UpdateViews so the views see
    // the emptied list.
    m_document.RefinedElements().clear();
    m_host.UpdateViews();
}

void COrvantaDocSolveCommands::OnRefineMesh()
{
    COrvantaHostWaitCursor wait(m_host);
    m_document.RefineMesh();
}

void COrvantaDocSolveCommands::OnRefineSelectedElements()
{
    COrvantaHostWaitCursor wait(m_host);
    m_document.RefineSelectedElements();
}

void COrvantaDocSolveCommands::OnRefineSelectedRegions()
{
    COrvantaHostWaitCursor wait(m_host);
    m_document.RefineSelectedRegions();
}

void COrvantaDocSolveCommands::OnUpdateGeometry(IOrvantaCommandState& state)
{
    state.Enable(m_document.HasGeometry());
}

void COrvantaDocSolveCommands::OnUpdateBuildMesh(IOrvantaCommandState& state)
{
    state.Enable(!m_document.GetEditState().IsEditingGeometry() &&
                 !m_document.ProjectData().m_InputData.NodeList.empty());
}

void COrvantaDocSolveCommands::OnUpdateRefineMesh(IOrvantaCommandState& state)
{
    // The test is for exactly 1 because failed meshing leaves 0 or a negative state, and -1 would
    // pass a plain non-zero test.
    state.Enable(m_document.GetSolveState().GetMeshState() == 1);
}

void COrvantaDocSolveCommands::OnUpdateRefineSelection(IOrvantaCommandState& state)
{
    state.Enable(m_document.GetSolveState().GetMeshState() == 1 && !m_document.RefinedElements().empty());
}
