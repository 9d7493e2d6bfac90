#pragma once

#include "OrvWin.h"
#include "OrvantaCmdUIState.h"
#include "OrvantaDocAnalysisCommands.h"
#include "OrvantaDocCapacitanceCommands.h"
#include "OrvantaDocDXFCommands.h"
#include "OrvantaDocData.h"
#include "OrvantaDocGeometryCommands.h"
#include "OrvantaDocOptionCommands.h"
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
// The command table's entries that only hand the command to its area's commands class:
// one line each in the class, no body of their own.
#define ORVANTA_DOC_COMMAND(area, name) \
    void name() { area.name(); }
#define ORVANTA_DOC_UPDATE(area, name) \
    void name(CCmdUI* pCmdUI) \
    { \
        COrvantaCmdUIState state(*pCmdUI); \
        area.name(state); \
    }
#define ORVANTA_DOC_FORWARD(area, name, params, args) \
    void name params { area.name args; }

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
    ORVANTA_DOC_FORWARD(m_recordCommands, RenameBoundary, (LPCSTR lpszOld, LPCSTR lpszNew), (lpszOld, lpszNew))
    ORVANTA_DOC_FORWARD(m_recordCommands, RenameSubdomain, (LPCSTR lpszOld, LPCSTR lpszNew), (lpszOld, lpszNew))
    ORVANTA_DOC_FORWARD(m_recordCommands, RenameMaterial, (LPCSTR lpszOld, LPCSTR lpszNew), (lpszOld, lpszNew))
    ORVANTA_DOC_FORWARD(m_recordCommands, RenameMeshSize, (LPCSTR lpszOld, LPCSTR lpszNew), (lpszOld, lpszNew))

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
    ORVANTA_DOC_COMMAND(m_geometryCommands, OnShowFieldView)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnSolve)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnCheckInput)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnBuildMesh)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnRefineMesh)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnRefineSelectedElements)
    ORVANTA_DOC_COMMAND(m_solveCommands, OnRefineSelectedRegions)
    ORVANTA_DOC_UPDATE(m_solveCommands, OnUpdateGeometry)
    ORVANTA_DOC_UPDATE(m_solveCommands, OnUpdateBuildMesh)
    ORVANTA_DOC_UPDATE(m_solveCommands, OnUpdateRefineMesh)
    ORVANTA_DOC_UPDATE(m_solveCommands, OnUpdateRefineSelection)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnShowMeshView)
    void OnModifiedState();
    ORVANTA_DOC_COMMAND(m_solveCommands, OnSaveResults)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateShowFieldView)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateShowMeshedField)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateShowMeshView)
    void OnUpdateModifiedState(CCmdUI* pCmdUI);
    ORVANTA_DOC_UPDATE(m_solveCommands, OnUpdateSaveResults)
    void OnUpdateNever(CCmdUI* pCmdUI);
    void OnUpdateEditing(CCmdUI* pCmdUI);
    void OnUpdateFileSave(CCmdUI* pCmdUI);
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI);
    // -- geometry editing and DXF export
public:
    ORVANTA_DOC_COMMAND(m_geometryCommands, EditGeometry)
    ORVANTA_DOC_COMMAND(m_geometryCommands, ApplyGeometry)
    ORVANTA_DOC_COMMAND(m_dxfCommands, ExportDXF)
    // A DXF drawing becomes the geometry of a new project.
    ORVANTA_DOC_COMMAND(m_dxfCommands, ImportDXF)

protected:
    ORVANTA_DOC_COMMAND(m_geometryCommands, OnApplyGeometryCommand)
    ORVANTA_DOC_UPDATE(m_geometryCommands, OnUpdateApplyGeometry)
    ORVANTA_DOC_UPDATE(m_geometryCommands, OnUpdateEditGeometry)
    ORVANTA_DOC_UPDATE(m_dxfCommands, OnUpdateExportDXF)
    ORVANTA_DOC_UPDATE(m_dxfCommands, OnUpdateImportDXF)
    ORVANTA_DOC_UPDATE(m_dxfCommands, OnUpdateImportDocumentDXF)
    // -- settings sheets and plots
public:
    ORVANTA_DOC_COMMAND(m_settingsCommands, EditProjectProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, EditMeshProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, EditSolverProperties)
    // bPick 1: reopened after the line plot's boundaries were picked.
    ORVANTA_DOC_FORWARD(m_settingsCommands, EditPlotProperties, (int bPick), (bPick))
    ORVANTA_DOC_COMMAND(m_settingsCommands, ShowSolverReport)
    using COrvantaDocData::BuildPlots;
    // Legend none: the main frame's legend pane.
    ORVANTA_DOC_FORWARD(m_settingsCommands, BuildPlots, (const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch), (pSettings, pLegend, bSwitch))

