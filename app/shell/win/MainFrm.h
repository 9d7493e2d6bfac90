#pragma once

#include "OrvWinDlg.h"

#include "LegendBar.h"
#include "OGLViewState.h"
#include "OrvantaViewIndex.h"
#include "OutputBar.h"
#include "ReportFigureSource.h"
#include "WorkspaceBar.h"

#include <vector>

class CBlankView;

class CFEMInputData;
class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class CGeometryEditor;
class COrvantaDoc;

// The program's main window: bars, panes, the five views of the document and
// the message centre through which the document and the views report.
class CMainFrame : public CBCGPFrameWnd, public IReportFigureSource, public COrvantaViewIndex
{
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    void AddOutputMessage(LPCSTR lpszText, int nIcon, int bTime);
    void AddOutputMessage(UINT nID, int nIcon, int bTime);
    void SetCaptionText(LPCSTR lpszText);
    void SetCaptionText(UINT nID);
    void SetGridStatusText(LPCSTR lpszText1, LPCSTR lpszText2);
    void ShowFieldView();
    void ShowMeshView();
    void ShowSurfacePlotView();
    void ShowLinePlotView();
    void ShowGeometryEditorView();
    void ShowLegend(BOOL bShow);
    void UpdateProjectTree(int nType);
    void SetModelChanged();
    // Off-screen figures for reports: 1 written (or copied for an empty path), 0 refused or failed.
    int RenderViewToFile(int nKind, CWnd* pParent, LPCSTR lpszPathName, int nWidth, int nHeight, int bUseWindow,
                         double x1, double y1, double x2, double y2, int bHidden) override;
    CView* CreateSurfacePlotView(CWnd* pParent) override;
    int RenderSurfacePlotToFile(CWnd* pParent, CView* pView, LPCSTR lpszPathName, int nWidth, int nHeight,
                                int bUseWindow, double x1, double y1, double x2, double y2, int bHidden) override;

