#pragma once

#include "OrvWin.h"
#include "OrvantaDocCapacitanceCommands.h"
#include "OrvantaDocData.h"
#include "OrvantaDocGeometryCommands.h"
#include "OrvantaDocRecordCommands.h"
#include "OrvantaDocReportCommands.h"
#include "OrvantaDocSettingsCommands.h"
#include "OrvantaDocSolveCommands.h"
#include "OrvantaDocSwitchCommands.h"
#include "OrvantaDocWindowHost.h"

#include <memory>

class CLegendBar;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class CMainFrame;
class IReportFigureSource;
class CReportObserver;

// The program's single document: the project and everything computed from it
// (COrvantaDocData), wrapped in the framework's document. Its window side is the
// host it sets on the contents; each command of its table forwards to the commands
// object of its area.
class COrvantaDoc : public CDocument, public COrvantaDocData
{
    DECLARE_DYNCREATE(COrvantaDoc)

    // The window side the contents call; first made and last gone, so that the
    // members after it reach the frame while they are made and destroyed.
    COrvantaDocWindowHost m_host;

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

    // The results database beside the project's file; 1 when written.
    int SaveResultsToDatabase();
    // Renames the uses of a record (the tree renames the record itself).
    void RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew);

    // Set while the frame closes the program: closing does not ask about edits again.
    int m_bClosingFrame;

    // The main frame and the index of the view it shows (1 without a frame).
    CMainFrame* GetMainFrame() const;
    // The frame, as the report writers draw their figures through it; null without a frame.
    IReportFigureSource* GetFigureSource() const;
    int GetCurrentViewIndex() const;
    // The host set on the contents: the frame, views and legend they notify.
    COrvantaDocWindowHost& GetWindowHost() { return m_host; }
    // Texts and the project's path for the report writers, as the host gives them.
    CString LoadText(UINT nID) { return GetHost().LoadText(nID); }
    CString GetDocumentPath() const { return GetHost().GetDocumentPath(); }

protected:
    // -- views, solve and mesh, the file commands' states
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
    // -- switches and options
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
    void OnEditBoundaryGroup();
    void OnUpdateEditBoundaryGroup(CCmdUI* pCmdUI);
    // -- capacitance analysis
    void OnCapacitance();
    void OnUpdateCapacitance(CCmdUI* pCmdUI);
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
    // The commands' bodies, one object per area.
    COrvantaDocSolveCommands m_solveCommands;
    COrvantaDocGeometryCommands m_geometryCommands;
    COrvantaDocSettingsCommands m_settingsCommands;
    COrvantaDocRecordCommands m_recordCommands;
    COrvantaDocSwitchCommands m_switchCommands;
    COrvantaDocCapacitanceCommands m_capacitanceCommands;
    COrvantaDocReportCommands m_reportCommands;
};
