#pragma once

#include "OrvWin.h"
#include "OrvantaDocData.h"

#include <atomic>
#include <memory>

class CLegendBar;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class CMainFrame;
class CReportObserver;

// The program's single document: the project and everything computed from it
// (COrvantaDocData), wrapped in the framework's document.
class COrvantaDoc : public CDocument, public COrvantaDocData
{
    DECLARE_DYNCREATE(COrvantaDoc)

public:
    COrvantaDoc();
    ~COrvantaDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;
    BOOL SaveModified() override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    void OnCloseDocument() override;

    // The window side of the contents.
    void AddOutputMessage(UINT nID, int nIcon, int bTime) override;
    void ShowMessage(UINT nID) override;
    void OnModelChanged() override;
    void UpdateProjectTree(int nType) override;
    int GetLoadResults() const override;
    void AddOutputText(LPCSTR lpszText, int nIcon, int bTime) override;
    void ShowMessageText(LPCSTR lpszText) override;
    void SwitchView(int nIndex) override;
    void ZoomToMarked(int bSubdomains) override;
    void UpdateViews() override;
    void ShowSolveHint() override;
    void BeginProgress(CFEMSolverProgressData* pProgress) override;
    void EndProgress() override;
    int GetSaveResults() const override;
    int StoreResults() override;
    CString GetDocumentPath() const override;
    void SolveFinishedBeep() override;

    int SaveResultsToDatabase();
    // Renames the uses of a record (the tree renames the record itself).
    void RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew);

    // Set while the frame closes the program: closing does not ask about edits again.
    int m_bClosingFrame;

protected:
    CMainFrame* GetMainFrame() const;
    int GetCurrentViewIndex() const;

    void OnShowFieldView();
    void OnSolve();
    void OnCheckInput();
    void OnBuildMesh();
    void OnRefineMesh();
    void OnRefineSelectedElements();
    void OnRefineSelectedRegions();
    void OnUpdateGeometry(CCmdUI* pCmdUI);
    void OnUpdateBuildMesh(CCmdUI* pCmdUI);
    void OnUpdateRefineMesh(CCmdUI* pCmdUI);
    void OnUpdateRefineSelection(CCmdUI* pCmdUI);
    void OnShowMeshView();
    void OnModifiedState();
    void OnSaveResults();
    void OnUpdateShowFieldView(CCmdUI* pCmdUI);
    void OnUpdateShowMeshedField(CCmdUI* pCmdUI);
    void OnUpdateShowMeshView(CCmdUI* pCmdUI);
    void OnUpdateModifiedState(CCmdUI* pCmdUI);
    void OnUpdateSaveResults(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);
    void OnUpdateEditing(CCmdUI* pCmdUI);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    // -- geometry editing and DXF export
public:
    void EditGeometry();
    void ApplyGeometry();
    void ExportDXF();
    // A DXF drawing becomes the geometry of a new project.
    void ImportDXF();
    void SetDocumentModified() override;

protected:
    void OnApplyGeometryCommand();
    void OnUpdateApplyGeometry(CCmdUI* pCmdUI);
    void OnUpdateEditGeometry(CCmdUI* pCmdUI);
    void OnUpdateExportDXF(CCmdUI* pCmdUI);
    void OnUpdateImportDXF(CCmdUI* pCmdUI);
    void OnUpdateImportDocumentDXF(CCmdUI* pCmdUI);
    // -- settings sheets and plots
public:
    void EditProjectProperties();
    void EditMeshProperties();
    void EditSolverProperties();
    // bPick 1: reopened after the line plot's boundaries were picked.
    void EditPlotProperties(int bPick);
    void ShowSolverReport();
    using COrvantaDocData::BuildPlots;
    // Legend none: the main frame's legend pane.
    void BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch);
    int AskSolveBeforePlots() override;
    void SetPlotLegend(int bContour, const CFEMInterfacePlotPropertyData& settings, double dMin, double dMax) override;
    void ShowPlotView(int nView, int bLegend) override;
    void ShowWaitCursor(int bShow) override;