    // Forwarders of the project tree to the document.
    void EditBoundaryRecord(CFEMInterfaceBoundCondData* pRecord);
    void EditSubdomainRecord(CFEMInterfaceSubdomainData* pRecord);
    void EditMaterialRecord(CFEMInterfaceMaterialData* pMaterial);
    void EditMeshSizeRecord(CFEMInterfaceMeshSizeData* pRecord);
    void EditProjectProperties();
    void EditMeshProperties();
    void EditSolverProperties();
    void EditPlotProperties();
    void SelectBoundaryByName(LPCSTR lpszName);
    void SelectSubdomainByName(LPCSTR lpszName);
    void ClearSelection();
    void DeleteBoundaryRecord(LPCSTR lpszName, int bRedraw);
    void DeleteSubdomainRecord(LPCSTR lpszName, int bRedraw);
    void DeleteMaterialRecord(LPCSTR lpszName);
    void DeleteMeshSizeRecord(LPCSTR lpszName);
    void RenameBoundary(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameSubdomain(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMaterial(LPCSTR lpszOld, LPCSTR lpszNew);
    void RenameMeshSize(LPCSTR lpszOld, LPCSTR lpszNew);
    CFEMInterfaceMaterialData* NewLibraryMaterial();
    CFEMInterfaceMaterialData* NewProjectMaterial();
    void EditMaterialLibrary();
    void ShowBoundarySummary();

    void ActivateFrame(int nCmdShow = -1) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Opens the application's help file at a context (the data for a context request, else 0).
    void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT);

    COrvantaDoc* GetOrvantaDocument() const;
    CView* GetViewByIndex(int nIndex) const { return nIndex >= 1 && nIndex <= 5 ? m_pViews[nIndex - 1] : nullptr; }

    // The document's requests to its views: each acts on the active view of its kind
    // and does nothing while another view is active.
    BOOL IsGeometryEditorActive() const;
    void GeometryEditorFromModel(CFEMInputData* pModel, BOOL bZoomToWindow);
    void GeometryEditorToModel(CFEMInputData* pModel);
    void GetGeometryEditorSelection(std::vector<int>& positions) const;
    void SetGeometryEditorSelection(const std::vector<int>& positions);
    void ZoomFieldViewToMarked(int bSubdomains);
    void RedrawActiveLinePlot();
    // The editor of the geometry editor view and the graph of the line-plot view, active or not.
    CGeometryEditor* GetGeometryEditor() const;
    void UpdateLinePlotGraph();

    int m_nCurrentView;
    int m_bLegendVisibleForPlots;
    CView* m_pViews[5];
    COGLViewState m_viewStates[3];
    int m_bCaptionBarCreated;
    CImageList m_workspaceImages;

    CBCGPMenuBar m_wndMenuBar;
    CBCGPToolBar m_wndToolBar;
    CBCGPToolBar m_wndToolBar2;
    CBCGPToolBar m_wndToolBar3;
    CBCGPToolBar m_wndToolBar4;
    CBCGPStatusBar m_wndStatusBar;
    CBCGPCaptionBar m_wndCaptionBar;
    CLegendBar m_wndLegendBar;
    COutputBar m_wndOutputBar;
    CWorkspaceBar m_wndWorkspaceBar;

protected:
    void ShowView(int nIndex);
    // Steps 5 to 8 of an off-screen figure: size, show, draw, write.
    int RenderFigure(CBlankView* pView, CWnd* pParent, LPCSTR lpszPathName, int nWidth, int nHeight, int bHidden,
                     int bUseWindow, double x1, double y1, double x2, double y2);
    // The zoom of the field, mesh and result plot views, kept while the views are switched.
    void SaveViewState();
    void RestoreViewState(int nIndex);
    static CWnd* CreateFigureParent();
    void ActivateViewByIndex(int nIndex);
    CView* CreateViewByIndex(int nIndex, UINT nID);
    void DestroyInactiveViews();
    void TogglePane(CControlBar& pane);
    static void UpdatePaneCheck(CCmdUI* pCmdUI, CControlBar& pane);
    BOOL OnShowPopupMenu(CBCGPPopupMenu* pMenuPopup) override;
    LRESULT OnResetToolbar(WPARAM wParam, LPARAM lParam);
    LRESULT OnToolbarMenu(WPARAM wParam, LPARAM lParam);

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnClose();
    void OnShowFieldView();
    void OnShowMeshView();
    void OnShowSurfacePlotView();
    void OnShowLinePlotView();
    void OnToggleLegend();
    void OnToggleOutput();
    void OnToggleWorkspace();
    void OnToggleToolBar2();
    void OnToggleToolBar3();
    void OnToggleCaptionBar();
    void OnHelp();
    void OnHelpFinder();
    void OnUpdateShowFieldView(CCmdUI* pCmdUI);
    void OnUpdateShowMeshView(CCmdUI* pCmdUI);
    void OnUpdateShowSurfacePlotView(CCmdUI* pCmdUI);
    void OnUpdateShowLinePlotView(CCmdUI* pCmdUI);
    void OnUpdateToggleLegend(CCmdUI* pCmdUI);
    void OnUpdateToggleOutput(CCmdUI* pCmdUI);
    void OnUpdateToggleWorkspace(CCmdUI* pCmdUI);
    void OnUpdateToggleToolBar2(CCmdUI* pCmdUI);
    void OnUpdateToggleToolBar3(CCmdUI* pCmdUI);
    void OnUpdateToggleCaptionBar(CCmdUI* pCmdUI);
    void UpdateViewCommand(CCmdUI* pCmdUI, int nIndex);
    // -- geometry editing and DXF export
    // -- settings sheets and plots
    // -- record commands
    // -- switches and options
    // -- capacitance analysis
    // The start-up picture, shown when the settings ask for it.
    void CreateSplashWindow();
    // -- report output
    // -- undo drop-downs and automation
    // -- editor toolbar buttons
    // The editor's buttons while another view is current: disabled and not checked.
    void OnUpdateEditorCommandOff(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
