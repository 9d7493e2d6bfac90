#pragma once

#include "OrvWin.h"
#include "OrvantaDocHost.h"

#include <atomic>

class CGeometryEditor;
class CLegendBar;
class COrvantaDoc;
class CWnd;

// The window side of the document: messages in boxes and the output pane, notices
// to the main frame, its views and legend, the progress window while a solve runs
// and the program's settings.
class COrvantaDocWindowHost : public IOrvantaDocHost
{
public:
    explicit COrvantaDocWindowHost(COrvantaDoc& document);

    void AddOutputMessage(UINT nID, int nIcon, int bTime) override;
    void AddOutputText(LPCSTR lpszText, int nIcon, int bTime) override;
    void ShowMessage(UINT nID) override;
    void ShowInformation(UINT nID) override;
    void ShowMessageText(LPCSTR lpszText) override;
    CString LoadText(UINT nID) override;
    int AskQuestion(UINT nID) override;
    void ShowWarning(UINT nID) override;
    void SwitchView(int nIndex) override;
    void ZoomToMarked(int bSubdomains) override;
    void UpdateViews() override;
    void ShowSolveHint() override;
    void OnModelChanged() override;
    void UpdateProjectTree(int nType) override;
    void RedrawFieldView(int bErase) override;
    void UpdateMaterialLegend() override;
    void UpdatePotentialLegend() override;
    void ClearLegend() override;
    void SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData& settings, double dMin,
                       double dMax) override;
    void ShowPlotView(int nView, int bLegend) override;
    void ShowWaitCursor(int bShow) override;
    int GetCurrentView() const override;
    void ShowLegendPane(int bShow) override;
    void RedrawMeshView() override;
    void ShowLinePlotView() override;
    void RedrawActiveLinePlot() override;
    void SetCaptionText(LPCSTR lpszText) override;
    void OpenGeometryEditor(CFEMInputData& model) override;
    int IsGeometryEditorActive() const override;
    void TakeGeometryEditorDrawing(CFEMInputData& model, std::vector<int>& selection) override;
    void ReturnToGeometryEditor(CFEMInputData& model, const std::vector<int>& selection) override;
    void BeginProgress(CFEMSolverProgressData* pProgress) override;
    void EndProgress() override;
    void SolveFinishedBeep() override;
    int AskSolveBeforePlots() override;
    int AskReplaceFile(LPCSTR lpszPath) override;
    void SetDocumentModified() override;
    void MarkModified() override;
    CString GetDocumentPath() const override;
    CString GetDocumentTitle() const override;
    CString GetProgramFolder() const override;
    int IsDocumentModified() const override;
    int GetSaveResults() const override;
    int StoreResults() override;
    int GetLoadResults() const override;
    CFEMInterfaceGeometryData* GetGeometrySettings() override;

    // The legend SetPlotLegend fills while plots are built; null: the frame's legend pane.
    void SetPlotLegendBar(CLegendBar* pLegend) { m_pPlotLegend = pLegend; }
    // The owner of the sheets, dialogs and file dialogs the commands open.
    CWnd* GetDialogParent() const;
    // The editor while its view is shown, for settings that reach it at once; else null.
    CGeometryEditor* GetShownGeometryEditor() const;
    // Asks about unsaved changes as the document does before it is replaced; 1: go on.
    int SaveModifiedDocument();
    // A new untitled project in place of the open one; 1 when it was made.
    int StartUntitledDocument();

private:
    COrvantaDoc& m_document;
    CLegendBar* m_pPlotLegend = nullptr;
    // The progress window's thread while a solve runs.
    std::atomic<int> m_progressFinish;
    HANDLE m_hProgressThread;
    // The keyboard focus before the progress window took it.
    HWND m_hFocusBeforeProgress;
};
