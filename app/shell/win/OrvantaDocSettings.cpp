// The document's settings sheets and the window side of its plot building.
#include "OrvantaDoc.h"

#include "LegendBar.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "orvanta/SettingsResource.h"

#include "FEMInterfaceContourPlotPropPage.h"
#include "FEMInterfaceFieldLinesPropPage.h"
#include "FEMInterfaceGeometryPropPage.h"
#include "FEMInterfaceGlobalUnitsPropPage.h"
#include "FEMInterfaceLinePlotPropPage.h"
#include "FEMInterfaceMeshMainPropPage.h"
#include "FEMInterfaceMeshSizePropertyPropPage.h"
#include "FEMInterfacePlotMainPropertyPropPage.h"
#include "FEMInterfaceProjectPropertyPropPage.h"
#include "FEMInterfacePropertySheet.h"
#include "FEMInterfaceSolverAdaptivePropertyPropPage.h"
#include "FEMInterfaceSolverMainPropertyPropPage.h"
#include "FEMInterfaceSolverReportGraphPropPage.h"
#include "FEMInterfaceSolverReportMainPropPage.h"
#include "FEMInterfaceSolverReportTablePropPage.h"
#include "FEMInterfaceSurfacePlotPropPage.h"
#include "FEMInterfaceTaskPropertyPropPage.h"
#include "GeometryEditor.h"
#include "ZeltTreePropSheet.h"

namespace {

// The tree sheets of the project and of the plots: captions and images in the tree, fixed size.
void PrepareTreeSheet(CZeltTreePropSheet& sheet)
{
    // Without this flag the sheet would show an Apply button, while the callers take the pages'
    // data only once the sheet has closed.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.SetTreeViewMode(TRUE, TRUE, TRUE);
    sheet.SetIsResizable(false);
}

} // namespace

// The pages edit copies. After OK, TakeProjectSettings stores them and returns bits naming the
// parts it took, and these decide what else has to follow.
void COrvantaDoc::EditProjectProperties()
{
    COrvantaApp* app = GetOrvantaApp();
    CFEMInterfaceProjectPropertyPropPage projectPage;
    CFEMInterfaceTaskPropertyPropPage taskPage;
    CFEMInterfaceGlobalUnitsPropPage unitsPage;
    CFEMInterfaceGeometryPropPage geometryPage;
    projectPage.m_data = m_projectData.m_ProjectPropertyData;
    taskPage.m_data = m_projectData.m_TaskData;
    unitsPage.m_data = m_projectData.m_GlobalUnitsData;
    CZeltTreePropSheet sheet(IDS_SETTINGS_PROJECT_CAPTION);
    PrepareTreeSheet(sheet);
    sheet.AddPage(&projectPage);
    sheet.AddPage(&taskPage);
    sheet.AddPage(&unitsPage);
    // The geometry page appears only when the application holds geometry data, and the same test
    // guards the write-back below, so the data of a page that was not shown is never used.
    if (app->m_pGeometryData)
    {
        geometryPage.m_data = *app->m_pGeometryData;
        sheet.AddPage(&geometryPage);
    }
    if (sheet.DoModal() == IDOK)
    {
        // Remember the task type before TakeProjectSettings overwrites it, as the comparison below
        // needs the old value.
        const int oldKind = m_projectData.m_TaskData.m_nTaskType;
        const int taken = TakeProjectSettings(projectPage.m_data, taskPage.m_data, unitsPage.m_data);
        if (taken)
            SetModifiedFlag(TRUE);
        CMainFrame* frame = GetMainFrame();
        // The editor counts only while its view is the current one; otherwise the pointer stays
        // null and both updates below are skipped.
        CGeometryEditor* editor =
            frame && GetCurrentViewIndex() == CMainFrame::viewGeometryEditor ? frame->GetGeometryEditor() : nullptr;
        // The editor is told only when the type itself differs, since the task bit alone does not
        // say which field changed. It receives true for type 1: going from 0 to 1 passes true,
        // from 1 to 2 passes false.
        if (editor && (taken & takenTask) && oldKind != m_projectData.m_TaskData.m_nTaskType)
            editor->SetAxisymmetricTaskType(m_projectData.m_TaskData.m_nTaskType == 1);
        if (editor && (taken & takenUnits))
            editor->SetGlobalUnits(m_projectData.m_GlobalUnitsData);
        // These settings belong to the application and not to the document, so they do not set the
        // modified flag.
        if (app->m_pGeometryData)
            *app->m_pGeometryData = geometryPage.m_data;
        UpdateProjectTree(5);
        UpdateProjectTree(6);
        if (frame)
            frame->SetCaptionText(GetTitle());
    }
    // Runs after Cancel too.
    UpdateAllViews(nullptr);
}

