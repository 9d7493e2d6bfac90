// The program's document: opening, saving and closing, its file commands' states, and the
// command table, whose entries forward to the commands class of their area.
#include "OrvantaDoc.h"

#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"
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
    : m_host(*this), m_bClosingFrame(0), m_pReportObserver(new CReportObserver(this)),
      m_ReportObserver(*m_pReportObserver), m_solveCommands(*this), m_geometryCommands(*this),
      m_settingsCommands(*this), m_recordCommands(*this), m_switchCommands(*this), m_capacitanceCommands(*this),
      m_reportCommands(*this)
{
    SetHost(&m_host);
    m_recordCommands.LoadMaterialLibrary();
}

COrvantaDoc::~COrvantaDoc()
{
}

CMainFrame* COrvantaDoc::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

IReportFigureSource* COrvantaDoc::GetFigureSource() const
{
    return GetMainFrame();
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

int COrvantaDoc::SaveResultsToDatabase()
{
    CWaitCursor wait;
    return COrvantaDocData::SaveResultsToDatabase(GetPathName());
}

void COrvantaDoc::OnModifiedState()
{
    AfxMessageBox(IsModified() ? "IsModified()" : "not IsModified()", MB_OK);
}

void COrvantaDoc::OnUpdateModifiedState(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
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

// -- solve and mesh

void COrvantaDoc::OnSaveResults()
{
    m_solveCommands.OnSaveResults();
}

void COrvantaDoc::OnUpdateSaveResults(CCmdUI* pCmdUI)
{
    m_solveCommands.OnUpdateSaveResults(pCmdUI);
}

void COrvantaDoc::OnSolve()
{
    m_solveCommands.OnSolve();
}

void COrvantaDoc::OnCheckInput()
{
    m_solveCommands.OnCheckInput();
}

void COrvantaDoc::OnBuildMesh()
{
    m_solveCommands.OnBuildMesh();
}

void COrvantaDoc::OnRefineMesh()
{
    m_solveCommands.OnRefineMesh();
}

void COrvantaDoc::OnRefineSelectedElements()
{
    m_solveCommands.OnRefineSelectedElements();
}

void COrvantaDoc::OnRefineSelectedRegions()
{
    m_solveCommands.OnRefineSelectedRegions();
}

void COrvantaDoc::OnUpdateGeometry(CCmdUI* pCmdUI)
{
    m_solveCommands.OnUpdateGeometry(pCmdUI);
}

void COrvantaDoc::OnUpdateBuildMesh(CCmdUI* pCmdUI)
{
    m_solveCommands.OnUpdateBuildMesh(pCmdUI);
}

void COrvantaDoc::OnUpdateRefineMesh(CCmdUI* pCmdUI)
{
    m_solveCommands.OnUpdateRefineMesh(pCmdUI);
}

void COrvantaDoc::OnUpdateRefineSelection(CCmdUI* pCmdUI)
{
    m_solveCommands.OnUpdateRefineSelection(pCmdUI);
}

// -- geometry editing and DXF

void COrvantaDoc::EditGeometry()
{
    m_geometryCommands.EditGeometry();
}

void COrvantaDoc::OnApplyGeometryCommand()
{
    m_geometryCommands.OnApplyGeometryCommand();
}

void COrvantaDoc::ApplyGeometry()
{
    m_geometryCommands.ApplyGeometry();
}

void COrvantaDoc::ExportDXF()
{
    m_geometryCommands.ExportDXF();
}

void COrvantaDoc::ImportDXF()
{
    m_geometryCommands.ImportDXF();
}

void COrvantaDoc::OnUpdateImportDocumentDXF(CCmdUI* pCmdUI)
{
    m_geometryCommands.OnUpdateImportDocumentDXF(pCmdUI);
}

void COrvantaDoc::OnUpdateApplyGeometry(CCmdUI* pCmdUI)
{
    m_geometryCommands.OnUpdateApplyGeometry(pCmdUI);
}

void COrvantaDoc::OnUpdateEditGeometry(CCmdUI* pCmdUI)
{
    m_geometryCommands.OnUpdateEditGeometry(pCmdUI);
}

void COrvantaDoc::OnUpdateExportDXF(CCmdUI* pCmdUI)
{
    m_geometryCommands.OnUpdateExportDXF(pCmdUI);
}

void COrvantaDoc::OnUpdateImportDXF(CCmdUI* pCmdUI)
{
    m_geometryCommands.OnUpdateImportDXF(pCmdUI);
}

// -- settings sheets and plots

void COrvantaDoc::EditProjectProperties()
{
    m_settingsCommands.EditProjectProperties();
}

void COrvantaDoc::EditMeshProperties()
{
    m_settingsCommands.EditMeshProperties();
}

void COrvantaDoc::EditSolverProperties()
{
    m_settingsCommands.EditSolverProperties();
}

void COrvantaDoc::ShowSolverReport()
{
    m_settingsCommands.ShowSolverReport();
}

void COrvantaDoc::EditPlotProperties(int bPick)
{
    m_settingsCommands.EditPlotProperties(bPick);
}

void COrvantaDoc::BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch)
{
    m_settingsCommands.BuildPlots(pSettings, pLegend, bSwitch);
}

void COrvantaDoc::OnEditProjectProperties()
{
    m_settingsCommands.OnEditProjectProperties();
}

void COrvantaDoc::OnEditMeshProperties()
{
    m_settingsCommands.OnEditMeshProperties();
}

void COrvantaDoc::OnEditSolverProperties()
{
    m_settingsCommands.OnEditSolverProperties();
}

void COrvantaDoc::OnEditPlotProperties()
{
    m_settingsCommands.OnEditPlotProperties();
}

void COrvantaDoc::OnShowSolverReport()
{
    m_settingsCommands.OnShowSolverReport();
}

void COrvantaDoc::OnUpdateSettingsAlways(CCmdUI* pCmdUI)
{
    m_settingsCommands.OnUpdateSettingsAlways(pCmdUI);
}

void COrvantaDoc::OnUpdateSettingsNotEditing(CCmdUI* pCmdUI)
{
    m_settingsCommands.OnUpdateSettingsNotEditing(pCmdUI);
}

void COrvantaDoc::OnUpdatePlotProperties(CCmdUI* pCmdUI)
{
    m_settingsCommands.OnUpdatePlotProperties(pCmdUI);
}

void COrvantaDoc::OnUpdateSolverReport(CCmdUI* pCmdUI)
{
    m_settingsCommands.OnUpdateSolverReport(pCmdUI);
}

// -- records

void COrvantaDoc::EditBoundaryProperties()
{
    m_recordCommands.EditBoundaryProperties();
}

void COrvantaDoc::EditSubdomainProperties()
{
    m_recordCommands.EditSubdomainProperties();
}

void COrvantaDoc::EditBoundaryGroup()
{
    m_recordCommands.EditBoundaryGroup();
}

void COrvantaDoc::EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord)
{
    m_recordCommands.EditBoundaryRecord(pRecord);
}

