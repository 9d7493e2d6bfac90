// The document's view switches, the program options, the boundary summary and
// the small commands around them.
#include "OrvantaDocSwitchCommands.h"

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
    // These values must match what GetType returns for the boundary value functions, because
    // ShowBoundarySummary picks its casts by them.
    functionConstant = 1,
    functionLinear = 2
};

} // namespace

COrvantaDocSwitchCommands::COrvantaDocSwitchCommands(COrvantaDoc& document) : m_document(document)
{
}

// The check mark needs both the field view and the switch. With bSet 1 in the mesh view the item
// is disabled and unchecked, though the switch itself stays on and shows again in the field view.
void COrvantaDocSwitchCommands::UpdateFieldViewSwitch(CCmdUI* pCmdUI, int bSet)
{
    const bool field = m_document.GetCurrentViewIndex() == CMainFrame::viewField;
    pCmdUI->Enable(field);
    pCmdUI->SetCheck(field && bSet ? 1 : 0);
}

// Unlike the field view switches, the check mark here follows the switch even while the item is
// disabled.
void COrvantaDocSwitchCommands::UpdatePickSwitch(CCmdUI* pCmdUI, int bSet)
{
    pCmdUI->Enable(!m_document.GetEditState().IsEditingGeometry());
    pCmdUI->SetCheck(bSet ? 1 : 0);
}

void COrvantaDocSwitchCommands::OnPickBoundaryGroup()
{
    m_document.DisplaySwitches().TogglePickBoundaryGroup();
}

void COrvantaDocSwitchCommands::OnPickBoundaryName()
{
    m_document.DisplaySwitches().TogglePickBoundaryName();
}

void COrvantaDocSwitchCommands::OnPickSubdomainName()
{
    m_document.DisplaySwitches().TogglePickSubdomainName();
}

void COrvantaDocSwitchCommands::OnBoundaryDrawOption()
{
    m_document.DisplaySwitches().ToggleBoundaryDrawOption();
    m_document.GetHost().RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnShowBoundaryNames()
{
    m_document.DisplaySwitches().ToggleBoundaryNames();
    m_document.GetHost().RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnShowSegmentNumbers()
{
    m_document.DisplaySwitches().ToggleSegmentNumbers();
    m_document.GetHost().RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnColourByMaterial()
{
    // The switch is toggled first because the legend update and ShowLegend depend on the new
    // state. The legend pane is thus shown when colouring goes on and hidden when it goes off;
    // without a main frame that step is skipped.
    m_document.DisplaySwitches().ToggleColourByMaterial();
    m_document.GetHost().UpdateMaterialLegend();
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowLegend(m_document.GetDisplaySwitches().ColoursByMaterial());
    m_document.GetHost().RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnColourByPotential()
{
    // Same order as for the material colours: new state, legend contents, legend pane, then the
    // field view.
    m_document.DisplaySwitches().ToggleColourByPotential();
    m_document.GetHost().UpdatePotentialLegend();
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowLegend(m_document.GetDisplaySwitches().ColoursByPotential());
    m_document.GetHost().RedrawFieldView(1);
}

void COrvantaDocSwitchCommands::OnMeshShowBoundaries()
{
    // The switch changes even when another view is shown, but a repaint is asked for only if the
    // mesh view is current. Invalidate(FALSE) repaints without erasing the background first.
    m_document.DisplaySwitches().ToggleMeshBoundaries();
    CMainFrame* frame = m_document.GetMainFrame();
    if (frame && frame->m_nCurrentView == CMainFrame::viewMesh)
        if (CView* view = frame->GetActiveView())
            view->Invalidate(FALSE);
}

void COrvantaDocSwitchCommands::OnUpdatePickBoundaryGroup(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_document.GetDisplaySwitches().PicksBoundaryGroup());
}

void COrvantaDocSwitchCommands::OnUpdatePickBoundaryName(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_document.GetDisplaySwitches().PicksBoundaryName());
}

void COrvantaDocSwitchCommands::OnUpdatePickSubdomainName(CCmdUI* pCmdUI)
{
    UpdatePickSwitch(pCmdUI, m_document.GetDisplaySwitches().PicksSubdomainName());
}

void COrvantaDocSwitchCommands::OnUpdateBoundaryDrawOption(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_document.GetDisplaySwitches().DrawsBoundaryOption());
}

void COrvantaDocSwitchCommands::OnUpdateShowBoundaryNames(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_document.GetDisplaySwitches().ShowsBoundaryNames());
}

