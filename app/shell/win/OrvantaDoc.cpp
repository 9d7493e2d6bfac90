#include "OrvantaDoc.h"

#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "ProgressWndThread.h"
#include "ReportObserver.h"
#include "orvanta/SwitchesResource.h"

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectPropertyData.h"
#include "FEMInterfaceTaskData.h"

IMPLEMENT_DYNCREATE(COrvantaDoc, CDocument)

BEGIN_MESSAGE_MAP(COrvantaDoc, CDocument)
    ON_COMMAND(ID_VIEW_FIELD2, OnShowFieldView)
    ON_COMMAND(ID_VIEW_FIELD, OnShowFieldView)
    ON_COMMAND(ID_VIEW_FIELD_MESHED, OnShowFieldView)
    ON_COMMAND(ID_MESH_SHOW, OnShowMeshView)
    ON_COMMAND(ID_DEBUG_MODIFIED, OnModifiedState)
    ON_COMMAND(ID_SAVE_RESULTS, OnSaveResults)
    ON_COMMAND(ID_SOLVE, OnSolve)
    ON_COMMAND(ID_CHECK_INPUT, OnCheckInput)
    ON_COMMAND(ID_MESH_BUILD, OnBuildMesh)
    ON_COMMAND(ID_MESH_REFINE, OnRefineMesh)
    ON_COMMAND(ID_MESH_REFINE_ELEMENTS, OnRefineSelectedElements)
    ON_COMMAND(ID_MESH_REFINE_REGIONS, OnRefineSelectedRegions)
    ON_UPDATE_COMMAND_UI(ID_SOLVE, OnUpdateGeometry)
    ON_UPDATE_COMMAND_UI(ID_CHECK_INPUT, OnUpdateGeometry)
    ON_UPDATE_COMMAND_UI(ID_MESH_BUILD, OnUpdateBuildMesh)
    ON_UPDATE_COMMAND_UI(ID_MESH_REFINE, OnUpdateRefineMesh)
    ON_UPDATE_COMMAND_UI(ID_MESH_REFINE_ELEMENTS, OnUpdateRefineSelection)
    ON_UPDATE_COMMAND_UI(ID_MESH_REFINE_REGIONS, OnUpdateRefineSelection)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FIELD2, OnUpdateShowFieldView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FIELD, OnUpdateShowFieldView)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FIELD_MESHED, OnUpdateShowMeshedField)
    ON_UPDATE_COMMAND_UI(ID_MESH_SHOW, OnUpdateShowMeshView)
    ON_UPDATE_COMMAND_UI(ID_DEBUG_MODIFIED, OnUpdateModifiedState)
    ON_UPDATE_COMMAND_UI(ID_SAVE_RESULTS, OnUpdateSaveResults)
    ON_UPDATE_COMMAND_UI(32064, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(32147, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(32162, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditing)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditing)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSaveAs)
    // -- geometry editing and DXF export
    ON_COMMAND(ID_GEOMETRY_EDIT, EditGeometry)
    ON_COMMAND(ID_GEOMETRY_APPLY, OnApplyGeometryCommand)
    ON_COMMAND(ID_DXF_EXPORT, ExportDXF)
    ON_COMMAND(ID_FILE_IMPORT_DXF, ImportDXF)
    ON_UPDATE_COMMAND_UI(ID_FILE_IMPORT_DXF, OnUpdateImportDocumentDXF)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_EDIT, OnUpdateEditGeometry)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_APPLY, OnUpdateApplyGeometry)
    ON_UPDATE_COMMAND_UI(ID_DXF_EXPORT, OnUpdateExportDXF)
    ON_UPDATE_COMMAND_UI(ID_DXF_IMPORT, OnUpdateImportDXF)
    // -- settings sheets and plots
    ON_COMMAND(ID_PROJECT_PROPERTIES, OnEditProjectProperties)
    ON_COMMAND(ID_MESH_SETTINGS, OnEditMeshProperties)
    ON_COMMAND(ID_SOLVER_SETTINGS, OnEditSolverProperties)
    ON_COMMAND(ID_PLOTS, OnEditPlotProperties)
    ON_COMMAND(ID_SOLVER_REPORT, OnShowSolverReport)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_PROPERTIES, OnUpdateSettingsAlways)
    ON_UPDATE_COMMAND_UI(ID_MESH_SETTINGS, OnUpdateSettingsNotEditing)
    ON_UPDATE_COMMAND_UI(ID_SOLVER_SETTINGS, OnUpdateSettingsNotEditing)
    ON_UPDATE_COMMAND_UI(ID_PLOTS, OnUpdatePlotProperties)
    ON_UPDATE_COMMAND_UI(ID_SOLVER_REPORT, OnUpdateSolverReport)
    // -- record commands
    // -- switches and options
    ON_COMMAND(ID_SWITCHES_PICK_GROUP, OnPickBoundaryGroup)
    ON_COMMAND(ID_SWITCHES_PICK_NAME, OnPickBoundaryName)
    ON_COMMAND(ID_SWITCHES_PICK_SUBDOMAIN_NAME, OnPickSubdomainName)
    ON_COMMAND(ID_SWITCHES_BOUNDARY_ARROWS, OnBoundaryDrawOption)
    ON_COMMAND(ID_SWITCHES_BOUNDARY_NAMES, OnShowBoundaryNames)
    ON_COMMAND(ID_SWITCHES_SEGMENT_NUMBERS, OnShowSegmentNumbers)
    ON_COMMAND(ID_SWITCHES_COLOUR_MATERIAL, OnColourByMaterial)
    ON_COMMAND(ID_SWITCHES_COLOUR_POTENTIAL, OnColourByPotential)
    ON_COMMAND(ID_SWITCHES_MESH_BOUNDARIES, OnMeshShowBoundaries)
    ON_COMMAND(ID_OPTIONS, OnProgramOptions)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_PICK_GROUP, OnUpdatePickBoundaryGroup)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_PICK_NAME, OnUpdatePickBoundaryName)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_PICK_SUBDOMAIN_NAME, OnUpdatePickSubdomainName)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_BOUNDARY_ARROWS, OnUpdateBoundaryDrawOption)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_BOUNDARY_NAMES, OnUpdateShowBoundaryNames)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_SEGMENT_NUMBERS, OnUpdateShowSegmentNumbers)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_COLOUR_MATERIAL, OnUpdateColourByMaterial)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_COLOUR_POTENTIAL, OnUpdateColourByPotential)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_MESH_BOUNDARIES, OnUpdateMeshShowBoundaries)
    ON_UPDATE_COMMAND_UI(ID_OPTIONS, OnUpdateProgramOptions)
    ON_COMMAND(ID_SWITCHES_BOUNDARY_GROUP, OnEditBoundaryGroup)
    ON_UPDATE_COMMAND_UI(ID_SWITCHES_BOUNDARY_GROUP, OnUpdateEditBoundaryGroup)
    // -- capacitance analysis
    ON_COMMAND(ID_CAPACITANCE, OnCapacitance)
    ON_UPDATE_COMMAND_UI(ID_CAPACITANCE, OnUpdateCapacitance)
    // -- report output
    ON_COMMAND(ID_REPORT, OnReport)
    ON_UPDATE_COMMAND_UI(ID_REPORT, OnUpdateReport)
    // -- undo drop-downs and automation
