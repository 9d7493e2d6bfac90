#pragma once

#include "OrvCore.h"

#include "FEMContourPlotData.h"
#include "FEMFieldLinesData.h"
#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "FEMInterfaceMaterialLibraryData.h"
#include "FEMInterfaceMeshReportData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceSolverReportData.h"
#include "FEMLinePlotData.h"
#include "FEMMeshExportData.h"
#include "FEMStressVolumeData.h"
#include "FEMSurfacePlotData.h"
#include "FEMTaskStatistics.h"
#include "FEMWedgeData.h"
#include "OrvantaDisplaySwitches.h"
#include "OrvantaDocDefaultHost.h"
#include "OrvantaEditState.h"
#include "OrvantaSolveState.h"

#include <utility>
#include <vector>

class CArchive;
class CFEMInterfaceGeometryData;
class CFEMInputData;
class CFEMCapacitanceData;
class CFEMInterfaceTreeData;
class CSoltrane;

// What the program's document holds and how it reads and writes a project: the
// project data, the solver facade, the result objects the views draw and the
// program's state flags. Messages for the user and notices for the frame go
// through the host its owner sets; without one the windowless default host
// answers, so the whole of it works without windows.
class COrvantaDocData
{
public:
    COrvantaDocData();
    virtual ~COrvantaDocData();

    // The side that shows the document; null: the default host. The host outlives
    // its use by the document.
    void SetHost(IOrvantaDocHost* pHost);
    IOrvantaDocHost& GetHost() const { return *m_pHost; }
    // The project file last read or written.
    const CString& GetProjectPath() const { return m_strPathName; }
    // The display switches of the field and mesh views.
    const COrvantaDisplaySwitches& GetDisplaySwitches() const { return m_displaySwitches; }
    COrvantaDisplaySwitches& DisplaySwitches() { return m_displaySwitches; }
    // Mesh, task and solution, the views' rebuild marks and the results database's status
    // at the last open (CSoltrane::LoadFromDB's, or resultsNotStored: no database beside
    // the project).
    const COrvantaSolveState& GetSolveState() const { return m_solveState; }
    COrvantaSolveState& SolveState() { return m_solveState; }
    // Geometry editing, the line plot's path pick, the line-plot and result views' modes
    // and the frame's marks.
    const COrvantaEditState& GetEditState() const { return m_editState; }
    COrvantaEditState& EditState() { return m_editState; }

    // Results of ReadProjectFile.
    enum
    {
        readDone = 0,
        readNotOpened = 1,   // the file could not be opened; nothing changed
        readFailed = 2,      // empty or damaged (the message naming the file shown); nothing changed
        readRefused = 3      // version refused (63303 or 63304 shown); the contents are emptied
    };
    // The results load status of a project read without a results database beside it.
    enum
    {
        resultsNotStored = -2
    };
    // Results of WriteProjectFile.
    enum
    {
        writeDone = 0,
        writeNoGeometry = 1, // 63039 shown; no file was touched
        writeFailed = 2      // the file could not be written (its cause shown); the old file stays
    };

    void ClearContents(int keepGeometry, int keepSettings, int keepUnits);
    void UpdatePreviewMesh();
    void FreeSavedRecords();

    // Nodes, segments and closed curves.
    BOOL HasGeometry() const;
    BOOL HasNodesAndSegments() const;

    // The document body inside an archive (loading throws an archive exception for
    // a body that cannot be read).
    void SerializeContents(CArchive& ar);
    // Reads a project file: checked as a whole first, so that an empty or damaged file
    // leaves the open project as it was. loadResults: read the results database too.
    int ReadProjectFile(LPCTSTR lpszPathName);
    // Writes through a temporary file beside the target and puts it in place; a
    // failure shows its cause (read-only, disk full, folder missing, a folder in the way).
    int WriteProjectFile(LPCTSTR lpszPathName);
    // Writes the results database beside the project; 1 when written.
    int SaveResultsToDatabase(LPCTSTR lpszPathName);
    // The database status kept by the last open, as the frame reports it.
    void ReportOpenedDocument(int loadResults);

    // The project tree's record: type 0 all groups, 1 boundaries, 2 subdomains,
    // 3 materials, 4 mesh sizes.
    void FillTreeData(CFEMInterfaceTreeData& tree, int type);

    // Mesh, solve and refinement.
    // 1 when every input check passes; report 1 announces a pass.
    int CheckInput(int report);
    void BuildMesh();
    // 1 when a solution exists afterwards.
    int Solve();
    void ReportMeshResult();
    void RefineMesh();
    void RefineSelectedElements();
    void RefineSelectedRegions();

