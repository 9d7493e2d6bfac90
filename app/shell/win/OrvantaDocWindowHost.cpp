/*
 * Carries out the document's requests on the main frame, its views and its legend bar, and puts
 * its questions to the user in message boxes. Calls that go through the frame fetch it from the
 * document at that moment and do nothing, or return 0 or null, when there is none. Other calls
 * pass on to the document itself or read settings from the application object. The host keeps
 * little state: the legend chosen for plots, and the thread handle, finish flag and former focus
 * that BeginProgress leaves for EndProgress, so those two must be called as a pair.
 */
#include "OrvantaDocWindowHost.h"

#include "LegendBar.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"
#include "ProgressWndThread.h"
#include "orvanta/ReportResource.h"
#include "orvanta/SettingsResource.h"

// The document is held by reference, so it must outlive the host. No plot legend is set yet, which
// means the frame's own legend bar is used.
COrvantaDocWindowHost::COrvantaDocWindowHost(COrvantaDoc& document)
    : m_document(document), m_progressFinish(0), m_hProgressThread(nullptr), m_hFocusBeforeProgress(nullptr)
{
}

void COrvantaDocWindowHost::AddOutputMessage(UINT nID, int nIcon, int bTime)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->AddOutputMessage(nID, nIcon, bTime);
}

void COrvantaDocWindowHost::AddOutputText(LPCSTR lpszText, int nIcon, int bTime)
{
    // The frame's overload is picked by the argument type: a string here, a resource number in
    // AddOutputMessage. Without a frame the line is dropped.
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->AddOutputMessage(lpszText, nIcon, bTime);
}

void COrvantaDocWindowHost::ShowMessage(UINT nID)
{
    AfxMessageBox(nID, MB_OK);
}

void COrvantaDocWindowHost::ShowInformation(UINT nID)
{
    AfxMessageBox(nID, MB_OK | MB_ICONINFORMATION);
}

void COrvantaDocWindowHost::ShowMessageText(LPCSTR lpszText)
{
    AfxMessageBox(lpszText, MB_OK);
}

// If the resource can't be loaded, the caller gets an empty string, not an error.
CString COrvantaDocWindowHost::LoadText(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// Turns the answer into 1 for Yes and 0 for anything else, so callers need no message box
// constants.
int COrvantaDocWindowHost::AskQuestion(UINT nID)
{
    return AfxMessageBox(nID, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

void COrvantaDocWindowHost::ShowWarning(UINT nID)
{
    AfxMessageBox(nID, MB_OK | MB_ICONEXCLAMATION);
}

void COrvantaDocWindowHost::SwitchView(int nIndex)
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame)
        return;
    // Only viewMesh is told apart; any other index, a plot view included, leads to the field view.
    // Plot views are reached through ShowPlotView.
    if (nIndex == CMainFrame::viewMesh)
        frame->ShowMeshView();
    else
        frame->ShowFieldView();
}

void COrvantaDocWindowHost::ZoomToMarked(int bSubdomains)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ZoomFieldViewToMarked(bSubdomains);
}

void COrvantaDocWindowHost::UpdateViews()
{
    // With no sending view named, none of the document's views is left out of the update.
    m_document.UpdateAllViews(nullptr);
}

void COrvantaDocWindowHost::ShowSolveHint()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->SetCaptionText(IDS_CAPTION_HINT);
}

void COrvantaDocWindowHost::OnModelChanged()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->SetModelChanged();
    // Runs even when there is no frame, unlike the notice before it.
    m_document.UpdateAllViews(nullptr);
}

void COrvantaDocWindowHost::UpdateProjectTree(int nType)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->UpdateProjectTree(nType);
}

// Does nothing while another view is current. Otherwise it only marks the view as needing paint;
// the drawing happens later, when the paint message is handled.
void COrvantaDocWindowHost::RedrawFieldView(int bErase)
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame || frame->m_nCurrentView != CMainFrame::viewField)
        return;
    if (CView* view = frame->GetViewByIndex(CMainFrame::viewField))
        if (AfxGetSafeHwnd(view))
            view->Invalidate(bErase ? TRUE : FALSE);
}

