// The document's settings sheets and the window side of its plot building.
#include "OrvantaDocSettingsCommands.h"

#include "OrvantaApp.h"
#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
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
    // PSH_NOAPPLYNOW removes the Apply button, so edits leave a sheet in one step, when it closes.
    // The flag has to be in m_psh before DoModal creates the sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.SetTreeViewMode(TRUE, TRUE, TRUE);
    sheet.SetIsResizable(false);
}

} // namespace

// Both references are kept, not copied, so the document and the window host must outlive this
// object.
COrvantaDocSettingsCommands::COrvantaDocSettingsCommands(COrvantaDocData& document, COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

// The pages edit copies of the project data. Nothing reaches the document until the sheet returns
// IDOK and TakeProjectSettings compares and stores the copies; cancelling just lets the copies go
// out of scope.
void COrvantaDocSettingsCommands::EditProjectProperties()
{
    COrvantaApp* app = GetOrvantaApp();
    // The pages are locals declared before the sheet because AddPage keeps their addresses; they
    // must stay alive until DoModal has returned.
    CFEMInterfaceProjectPropertyPropPage projectPage;
    CFEMInterfaceTaskPropertyPropPage taskPage;
    CFEMInterfaceGlobalUnitsPropPage unitsPage;
    CFEMInterfaceGeometryPropPage geometryPage;
    projectPage.m_data = m_document.ProjectData().m_ProjectPropertyData;
    taskPage.m_data = m_document.ProjectData().m_TaskData;
    unitsPage.m_data = m_document.ProjectData().m_GlobalUnitsData;
    CZeltTreePropSheet sheet(IDS_SETTINGS_PROJECT_CAPTION);
    PrepareTreeSheet(sheet);
    sheet.AddPage(&projectPage);
    sheet.AddPage(&taskPage);
    sheet.AddPage(&unitsPage);
    // The geometry page is shown only when the application holds geometry data. The same test
    // guards the copy back after OK, so an unfilled page never overwrites anything.
    if (app->m_pGeometryData)
    {
        geometryPage.m_data = *app->m_pGeometryData;
        sheet.AddPage(&geometryPage);
    }
    if (sheet.DoModal() == IDOK)
    {
        // The old task type must be read before TakeProjectSettings, which stores the new one in
        // the same field. Read afterwards, both values would be equal and the editor would miss
        // the change.
        const int oldKind = m_document.ProjectData().m_TaskData.m_nTaskType;
        // The result is a set of bits that tells which parts were taken. Zero leaves the document
        // unmodified, and the takenTask and takenUnits bits decide below what the editor is told.
        const int taken = m_document.TakeProjectSettings(projectPage.m_data, taskPage.m_data, unitsPage.m_data);
        if (taken)
            m_host.SetDocumentModified();
        CGeometryEditor* editor = m_host.GetShownGeometryEditor();
        const int newKind = m_document.ProjectData().m_TaskData.m_nTaskType;
        // The editor is told only when one is shown and the type really changed. A change from 0
        // to 1 passes true, a change from 1 to 0 passes false, and 1 to 1 makes no call.
        if (editor && (taken & COrvantaDocData::takenTask) && oldKind != newKind)
            editor->SetAxisymmetricTaskType(newKind == 1);
        if (editor && (taken & COrvantaDocData::takenUnits))
            editor->SetGlobalUnits(m_document.ProjectData().m_GlobalUnitsData);
        if (app->m_pGeometryData)
            *app->m_pGeometryData = geometryPage.m_data;
        m_host.UpdateProjectTree(5);
        m_host.UpdateProjectTree(6);
        m_host.SetCaptionText(m_host.GetDocumentTitle());
    }
    // The views are updated after Cancel as well, since this stands outside the IDOK branch.
    m_host.UpdateViews();
}

void COrvantaDocSettingsCommands::EditMeshProperties()
{
    // This is a reference into the project data, so the assignments through it change the document
    // directly, whatever button closes the sheet.
    CFEMInterfaceMeshPropertyData& mesh = m_document.ProjectData().m_MeshPropertyData;
    // The limit is set before the page copies the mesh data, so the page starts from 1000. It is
    // set again after the sheet, so the stored limit is 1000 when the method returns.
    mesh.m_nMaxElements = 1000;
    // The counts are refreshed from the current mesh first, because the main page reads this
    // report through a pointer rather than from its own copy.
    m_document.MeshReport().m_nElements = static_cast<int>(m_document.Mesh().m_Elements.size());
    m_document.MeshReport().m_nNodes = static_cast<int>(m_document.Mesh().m_Nodes.size());
    CFEMInterfaceMeshMainPropPage mainPage;
    CFEMInterfaceMeshSizePropertyPropPage sizePage;
    mainPage.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
    mainPage.m_MeshPropertyData = mesh;
    mainPage.m_pMeshReportData = &m_document.MeshReport();
    sizePage.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
    sizePage.m_nGridSizeMode = mesh.m_nGridSizeMode;
    sizePage.m_BoundCondData = m_document.ProjectData().m_NamedBoundCondData;
    sizePage.m_SubdomainData = m_document.ProjectData().m_NamedSubdomainData;
    // The size page works on heap copies of the size records, so its edits cannot touch the
    // project's list before OK. This method owns the copies and frees them at the end.
    for (const CFEMInterfaceMeshSizeData& record : mesh.m_MeshSizeData)
        sizePage.m_MeshSizeData.push_back(new CFEMInterfaceMeshSizeData(record));
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_MESH_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    sheet.AddPage(&sizePage);
    // The short circuit matters: TakeMeshSettings runs only after IDOK, and the document is marked
    // and the views updated only if it reports a change.
    if (sheet.DoModal() == IDOK && m_document.TakeMeshSettings(mainPage.m_MeshPropertyData, sizePage.m_nGridSizeMode,
                                                    sizePage.m_MeshSizeData))
    {
        m_host.SetDocumentModified();
        m_host.UpdateProjectTree(4);
        m_host.UpdateProjectTree(8);
        m_host.UpdateViews();
    }
    mesh.m_nMaxElements = 1000;
    // Whatever the page's list holds by now is deleted, after OK and Cancel alike.
    // TakeMeshSettings has already run, and a pointer kept from this list would dangle from here
    // on.
    for (CFEMInterfaceMeshSizeData* record : sizePage.m_MeshSizeData)
        delete record;
    sizePage.m_MeshSizeData.clear();
}

// The main and adaptive settings are edited as copies and handed over together. Cancel returns
// before anything is stored; OK refreshes the tree even when nothing changed.
void COrvantaDocSettingsCommands::EditSolverProperties()
{
    CFEMInterfaceSolverMainPropertyPropPage mainPage;
    CFEMInterfaceSolverAdaptivePropertyPropPage adaptivePage;
    mainPage.m_SolverMainData = m_document.ProjectData().m_SolverData.m_MainData;
    adaptivePage.m_SolverAdaptiveData = m_document.ProjectData().m_SolverData.m_AdaptiveData;
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_SOLVER_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    sheet.AddPage(&adaptivePage);
    if (sheet.DoModal() != IDOK)
        return;
    if (m_document.TakeSolverSettings(mainPage.m_SolverMainData, adaptivePage.m_SolverAdaptiveData))
        m_host.SetDocumentModified();
    m_host.UpdateProjectTree(7);
}

// The three pages share one pointer to the document's live report instead of copies, and the
// result of DoModal is ignored because nothing is taken back.
void COrvantaDocSettingsCommands::ShowSolverReport()
{
    CFEMInterfaceSolverReportMainPropPage mainPage;
    CFEMInterfaceSolverReportTablePropPage tablePage;
    CFEMInterfaceSolverReportGraphPropPage graphPage;
    mainPage.m_pSolverReportData = &m_document.SolverReport();
    tablePage.m_pSolverReportData = &m_document.SolverReport();
    graphPage.m_pSolverReportData = &m_document.SolverReport();
    graphPage.m_wLangID = GetOrvantaApp()->m_wLanguage;
    CFEMInterfacePropertySheet sheet(IDS_SETTINGS_SOLVER_REPORT_CAPTION);
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&mainPage);
    // The table and graph pages are added only when the report has elements; an empty report shows
    // the main page alone.
    if (!m_document.SolverReport().m_Elements.empty())
    {
        sheet.AddPage(&tablePage);
        sheet.AddPage(&graphPage);
    }
    sheet.DoModal();
}