    // -- geometry editing and DXF export
    // Copies the records and each segment's pair of closed curves before editing.
    void SaveRecordsForEdit();
    // Records of the new geometry; segmentMap holds per new segment the old segment
    // it comes from (0 for a new one).
    void RebuildRecords(const std::vector<int>& segmentMap);
    // Puts the document into editing: records saved, results gone, nodes and segments kept.
    void BeginGeometryEditing();
    // Analyses the nodes and segments written from the editor. 0: the records are rebuilt
    // and editing ends; otherwise the analyser's result, the model's segments renumbered
    // from segmentMap where it fits, and editing goes on.
    int ApplyEditedGeometry(CFEMInterfaceGeometryData* pSettings, std::vector<int>& selection,
                            std::vector<int>& segmentMap);
    // The file name the DXF export proposes for a document title.
    static CString GetDXFFileName(const CString& title, const CString& untitled);
    // 0 written, 1 not opened, 2 nothing to write.
    int ExportDXFFile(LPCSTR lpszPathName);
    // Reads a DXF drawing into model and analyses it there, with the failure's output line
    // and message shown. 0 done; 1 to 7 the reader's result; 8 the analysis failed.
    int ReadDXFDrawing(LPCSTR lpszPathName, const CFEMInterfaceGeometryData* pSettings, CFEMInputData& model);
    // The project's geometry becomes the analysed model, with a default record for every
    // segment and closed curve; the caller has emptied the project first.
    void TakeImportedGeometry(CFEMInputData& model);
    // -- settings sheets and plots
    // Fills the result objects from the plot settings (none: the project's); bSwitch 1
    // marks the plots changed and shows the matching view. Without a solution only
    // after the user agreed to solve and the solve succeeded.
    void BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, int bSwitch);
    // The plot objects built again from the project's plot settings after something else
    // (a report's figure) filled them; the shown and graphed marks of the field lines and
    // the comparison switch stay the user's. Nothing without a solution.
    void RebuildUserPlots();
    // The factor of the legend's range for a colour-map (bContour 0) or contour quantity.
    static double PlotLegendFactor(int nTaskKind, int nQuantity, int bContour, const CFEMGlobalUnitsData& solver,
                                   const CFEMInterfaceGlobalUnitsData& units);
    // The plot sheet's parts after OK: the changed ones copied back, then the exclusions
    // (line plot alone, colour map without contours and field lines). 1 when a part changed.
    int TakePlotSettings(const CFEMInterfacePlotPropertyData& edited);
    // Results of TakeProjectSettings, or-ed.
    enum
    {
        takenProperties = 1,
        takenTask = 2,
        takenUnits = 4
    };
    int TakeProjectSettings(const CFEMInterfaceProjectPropertyData& properties, const CFEMInterfaceTaskData& task,
                            const CFEMInterfaceGlobalUnitsData& units);
    // The mesh sheet's settings, grid mode and mesh-size records; 1 when anything changed
    // (mesh, task and solution are reset then).
    int TakeMeshSettings(const CFEMInterfaceMeshPropertyData& mesh, int nGridMode,
                         const std::vector<CFEMInterfaceMeshSizeData*>& sizes);
    // 1 when a part changed; the solution stays.
    int TakeSolverSettings(const CFEMInterfaceSolverMainData& main, const CFEMInterfaceSolverAdaptiveData& adaptive);
    // Boundary and subdomain measures from the preview mesh for the task kind.
    void RefreshRecordMeasures();
    // -- record commands
    // Mesh, task and solution are dropped: the next solve meshes again.
    void ResetResults();
    void OnBoundariesChanged();
    void OnSubdomainsChanged();
    void OnMaterialsChanged();
    // The field view highlights the uses of a named record.
    void SelectBoundaryByName(LPCSTR lpszName);
    void SelectSubdomainByName(LPCSTR lpszName);
    void ClearSelection();
    // The tree has removed the record's leaf; its uses lose the name.
    void DeleteBoundaryRecord(LPCSTR lpszName, int bRedraw);
    void DeleteSubdomainRecord(LPCSTR lpszName, int bRedraw);
    void DeleteMaterialRecord(LPCSTR lpszName);
    void DeleteMeshSizeRecord(LPCSTR lpszName);
    // Conditions for the marked segments by their position: kind 1 first order, else
    // second; variation 0 left and right (a, c), 1 top and bottom (a, b), 2 none.
    void AssignBoundaryGroup(int nKind, LPCSTR lpszPrefix, int nVariation, double a, double b, double c, double d);
    // A material's values from its dialog; 1 when a property changed (the results are reset).
    int ApplyMaterialValues(CFEMInterfaceMaterialData* pMaterial, LPCSTR lpszName, const double values[4]);

    // -- capacitance analysis
    // The conductors and the zero-potential group of the capacitance settings.
    void BuildCapacitanceRequest(CFEMCapacitanceData& request);
    // The analysis with the project's capacitance settings and its report.
    void RunCapacitance();
    // 1 when the report was written; nothing is written for an empty path or a
    // result without its M x M matrix.
    int WriteCapacitanceReport(LPCSTR lpszPath, int bText, const CFEMCapacitanceData& result);
    // Text unless the file name's extension is html, htm, HTML or HTM.
    static int IsTextReportName(LPCSTR lpszPath);
    // A relative report name taken against the project's folder (the program's
    // folder for a project never saved).
    CString GetAbsoluteReportPath(LPCSTR lpszName) const;
    // Whether a report may be written to the path (and its companion folder, when
    // given): 1 when nothing is there, when the user chose the path in a save dialog
    // or allowed it before for this project, or when the user allows it now.
    int MayWriteReportFile(LPCSTR lpszPath, LPCSTR lpszFolder = nullptr);
    // The path is the user's choice for this project: it is written without a question.
    void ApproveReportFile(LPCSTR lpszPath);

    // The material library.
    CFEMInterfaceMaterialLibraryData& MaterialLibrary() { return m_materialLibrary; }
    const CFEMInterfaceMaterialLibraryData& MaterialLibrary() const { return m_materialLibrary; }
    // The project: model, settings and records.
    CFEMInterfaceProjectData& ProjectData() { return m_projectData; }
    const CFEMInterfaceProjectData& ProjectData() const { return m_projectData; }
    // The project's plot settings, as the views draw them.
    const CFEMInterfacePlotPropertyData& GetPlotSettings() const { return m_projectData.m_PlotPropertyData; }
    // The mesh as the solver returns it.
    CFEMMeshExportData& Mesh() { return m_mesh; }
    const CFEMMeshExportData& Mesh() const { return m_mesh; }
    // The coarse display mesh of the model and its measures.
    CFEMMeshExportData& PreviewMesh() { return m_previewMesh; }
    const CFEMMeshExportData& PreviewMesh() const { return m_previewMesh; }
    // Result objects that BuildPlots fills.
    CFEMContourPlotData& ContourPlot() { return m_contourPlot; }
    const CFEMContourPlotData& ContourPlot() const { return m_contourPlot; }
    CFEMLinePlotData& LinePlot() { return m_linePlot; }
    const CFEMLinePlotData& LinePlot() const { return m_linePlot; }
    CFEMSurfacePlotData& SurfacePlot() { return m_surfacePlot; }
    const CFEMSurfacePlotData& SurfacePlot() const { return m_surfacePlot; }
    CFEMFieldLinesData& FieldLines() { return m_fieldLines; }
    const CFEMFieldLinesData& FieldLines() const { return m_fieldLines; }
    CFEMInterfaceFieldLinesCompPlotData& FieldLinesComparison() { return m_fieldLinesComparison; }
    const CFEMInterfaceFieldLinesCompPlotData& FieldLinesComparison() const { return m_fieldLinesComparison; }
    // The records of the last solve and mesh build.
    CFEMInterfaceSolverReportData& SolverReport() { return m_solverReport; }
    const CFEMInterfaceSolverReportData& SolverReport() const { return m_solverReport; }
    CFEMInterfaceMeshReportData& MeshReport() { return m_meshReport; }
    const CFEMInterfaceMeshReportData& MeshReport() const { return m_meshReport; }
    // Segment numbers of the boundaries marked in the field view.
    std::vector<int>& MarkedBoundaries() { return m_markedBoundaries; }
    const std::vector<int>& MarkedBoundaries() const { return m_markedBoundaries; }
    // Curve numbers of the subdomains marked in the field view.
    std::vector<int>& UnassignedSubdomains() { return m_unassignedSubdomains; }
    const std::vector<int>& UnassignedSubdomains() const { return m_unassignedSubdomains; }
    // Elements chosen for refinement; the mesh view's selection.
    std::vector<int>& RefinedElements() { return m_refinedElements; }
    const std::vector<int>& RefinedElements() const { return m_refinedElements; }
    // Records and curve pairs saved when geometry editing starts.
    std::vector<CFEMInterfaceBoundCondData*>& SavedBoundaries() { return m_savedBoundaries; }
    const std::vector<CFEMInterfaceBoundCondData*>& SavedBoundaries() const { return m_savedBoundaries; }
    std::vector<CFEMInterfaceSubdomainData*>& SavedSubdomains() { return m_savedSubdomains; }
    const std::vector<CFEMInterfaceSubdomainData*>& SavedSubdomains() const { return m_savedSubdomains; }
    std::vector<std::pair<int, int>>& SavedSegmentCurves() { return m_savedSegmentCurves; }
    const std::vector<std::pair<int, int>>& SavedSegmentCurves() const { return m_savedSegmentCurves; }
    // Plot settings held while the user picks line-plot boundaries.
    CFEMInterfacePlotPropertyData& PendingPlotSettings() { return m_pendingPlotSettings; }
    const CFEMInterfacePlotPropertyData& PendingPlotSettings() const { return m_pendingPlotSettings; }
    // The solver facade, owned.
    CSoltrane* GetSoltrane() const { return m_pSoltrane; }
    // Why the last ReadProjectFile refused a file it could read (CFEMInterfaceProjectCheck; 0 none).
    int GetReadFault() const { return m_nReadFault; }

