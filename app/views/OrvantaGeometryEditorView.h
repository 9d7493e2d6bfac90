#pragma once

#include "GeometryEditorView.h"
#include "SnapshotPrintView.h"

class COrvantaDoc;

// View 5: the geometry editor inside the program. Routes the program's commands to the
// editor, sends the editor's messages to the output pane and its cursor position to the
// status bar, prints through a snapshot of the window.
class COrvantaGeometryEditorView : public CSnapshotPrintView<CGeometryEditorView>
{
    DECLARE_DYNCREATE(COrvantaGeometryEditorView)

public:
    COrvantaGeometryEditorView();
    ~COrvantaGeometryEditorView() override;

    void AddOutputString(UINT id, int kind) override;
    void AddOutputString(CString text) override;
    void ShowCurPosition(double x, double y) override;

    void SetModelChanged() { m_bModelChanged = 1; }
    COrvantaDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    int m_bModelChanged;

protected:
    // The editor paints itself into the copy; what covers the window does not matter.
    HBITMAP RenderSnapshot() override;
    // Toggles navigation mode state; another mode is replaced.
    void ToggleNavigation(int state);
    static void UpdateToolMode(CCmdUI* pCmdUI, int selected, CGEDrawMode current, CGEDrawMode mode);
    // The editor's item text, or the program's fallback text and disabled when it has none.
    static void UpdateMenuText(CCmdUI* pCmdUI, const CString& text, UINT nFallback, BOOL bEnable);

    void OnDrawLine();
    void OnDrawArc();
    void OnDrawCircle();
    void OnDrawRect();
    void OnDrawComposite();
    void OnDrawCopy();
    void OnDrawMove();
    void OnDrawRotate();
    void OnDrawScale();
    void OnDrawMirror();
    void OnDrawTrim();
    void OnDrawExtend();
    void OnDrawImage();
    void OnDrawRound();
    void OnDeleteSelected();
    void OnSelectAll();
    void OnSnapGrid();
    void OnSnapPoint();
    void OnSnapMiddle();
    void OnSnapCenter();
    void OnSnapTangent();
    void OnSnapNormal();
    void OnOrtho();
    void OnToggleAxes();
    void OnCancelAction();
    void OnAddPoint();
    void OnProperties();
    void OnZoomInMode();
    void OnZoomOutMode();
    void OnPanMode();
    void OnFit();
    void OnZoomInStep();
    void OnZoomOutStep();
    void OnAxesSettings();
    void OnUndo();
    void OnRedo();
    void OnImportDXF();
    void OnExportDXF();
    void OnCopyFigure();
    void OnSaveFigure();
    void OnPrint();
    void OnPrintPreview();
    void OnContextMenu(CWnd* pWnd, CPoint point);

    void OnUpdateDrawLine(CCmdUI* pCmdUI);
    void OnUpdateDrawArc(CCmdUI* pCmdUI);
    void OnUpdateDrawCircle(CCmdUI* pCmdUI);
    void OnUpdateDrawRect(CCmdUI* pCmdUI);
    void OnUpdateDrawComposite(CCmdUI* pCmdUI);
    void OnUpdateDrawCopy(CCmdUI* pCmdUI);
    void OnUpdateDrawMove(CCmdUI* pCmdUI);
    void OnUpdateDrawRotate(CCmdUI* pCmdUI);
    void OnUpdateDrawScale(CCmdUI* pCmdUI);
    void OnUpdateDrawMirror(CCmdUI* pCmdUI);
    void OnUpdateDrawTrim(CCmdUI* pCmdUI);
    void OnUpdateDrawExtend(CCmdUI* pCmdUI);
    void OnUpdateDrawImage(CCmdUI* pCmdUI);
    void OnUpdateDrawRound(CCmdUI* pCmdUI);
    void OnUpdateDeleteSelected(CCmdUI* pCmdUI);
    void OnUpdateSnapGrid(CCmdUI* pCmdUI);
    void OnUpdateSnapPoint(CCmdUI* pCmdUI);
    void OnUpdateSnapMiddle(CCmdUI* pCmdUI);
    void OnUpdateSnapCenter(CCmdUI* pCmdUI);
    void OnUpdateSnapTangent(CCmdUI* pCmdUI);
    void OnUpdateSnapNormal(CCmdUI* pCmdUI);
    void OnUpdateOrtho(CCmdUI* pCmdUI);
    void OnUpdateToggleAxes(CCmdUI* pCmdUI);
    void OnUpdateCancelAction(CCmdUI* pCmdUI);
    void OnUpdateAddPoint(CCmdUI* pCmdUI);
    void OnUpdateProperties(CCmdUI* pCmdUI);
    void OnUpdateZoomInMode(CCmdUI* pCmdUI);
    void OnUpdateZoomOutMode(CCmdUI* pCmdUI);
    void OnUpdatePanMode(CCmdUI* pCmdUI);
    void OnUpdateNever(CCmdUI* pCmdUI);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);
    void OnUpdateImportDXF(CCmdUI* pCmdUI);
    void OnUpdateExportDXF(CCmdUI* pCmdUI);
    void OnUpdateZoomPane(CCmdUI* pCmdUI);
    void OnUpdateGridPane(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