// Edits the general mesh settings and the list of mesh size records. The records are worked on as
// heap copies, which this method owns and frees on every path.
void COrvantaDoc::EditMeshProperties()
{
    CFEMInterfaceMeshPropertyData& mesh = m_projectData.m_MeshPropertyData;
    // Set before the settings are copied to the page and again after the sheet, so the limit is
    // 1000 whatever the page brought back.
    mesh.m_nMaxElements = 1000;
    // The counts are read from the current mesh on each opening, so the report shown by the main
    // page matches it.
    m_meshReport.m_nElements = static_cast<int>(m_mesh.m_Elements.size());
    m_meshReport.m_nNodes = static_cast<int>(m_mesh.m_Nodes.size());
    CFEMInterfaceMeshMainPropPage mainPage;
    CFEMInterfaceMeshSizePropertyPropPage sizePage;
    mainPage.m_GlobalUnitsData = m_projectData.m_GlobalUnitsData;
    mainPage.m_MeshPropertyData = mesh;
    mainPage.m_pMeshReportData = &m_meshReport;
    sizePage.m_GlobalUnitsData = m_projectData.m_GlobalUnitsData;
    sizePage.m_nGridSizeMode = mesh.m_nGridSizeMode;
    sizePage.m_BoundCondData = m_projectData.m_NamedBoundCondData;
    sizePage.m_SubdomainData = m_projectData.m_NamedSubdomainData;
    // The project keeps the records by value while the page wants pointers, so each one is copied
    // to the heap. Changes made on the page cannot reach the project before OK.
    for (const CFEMInterfaceMeshSizeData& record : mesh.m_MeshSizeData)
        sizePage.m_MeshSizeData.push_back(new CFEMInterfaceMeshSizeData(record));
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_MESH_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    sheet.AddPage(&sizePage);
    // TakeMeshSettings runs only after OK, and the tree and views are refreshed only if it reports
    // a change. It must not keep the record pointers, because they are deleted below.
    if (sheet.DoModal() == IDOK && TakeMeshSettings(mainPage.m_MeshPropertyData, sizePage.m_nGridSizeMode,
                                                    sizePage.m_MeshSizeData))
    {
        SetModifiedFlag(TRUE);
        UpdateProjectTree(4);
        UpdateProjectTree(8);
        UpdateAllViews(nullptr);
    }
    mesh.m_nMaxElements = 1000;
    // Frees whatever the page's list holds now, including records added while the sheet was open.
    // The list is then emptied so that no dangling pointers are left in the page.
    for (CFEMInterfaceMeshSizeData* record : sizePage.m_MeshSizeData)
        delete record;
    sizePage.m_MeshSizeData.clear();
}

// Both pages edit copies; TakeSolverSettings stores them after OK, and its result decides whether
// the document counts as modified.
void COrvantaDoc::EditSolverProperties()
{
    CFEMInterfaceSolverMainPropertyPropPage mainPage;
    CFEMInterfaceSolverAdaptivePropertyPropPage adaptivePage;
    mainPage.m_SolverMainData = m_projectData.m_SolverData.m_MainData;
    adaptivePage.m_SolverAdaptiveData = m_projectData.m_SolverData.m_AdaptiveData;
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_SOLVER_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    sheet.AddPage(&adaptivePage);
    if (sheet.DoModal() != IDOK)
        return;
    if (TakeSolverSettings(mainPage.m_SolverMainData, adaptivePage.m_SolverAdaptiveData))
        SetModifiedFlag(TRUE);
    UpdateProjectTree(7);
}

// The pages point at the document's report instead of copying it, and nothing is taken back
// afterwards.
void COrvantaDoc::ShowSolverReport()
{
    CFEMInterfaceSolverReportMainPropPage mainPage;
    CFEMInterfaceSolverReportTablePropPage tablePage;
    CFEMInterfaceSolverReportGraphPropPage graphPage;
    mainPage.m_pSolverReportData = &m_solverReport;
    tablePage.m_pSolverReportData = &m_solverReport;
    graphPage.m_pSolverReportData = &m_solverReport;
    graphPage.m_wLangID = GetOrvantaApp()->m_wLanguage;
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_SOLVER_REPORT_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    // The table and the graph need at least one report element; an empty report shows the main
    // page alone.
    if (!m_solverReport.m_Elements.empty())
    {
        sheet.AddPage(&tablePage);
        sheet.AddPage(&graphPage);
    }
    sheet.DoModal();
}