// May be called after any change to the subdomains: it returns unless the field view is current
// and coloured by material. Switching the colouring off therefore does not empty the bar;
// ClearLegend does that.
void COrvantaDocWindowHost::UpdateMaterialLegend()
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame || frame->m_nCurrentView != CMainFrame::viewField ||
        !m_document.GetDisplaySwitches().ColoursByMaterial())
        return;
    frame->m_wndLegendBar.SetSubdomainLegend(m_document.ProjectData().m_NamedSubdomainData);
    // The legend data is set even if the bar has no window yet; only the repaint needs one.
    if (frame->m_wndLegendBar.GetSafeHwnd())
        frame->m_wndLegendBar.Invalidate();
}

// Counterpart of UpdateMaterialLegend for colouring by potential. The boundary legend is also
// given the project's units.
void COrvantaDocWindowHost::UpdatePotentialLegend()
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame || frame->m_nCurrentView != CMainFrame::viewField ||
        !m_document.GetDisplaySwitches().ColoursByPotential())
        return;
    frame->m_wndLegendBar.SetBoundaryLegend(m_document.ProjectData().m_NamedBoundCondData,
                                            &m_document.ProjectData().m_GlobalUnitsData);
    if (frame->m_wndLegendBar.GetSafeHwnd())
        frame->m_wndLegendBar.Invalidate();
}

void COrvantaDocWindowHost::ClearLegend()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->m_wndLegendBar.Clear();
}

void COrvantaDocWindowHost::SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData& settings, double dMin,
                                          double dMax)
{
    // The plot command's or a report's legend; else the plots rebuilt after a solve or
    // a read of stored results are the frame's.
    CMainFrame* frame = m_document.GetMainFrame();
    // A legend set through SetPlotLegendBar goes first, then the frame's bar. With neither, there
    // is nothing to fill.
    CLegendBar* legend = m_pPlotLegend ? m_pPlotLegend : frame ? &frame->m_wndLegendBar : nullptr;
    if (!legend)
        return;
    const CFEMInterfaceProjectData& project = m_document.ProjectData();
    const int taskKind = project.m_TaskData.m_nTaskType;
    // The range first: the captions take their unit prefix from it.
    legend->m_dMin = dMin;
    legend->m_dMax = dMax;
    if (bContour)
    {
        // A contour legend is mode 0 with palette 0, whatever palette the surface settings hold.
        legend->SetContourLegend(&settings.m_ContourPlotData, &project.m_GlobalUnitsData);
        legend->m_nMode = 0;
        legend->m_nPalette = 0;
    }
    else
    {
        // A surface legend is mode 1 and takes its palette from the settings; its captions depend
        // on the task type and the plotted quantity.
        legend->m_nMode = 1;
        legend->m_nPalette = settings.m_SurfacePlotData.m_nPalette;
        legend->SetCaptions(taskKind, settings.m_SurfacePlotData.m_nQuantity, &project.m_GlobalUnitsData);
    }
    // A legend without a window is filled all the same and just not repainted.
    if (AfxGetSafeHwnd(legend))
        legend->Invalidate();
}

void COrvantaDocWindowHost::ShowPlotView(int nView, int bLegend)
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame)
        return;
    if (nView == CMainFrame::viewLinePlot)
    {
        frame->ShowLinePlotView();
        // The graph is updated only if the line plot view has really become the current one. The
        // bLegend argument plays no part for line plots.
        if (m_document.GetCurrentViewIndex() == CMainFrame::viewLinePlot)
            frame->UpdateLinePlotGraph();
        return;
    }
    // Any index other than viewLinePlot ends here. A bLegend of 0 leaves the legend pane as it is
    // and does not hide it.
    frame->ShowSurfacePlotView();
    if (bLegend)
        frame->ShowLegend(TRUE);
}

