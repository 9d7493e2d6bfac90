// The document's solve and mesh commands: the input check, the mesh, its refinement,
// the solve and the results database.
#include "OrvantaDocSolveCommands.h"

#include "MainFrm.h"
#include "OrvantaDoc.h"

// Keeps a reference only, so the document must outlive this object.
COrvantaDocSolveCommands::COrvantaDocSolveCommands(COrvantaDoc& document) : m_document(document)
{
}

void COrvantaDocSolveCommands::OnSaveResults()
{
    m_document.SaveResultsToDatabase();
}

void COrvantaDocSolveCommands::OnUpdateSaveResults(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocSolveCommands::OnSolve()
{
    CWaitCursor wait;
    m_document.Solve();
}

void COrvantaDocSolveCommands::OnCheckInput()
{
    m_document.CheckInput(1);
}

void COrvantaDocSolveCommands::OnBuildMesh()
{
    m_document.GetHost().SwitchView(CMainFrame::viewMesh);
    {
        // The inner block ends the wait cursor once the mesh is built, so the result is reported
        // under the normal cursor.
        CWaitCursor wait;
        m_document.BuildMesh();
    }
    // The mesh build sets the project's element limit.
    m_document.SetModifiedFlag(TRUE);
    m_document.ReportMeshResult();
    // Cleared before the views update, so no selection from before the build is carried over. It
    // also disables the refine selection command until elements are marked again.
    m_document.RefinedElements().clear();
    m_document.UpdateAllViews(nullptr);
}

void COrvantaDocSolveCommands::OnRefineMesh()
{
    CWaitCursor wait;
    m_document.RefineMesh();
}

void COrvantaDocSolveCommands::OnRefineSelectedElements()
{
    CWaitCursor wait;
    m_document.RefineSelectedElements();
}

void COrvantaDocSolveCommands::OnRefineSelectedRegions()
{
    CWaitCursor wait;
    m_document.RefineSelectedRegions();
}

void COrvantaDocSolveCommands::OnUpdateGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.HasGeometry());
}

// Building needs a non-empty node list and no geometry edit in progress, since the edited geometry
// is not yet applied.
void COrvantaDocSolveCommands::OnUpdateBuildMesh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_document.GetEditState().IsEditingGeometry() &&
                   !m_document.ProjectData().m_InputData.NodeList.empty());
}

void COrvantaDocSolveCommands::OnUpdateRefineMesh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetSolveState().GetMeshState() == 1);
}

// Needs mesh state 1, like plain refinement, and at least one marked element as well.
void COrvantaDocSolveCommands::OnUpdateRefineSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetSolveState().GetMeshState() == 1 && !m_document.RefinedElements().empty());
}