private:
    COrvantaDocData(const COrvantaDocData&) = delete;
    COrvantaDocData& operator=(const COrvantaDocData&) = delete;

    void ResetSwitches();
    // A failed input check: the field view shows the marks (zoom 1 subdomains,
    // 0 boundaries, -1 no switch), then the message. Returns 0.
    int RefuseInput(UINT nID, int zoom);
    void FinishRefinement(int result);
    void FetchMesh();
    void LoadContents(CArchive& ar);
    // The message of a project file that is damaged or no project at all, naming it.
    void ShowDamagedFile(LPCTSTR lpszPathName);
    // FALSE when the model has no nodes or segments (63039 shown, nothing written).
    BOOL StoreContents(CArchive& ar);
    void ReportProjectSaved();
    // After a solve or a read of stored results: the plots the settings show are built
    // again from the solution.
    void RebuildShownPlots();
    // New segments (0 in the map) lying where an old segment lay, which no other
    // segment comes from, are taken as coming from it.
    void MatchRedrawnSegments(std::vector<int>& segmentMap) const;
    // Members in the order they are built.
    CFEMInterfaceMaterialLibraryData m_materialLibrary;
    CFEMInterfaceProjectData m_projectData;
    CFEMMeshExportData m_mesh;
    CFEMMeshExportData m_previewMesh;
    CFEMContourPlotData m_contourPlot;
    CFEMLinePlotData m_linePlot;
    CFEMSurfacePlotData m_surfacePlot;
    CFEMFieldLinesData m_fieldLines;
    CFEMWedgeData m_wedge;
    CFEMStressVolumeData m_stressVolume;
    CFEMInterfaceFieldLinesCompPlotData m_fieldLinesComparison;
    CFEMTaskStatistics m_taskStatistics;
    CFEMInterfaceSolverReportData m_solverReport;
    CFEMInterfaceMeshReportData m_meshReport;
    CSoltrane* m_pSoltrane;
    std::vector<int> m_markedBoundaries;
    std::vector<int> m_unassignedSubdomains;
    std::vector<int> m_refinedElements;
    std::vector<CFEMInterfaceBoundCondData*> m_savedBoundaries;
    std::vector<CFEMInterfaceSubdomainData*> m_savedSubdomains;
    std::vector<std::pair<int, int>> m_savedSegmentCurves;
    // Per saved segment its type and defining points (x, y in turn): a segment drawn
    // anew over the same place takes its records.
    std::vector<std::vector<double>> m_savedSegmentShapes;
    int m_nReadFault;
    CFEMInterfacePlotPropertyData m_pendingPlotSettings;
    CString m_strPathName;
    COrvantaDisplaySwitches m_displaySwitches;
    COrvantaSolveState m_solveState;
    COrvantaEditState m_editState;
    int m_bBuildingPlots = 0;
    // Report files the user chose or allowed to be replaced since the project was opened.
    std::vector<CString> m_approvedReportFiles;
    // Answers while no host is set, and while the document is destroyed.
    COrvantaDocDefaultHost m_defaultHost;
    IOrvantaDocHost* m_pHost;
};
