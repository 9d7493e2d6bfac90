#pragma once

#include "OrvantaDocHost.h"

class COrvantaDocData;

// The host of a document shown by no window: messages and notices go nowhere, texts
// come from the resources, the results database is written and read beside the
// project. Test hosts derive from it and record what they are told.
class COrvantaDocDefaultHost : public IOrvantaDocHost
{
public:
    explicit COrvantaDocDefaultHost(COrvantaDocData& document);

    void AddOutputMessage(UINT nID, int nIcon, int bTime) override;
    void AddOutputText(LPCSTR lpszText, int nIcon, int bTime) override;
    void ShowMessage(UINT nID) override;
    void ShowMessageText(LPCSTR lpszText) override;
    CString LoadText(UINT nID) override;
    // Without a user to ask, the answer is no.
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
    // No frame: the field view.
    int GetCurrentView() const override;
    void ShowLegendPane(int bShow) override;
    void RedrawMeshView() override;
    void ShowLinePlotView() override;
    void RedrawActiveLinePlot() override;
    void SetCaptionText(LPCSTR lpszText) override;
    // No editor: nothing is shown, drawn or taken.
    void OpenGeometryEditor(CFEMInputData& model) override;
    int IsGeometryEditorActive() const override;
    void TakeGeometryEditorDrawing(CFEMInputData& model, std::vector<int>& selection) override;
    void ReturnToGeometryEditor(CFEMInputData& model, const std::vector<int>& selection) override;
    void BeginProgress(CFEMSolverProgressData* pProgress) override;
    void EndProgress() override;
    void SolveFinishedBeep() override;
    int AskSolveBeforePlots() override;
    // Without a user to ask, an existing file is never replaced.
    int AskReplaceFile(LPCSTR lpszPath) override;
    void SetDocumentModified() override;
    void MarkModified() override;
    // No window keeps a modified flag: 0.
    int IsDocumentModified() const override;
    // The file the document last read or wrote.
    CString GetDocumentPath() const override;
    // The file name of the document's path.
    CString GetDocumentTitle() const override;
    CString GetProgramFolder() const override;
    int GetSaveResults() const override;
    int StoreResults() override;
    int GetLoadResults() const override;
    // No program: null.
    CFEMInterfaceGeometryData* GetGeometrySettings() override;

private:
    COrvantaDocData& m_document;
};
