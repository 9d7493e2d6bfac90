#pragma once

#include "OrvWin.h"
#include "OrvantaDocHost.h"

#include <atomic>

class CLegendBar;
class COrvantaDoc;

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
    void ShowMessageText(LPCSTR lpszText) override;
    CString LoadText(UINT nID) override;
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

    // The legend SetPlotLegend fills while plots are built; null: none.
    void SetPlotLegendBar(CLegendBar* pLegend) { m_pPlotLegend = pLegend; }

private:
    COrvantaDoc& m_document;
    CLegendBar* m_pPlotLegend = nullptr;
    // The progress window's thread while a solve runs.
    std::atomic<int> m_progressFinish;
    HANDLE m_hProgressThread;
    // The keyboard focus before the progress window took it.
    HWND m_hFocusBeforeProgress;
};