// Runs the plot sheet, which the user can leave to pick boundaries in the field view. In that case
// the edits are parked in m_pendingPlotSettings, and a later call with bPick set reopens the sheet
// from them.
void COrvantaDoc::EditPlotProperties(int bPick)
{
    if (!HasGeometry())
        return;
    CFEMInterfacePlotPropertyData& plot = m_projectData.m_PlotPropertyData;
    const int taskKind = m_projectData.m_TaskData.m_nTaskType;
    // Each of these plots carries its own copy of the task type, so it is renewed from the project
    // before the pages are filled.
    plot.m_ContourPlotData.m_nTaskType = taskKind;
    plot.m_SurfacePlotData.m_nTaskType = taskKind;
    plot.m_LinePlotData.m_nTaskType = taskKind;

    CFEMInterfacePlotMainPropertyPropPage mainPage;
    CFEMInterfaceContourPlotPropPage contourPage;
    CFEMInterfaceSurfacePlotPropPage surfacePage;
    CFEMInterfaceFieldLinesPropPage linesPage;
    CFEMInterfaceLinePlotPropPage linePlotPage;
    // After a pick, the parked edits are the source; the project's own settings do not have them
    // yet.
    const CFEMInterfacePlotPropertyData& source = bPick ? m_pendingPlotSettings : plot;
    mainPage.m_PlotPropertyData = source;
    contourPage.m_ContourPlotData = source.m_ContourPlotData;
    surfacePage.m_SurfacePlotData = source.m_SurfacePlotData;
    linesPage.m_FieldLinesData = source.m_FieldLinesData;
    linePlotPage.m_LinePlotData = source.m_LinePlotData;
    if (!bPick)
    {
        linePlotPage.m_GlobalUnitsData = m_projectData.m_GlobalUnitsData;
        m_bPickLinePlotBoundaries = 0;
        // On a fresh opening the marks start from the boundaries stored for the line plot. On a
        // return from picking they are left alone, as they hold the user's choice.
        m_markedBoundaries = plot.m_LinePlotData.m_BoundNumbers;
    }
    linesPage.m_Bounds = m_projectData.m_BoundCondData;
    mainPage.m_Subdomains = m_projectData.m_NamedSubdomainData;
    // One switch per named subdomain from the filter's bits: a new project shows them all.
    mainPage.m_PlotPropertyData.UpdatePlotInSubdomain(static_cast<int>(mainPage.m_Subdomains.size()));

    // The numbers follow the order of the AddPage calls below, and later tests override earlier
    // ones: with contour and field lines both shown, the sheet opens on 3. After a pick it always
    // opens on the line plot page.
    int active = 0;
    if (plot.m_ContourPlotData.m_nShow)
        active = 1;
    if (plot.m_SurfacePlotData.m_nShow)
        active = 2;
    if (plot.m_FieldLinesData.m_nShow)
        active = 3;
    if (plot.m_LinePlotData.m_nShow || bPick)
        active = 4;
    CZeltTreePropSheet sheet(IDS_SETTINGS_PLOT_CAPTION, nullptr, active);
    PrepareTreeSheet(sheet);
    sheet.AddPage(&mainPage);
    sheet.AddPage(&contourPage);
    sheet.AddPage(&surfacePage);
    sheet.AddPage(&linesPage);
    sheet.AddPage(&linePlotPage);
    const INT_PTR result = sheet.DoModal();
    // Read whatever DoModal returned: a request to pick boundaries closes the sheet and has to be
    // handled before the test for OK.
    m_bPickLinePlotBoundaries = linePlotPage.m_nSelectBounds ? 1 : 0;

    // The five edited parts as one record.
    CFEMInterfacePlotPropertyData edited(&mainPage.m_PlotPropertyData);
    edited.m_ContourPlotData = contourPage.m_ContourPlotData;
    edited.m_SurfacePlotData = surfacePage.m_SurfacePlotData;
    edited.m_FieldLinesData = linesPage.m_FieldLinesData;
    edited.m_LinePlotData = linePlotPage.m_LinePlotData;
    if (m_bPickLinePlotBoundaries)
    {
        // Nothing is stored in the project yet; the edits wait here while the user picks in the
        // field view.
        m_pendingPlotSettings = edited;
        SwitchView(CMainFrame::viewField);
        UpdateAllViews(nullptr);
        return;
    }
    if (result != IDOK)
    {
        // Cancel drops the marks, including those set when the sheet was opened.
        m_markedBoundaries.clear();
        return;
    }
    if (TakePlotSettings(edited))
        SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr);
    // The plots are rebuilt after every OK, even when TakePlotSettings found no change.
    BuildPlots(nullptr, nullptr, 1);
}

