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

// Lets the document template create the document from its runtime class, as InitInstance sets it
// up.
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
    ON_UPDATE_COMMAND_UI(ID_RETIRED_COMMAND1, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_RETIRED_COMMAND2, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_RETIRED_COMMAND3, OnUpdateNever)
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
      m_ReportObserver(*m_pReportObserver), m_solveCommands(*this, m_host), m_geometryCommands(*this, m_host),
      m_dxfCommands(*this, m_host), m_settingsCommands(*this, m_host), m_recordCommands(*this, m_host),
      m_switchCommands(*this, m_host), m_optionCommands(*this, m_host), m_capacitanceCommands(*this, m_host),
      m_reportCommands(m_ReportObserver), m_analysisCommands(*this, m_host)
{
    // m_host is a member and so does not exist while the base classes are being built; that is why
    // it is handed over here in the body.
    SetHost(&m_host);
    m_recordCommands.LoadMaterialLibrary();
}

COrvantaDoc::~COrvantaDoc()
{
}

CMainFrame* COrvantaDoc::GetMainFrame() const
{
    // Null when there is no main window or it is of another class, so the callers test the result
    // before they use it.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

IReportFigureSource* COrvantaDoc::GetFigureSource() const
{
    // A missing frame comes out as a null source.
    return GetMainFrame();
}

int COrvantaDoc::GetCurrentViewIndex() const
{
    CMainFrame* frame = GetMainFrame();
    // Without a frame the answer is view index 1.
    return frame ? frame->m_nCurrentView : 1;
}

BOOL COrvantaDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    // The old contents are cleared before the defaults are copied in; the other way round the
    // clearing could take them away again.
    ClearContents(0, 0, 0);
    EditState().MarkNewDocument();
    COrvantaApp* app = GetOrvantaApp();
    // At start-up these are the records as CreateDefaultObjects made them; after File New they are
    // what the user has just confirmed in the wizard, because Finish stores the pages there before
    // the framework calls this.
    if (app->m_pDefaultProjectProperties)
        ProjectData().m_ProjectPropertyData = *app->m_pDefaultProjectProperties;
    if (app->m_pDefaultTask)
        ProjectData().m_TaskData = *app->m_pDefaultTask;
    if (app->m_pDefaultUnits)
        ProjectData().m_GlobalUnitsData = *app->m_pDefaultUnits;
    // The project made at start-up stays unmodified, so closing the program at once asks nothing.
    // One made later is marked as modified, which makes Save available straight away and brings
    // the question about saving if it is closed.
    if (app->m_bStarted)
    {
        SetModifiedFlag(TRUE);
        if (CMainFrame* frame = GetMainFrame())
        {
            // The frame may be missing, so it is told of the new model and title only if found;
            // the views are updated below in either case.
            frame->SetModelChanged();
            frame->SetCaptionText(GetTitle());
        }
    }
    UpdateAllViews(nullptr);
    return TRUE;
}

// CDocument's own version is not called, as ReadProjectFile does the reading. When a
// single-document program opens a file, the framework clears the modified flag before this call
// and looks at it after a failure: if it is still clear, the old project is kept and gets its
// earlier flag back; if it is set, a new document is started. A failing case must therefore leave
// the flag telling whether the old contents survive.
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

// Replaces CDocument's version, with WriteProjectFile doing the writing. The modified flag is
// cleared only after a successful write, so after a failure the project still counts as changed
// and the question about saving comes up again.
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
    if (GetEditState().IsEditingGeometry())
    {
        // TRUE lets the closing go on without a question from here, even if the project has other
        // changes, so the frame must have dealt with them before it sets m_bClosingFrame.
        if (m_bClosingFrame)
            return TRUE;
        // CDocument::SaveModified returns TRUE at once for an unmodified document. With the flag
        // set it asks, so opening another file during an edit cannot drop the edit silently, even
        // if nothing else has changed.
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
    // The class name is needed because this method hides the base's one of the same name. The path
    // is passed as it stands, and for a project that was never saved it is empty. The wait cursor
    // lasts until the return.
    return COrvantaDocData::SaveResultsToDatabase(GetPathName());
}

void COrvantaDoc::OnModifiedState()
{
    // Shows the flag as it is, without looking at unapplied geometry edits, which SaveModified
    // counts as changes. The texts are fixed in the code and do not follow the language.
    AfxMessageBox(IsModified() ? "IsModified()" : "not IsModified()", MB_OK);
}

void COrvantaDoc::OnUpdateModifiedState(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void COrvantaDoc::OnUpdateNever(CCmdUI* pCmdUI)
{
    // Used for the retired command ids, which have no ON_COMMAND entry in this map, so they stay
    // grey in every state of the document.
    pCmdUI->Enable(FALSE);
}

void COrvantaDoc::OnUpdateEditing(CCmdUI* pCmdUI)
{
    // Undo and Redo are available only while the geometry is being edited. This map sets their
    // state but does not carry them out.
    pCmdUI->Enable(GetEditState().IsEditingGeometry());
}

void COrvantaDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    // Both conditions are needed: an unchanged project has nothing to save, and during a geometry
    // edit saving waits until the edit is over, even if the project was changed before it.
    pCmdUI->Enable(IsModified() && !GetEditState().IsEditingGeometry());
}

void COrvantaDoc::OnUpdateFileSaveAs(CCmdUI* pCmdUI)
{
    // Does not ask for changes, so an unchanged project can still be stored under another name;
    // only a running geometry edit blocks it.
    pCmdUI->Enable(!GetEditState().IsEditingGeometry());
}

// -- records

CFEMInterfaceMaterialData* COrvantaDoc::NewLibraryMaterial()
{
    // Forwarded to the same object whose material library the constructor loaded, so new library
    // materials and the loaded ones are handled in one place.
    return m_recordCommands.NewLibraryMaterial();
}

CFEMInterfaceMaterialData* COrvantaDoc::NewProjectMaterial()
{
    // Goes through the same commands object as the library's materials, so callers need only the
    // document for either kind.
    return m_recordCommands.NewProjectMaterial();
}
