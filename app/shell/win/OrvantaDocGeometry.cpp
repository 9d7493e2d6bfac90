// The document's geometry commands: editing in the editor view, applying the drawing
// and exporting the model as DXF.
#include "OrvantaDoc.h"

#include "FileDialogEx.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"

#include "FEMInputData.h"
#include "FEMInterfaceGeometryData.h"

#include <vector>

// Moves geometry between the project, the editor view and DXF files. EditGeometry loads the
// project's model into the editor; ApplyGeometry brings the drawing back and has it analysed, and
// a rejected drawing returns to the editor. ImportDXF reads a file into a separate model before a
// new project takes it. The commands share m_bEditingGeometry, which bars a second edit and DXF
// import or export while a drawing is being edited.
void COrvantaDoc::SetDocumentModified()
{
    SetModifiedFlag(TRUE);
}

void COrvantaDoc::EditGeometry()
{
    // The flag is tested first, so a call during editing returns without asking.
    if (m_bEditingGeometry || AfxMessageBox(IDS_GEOMETRY_EDIT_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    BeginGeometryEditing();
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    frame->ShowGeometryEditorView();
    frame->SetModelChanged();
    frame->GeometryEditorFromModel(&m_projectData.m_InputData, TRUE);
}

void COrvantaDoc::OnApplyGeometryCommand()
{
    // The editing flag is checked here because ApplyGeometry does not test it itself.
    if (m_bEditingGeometry)
        ApplyGeometry();
}

void COrvantaDoc::ApplyGeometry()
{
    if (AfxMessageBox(IDS_GEOMETRY_APPLY_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CWaitCursor wait;
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->IsGeometryEditorActive())
    {
        CFEMInputData& model = m_projectData.m_InputData;
        std::vector<int> selection, segmentMap;
        frame->GetGeometryEditorSelection(selection);
        AddOutputMessage(IDS_GEOMETRY_ANALYSING, 5, 1);
        // Emptied before the editor fills it, so that nothing of the previous geometry mixes with
        // the drawing.
        model.ClearData();
        frame->GeometryEditorToModel(&model);
        COrvantaApp* app = dynamic_cast<COrvantaApp*>(AfxGetApp());
        // The selection goes in as the editor's and, after a failure, holds the objects to mark
        // there. Without the application object the analysis gets null settings.
        const int result = ApplyEditedGeometry(app ? app->m_pGeometryData : nullptr, selection, segmentMap);
        if (result != 0)
        {
            // The analysed drawing goes back into the editor with the offending objects selected.
            frame->GeometryEditorFromModel(&model, FALSE);
            frame->SetGeometryEditorSelection(selection);
            // Must follow the copy into the editor, which reads this model; from here the rejected
            // drawing is kept in the editor.
            model.ClearData();
            AddOutputMessage(IDS_GEOMETRY_NOT_APPLIED, 11, 1);
            // Result 1 reports open paths and 2 crossings; another nonzero result, such as 3, gets
            // the general failure message.
            const UINT message =
                result == 1 ? IDS_GEOMETRY_OPEN_PATHS : (result == 2 ? IDS_GEOMETRY_CROSSINGS : IDS_GEOMETRY_FAILED);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    UpdateAllViews(nullptr);
}

void COrvantaDoc::ExportDXF()
{
    if (m_bEditingGeometry || GetCurrentViewIndex() == CMainFrame::viewGeometryEditor)
        return;
    CString untitled, filter, title;
    untitled.LoadString(AFX_IDS_UNTITLED);
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_GEOMETRY_DXF_TITLE);
    CFileDialogEx dialog(FALSE, "dxf", GetDXFFileName(GetTitle(), untitled), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                         filter, AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    int result;
    {
        // The inner block ends the wait cursor before a failure message can appear.
        CWaitCursor wait;
        result = ExportDXFFile(dialog.GetPathName());
    }
    // A file that could not be written is reported rather than passed over.
    if (result == 1)
        AfxMessageBox(IDS_GEOMETRY_DXF_FAILED, MB_OK | MB_ICONEXCLAMATION);
}

void COrvantaDoc::ImportDXF()
{
    if (m_bEditingGeometry || !SaveModified())
        return;
    CString filter, title;
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_DXF_IMPORT_TITLE);
    CFileDialogEx dialog(TRUE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    // The import's analysis settings hold while the drawing is read and analysed; the
    // user's settings come back afterwards.
    COrvantaApp* app = GetOrvantaApp();
    CFEMInterfaceGeometryData* settings = app ? app->m_pGeometryData : nullptr;
    CFEMInterfaceGeometryData userSettings;
    if (settings)
    {
        // The pointer leads to the application's own settings, which the import defaults overwrite
        // in place, so the user's values are saved by copy.
        userSettings = *settings;
        settings->SetDefaultDXFImport();
    }
    CFEMInputData model;
    int result;
    {
        CWaitCursor wait;
        result = ReadDXFDrawing(dialog.GetPathName(), settings, model);
    }
    // Restored before the result is tested, so that a failed read also gives the user's settings
    // back.
    if (settings)
        *settings = userSettings;
    if (result != 0)
        return;
    // A new untitled project takes the drawing; the old file is not touched.
    if (CDocTemplate* docTemplate = GetDocTemplate())
        docTemplate->SetDefaultTitle(this);
    // The new document is started before the geometry is taken, so the drawing lands in the new
    // project and not in the old one.
    if (!OnNewDocument())
        return;
    m_bNewDocument = 0;
    TakeImportedGeometry(model);
    if (CMainFrame* frame = GetMainFrame())
        frame->SetCaptionText(GetTitle());
    UpdateAllViews(nullptr);
}

void COrvantaDoc::OnUpdateImportDocumentDXF(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateApplyGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateEditGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateExportDXF(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry && HasNodesAndSegments());
}

void COrvantaDoc::OnUpdateImportDXF(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEditingGeometry);
}
