// The document's view switches, the program options, the boundary summary and
// the small commands around them.
#include "OrvantaDoc.h"

#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaResource.h"
#include "orvanta/SwitchesResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceBoundSummaryDlg.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceProgram2PropPage.h"
#include "win/FEMInterfaceProgramPropPage.h"

namespace {

// Function types of the first-order value.
enum
{
    // ShowBoundarySummary compares GetType with these two numbers to choose the class for its
    // static_cast, so each number must stay matched to its class.
    functionConstant = 1,
    functionLinear = 2
};

} // namespace

// Outside the field view the command is greyed and unchecked even while its flag is on. The flag
// itself is left alone, so the check mark is right again once the field view returns.
void COrvantaDoc::UpdateFieldViewSwitch(CCmdUI* pCmdUI, int bSet)
{
    const bool field = GetCurrentViewIndex() == CMainFrame::viewField;
    pCmdUI->Enable(field);
    pCmdUI->SetCheck(field && bSet ? 1 : 0);
}

// Unlike the field view switches, the check mark still follows the flag while geometry editing
// greys the command.
void COrvantaDoc::UpdatePickSwitch(CCmdUI* pCmdUI, int bSet)
{
    pCmdUI->Enable(!m_bEditingGeometry);
    pCmdUI->SetCheck(bSet ? 1 : 0);
}

// Picking by group and picking by name exclude each other. With name picking on, this command
// gives group 1 and name 0; choosing it again leaves both at 0.
void COrvantaDoc::OnPickBoundaryGroup()
{
    m_bPickBoundaryGroup = !m_bPickBoundaryGroup;
    m_bPickBoundaryName = 0;
}

void COrvantaDoc::OnPickBoundaryName()
{
    m_bPickBoundaryGroup = 0;
    m_bPickBoundaryName = !m_bPickBoundaryName;
}

void COrvantaDoc::OnPickSubdomainName()
{
    // Independent of the two boundary picks, whose flags stay as they are.
    m_bPickSubdomainName = !m_bPickSubdomainName;
}

void COrvantaDoc::OnBoundaryDrawOption()
{
    m_bBoundaryDrawOption = !m_bBoundaryDrawOption;
    RedrawFieldView(1);
}

void COrvantaDoc::OnShowBoundaryNames()
{
    m_bShowBoundaryNames = !m_bShowBoundaryNames;
    // Boundary names and segment numbers exclude each other: switching one on clears the other,
    // switching it off changes nothing else.
    if (m_bShowBoundaryNames)
        m_bShowSegmentNumbers = 0;
    RedrawFieldView(1);
}

void COrvantaDoc::OnShowSegmentNumbers()
{
    m_bShowSegmentNumbers = !m_bShowSegmentNumbers;
    if (m_bShowSegmentNumbers)
        m_bShowBoundaryNames = 0;
    RedrawFieldView(1);
}

void COrvantaDoc::OnColourByMaterial()
{
    // Both flags are settled before the legend is filled, because the window host skips the
    // material legend while colouring by material is off. ShowLegend then gets the new flag, so
    // the pane follows the colouring on and off.
    m_bColourByPotential = 0;
    m_bColourByMaterial = !m_bColourByMaterial;
    UpdateMaterialLegend();
    if (CMainFrame* frame = GetMainFrame())
        frame->ShowLegend(m_bColourByMaterial);
    RedrawFieldView(1);
}

void COrvantaDoc::OnColourByPotential()
{
    // Same order as in OnColourByMaterial with the roles swapped, so at most one of the two
    // colourings is on after either command.
    m_bColourByMaterial = 0;
    m_bColourByPotential = !m_bColourByPotential;
    UpdatePotentialLegend();
    if (CMainFrame* frame = GetMainFrame())
        frame->ShowLegend(m_bColourByPotential);
    RedrawFieldView(1);
}

void COrvantaDoc::OnMeshShowBoundaries()
{
    // The flag flips whichever view is shown, but a repaint is asked for only while the mesh view
    // is current.
    m_bMeshShowBoundaries = !m_bMeshShowBoundaries;
    CMainFrame* frame = GetMainFrame();
    if (frame && frame->m_nCurrentView == CMainFrame::viewMesh)
        if (CView* view = frame->GetActiveView())
            view->Invalidate(FALSE);
}

void COrvantaDoc::OnUpdatePickBoundaryGroup(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_bPickBoundaryGroup);
}

void COrvantaDoc::OnUpdatePickBoundaryName(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_bPickBoundaryName);
}

void COrvantaDoc::OnUpdatePickSubdomainName(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_bPickSubdomainName);
}

void COrvantaDoc::OnUpdateBoundaryDrawOption(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_bBoundaryDrawOption);
}

void COrvantaDoc::OnUpdateShowBoundaryNames(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_bShowBoundaryNames);
}

void COrvantaDoc::OnUpdateShowSegmentNumbers(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_bShowSegmentNumbers);
}

void COrvantaDoc::OnUpdateColourByMaterial(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_bColourByMaterial);
}

void COrvantaDoc::OnUpdateColourByPotential(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_bColourByPotential);
}

void COrvantaDoc::OnUpdateMeshShowBoundaries(CCmdUI* pCmdUI)
{
    const bool mesh = GetCurrentViewIndex() == CMainFrame::viewMesh;
    pCmdUI->Enable(mesh);
    pCmdUI->SetCheck(mesh && m_bMeshShowBoundaries ? 1 : 0);
}