END_MESSAGE_MAP()

COrvantaDoc::COrvantaDoc()
    : m_bClosingFrame(0), m_pReportObserver(new CReportObserver(this)), m_ReportObserver(*m_pReportObserver),
      m_progressFinish(0), m_hProgressThread(nullptr)
{
    LoadMaterialLibrary();
}

COrvantaDoc::~COrvantaDoc()
{
}

CMainFrame* COrvantaDoc::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

int COrvantaDoc::GetCurrentViewIndex() const
{
    CMainFrame* frame = GetMainFrame();
    return frame ? frame->m_nCurrentView : 1;
}

BOOL COrvantaDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    ClearContents(0, 0, 0);
    m_bNewDocument = 1;
    m_bOpenedDocument = 0;
    COrvantaApp* app = GetOrvantaApp();
    if (app->m_pDefaultProjectProperties)
        m_projectData.m_ProjectPropertyData = *app->m_pDefaultProjectProperties;
    if (app->m_pDefaultTask)
        m_projectData.m_TaskData = *app->m_pDefaultTask;
    if (app->m_pDefaultUnits)
        m_projectData.m_GlobalUnitsData = *app->m_pDefaultUnits;
    if (app->m_bStarted)
    {
        SetModifiedFlag(TRUE);
        if (CMainFrame* frame = GetMainFrame())
        {
            frame->SetModelChanged();
            frame->SetCaptionText(GetTitle());
        }
    }
    UpdateAllViews(nullptr);
    return TRUE;
}