// The framework counts these calls, so each call with 1 needs a matching call with 0. Two starts
// and one end still leave the wait cursor on.
void COrvantaDocWindowHost::ShowWaitCursor(int bShow)
{
    if (bShow)
        AfxGetApp()->BeginWaitCursor();
    else
        AfxGetApp()->EndWaitCursor();
}

int COrvantaDocWindowHost::GetCurrentView() const
{
    return m_document.GetCurrentViewIndex();
}

void COrvantaDocWindowHost::ShowLegendPane(int bShow)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowLegend(bShow ? TRUE : FALSE);
}

void COrvantaDocWindowHost::RedrawMeshView()
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (frame && frame->m_nCurrentView == CMainFrame::viewMesh)
        if (CView* view = frame->GetActiveView())
            view->Invalidate(FALSE);
}

void COrvantaDocWindowHost::ShowLinePlotView()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->ShowLinePlotView();
}

void COrvantaDocWindowHost::RedrawActiveLinePlot()
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->RedrawActiveLinePlot();
}

void COrvantaDocWindowHost::SetCaptionText(LPCSTR lpszText)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
        frame->SetCaptionText(lpszText);
}

void COrvantaDocWindowHost::OpenGeometryEditor(CFEMInputData& model)
{
    CMainFrame* frame = m_document.GetMainFrame();
    if (!frame)
        return;
    // The editor view is brought up before the model is loaded into the editor. The load passes
    // TRUE here and FALSE in ReturnToGeometryEditor, which also puts a selection back.
    frame->ShowGeometryEditorView();
    frame->SetModelChanged();
    frame->GeometryEditorFromModel(&model, TRUE);
}

int COrvantaDocWindowHost::IsGeometryEditorActive() const
{
    CMainFrame* frame = m_document.GetMainFrame();
    return frame && frame->IsGeometryEditorActive() ? 1 : 0;
}

void COrvantaDocWindowHost::TakeGeometryEditorDrawing(CFEMInputData& model, std::vector<int>& selection)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
    {
        // The selection is read before the drawing is turned into the model. Without a frame,
        // neither argument is changed.
        frame->GetGeometryEditorSelection(selection);
        frame->GeometryEditorToModel(&model);
    }
}

void COrvantaDocWindowHost::ReturnToGeometryEditor(CFEMInputData& model, const std::vector<int>& selection)
{
    if (CMainFrame* frame = m_document.GetMainFrame())
    {
        // The drawing is loaded first and the selection applied after it, since the selection
        // refers to objects of that drawing.
        frame->GeometryEditorFromModel(&model, FALSE);
        frame->SetGeometryEditorSelection(selection);
    }
}

CWnd* COrvantaDocWindowHost::GetDialogParent() const
{
    return AfxGetMainWnd();
}

CGeometryEditor* COrvantaDocWindowHost::GetShownGeometryEditor() const
{
    CMainFrame* frame = m_document.GetMainFrame();
    // An editor that exists behind another view is not returned.
    if (!frame || m_document.GetCurrentViewIndex() != CMainFrame::viewGeometryEditor)
        return nullptr;
    return frame->GetGeometryEditor();
}

int COrvantaDocWindowHost::SaveModifiedDocument()
{
    return m_document.SaveModified() ? 1 : 0;
}

int COrvantaDocWindowHost::StartUntitledDocument()
{
    // The default title is set first, so the document already carries it while OnNewDocument runs.
    // Without a template the title stays as it was.
    if (CDocTemplate* docTemplate = m_document.GetDocTemplate())
        docTemplate->SetDefaultTitle(&m_document);
    return m_document.OnNewDocument() ? 1 : 0;
}

void COrvantaDocWindowHost::BeginProgress(CFEMSolverProgressData* pProgress)
{
    // The focus is read before the progress window starts, because that window takes the keyboard.
    // The result is null if no window of this thread has the focus.
    m_hFocusBeforeProgress = ::GetFocus();
    // The finish flag is handed over by address, and EndProgress passes the same one, so the host
    // must stay alive between the two calls.
    m_hProgressThread = CProgressWndThread::Start(pProgress, &m_progressFinish);
}

