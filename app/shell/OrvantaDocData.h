#pragma once

#include "OrvCore.h"

#include "FEMContourPlotData.h"
#include "FEMFieldLinesData.h"
#include "FEMInterfaceFieldLinesCompPlotData.h"
#include "FEMInterfaceMeshReportData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceSolverReportData.h"
#include "FEMLinePlotData.h"
#include "FEMMeshExportData.h"
#include "FEMStressVolumeData.h"
#include "FEMSurfacePlotData.h"
#include "FEMTaskStatistics.h"
#include "FEMWedgeData.h"

#include <utility>
#include <vector>

class CArchive;
class CFEMCapacitanceData;
class CFEMInterfaceTreeData;
class CFEMSolverProgressData;
class CSoltrane;

// What the program's document holds and how it reads and writes a project: the
// project data, the solver facade, the result objects the views draw and the
// program's state flags. Messages for the user and notices for the frame go
// through the virtual hooks, so the whole of it works without windows.
class COrvantaDocData
{
public:
    COrvantaDocData();
    virtual ~COrvantaDocData();

    // Results of ReadProjectFile.
    enum
    {
        readDone = 0,
        readNotOpened = 1,   // the file could not be opened; nothing changed
        readFailed = 2,      // empty or damaged; nothing changed
        readRefused = 3      // version refused (63303 or 63304 shown); the contents are emptied
    };
    // Results of WriteProjectFile.
    enum
    {
        writeDone = 0,
        writeNoGeometry = 1, // 63039 shown; no file was touched
        writeFailed = 2      // the file could not be written; the old file stays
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
    // Writes through a temporary file beside the target and puts it in place.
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

    // Hooks for the window side.
    virtual void AddOutputMessage(UINT nID, int nIcon, int bTime);
    virtual void AddOutputText(LPCSTR lpszText, int nIcon, int bTime);
    virtual void ShowMessageText(LPCSTR lpszText);
    virtual CString LoadText(UINT nID);
    // 1 field view, 2 mesh view.
    virtual void SwitchView(int nIndex);
    // The field view shows the marked subdomains (bSubdomains 1) or boundaries.
    virtual void ZoomToMarked(int bSubdomains);
    virtual void UpdateViews();
    virtual void ShowSolveHint();
    // The progress window watches the record from BeginProgress until EndProgress.
    virtual void BeginProgress(CFEMSolverProgressData* pProgress);
    virtual void EndProgress();
    virtual int GetSaveResults() const;
    // The results database after a solve; 1 when written.
    virtual int StoreResults();
    virtual CString GetDocumentPath() const;
    virtual void SolveFinishedBeep();
    virtual void ShowMessage(UINT nID);
    virtual void OnModelChanged();
    virtual void UpdateProjectTree(int nType);
    // Whether the results database is read on open ("LoadResults").
    virtual int GetLoadResults() const;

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
    virtual CString GetDocumentTitle() const;
    virtual CString GetProgramFolder() const;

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
    int m_bFrameReady;
    int m_bNewDocument;
    int m_bOpenedDocument;
    int m_bEditingGeometry;
    int m_bPickBoundaryGroup;
    int m_bPickBoundaryName;
    int m_bPickSubdomainName;
    int m_bColourByMaterial;
    int m_bColourByPotential;
    int m_bBoundaryDrawOption;
    int m_bShowBoundaryNames;
    int m_bShowSegmentNumbers;
    int m_bMeshShowBoundaries;
    int m_nResultDisplayMode;
    int m_bLinePlotComparison;
    int m_bPickLinePlotBoundaries;
    int m_bDisplayStale;
    int m_bSolved;
    int m_bPlotsChanged;
    int m_nTaskState;
    int m_nMeshState;
    int m_nResultsLoadStatus;
    CFEMInterfacePlotPropertyData m_pendingPlotSettings;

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
    void StoreContents(CArchive& ar);
    CString m_strPathName;
};