BOOL COrvantaDoc::OnOpenDocument(LPCSTR lpszPathName)
{
    CWaitCursor wait;
    switch (ReadProjectFile(lpszPathName))
    {
    case readDone:
        SetModifiedFlag(FALSE);
        return TRUE;
    case readRefused:
        // The contents are gone: the framework starts a new document.
        SetModifiedFlag(TRUE);
        return FALSE;
    case readFailed:
        // Damaged: the message naming the file is shown; the open project stays under its name.
        return FALSE;
    default:
        // Nothing was changed: the open project stays under its own name.
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC, MB_OK);
        return FALSE;
    }
}

BOOL COrvantaDoc::OnSaveDocument(LPCSTR lpszPathName)
{
    CWaitCursor wait;
    switch (WriteProjectFile(lpszPathName))
    {
    case writeDone:
        SetModifiedFlag(FALSE);
        return TRUE;
    default:
        // The message (no geometry, or why the file could not be written) is shown.
        return FALSE;
    }
}

void COrvantaDoc::Serialize(CArchive& ar)
{
    SerializeContents(ar);
}

BOOL COrvantaDoc::SaveModified()
{
    // Unapplied geometry edits count as changes whenever the project is replaced;
    // closing the program asks about them in the frame instead.
    if (m_bEditingGeometry)
    {
        if (m_bClosingFrame)
            return TRUE;
        SetModifiedFlag(TRUE);
    }
    return CDocument::SaveModified();
}

BOOL COrvantaDoc::CanCloseFrame(CFrameWnd* pFrame)
{
    return CDocument::CanCloseFrame(pFrame);
}

void COrvantaDoc::OnCloseDocument()
{
    CDocument::OnCloseDocument();
}

void COrvantaDoc::AddOutputMessage(UINT nID, int nIcon, int bTime)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->AddOutputMessage(nID, nIcon, bTime);
}

void COrvantaDoc::ShowMessage(UINT nID)
{
    AfxMessageBox(nID, MB_OK);
}

void COrvantaDoc::OnModelChanged()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->SetModelChanged();
    UpdateAllViews(nullptr);
}

void COrvantaDoc::UpdateProjectTree(int nType)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->UpdateProjectTree(nType);
}

int COrvantaDoc::GetLoadResults() const
{
    return GetOrvantaApp()->m_nLoadResults;
}

int COrvantaDoc::SaveResultsToDatabase()
{
    CWaitCursor wait;
    return COrvantaDocData::SaveResultsToDatabase(GetPathName());
}

void COrvantaDoc::RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_projectData.RenameBoundary(lpszOld, lpszNew);
    SetModifiedFlag(TRUE);
    RedrawFieldView(0);
}

void COrvantaDoc::RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_projectData.RenameSubdomain(lpszOld, lpszNew);
    SetModifiedFlag(TRUE);
    RedrawFieldView(0);
}

void COrvantaDoc::RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_projectData.RenameMaterial(lpszOld, lpszNew);
    SetModifiedFlag(TRUE);
}

void COrvantaDoc::RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_projectData.RenameMeshSize(lpszOld, lpszNew);
    SetModifiedFlag(TRUE);
}

void COrvantaDoc::OnShowFieldView()
{
    // Leaving the editor applies the edited geometry first.
    if (m_bEditingGeometry)
    {
        ApplyGeometry();
        return;
    }
    if (CMainFrame* frame = GetMainFrame())
        frame->ShowFieldView();
}