// Opens the plot sheet and handles its three ways out: a request to pick boundaries in the field
// view, Cancel, and OK. A pick closes the sheet, and EndLinePlotBoundarySelection later calls this
// method again with bPick 1. Without geometry it does nothing.
void COrvantaDocSettingsCommands::EditPlotProperties(int bPick)
{
    if (!m_document.HasGeometry())
        return;
    CFEMInterfacePlotPropertyData& plot = m_document.ProjectData().m_PlotPropertyData;
    const int taskKind = m_document.ProjectData().m_TaskData.m_nTaskType;
    // The current task type is written into the stored plot parts before the pages copy them, so a
    // sheet opened from the stored settings follows the task chosen in the project sheet.
    plot.m_ContourPlotData.m_nTaskType = taskKind;
    plot.m_SurfacePlotData.m_nTaskType = taskKind;
    plot.m_LinePlotData.m_nTaskType = taskKind;

    CFEMInterfacePlotMainPropertyPropPage mainPage;
    CFEMInterfaceContourPlotPropPage contourPage;
    CFEMInterfaceSurfacePlotPropPage surfacePage;
    CFEMInterfaceFieldLinesPropPage linesPage;
    CFEMInterfaceLinePlotPropPage linePlotPage;
    // After a pick the pages are filled from the pending record, which holds the edits made before
    // the sheet closed. The stored settings would lose them.
    const CFEMInterfacePlotPropertyData& source = bPick ? m_document.PendingPlotSettings() : plot;
    mainPage.m_PlotPropertyData = source;
    contourPage.m_ContourPlotData = source.m_ContourPlotData;
    surfacePage.m_SurfacePlotData = source.m_SurfacePlotData;
    linesPage.m_FieldLinesData = source.m_FieldLinesData;
    linePlotPage.m_LinePlotData = source.m_LinePlotData;
    // A fresh opening ends any pick still running and marks the boundaries of the stored line
    // plot. After a pick this is skipped, so the boundaries just marked stay as they are.
    if (!bPick)
    {
        linePlotPage.m_GlobalUnitsData = m_document.ProjectData().m_GlobalUnitsData;
        m_document.EditState().EndLinePlotPick();
        m_document.MarkedBoundaries() = plot.m_LinePlotData.m_BoundNumbers;
    }
    linesPage.m_Bounds = m_document.ProjectData().m_BoundCondData;
    mainPage.m_Subdomains = m_document.ProjectData().m_NamedSubdomainData;
    // One switch per named subdomain from the filter's bits: a new project shows them all.
    mainPage.m_PlotPropertyData.UpdatePlotInSubdomain(static_cast<int>(mainPage.m_Subdomains.size()));

    // The index follows the order of the AddPage calls, with 0 for the main page. Later tests
    // override earlier ones: with contours and field lines both shown, active goes from 1 to 3 and
    // the field lines page opens. A return from picking gives 4, the line plot page.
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
    // The page's request is looked at before the sheet's result, because asking for a pick also
    // closes the sheet and must not be treated as a plain Cancel.
    if (linePlotPage.m_nSelectBounds)
        m_document.EditState().BeginLinePlotPick();
    else
        m_document.EditState().EndLinePlotPick();

    // The five edited parts as one record.
    CFEMInterfacePlotPropertyData edited(&mainPage.m_PlotPropertyData);
    // The main page's record carries its own copies of these four parts, filled when the sheet
    // opened. They are replaced by what the other pages hold, or those edits would be lost.
    edited.m_ContourPlotData = contourPage.m_ContourPlotData;
    edited.m_SurfacePlotData = surfacePage.m_SurfacePlotData;
    edited.m_FieldLinesData = linesPage.m_FieldLinesData;
    edited.m_LinePlotData = linePlotPage.m_LinePlotData;
    if (m_document.GetEditState().IsPickingLinePlotPath())
    {
        // The edits are parked, not taken: the stored plot settings and the modified mark stay
        // untouched until the sheet is reopened and confirmed.
        m_document.PendingPlotSettings() = edited;
        m_host.SwitchView(IOrvantaDocHost::viewField);
        m_host.UpdateViews();
        return;
    }
    if (result != IDOK)
    {
        // Cancel drops the boundary marks that were set for this sheet; the stored settings have
        // not received the edits.
        m_document.MarkedBoundaries().clear();
        return;
    }
    if (m_document.TakePlotSettings(edited))
        m_host.SetDocumentModified();
    m_host.UpdateViews();
    // OK builds the plots even when TakePlotSettings saw no change. A null legend selects the main
    // frame's legend pane.
    BuildPlots(nullptr, nullptr, 1);
}