void COrvantaDocSwitchCommands::OnUpdateShowSegmentNumbers(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_document.GetDisplaySwitches().ShowsSegmentNumbers());
}

void COrvantaDocSwitchCommands::OnUpdateColourByMaterial(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_document.GetDisplaySwitches().ColoursByMaterial());
}

void COrvantaDocSwitchCommands::OnUpdateColourByPotential(CCmdUI* pCmdUI)
{
    UpdateFieldViewSwitch(pCmdUI, m_document.GetDisplaySwitches().ColoursByPotential());
}

void COrvantaDocSwitchCommands::OnUpdateMeshShowBoundaries(CCmdUI* pCmdUI)
{
    const bool mesh = m_document.GetCurrentViewIndex() == CMainFrame::viewMesh;
    pCmdUI->Enable(mesh);
    pCmdUI->SetCheck(mesh && m_document.GetDisplaySwitches().ShowsMeshBoundaries() ? 1 : 0);
}

void COrvantaDocSwitchCommands::OnUpdateProgramOptions(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// Loads the application's options into two pages and writes them back only after IDOK.
void COrvantaDocSwitchCommands::OnProgramOptions()
{
    COrvantaApp* app = GetOrvantaApp();
    CFEMInterfaceProgramPropPage program;
    // The page works with 1 and 0 instead of language identifiers. 1049 (Russian) becomes 0 and
    // any other value becomes 1, and after OK the 1 is turned into 1033 (US English).
    program.m_nLanguage = app->m_wNextLanguage != 1049 ? 1 : 0;
    program.m_bSplashScreen = app->m_nSplashScreen;
    CFEMInterfaceProgram2PropPage results;
    // Two separate application flags are packed into one set of bits for the page, and unpacked
    // into 1 or 0 after OK.
    results.m_nResultsOptions = (app->m_nSaveResults ? CFEMInterfaceProgram2PropPage::SaveResults : 0) |
                                (app->m_nLoadResults ? CFEMInterfaceProgram2PropPage::LoadResults : 0);
    CFEMInterfacePropertySheet sheet(IDS_SWITCHES_OPTIONS_CAPTION, AfxGetMainWnd());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&program);
    sheet.AddPage(&results);
    if (sheet.DoModal() != IDOK)
        return;
    const WORD language = program.m_nLanguage == 1 ? 1033 : 1049;
    // The message appears only when the choice differs from the stored one. With 1049 stored,
    // choosing 1 gives 1033, which is stored and reported; leaving 0 gives 1049 again and stays
    // silent. CanShowLanguage selects the wording, but the choice is stored either way.
    if (language != app->m_wNextLanguage)
    {
        app->m_wNextLanguage = language;
        AfxMessageBox(COrvantaApp::CanShowLanguage(language) ? IDS_SWITCHES_LANGUAGE_CHANGED
                                                              : IDS_SWITCHES_LANGUAGE_WILL_NOT_SHOW,
                      MB_OK);
    }
    app->m_nSplashScreen = program.m_bSplashScreen;
    app->m_nSaveResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::SaveResults) ? 1 : 0;
    app->m_nLoadResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::LoadResults) ? 1 : 0;
}