void COrvantaDoc::OnShowMeshView()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->ShowMeshView();
}

void COrvantaDoc::OnModifiedState()
{
    AfxMessageBox(IsModified() ? "IsModified()" : "not IsModified()", MB_OK);
}

void COrvantaDoc::OnSaveResults()
{
    SaveResultsToDatabase();
}

void COrvantaDoc::OnUpdateShowFieldView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetCurrentViewIndex() != 1);
}

void COrvantaDoc::OnUpdateShowMeshedField(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetCurrentViewIndex() != 1 && !m_projectData.m_InputData.NodeList.empty() &&
                   !m_previewMesh.m_Elements.empty() && !m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateShowMeshView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetCurrentViewIndex() != 2 && !m_mesh.m_Elements.empty() && !m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateModifiedState(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void COrvantaDoc::OnUpdateSaveResults(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasGeometry() && !m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateNever(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void COrvantaDoc::OnUpdateEditing(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsModified() && !m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry);
}

void COrvantaDoc::AddOutputText(LPCSTR lpszText, int nIcon, int bTime)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->AddOutputMessage(lpszText, nIcon, bTime);
}

void COrvantaDoc::ShowMessageText(LPCSTR lpszText)
{
    AfxMessageBox(lpszText, MB_OK);
}

void COrvantaDoc::SwitchView(int nIndex)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (nIndex == CMainFrame::viewMesh)
        frame->ShowMeshView();
    else
        frame->ShowFieldView();
}

void COrvantaDoc::ZoomToMarked(int bSubdomains)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->ZoomFieldViewToMarked(bSubdomains);
}

void COrvantaDoc::UpdateViews()
{
    UpdateAllViews(nullptr);
}

void COrvantaDoc::ShowSolveHint()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->SetCaptionText(IDS_CAPTION_HINT);
}

void COrvantaDoc::BeginProgress(CFEMSolverProgressData* pProgress)
{
    m_hProgressThread = CProgressWndThread::Start(pProgress, &m_progressFinish);
}

void COrvantaDoc::EndProgress()
{
    CProgressWndThread::Finish(m_hProgressThread, &m_progressFinish);
    m_hProgressThread = nullptr;
}

int COrvantaDoc::GetSaveResults() const
{
    return GetOrvantaApp()->m_nSaveResults;
}

int COrvantaDoc::StoreResults()
{
    return SaveResultsToDatabase();
}

CString COrvantaDoc::GetDocumentPath() const
{
    return GetPathName();
}

void COrvantaDoc::SolveFinishedBeep()
{
    ::MessageBeep(MB_ICONINFORMATION);
}

void COrvantaDoc::OnSolve()
{
    CWaitCursor wait;
    Solve();
}

void COrvantaDoc::OnCheckInput()
{
    CheckInput(1);
}

void COrvantaDoc::OnBuildMesh()
{
    SwitchView(CMainFrame::viewMesh);
    {
        CWaitCursor wait;
        BuildMesh();
    }
    // The mesh build sets the project's element limit.
    SetModifiedFlag(TRUE);
    ReportMeshResult();
    m_refinedElements.clear();
    UpdateAllViews(nullptr);
}

void COrvantaDoc::OnRefineMesh()
{
    CWaitCursor wait;
    RefineMesh();
}

void COrvantaDoc::OnRefineSelectedElements()
{
    CWaitCursor wait;
    RefineSelectedElements();
}

void COrvantaDoc::OnRefineSelectedRegions()
{
    CWaitCursor wait;
    RefineSelectedRegions();
}

void COrvantaDoc::OnUpdateGeometry(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasGeometry());
}

void COrvantaDoc::OnUpdateBuildMesh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry && !m_projectData.m_InputData.NodeList.empty());
}

void COrvantaDoc::OnUpdateRefineMesh(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nMeshState == 1);
}

void COrvantaDoc::OnUpdateRefineSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nMeshState == 1 && !m_refinedElements.empty());
}