void COrvantaDoc::EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord)
{
    m_recordCommands.EditSubdomainRecord(pRecord);
}

void COrvantaDoc::EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial)
{
    m_recordCommands.EditMaterialRecord(pMaterial);
}

void COrvantaDoc::EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord)
{
    m_recordCommands.EditMeshSizeRecord(pRecord);
}

CFEMInterfaceMaterialData* COrvantaDoc::NewLibraryMaterial()
{
    return m_recordCommands.NewLibraryMaterial();
}

CFEMInterfaceMaterialData* COrvantaDoc::NewProjectMaterial()
{
    return m_recordCommands.NewProjectMaterial();
}

void COrvantaDoc::EditMaterialLibrary()
{
    m_recordCommands.EditMaterialLibrary();
}

void COrvantaDoc::OnEditBoundaryGroup()
{
    m_recordCommands.OnEditBoundaryGroup();
}

void COrvantaDoc::OnUpdateEditBoundaryGroup(CCmdUI* pCmdUI)
{
    m_recordCommands.OnUpdateEditBoundaryGroup(pCmdUI);
}

void COrvantaDoc::RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_recordCommands.RenameBoundary(lpszOld, lpszNew);
}

void COrvantaDoc::RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_recordCommands.RenameSubdomain(lpszOld, lpszNew);
}

void COrvantaDoc::RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_recordCommands.RenameMaterial(lpszOld, lpszNew);
}