// Chooses the legend, then hands the building to COrvantaDocData. The given legend wins over the
// one in the main frame; with neither, the pointer is null and SetPlotLegend does nothing.
void COrvantaDoc::BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch)
{
    CMainFrame* frame = GetMainFrame();
    m_pPlotLegend = pLegend ? pLegend : frame ? &frame->m_wndLegendBar : nullptr;
    COrvantaDocData::BuildPlots(pSettings, bSwitch);
    // The pointer is valid only during the build, so SetPlotLegend has no effect outside of it.
    m_pPlotLegend = nullptr;
}

int COrvantaDoc::AskSolveBeforePlots()
{
    return AfxMessageBox(IDS_SETTINGS_SOLVE_FIRST, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

// Fills the legend chosen by BuildPlots. A contour plot uses mode 0 with palette 0; a surface plot
// uses mode 1 with the palette from its settings.
void COrvantaDoc::SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData& settings, double dMin, double dMax)
{
    CLegendBar* legend = m_pPlotLegend;
    if (!legend)
        return;
    const int taskKind = m_projectData.m_TaskData.m_nTaskType;
    // The range first: the captions take their unit prefix from it.
    legend->m_dMin = dMin;
    legend->m_dMax = dMax;
    if (bContour)
    {
        legend->SetContourLegend(&settings.m_ContourPlotData, &m_projectData.m_GlobalUnitsData);
        legend->m_nMode = 0;
        legend->m_nPalette = 0;
    }
    else
    {
        legend->m_nMode = 1;
        legend->m_nPalette = settings.m_SurfacePlotData.m_nPalette;
        legend->SetCaptions(taskKind, settings.m_SurfacePlotData.m_nQuantity, &m_projectData.m_GlobalUnitsData);
    }
    // The legend object can exist before its window does, and only a window can be repainted.
    if (AfxGetSafeHwnd(legend))
        legend->Invalidate();
}

void COrvantaDoc::ShowPlotView(int nView, int bLegend)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    if (nView == CMainFrame::viewLinePlot)
    {
        frame->ShowLinePlotView();
        // The switch may not have taken place, so the graph is updated only if the line plot
        // really is the current view.
        if (GetCurrentViewIndex() == CMainFrame::viewLinePlot)
            frame->UpdateLinePlotGraph();
        return;
    }
    frame->ShowSurfacePlotView();
    if (bLegend)
        frame->ShowLegend(TRUE);
}

// MFC counts these calls, so each call with a nonzero bShow needs a matching one with 0, or the
// wait cursor stays.
void COrvantaDoc::ShowWaitCursor(int bShow)
{
    if (bShow)
        AfxGetApp()->BeginWaitCursor();
    else
        AfxGetApp()->EndWaitCursor();
}

void COrvantaDoc::OnEditProjectProperties()
{
    EditProjectProperties();
}

void COrvantaDoc::OnEditMeshProperties()
{
    EditMeshProperties();
}

void COrvantaDoc::OnEditSolverProperties()
{
    EditSolverProperties();
}

void COrvantaDoc::OnEditPlotProperties()
{
    // Zero asks for a fresh opening from the project's settings, not a return from picking.
    EditPlotProperties(0);
}

void COrvantaDoc::OnShowSolverReport()
{
    ShowSolverReport();
}

void COrvantaDoc::OnUpdateSettingsAlways(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void COrvantaDoc::OnUpdateSettingsNotEditing(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bEditingGeometry);
}

void COrvantaDoc::OnUpdatePlotProperties(CCmdUI* pCmdUI)
{
    // EditPlotProperties returns at once without geometry, so the command is disabled in that
    // case, and also while the geometry is being edited.
    pCmdUI->Enable(HasGeometry() && !m_bEditingGeometry);
}

void COrvantaDoc::OnUpdateSolverReport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bSolved != 0);
}