void COrvantaDocSettingsCommands::BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend,
                                             int bSwitch)
{
    // The legend is set on the host only for the length of the build, and cleared afterwards so
    // that a later build does not draw into a bar meant for this one.
    m_host.SetPlotLegendBar(pLegend);
    m_document.BuildPlots(pSettings, bSwitch);
    m_host.SetPlotLegendBar(nullptr);
}

void COrvantaDocSettingsCommands::EndLinePlotBoundarySelection()
{
    m_document.EditState().EndLinePlotPick();
    // The marked boundaries go into the pending record before the sheet reopens, because
    // EditPlotProperties(1) fills its pages from that record.
    m_document.PendingPlotSettings().m_LinePlotData.m_BoundNumbers = m_document.MarkedBoundaries();
    EditPlotProperties(1);
}

void COrvantaDocSettingsCommands::OnEditProjectProperties()
{
    EditProjectProperties();
}

void COrvantaDocSettingsCommands::OnEditMeshProperties()
{
    EditMeshProperties();
}

void COrvantaDocSettingsCommands::OnEditSolverProperties()
{
    EditSolverProperties();
}

void COrvantaDocSettingsCommands::OnEditPlotProperties()
{
    EditPlotProperties(0);
}

void COrvantaDocSettingsCommands::OnShowSolverReport()
{
    ShowSolverReport();
}

void COrvantaDocSettingsCommands::OnUpdateSettingsAlways(IOrvantaCommandState& state)
{
    state.Enable(TRUE);
}

void COrvantaDocSettingsCommands::OnUpdateSettingsNotEditing(IOrvantaCommandState& state)
{
    state.Enable(!m_document.GetEditState().IsEditingGeometry());
}

// Needs geometry, as EditPlotProperties returns at once without it, and is held back while the
// geometry is being edited.
void COrvantaDocSettingsCommands::OnUpdatePlotProperties(IOrvantaCommandState& state)
{
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}

// Either condition is enough: an unsolved document with result 3 still enables the command, while
// an unsolved one with another result does not.
void COrvantaDocSettingsCommands::OnUpdateSolverReport(IOrvantaCommandState& state)
{
    // A cancelled solve reports its run even when no pass was complete.
    state.Enable(m_document.GetSolveState().IsSolved() != 0 || m_document.SolverReport().m_nResult == 3);
}