protected:
    void OnEditProjectProperties();
    void OnEditMeshProperties();
    void OnEditSolverProperties();
    void OnEditPlotProperties();
    void OnShowSolverReport();
    void OnUpdateSettingsAlways(CCmdUI* pCmdUI);
    void OnUpdateSettingsNotEditing(CCmdUI* pCmdUI);
    void OnUpdatePlotProperties(CCmdUI* pCmdUI);
    void OnUpdateSolverReport(CCmdUI* pCmdUI);
    // The legend the plot building fills while it runs.
    CLegendBar* m_pPlotLegend = nullptr;
    // -- record commands
public:
    // Sheets of the boundaries or subdomains marked in the field view.
    void EditBoundaryProperties();
    void EditSubdomainProperties();
    // Conditions for the marked boundaries by their position.
    void EditBoundaryGroup();
    // One named record from the project tree; nothing for null.
    void EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord);
    void EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord);
    void EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial);
    void EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord);
    // The new material, or null after Cancel.
    CFEMInterfaceMaterialData* NewLibraryMaterial();
    CFEMInterfaceMaterialData* NewProjectMaterial();
    void EditMaterialLibrary();
    void MarkModified() override;
    void RedrawFieldView(int bErase) override;
    void UpdateMaterialLegend() override;
    void UpdatePotentialLegend() override;

protected:
    // The library file beside the program, read when the document is made.
    void LoadMaterialLibrary();
    // -- switches and options
public:
    // The line-plot path takes the picked boundaries and the plot sheet opens again.
    void EndLinePlotBoundarySelection();
    void ShowFieldLinesCompPlot();
    void ShowBoundarySummary();
    void ShowCaptionHint();

protected:
    void OnPickBoundaryGroup();
    void OnPickBoundaryName();
    void OnPickSubdomainName();
    void OnBoundaryDrawOption();
    void OnShowBoundaryNames();
    void OnShowSegmentNumbers();
    void OnColourByMaterial();
    void OnColourByPotential();
    void OnMeshShowBoundaries();
    void OnProgramOptions();
    void OnUpdatePickBoundaryGroup(CCmdUI* pCmdUI);
    void OnUpdatePickBoundaryName(CCmdUI* pCmdUI);
    void OnUpdatePickSubdomainName(CCmdUI* pCmdUI);
    void OnUpdateBoundaryDrawOption(CCmdUI* pCmdUI);
    void OnUpdateShowBoundaryNames(CCmdUI* pCmdUI);
    void OnUpdateShowSegmentNumbers(CCmdUI* pCmdUI);
    void OnUpdateColourByMaterial(CCmdUI* pCmdUI);
    void OnUpdateColourByPotential(CCmdUI* pCmdUI);
    void OnUpdateMeshShowBoundaries(CCmdUI* pCmdUI);
    void OnUpdateProgramOptions(CCmdUI* pCmdUI);
    // A field-view switch: enabled and checked only while the field view is shown.
    void UpdateFieldViewSwitch(CCmdUI* pCmdUI, int bSet);
    // A picking switch: enabled unless the editor holds edits.
    void UpdatePickSwitch(CCmdUI* pCmdUI, int bSet);
    void OnEditBoundaryGroup();
    void OnUpdateEditBoundaryGroup(CCmdUI* pCmdUI);
    // -- capacitance analysis
    void OnCapacitance();
    void OnUpdateCapacitance(CCmdUI* pCmdUI);
    CString GetDocumentTitle() const override;
    CString GetProgramFolder() const override;
    // -- report output
public:
    // Owns the report window; made on the first report command.
    std::unique_ptr<CReportObserver> m_pReportObserver;
    CReportObserver& m_ReportObserver;

protected:
    void OnReport();
    void OnUpdateReport(CCmdUI* pCmdUI);
    // -- undo drop-downs and automation
    DECLARE_MESSAGE_MAP()

private:
    // The progress window's thread while a solve runs.
    std::atomic<int> m_progressFinish;
    HANDLE m_hProgressThread;
};