void COrvantaDoc::RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew)
{
    m_recordCommands.RenameMeshSize(lpszOld, lpszNew);
}

// -- display switches

void COrvantaDoc::OnPickBoundaryGroup()
{
    m_switchCommands.OnPickBoundaryGroup();
}

void COrvantaDoc::OnPickBoundaryName()
{
    m_switchCommands.OnPickBoundaryName();
}

void COrvantaDoc::OnPickSubdomainName()
{
    m_switchCommands.OnPickSubdomainName();
}

void COrvantaDoc::OnBoundaryDrawOption()
{
    m_switchCommands.OnBoundaryDrawOption();
}

void COrvantaDoc::OnShowBoundaryNames()
{
    m_switchCommands.OnShowBoundaryNames();
}

void COrvantaDoc::OnShowSegmentNumbers()
{
    m_switchCommands.OnShowSegmentNumbers();
}

void COrvantaDoc::OnColourByMaterial()
{
    m_switchCommands.OnColourByMaterial();
}

void COrvantaDoc::OnColourByPotential()
{
    m_switchCommands.OnColourByPotential();
}

void COrvantaDoc::OnMeshShowBoundaries()
{
    m_switchCommands.OnMeshShowBoundaries();
}

void COrvantaDoc::OnUpdatePickBoundaryGroup(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdatePickBoundaryGroup(pCmdUI);
}

void COrvantaDoc::OnUpdatePickBoundaryName(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdatePickBoundaryName(pCmdUI);
}

void COrvantaDoc::OnUpdatePickSubdomainName(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdatePickSubdomainName(pCmdUI);
}

void COrvantaDoc::OnUpdateBoundaryDrawOption(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateBoundaryDrawOption(pCmdUI);
}

void COrvantaDoc::OnUpdateShowBoundaryNames(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateShowBoundaryNames(pCmdUI);
}

void COrvantaDoc::OnUpdateShowSegmentNumbers(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateShowSegmentNumbers(pCmdUI);
}

void COrvantaDoc::OnUpdateColourByMaterial(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateColourByMaterial(pCmdUI);
}

void COrvantaDoc::OnUpdateColourByPotential(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateColourByPotential(pCmdUI);
}

void COrvantaDoc::OnUpdateMeshShowBoundaries(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateMeshShowBoundaries(pCmdUI);
}

void COrvantaDoc::OnUpdateProgramOptions(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateProgramOptions(pCmdUI);
}

void COrvantaDoc::OnProgramOptions()
{
    m_switchCommands.OnProgramOptions();
}

void COrvantaDoc::ShowBoundarySummary()
{
    m_switchCommands.ShowBoundarySummary();
}

void COrvantaDoc::EndLinePlotBoundarySelection()
{
    m_switchCommands.EndLinePlotBoundarySelection();
}

void COrvantaDoc::ShowFieldLinesCompPlot()
{
    m_switchCommands.ShowFieldLinesCompPlot();
}

void COrvantaDoc::ShowCaptionHint()
{
    m_switchCommands.ShowCaptionHint();
}

void COrvantaDoc::OnShowFieldView()
{
    m_switchCommands.OnShowFieldView();
}

void COrvantaDoc::OnShowMeshView()
{
    m_switchCommands.OnShowMeshView();
}

void COrvantaDoc::OnUpdateShowFieldView(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateShowFieldView(pCmdUI);
}

void COrvantaDoc::OnUpdateShowMeshedField(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateShowMeshedField(pCmdUI);
}

void COrvantaDoc::OnUpdateShowMeshView(CCmdUI* pCmdUI)
{
    m_switchCommands.OnUpdateShowMeshView(pCmdUI);
}

// -- capacitance analysis

void COrvantaDoc::OnCapacitance()
{
    m_capacitanceCommands.OnCapacitance();
}

void COrvantaDoc::OnUpdateCapacitance(CCmdUI* pCmdUI)
{
    m_capacitanceCommands.OnUpdateCapacitance(pCmdUI);
}

// -- report output

void COrvantaDoc::OnReport()
{
    m_reportCommands.OnReport();
}

void COrvantaDoc::OnUpdateReport(CCmdUI* pCmdUI)
{
    m_reportCommands.OnUpdateReport(pCmdUI);
}
