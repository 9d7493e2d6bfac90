// The document's geometry commands: editing in the editor view, applying the drawing
// and exporting the model as DXF.
#include "OrvantaDocGeometryCommands.h"

#include "OrvantaDoc.h"

#include "FileDialogEx.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"

#include "FEMInputData.h"
#include "FEMInterfaceGeometryData.h"

#include <vector>

// Carries out the geometry and DXF commands on the document it refers to, which must outlive it.
// The object keeps no state of its own: whether a drawing is being edited is asked of the
// document's edit state, which gates the commands and their menu states alike. A drawing travels
// from the project's model into the editor and back through ApplyEditedGeometry, while a DXF
// import goes through a local model that a new project takes over at the end.
COrvantaDocGeometryCommands::COrvantaDocGeometryCommands(COrvantaDoc& document) : m_document(document)
{
}

void COrvantaDocGeometryCommands::EditGeometry()
{
    if (m_document.GetEditState().IsEditingGeometry())
        return;
    // Only a mesh or a result is removed by editing: without them nothing is asked.
    const COrvantaSolveState& state = m_document.GetSolveState();
    // Any one of the three is enough: with no mesh flag and no solution, 120 elements left in the
    // mesh still bring up the question.
    const bool removes = state.HasMesh() || state.IsSolved() || !m_document.Mesh().m_Elements.empty();
    if (removes && AfxMessageBox(IDS_GEOMETRY_EDIT_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_document.BeginGeometryEditing();
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame)
        return;
    frame->ShowGeometryEditorView();
    frame->SetModelChanged();
    // The editor is loaded from the project's model after its view has been shown.
    frame->GeometryEditorFromModel(&m_document.ProjectData().m_InputData, TRUE);
}

void COrvantaDocGeometryCommands::OnApplyGeometryCommand()
{
    // ApplyGeometry does not test the edit state, so the command stops here when nothing is being
    // edited.
    if (m_document.GetEditState().IsEditingGeometry())
        ApplyGeometry();
}

void COrvantaDocGeometryCommands::ApplyGeometry()
{
    if (AfxMessageBox(IDS_GEOMETRY_APPLY_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CWaitCursor wait;
    CMainFrame* frame = m_document.GetMainFrame();
    // The drawing is fetched only from an active editor; otherwise the model stays as it is and
    // the views are just refreshed.
    if (frame && frame->IsGeometryEditorActive())
    {
        CFEMInputData& model = m_document.ProjectData().m_InputData;
        std::vector<int> selection, segmentMap;
        // The vector serves both ways: it carries the editor's selection into the analysis and,
        // after a failure, the objects to mark back to the editor.
        frame->GetGeometryEditorSelection(selection);
        m_document.GetHost().AddOutputMessage(IDS_GEOMETRY_ANALYSING, 5, 1);
        // GeometryEditorToModel then fills an empty model, so no old objects remain beside the
        // drawn ones.
        model.ClearData();
        frame->GeometryEditorToModel(&model);
        COrvantaApp* app = dynamic_cast<COrvantaApp*>(AfxGetApp());
        const int result = m_document.ApplyEditedGeometry(app ? app->m_pGeometryData : nullptr, selection, segmentMap);
        if (result != 0)
        {
            // The analysed drawing goes back into the editor with the offending objects selected.
            frame->GeometryEditorFromModel(&model, FALSE);
            frame->SetGeometryEditorSelection(selection);
            // Cleared only after the editor has read the model back; the other order would hand it
            // an empty drawing.
            model.ClearData();
            m_document.GetHost().AddOutputMessage(IDS_GEOMETRY_NOT_APPLIED, 11, 1);
            // 1 means open paths and 2 crossings; any other nonzero result falls through to the
            // general message.
            const UINT message =
                result == 1 ? IDS_GEOMETRY_OPEN_PATHS : (result == 2 ? IDS_GEOMETRY_CROSSINGS : IDS_GEOMETRY_FAILED);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    m_document.UpdateAllViews(nullptr);
}

void COrvantaDocGeometryCommands::ExportDXF()
{
    if (m_document.GetEditState().IsEditingGeometry() ||
        m_document.GetCurrentViewIndex() == CMainFrame::viewGeometryEditor)
        return;
    CString untitled, filter, title;
    untitled.LoadString(AFX_IDS_UNTITLED);
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_GEOMETRY_DXF_TITLE);
    CFileDialogEx dialog(FALSE, "dxf", COrvantaDocData::GetDXFFileName(m_document.GetTitle(), untitled),
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    int result;
    {
        // Scoped so that the normal cursor is back before the warning box opens.
        CWaitCursor wait;
        result = m_document.ExportDXFFile(dialog.GetPathName());
    }
    // A file that could not be written is reported rather than passed over.
    if (result == 1)
        AfxMessageBox(IDS_GEOMETRY_DXF_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

void COrvantaDocGeometryCommands::ImportDXF()
{
    // The edit state comes first, so nobody is asked to save when the import cannot run; a refusal
    // from SaveModified ends it before the file dialog.
    if (m_document.GetEditState().IsEditingGeometry() || !m_document.SaveModified())
        return;
    CString filter, title;
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_DXF_IMPORT_TITLE);
    CFileDialogEx dialog(TRUE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    // The new project's pages and the import's analysis settings are asked in the
    // new-project wizard; those settings hold while the drawing is read and analysed,
    // and the user's settings come back afterwards.
    COrvantaApp* app = GetOrvantaApp();
    if (!app)
        return;
    CFEMInterfaceGeometryData* settings = app->m_pGeometryData;
    CFEMInterfaceGeometryData userSettings;
    if (settings)
    {
        // The wizard and the reader work on the application's own settings object, so the user's
        // values are set aside before the import defaults go in.
        userSettings = *settings;
        settings->SetDefaultDXFImport();
    }
    CFEMInputData model;
    // Starts as a failure: when the wizard is cancelled no drawing is read, -1 remains, the
    // settings are restored and the import ends at the result test below.
    int result = -1;
    if (app->RunNewProjectWizard(settings))
    {
        CWaitCursor wait;
        result = m_document.ReadDXFDrawing(dialog.GetPathName(), settings, model);
    }
    // Runs on every path after the wizard, whether it was cancelled, the read failed or the
    // drawing was accepted; it must stay ahead of the return below.
    if (settings)
        *settings = userSettings;
    if (result != 0)
        return;
    // A new untitled project takes the drawing; the old file is not touched.
    if (CDocTemplate* docTemplate = m_document.GetDocTemplate())
        docTemplate->SetDefaultTitle(&m_document);
    // Until this point the drawing exists only in the local model; it is handed over after the new
    // document has started, so that it goes into the new project.
    if (!m_document.OnNewDocument())
        return;
    m_document.EditState().DocumentReported();
    m_document.TakeImportedGeometry(model);
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->SetCaptionText(m_document.GetTitle());
    m_document.UpdateAllViews(nullptr);
}

void COrvantaDocGeometryCommands::OnUpdateImportDocumentDXF(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocGeometryCommands::OnUpdateApplyGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocGeometryCommands::OnUpdateEditGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocGeometryCommands::OnUpdateExportDXF(CCmdUI* pCmdUI)
{
    // Besides the edit state, the model must have nodes and segments to export.
    pCmdUI->Enable(!m_document.GetEditState().IsEditingGeometry() && m_document.HasNodesAndSegments());
}

void COrvantaDocGeometryCommands::OnUpdateImportDXF(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetEditState().IsEditingGeometry());
}