protected:
    ORVANTA_DOC_COMMAND(m_settingsCommands, OnEditProjectProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, OnEditMeshProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, OnEditSolverProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, OnEditPlotProperties)
    ORVANTA_DOC_COMMAND(m_settingsCommands, OnShowSolverReport)
    ORVANTA_DOC_UPDATE(m_settingsCommands, OnUpdateSettingsAlways)
    ORVANTA_DOC_UPDATE(m_settingsCommands, OnUpdateSettingsNotEditing)
    ORVANTA_DOC_UPDATE(m_settingsCommands, OnUpdatePlotProperties)
    ORVANTA_DOC_UPDATE(m_settingsCommands, OnUpdateSolverReport)
    // -- record commands
public:
    // Sheets of the boundaries or subdomains marked in the field view.
    ORVANTA_DOC_COMMAND(m_recordCommands, EditBoundaryProperties)
    ORVANTA_DOC_COMMAND(m_recordCommands, EditSubdomainProperties)
    // Conditions for the marked boundaries by their position.
    ORVANTA_DOC_COMMAND(m_recordCommands, EditBoundaryGroup)
    // One named record from the project tree; nothing for null.
    ORVANTA_DOC_FORWARD(m_recordCommands, EditBoundaryRecord, (CFEMInterfaceBoundCondData* pRecord), (pRecord))
    ORVANTA_DOC_FORWARD(m_recordCommands, EditSubdomainRecord, (CFEMInterfaceSubdomainData* pRecord), (pRecord))
    ORVANTA_DOC_FORWARD(m_recordCommands, EditMaterialRecord, (CFEMInterfaceMaterialData* pMaterial), (pMaterial))
    ORVANTA_DOC_FORWARD(m_recordCommands, EditMeshSizeRecord, (CFEMInterfaceMeshSizeData* pRecord), (pRecord))
    // The new material, or null after Cancel.
    CFEMInterfaceMaterialData* NewLibraryMaterial();
    CFEMInterfaceMaterialData* NewProjectMaterial();
    ORVANTA_DOC_COMMAND(m_recordCommands, EditMaterialLibrary)
    // -- switches and options
    // The line-plot path takes the picked boundaries and the plot sheet opens again.
    ORVANTA_DOC_COMMAND(m_settingsCommands, EndLinePlotBoundarySelection)
    ORVANTA_DOC_COMMAND(m_switchCommands, ShowFieldLinesCompPlot)
    ORVANTA_DOC_COMMAND(m_optionCommands, ShowBoundarySummary)
    ORVANTA_DOC_COMMAND(m_switchCommands, ShowCaptionHint)

protected:
    ORVANTA_DOC_COMMAND(m_switchCommands, OnPickBoundaryGroup)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnPickBoundaryName)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnPickSubdomainName)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnBoundaryDrawOption)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnShowBoundaryNames)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnShowSegmentNumbers)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnColourByMaterial)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnColourByPotential)
    ORVANTA_DOC_COMMAND(m_switchCommands, OnMeshShowBoundaries)
    ORVANTA_DOC_COMMAND(m_optionCommands, OnProgramOptions)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdatePickBoundaryGroup)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdatePickBoundaryName)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdatePickSubdomainName)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateBoundaryDrawOption)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateShowBoundaryNames)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateShowSegmentNumbers)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateColourByMaterial)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateColourByPotential)
    ORVANTA_DOC_UPDATE(m_switchCommands, OnUpdateMeshShowBoundaries)
    ORVANTA_DOC_UPDATE(m_optionCommands, OnUpdateProgramOptions)
    ORVANTA_DOC_COMMAND(m_recordCommands, OnEditBoundaryGroup)
    ORVANTA_DOC_UPDATE(m_recordCommands, OnUpdateEditBoundaryGroup)
    // -- capacitance analysis
    ORVANTA_DOC_COMMAND(m_capacitanceCommands, OnCapacitance)
    ORVANTA_DOC_UPDATE(m_analysisCommands, OnUpdateCapacitance)
    // -- report output
public:
    // Owns the report window; made on the first report command.
    std::unique_ptr<CReportObserver> m_pReportObserver;
    CReportObserver& m_ReportObserver;

protected:
    ORVANTA_DOC_COMMAND(m_reportCommands, OnReport)
    ORVANTA_DOC_UPDATE(m_analysisCommands, OnUpdateReport)
    // -- undo drop-downs and automation
    DECLARE_MESSAGE_MAP()

private:
    // The commands' bodies, one object per area.
    COrvantaDocSolveCommands m_solveCommands;
    COrvantaDocGeometryCommands m_geometryCommands;
    COrvantaDocDXFCommands m_dxfCommands;
    COrvantaDocSettingsCommands m_settingsCommands;
    COrvantaDocRecordCommands m_recordCommands;
    COrvantaDocSwitchCommands m_switchCommands;
    COrvantaDocOptionCommands m_optionCommands;
    COrvantaDocCapacitanceCommands m_capacitanceCommands;
    COrvantaDocReportCommands m_reportCommands;
    COrvantaDocAnalysisCommands m_analysisCommands;
};