void COrvantaDoc::OnUpdateProgramOptions(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// The pages hold copies of the application's settings. They are copied back only after OK, so
// leaving the sheet in another way changes nothing.
void COrvantaDoc::OnProgramOptions()
{
    COrvantaApp* app = GetOrvantaApp();
    CFEMInterfaceProgramPropPage program;
    // The page knows the language as an index: 1049 becomes 0 and other values become 1. On OK, 1
    // turns into 1033 and 0 into 1049, so an untouched 1049 comes back equal and brings no
    // message.
    program.m_nLanguage = app->m_wNextLanguage != 1049 ? 1 : 0;
    program.m_bSplashScreen = app->m_nSplashScreen;
    CFEMInterfaceProgram2PropPage results;
    results.m_nResultsOptions = (app->m_nSaveResults ? CFEMInterfaceProgram2PropPage::SaveResults : 0) |
                                (app->m_nLoadResults ? CFEMInterfaceProgram2PropPage::LoadResults : 0);
    CFEMInterfacePropertySheet sheet(IDS_SWITCHES_OPTIONS_CAPTION, AfxGetMainWnd());
    // Without an Apply button the values have a single moment of transfer, the OK below.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    // The sheet keeps pointers to the pages, so both must live until DoModal has returned.
    sheet.AddPage(&program);
    sheet.AddPage(&results);
    if (sheet.DoModal() != IDOK)
        return;
    const WORD language = program.m_nLanguage == 1 ? 1033 : 1049;
    if (language != app->m_wNextLanguage)
    {
        app->m_wNextLanguage = language;
        AfxMessageBox(IDS_SWITCHES_LANGUAGE_CHANGED, MB_OK);
    }
    app->m_nSplashScreen = program.m_bSplashScreen;
    app->m_nSaveResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::SaveResults) ? 1 : 0;
    app->m_nLoadResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::LoadResults) ? 1 : 0;
}

// Collects the editable boundary records into dialog entries, lets the user change them, then
// writes the values back and resets what depended on them.
void COrvantaDoc::ShowBoundarySummary()
{
    CFEMInterfaceBoundSummaryDlg dialog(AfxGetMainWnd());
    for (CFEMInterfaceBoundCondData* record : m_projectData.m_NamedBoundCondData)
    {
        // Empty slots, records of another kind and records without a first-order value get no
        // entry and so stay unchanged.
        if (!record || record->m_nKind != 1 || !record->m_pValue1ord)
            continue;
        tagFEMInterfaceBoundSummaryEntry entry;
        entry.m_strLabel = record->m_strLabel;
        // The entry carries its record along, so the values find their way back without relying on
        // the order or number of entries.
        entry.m_pRecord = record;
        const int type = record->m_pValue1ord->GetType();
        if (type == functionConstant)
        {
            entry.m_nLinear = 0;
            entry.m_dValue1 = static_cast<CFEMInterfaceFunctionConst*>(record->m_pValue1ord)->m_dValue;
            entry.m_dValue2 = 0.0;
        }
        else if (type == functionLinear)
        {
            const CFEMInterfaceFunction1ord* linear = static_cast<CFEMInterfaceFunction1ord*>(record->m_pValue1ord);
            entry.m_nLinear = 1;
            entry.m_dValue1 = linear->m_dA;
            entry.m_dValue2 = linear->m_dB;
        }
        else
        {
            // A value of another function type has no pair of numbers to show, so its record is
            // left out.
            continue;
        }
        dialog.m_Entries.push_back(entry);
    }
    if (dialog.DoModal() != IDOK || !dialog.IsModified())
        return;
    SetModifiedFlag(TRUE);
    for (const tagFEMInterfaceBoundSummaryEntry& entry : dialog.m_Entries)
    {
        // Every entry is written, edited or not. A linear one passes both numbers, a constant one
        // only the first, since its second was just a filler 0.
        if (entry.m_nLinear)
            entry.m_pRecord->AddValue1ord(entry.m_dValue1, entry.m_dValue2);
        else
            entry.m_pRecord->AddValue1ord(entry.m_dValue1);
    }
    // The bounds data is brought up to date before the legend, view and tree are refreshed from
    // the project.
    m_projectData.UpdateBoundsData();
    UpdatePotentialLegend();
    RedrawFieldView(0);
    UpdateProjectTree(1);
    // The changed values make an earlier solution stale, so the mesh state, the task state and the
    // solved flag all return to 0.
    m_nMeshState = 0;
    m_nTaskState = 0;
    m_bSolved = 0;
    RedrawFieldView(0);
}

void COrvantaDoc::EndLinePlotBoundarySelection()
{
    m_bPickLinePlotBoundaries = 0;
    // The marked boundaries replace the pending list as a whole, and this happens before
    // EditPlotProperties runs. With nothing marked, the list becomes empty.
    m_pendingPlotSettings.m_LinePlotData.m_BoundNumbers = m_markedBoundaries;
    EditPlotProperties(1);
}

void COrvantaDoc::ShowFieldLinesCompPlot()
{
    // Set before the frame is looked up, so the comparison stays switched on even when there is no
    // frame to show it.
    m_bLinePlotComparison = 1;
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    frame->ShowLinePlotView();
    frame->RedrawActiveLinePlot();
}

void COrvantaDoc::ShowCaptionHint()
{
    ShowSolveHint();
}

void COrvantaDoc::OnEditBoundaryGroup()
{
    EditBoundaryGroup();
}

void COrvantaDoc::OnUpdateEditBoundaryGroup(CCmdUI* pCmdUI)
{
    // Editing a group needs at least one marked boundary.
    pCmdUI->Enable(!m_markedBoundaries.empty());
}
