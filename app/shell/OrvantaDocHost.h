#pragma once

#include "OrvCore.h"
#include "OrvantaViewIndex.h"

#include <vector>

class CFEMInputData;
class CFEMInterfaceGeometryData;
class CFEMInterfacePlotPropertyData;
class CFEMSolverProgressData;

// What the document's data asks of the side that shows it: messages for the user,
// notices for the frame and the views, and the program's settings. The data calls
// it through the host its owner sets (COrvantaDocData::SetHost).
class IOrvantaDocHost : public COrvantaViewIndex
{
public:
    virtual ~IOrvantaDocHost() = default;

    // -- output and messages
    virtual void AddOutputMessage(UINT nID, int nIcon, int bTime) = 0;
    virtual void AddOutputText(LPCSTR lpszText, int nIcon, int bTime) = 0;
    virtual void ShowMessage(UINT nID) = 0;
    // A message that tells of a success rather than warns.
    virtual void ShowInformation(UINT nID) { ShowMessage(nID); }
    virtual void ShowMessageText(LPCSTR lpszText) = 0;
    virtual CString LoadText(UINT nID) = 0;
    // A yes/no question: 1 when the user answers yes.
    virtual int AskQuestion(UINT nID) = 0;
    // A message that warns the user that something was not done.
    virtual void ShowWarning(UINT nID) = 0;

    // -- views and frame
    // 1 field view, 2 mesh view.
    virtual void SwitchView(int nIndex) = 0;
    // The field view shows the marked subdomains (bSubdomains 1) or boundaries.
    virtual void ZoomToMarked(int bSubdomains) = 0;
    virtual void UpdateViews() = 0;
    virtual void ShowSolveHint() = 0;
    virtual void OnModelChanged() = 0;
    virtual void UpdateProjectTree(int nType) = 0;
    virtual void RedrawFieldView(int bErase) = 0;
    virtual void UpdateMaterialLegend() = 0;
    virtual void UpdatePotentialLegend() = 0;
    // The legend pane empty: the project's plots and colours are gone.
    virtual void ClearLegend() = 0;
    // The legend of the colour map (bContour 0) or of the contour plot over the range.
    virtual void SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData& settings, double dMin,
                               double dMax) = 0;
    // 3 the result plot view (bLegend: with the legend pane), 4 the line-plot view
    // (its graph refilled when it is active).
    virtual void ShowPlotView(int nView, int bLegend) = 0;
    virtual void ShowWaitCursor(int bShow) = 0;
    // The view the frame shows (viewField without a frame).
    virtual int GetCurrentView() const = 0;
    // The legend pane shown or hidden.
    virtual void ShowLegendPane(int bShow) = 0;
    // The mesh view drawn again when it is shown.
    virtual void RedrawMeshView() = 0;
    virtual void ShowLinePlotView() = 0;
    // The line plot drawn again when its view is shown.
    virtual void RedrawActiveLinePlot() = 0;
    // The text in the frame's caption bar.
    virtual void SetCaptionText(LPCSTR lpszText) = 0;

    // -- the geometry editor
    // The editor view shown with the model's drawing, fitted to the window.
    virtual void OpenGeometryEditor(CFEMInputData& model) = 0;
    // 1 while the editor view is the one shown.
    virtual int IsGeometryEditorActive() const = 0;
    // The drawing of the editor into the model and the positions of its selected objects.
    virtual void TakeGeometryEditorDrawing(CFEMInputData& model, std::vector<int>& selection) = 0;
    // The model's drawing back into the editor, as it is shown, with the objects at the positions selected.
    virtual void ReturnToGeometryEditor(CFEMInputData& model, const std::vector<int>& selection) = 0;

    // -- solving
    // The progress window watches the record from BeginProgress until EndProgress.
    virtual void BeginProgress(CFEMSolverProgressData* pProgress) = 0;
    virtual void EndProgress() = 0;
    virtual void SolveFinishedBeep() = 0;
    // Question 63019: 1 when the user wants to solve first.
    virtual int AskSolveBeforePlots() = 0;
    // The question of a save dialog about an existing file: 1 when the user lets it be replaced.
    virtual int AskReplaceFile(LPCSTR lpszPath) = 0;

    // -- the document and the program's settings
    virtual void SetDocumentModified() = 0;
    virtual void MarkModified() = 0;
    // 1 while the project has changes its file does not hold.
    virtual int IsDocumentModified() const = 0;
    virtual CString GetDocumentPath() const = 0;
    virtual CString GetDocumentTitle() const = 0;
    virtual CString GetProgramFolder() const = 0;
    // Whether the results database is written after a solve ("SaveResults").
    virtual int GetSaveResults() const = 0;
    // The results database after a solve; 1 when written.
    virtual int StoreResults() = 0;
    // Whether the results database is read on open ("LoadResults").
    virtual int GetLoadResults() const = 0;
    // The program's geometry analysis settings; null: the analysis's own defaults.
    virtual CFEMInterfaceGeometryData* GetGeometrySettings() = 0;
};