// Collects the named boundary records with a constant or linear value into one dialog, and writes
// the values back into the same records when the dialog is confirmed and modified.
void COrvantaDocSwitchCommands::ShowBoundarySummary()
{
    CFEMInterfaceBoundSummaryDlg dialog(AfxGetMainWnd());
    for (CFEMInterfaceBoundCondData* record : m_document.ProjectData().m_NamedBoundCondData)
    {
        // Null entries, records of another kind and records without a first-order value are left
        // out. The null test has to come first, since the others read through the pointer.
        if (!record || record->m_nKind != 1 || !record->m_pValue1ord)
            continue;
        tagFEMInterfaceBoundSummaryEntry entry;
        entry.m_strLabel = record->m_strLabel;
        // The entry keeps the pointer to the record, as the write-back has no other link to it.
        // The record must therefore stay alive while the dialog is open.
        entry.m_pRecord = record;
        // The type is checked before either static_cast, which does no check of its own. Any other
        // type is skipped, so the dialog holds no entry it could not write back.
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
            // For a linear function the two values are m_dA and m_dB, in that order, and they go
            // back to AddValue1ord in the same order.
            entry.m_dValue1 = linear->m_dA;
            entry.m_dValue2 = linear->m_dB;
        }
        else
        {
            continue;
        }
        dialog.m_Entries.push_back(entry);
    }
    // Confirming without a change leaves early, so the results are kept and the document is not
    // marked modified.
    if (dialog.DoModal() != IDOK || !dialog.IsModified())
        return;
    m_document.SetModifiedFlag(TRUE);
    // Once something was modified, every entry is written back, changed or not. The number of
    // arguments selects the form: two values for a linear function, one for a constant.
    for (const tagFEMInterfaceBoundSummaryEntry& entry : dialog.m_Entries)
    {
        if (entry.m_nLinear)
            entry.m_pRecord->AddValue1ord(entry.m_dValue1, entry.m_dValue2);
        else
            entry.m_pRecord->AddValue1ord(entry.m_dValue1);
    }
    // The bounds data is updated after all records are written and before the legend and the view
    // are refreshed, so that they do not work from the old values.
    m_document.ProjectData().UpdateBoundsData();
    m_document.GetHost().UpdatePotentialLegend();
    m_document.GetHost().RedrawFieldView(0);
    m_document.GetHost().UpdateProjectTree(1);
    // The results were computed with the old boundary values and no longer fit, so they are reset
    // before the last redraw.
    m_document.SolveState().ResetResults();
    m_document.GetHost().RedrawFieldView(0);
}

// The pending record must have the marked boundaries before EditPlotProperties(1) runs, since the
// reopened sheet is filled from it.
void COrvantaDocSwitchCommands::EndLinePlotBoundarySelection()
{
    m_document.EditState().EndLinePlotPick();
    m_document.PendingPlotSettings().m_LinePlotData.m_BoundNumbers = m_document.MarkedBoundaries();
    m_document.EditPlotProperties(1);
}

void COrvantaDocSwitchCommands::ShowFieldLinesCompPlot()
{
    // The comparison state is set before the frame is looked up, so it is in place when the line
    // plot is redrawn, and it stays set even if there is no main frame.
    m_document.EditState().ShowLinePlotComparison(1);
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame)
        return;
    frame->ShowLinePlotView();
    frame->RedrawActiveLinePlot();
}

void COrvantaDocSwitchCommands::ShowCaptionHint()
{
    m_document.GetHost().ShowSolveHint();
}

void COrvantaDocSwitchCommands::OnShowFieldView()
{
    // Leaving the editor applies the edited geometry first.
    if (m_document.GetEditState().IsEditingGeometry())
    {
        // While editing, only the geometry is applied and the method returns; ShowFieldView is not
        // called from here in that case.
        m_document.ApplyGeometry();
        return;
    }
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowFieldView();
}

void COrvantaDocSwitchCommands::OnShowMeshView()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowMeshView();
}

void COrvantaDocSwitchCommands::OnUpdateShowFieldView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetCurrentViewIndex() != 1);
}

// Tests the preview mesh, whereas the mesh view command tests the document's own mesh, so one can
// be enabled while the other is not. Input nodes are also needed, and no geometry edit may be
// running.
void COrvantaDocSwitchCommands::OnUpdateShowMeshedField(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetCurrentViewIndex() != 1 && !m_document.ProjectData().m_InputData.NodeList.empty() &&
                   !m_document.PreviewMesh().m_Elements.empty() && !m_document.GetEditState().IsEditingGeometry());
}

// Disabled while view 2 is already current, while the mesh has no elements, and during geometry
// editing.
void COrvantaDocSwitchCommands::OnUpdateShowMeshView(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.GetCurrentViewIndex() != 2 && !m_document.Mesh().m_Elements.empty() &&
                   !m_document.GetEditState().IsEditingGeometry());
}