void COrvantaDocWindowHost::EndProgress()
{
    CProgressWndThread::Finish(m_hProgressThread, &m_progressFinish);
    m_hProgressThread = nullptr;
    // The keyboard comes back from the progress window, unless the user went to
    // another program meanwhile.
    HWND front = ::GetForegroundWindow();
    // Stays 0 when no window is in front; that case is accepted separately by the test on front.
    DWORD process = 0;
    if (front)
        ::GetWindowThreadProcessId(front, &process);
    CWnd* main = AfxGetMainWnd();
    // The main window comes forward if the front window belongs to this process or there is none
    // at all. If another program is in front, it keeps the keyboard.
    if (main && main->GetSafeHwnd() && (!front || process == ::GetCurrentProcessId()))
    {
        ::SetForegroundWindow(main->GetSafeHwnd());
        // The remembered window may have been destroyed during the solve, so the handle is checked
        // before it gets the focus.
        if (m_hFocusBeforeProgress && ::IsWindow(m_hFocusBeforeProgress))
            ::SetFocus(m_hFocusBeforeProgress);
    }
    // Cleared in both cases, so a later solve can't pick up an old handle.
    m_hFocusBeforeProgress = nullptr;
}

void COrvantaDocWindowHost::SolveFinishedBeep()
{
    ::MessageBeep(MB_ICONINFORMATION);
}

int COrvantaDocWindowHost::AskSolveBeforePlots()
{
    return AfxMessageBox(IDS_SETTINGS_SOLVE_FIRST, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
}

int COrvantaDocWindowHost::AskReplaceFile(LPCSTR lpszPath)
{
    CString text;
    text.Format(LoadText(IDS_REPORT_REPLACE_FILE), lpszPath);
    // No is the default button, so pressing Enter at once keeps the existing file.
    return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES ? 1 : 0;
}

void COrvantaDocWindowHost::SetDocumentModified()
{
    m_document.SetModifiedFlag(TRUE);
}

void COrvantaDocWindowHost::MarkModified()
{
    // Has the same effect as SetDocumentModified; both only set the flag and neither clears it.
    m_document.SetModifiedFlag(TRUE);
}

int COrvantaDocWindowHost::IsDocumentModified() const
{
    return m_document.IsModified() ? 1 : 0;
}

CString COrvantaDocWindowHost::GetDocumentPath() const
{
    return m_document.GetPathName();
}

CString COrvantaDocWindowHost::GetDocumentTitle() const
{
    return m_document.GetTitle();
}

// Uses the folder the application has stored, or works it out from the program file's path. The
// derived folder is not stored, so it is worked out again on the next call.
CString COrvantaDocWindowHost::GetProgramFolder() const
{
    CString folder = GetOrvantaApp()->m_strProgramFolder;
    if (folder.IsEmpty())
    {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, path, MAX_PATH);
        folder = path;
        // Keeps the closing backslash: for "C:\Tools\Prog.exe" the last backslash is at index 8,
        // and the first 9 characters give "C:\Tools\". An empty path gives an empty folder,
        // because a failed search returns -1.
        folder = folder.Left(folder.ReverseFind('\\') + 1);
    }
    return folder;
}

int COrvantaDocWindowHost::GetSaveResults() const
{
    // Read from the application on each call, so a change in the program options applies from the
    // next call on.
    return GetOrvantaApp()->m_nSaveResults;
}

int COrvantaDocWindowHost::StoreResults()
{
    return m_document.SaveResultsToDatabase();
}

int COrvantaDocWindowHost::GetLoadResults() const
{
    return GetOrvantaApp()->m_nLoadResults;
}

CFEMInterfaceGeometryData* COrvantaDocWindowHost::GetGeometrySettings()
{
    // The cast gives null when there is no application object or it is of another class, and the
    // caller then gets null. The settings belong to the application, not to this document.
    COrvantaApp* app = dynamic_cast<COrvantaApp*>(AfxGetApp());
    return app ? app->m_pGeometryData : nullptr;
}
