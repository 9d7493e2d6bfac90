// The document's DXF commands: the model exported as DXF, a drawing imported as a new project.
#include "OrvantaDocDXFCommands.h"

#include "FileDialogEx.h"
#include "OrvantaApp.h"
#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
#include "OrvantaResource.h"

#include "FEMInputData.h"
#include "FEMInterfaceGeometryData.h"

COrvantaDocDXFCommands::COrvantaDocDXFCommands(COrvantaDocData& document, COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocDXFCommands::ExportDXF()
{
    if (m_document.GetEditState().IsEditingGeometry() ||
        m_host.GetCurrentView() == IOrvantaDocHost::viewGeometryEditor)
        return;
    CString untitled, filter, title;
    untitled.LoadString(AFX_IDS_UNTITLED);
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_GEOMETRY_DXF_TITLE);
    CFileDialogEx dialog(FALSE, "dxf", COrvantaDocData::GetDXFFileName(m_host.GetDocumentTitle(), untitled),
                         OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, m_host.GetDialogParent());
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return;
    int result;
    {
        CWaitCursor wait;
        result = m_document.ExportDXFFile(dialog.GetPathName());
    }
    // A file that could not be written is reported rather than passed over.
    if (result == 1)
        m_host.ShowWarning(IDS_GEOMETRY_DXF_FAILED);
}

void COrvantaDocDXFCommands::ImportDXF()
{
    if (m_document.GetEditState().IsEditingGeometry() || !m_host.SaveModifiedDocument())
        return;
    CString filter, title;
    filter.LoadString(IDS_GEOMETRY_DXF_FILTER);
    title.LoadString(IDS_DXF_IMPORT_TITLE);
    CFileDialogEx dialog(TRUE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter,
                         m_host.GetDialogParent());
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
        userSettings = *settings;
        settings->SetDefaultDXFImport();
    }
    CFEMInputData model;
    int result = -1;
    if (app->RunNewProjectWizard(settings))
    {
        CWaitCursor wait;
        result = m_document.ReadDXFDrawing(dialog.GetPathName(), settings, model);
    }
    if (settings)
        *settings = userSettings;
    if (result != 0)
        return;
    // A new untitled project takes the drawing; the old file is not touched.
    if (!m_host.StartUntitledDocument())
        return;
    m_document.EditState().DocumentReported();
    m_document.TakeImportedGeometry(model);
    m_host.SetCaptionText(m_host.GetDocumentTitle());
    m_host.UpdateViews();
}

void COrvantaDocDXFCommands::OnUpdateImportDocumentDXF(IOrvantaCommandState& state)
{
    state.Enable(!m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocDXFCommands::OnUpdateExportDXF(IOrvantaCommandState& state)
{
    state.Enable(!m_document.GetEditState().IsEditingGeometry() && m_document.HasNodesAndSegments());
}

void COrvantaDocDXFCommands::OnUpdateImportDXF(IOrvantaCommandState& state)
{
    state.Enable(m_document.GetEditState().IsEditingGeometry());
}
