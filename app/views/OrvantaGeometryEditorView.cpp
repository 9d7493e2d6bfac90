/*
 * Connects the program's menus, toolbars and status bar to the geometry editor this view inherits.
 * A command goes through the message map to a short handler that calls an inherited editor method,
 * and an update handler reads the editor's state back to grey, tick or rename the item. In the
 * other direction the editor calls the output and cursor overrides, which hand text to the main
 * frame. Printing does not redraw the geometry: OnDraw puts the picture held in m_Snapshot on the
 * page. Units and task type are set in OnInitialUpdate, because they come from the attached
 * document.
 */
#include "OrvantaGeometryEditorView.h"

#include "FigureFileDialog.h"
#include "MainFrm.h"
#include "OrvantaApp.h"
#include "OrvantaDoc.h"
#include "OrvantaResource.h"

#include "FEMInterfaceGeometryData.h"

// The runtime class and the message map name CGeometryEditorView as parent, although the class
// derives from it through CSnapshotPrintView. A message without an entry below is therefore looked
// up next in the editor's own map.
IMPLEMENT_DYNCREATE(COrvantaGeometryEditorView, CGeometryEditorView)

BEGIN_MESSAGE_MAP(COrvantaGeometryEditorView, CGeometryEditorView)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_GEOMETRY_LINE, OnDrawLine)
    ON_COMMAND(ID_GEOMETRY_ARC, OnDrawArc)
    ON_COMMAND(ID_GEOMETRY_CIRCLE, OnDrawCircle)
    ON_COMMAND(ID_GEOMETRY_RECT, OnDrawRect)
    ON_COMMAND(ID_GEOMETRY_COMPOSITE, OnDrawComposite)
    ON_COMMAND(ID_GEOMETRY_COPY, OnDrawCopy)
    ON_COMMAND(ID_GEOMETRY_MOVE, OnDrawMove)
    ON_COMMAND(ID_GEOMETRY_ROTATE, OnDrawRotate)
    ON_COMMAND(ID_GEOMETRY_SCALE, OnDrawScale)
    ON_COMMAND(ID_GEOMETRY_MIRROR, OnDrawMirror)
    ON_COMMAND(ID_GEOMETRY_TRIM, OnDrawTrim)
    ON_COMMAND(ID_GEOMETRY_EXTEND, OnDrawExtend)
    ON_COMMAND(ID_GEOMETRY_IMAGE, OnDrawImage)
    ON_COMMAND(ID_GEOMETRY_ROUND, OnDrawRound)
    ON_COMMAND(ID_GEOMETRY_DELETE, OnDeleteSelected)
    ON_COMMAND(ID_GEOMETRY_DELETE2, OnDeleteSelected)
    ON_COMMAND(ID_GEOMETRY_SELECT_ALL, OnSelectAll)
    ON_COMMAND(ID_GEOMETRY_SNAP_GRID, OnSnapGrid)
    ON_COMMAND(ID_GEOMETRY_SNAP_POINT, OnSnapPoint)
    ON_COMMAND(ID_GEOMETRY_SNAP_MIDDLE, OnSnapMiddle)
    ON_COMMAND(ID_GEOMETRY_SNAP_CENTER, OnSnapCenter)
    ON_COMMAND(ID_GEOMETRY_SNAP_TANGENT, OnSnapTangent)
    ON_COMMAND(ID_GEOMETRY_SNAP_NORMAL, OnSnapNormal)
    ON_COMMAND(ID_GEOMETRY_ORTHO, OnOrtho)
    ON_COMMAND(ID_VIEWS_AXES, OnToggleAxes)
    ON_COMMAND(ID_GEOMETRY_CANCEL, OnCancelAction)
    ON_COMMAND(ID_GEOMETRY_ADD_POINT, OnAddPoint)
    ON_COMMAND(ID_GEOMETRY_PROPERTIES, OnProperties)
    ON_COMMAND(ID_VIEWS_ZOOMIN_MODE, OnZoomInMode)
    ON_COMMAND(ID_VIEWS_ZOOMIN_MODE2, OnZoomInMode)
    ON_COMMAND(ID_VIEWS_ZOOMOUT_MODE, OnZoomOutMode)
    ON_COMMAND(ID_VIEWS_ZOOMOUT_MODE2, OnZoomOutMode)
    ON_COMMAND(ID_VIEWS_PAN_MODE, OnPanMode)
    ON_COMMAND(ID_VIEWS_PAN_MODE2, OnPanMode)
    ON_COMMAND(ID_VIEWS_FIT, OnFit)
    ON_COMMAND(ID_VIEWS_FIT2, OnFit)
    ON_COMMAND(ID_VIEWS_FIT3, OnFit)
    ON_COMMAND(ID_VIEWS_FIT_VISIBLE, OnFit)
    ON_COMMAND(ID_VIEWS_ZOOMIN, OnZoomInStep)
    ON_COMMAND(ID_VIEWS_ZOOMOUT, OnZoomOutStep)
    ON_COMMAND(ID_VIEWS_AXES_SETTINGS, OnAxesSettings)
    ON_COMMAND(ID_EDIT_UNDO, OnUndo)
    ON_COMMAND(ID_EDIT_REDO, OnRedo)
    ON_COMMAND(ID_DXF_IMPORT, OnImportDXF)
    ON_COMMAND(ID_DXF_EXPORT, OnExportDXF)
    ON_COMMAND(ID_VIEWS_COPY_FIGURE, OnCopyFigure)
    ON_COMMAND(ID_VIEWS_SAVE_FIGURE, OnSaveFigure)
    ON_COMMAND(ID_VIEWS_PRINT, OnPrint)
    ON_COMMAND(ID_VIEWS_PRINT_DIRECT, OnPrint)
    ON_COMMAND(ID_VIEWS_PRINT_PREVIEW, OnPrintPreview)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_LINE, OnUpdateDrawLine)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ARC, OnUpdateDrawArc)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_CIRCLE, OnUpdateDrawCircle)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_RECT, OnUpdateDrawRect)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_COMPOSITE, OnUpdateDrawComposite)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_COPY, OnUpdateDrawCopy)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_MOVE, OnUpdateDrawMove)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ROTATE, OnUpdateDrawRotate)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SCALE, OnUpdateDrawScale)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_MIRROR, OnUpdateDrawMirror)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_TRIM, OnUpdateDrawTrim)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_EXTEND, OnUpdateDrawExtend)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_IMAGE, OnUpdateDrawImage)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ROUND, OnUpdateDrawRound)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_DELETE, OnUpdateDeleteSelected)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_DELETE2, OnUpdateDeleteSelected)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_GRID, OnUpdateSnapGrid)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_POINT, OnUpdateSnapPoint)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_MIDDLE, OnUpdateSnapMiddle)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_CENTER, OnUpdateSnapCenter)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_TANGENT, OnUpdateSnapTangent)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_SNAP_NORMAL, OnUpdateSnapNormal)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ORTHO, OnUpdateOrtho)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_AXES, OnUpdateToggleAxes)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_CANCEL, OnUpdateCancelAction)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_ADD_POINT, OnUpdateAddPoint)
    ON_UPDATE_COMMAND_UI(ID_GEOMETRY_PROPERTIES, OnUpdateProperties)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMIN_MODE, OnUpdateZoomInMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMIN_MODE2, OnUpdateZoomInMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMOUT_MODE, OnUpdateZoomOutMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOMOUT_MODE2, OnUpdateZoomOutMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_PAN_MODE, OnUpdatePanMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_PAN_MODE2, OnUpdatePanMode)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_FIT_VISIBLE, OnUpdateNever)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(ID_DXF_IMPORT, OnUpdateImportDXF)
    ON_UPDATE_COMMAND_UI(ID_DXF_EXPORT, OnUpdateExportDXF)
    ON_UPDATE_COMMAND_UI(ID_VIEWS_ZOOM_PANE, OnUpdateZoomPane)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_GRID1, OnUpdateGridPane)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_GRID2, OnUpdateGridPane)
END_MESSAGE_MAP()

COrvantaGeometryEditorView::COrvantaGeometryEditorView() : m_bModelChanged(0)
{
}

COrvantaGeometryEditorView::~COrvantaGeometryEditorView()
{
}

COrvantaDoc* COrvantaGeometryEditorView::GetDocument() const
{
    // Gives null when no document is attached or when it is of another class, so callers have to
    // test the result before using it.
    return dynamic_cast<COrvantaDoc*>(m_pDocument);
}

// This overload passes a string resource id and the caller's kind, while the text overload below
// sends kind 0. The last argument of AddOutputMessage differs as well: 1 here, 0 there.
void COrvantaGeometryEditorView::AddOutputString(UINT id, int kind)
{
    // The main window can be null or of another class, for instance while the program starts or
    // closes. The message is then dropped without any error.
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->AddOutputMessage(id, kind, 1);
}

void COrvantaGeometryEditorView::AddOutputString(CString text)
{
    // An empty text would otherwise reach the output pane as a message with nothing in it.
    if (text.IsEmpty())
        return;
    // The cast hands over a plain character pointer, which selects the AddOutputMessage overload
    // for text rather than the one for a resource id.
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->AddOutputMessage(static_cast<LPCSTR>(text), 0, 0);
}

// Builds both coordinate texts here, label included, so the main frame only has to display them.
// The number format comes from the editor's grid settings.
void COrvantaGeometryEditorView::ShowCurPosition(double x, double y)
{
    const COrvantaDoc* doc = GetDocument();
    // Task type 1 is the axisymmetric one and labels the coordinates r and z. Other types, and a
    // view without a document, fall back to x and y.
    const bool axisymmetric = doc && doc->ProjectData().m_TaskData.m_nTaskType == 1;
    CString text1, text2;
    // The label and the editor's format are joined into one printf format, so GetFormatGridX must
    // hold exactly one conversion for a double. With "%.2f" and x = 1.5 in a task of type 1 the
    // result is "r = 1.50".
    text1.Format(CString(axisymmetric ? "r = " : "x = ") + GetFormatGridX(), x);
    text2.Format(CString(axisymmetric ? "z = " : "y = ") + GetFormatGridY(), y);
    if (CMainFrame* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->SetGridStatusText(text1, text2);
}

void COrvantaGeometryEditorView::OnInitialUpdate()
{
    // The base class runs first, so the settings below are applied to an editor that has already
    // been through its own initialisation.
    CGeometryEditorView::OnInitialUpdate();
    COrvantaDoc* doc = GetDocument();
    // Without a document there is nothing to take units or task type from, and the editor keeps
    // the values it already has.
    if (!doc)
        return;
    SetGlobalUnits(doc->ProjectData().m_GlobalUnitsData);
    // The geometry data belongs to the application object, not to the document, so it is fetched
    // separately and skipped if the application is of another class.
    if (COrvantaApp* app = dynamic_cast<COrvantaApp*>(AfxGetApp()))
        SetGeometryAnalyseData(app->m_pGeometryData);
    // Reduces the task type to a flag: type 1 gives 1, while types such as 0 and 2 give 0. This is
    // the same test that ShowCurPosition makes for its r and z labels.
    SetAxisymmetricTaskType(doc->ProjectData().m_TaskData.m_nTaskType == 1 ? 1 : 0);
}

// ---- printing ------------------------------------------------------------

void COrvantaGeometryEditorView::OnDraw(CDC* pDC)
{
    // IsPrinting is true for the printer and also for print preview, so both take the snapshot
    // branch. Painting on the screen goes to the editor below.
    if (pDC && pDC->IsPrinting())
    {
        // The window's client size goes along with the picture, because the page has a different
        // size and resolution from the window.
        CRect client;
        GetClientRect(&client);
        m_Snapshot.DrawOnPage(AfxGetSafeHdc(pDC), client);
        // Returning here keeps the editor from painting over the snapshot on the same page.
        return;
    }
    CGeometryEditorView::OnDraw(pDC);
}

HBITMAP COrvantaGeometryEditorView::RenderSnapshot()
{
    return CaptureImage();
}

// Serves both ID_VIEWS_PRINT and ID_VIEWS_PRINT_DIRECT. It has the name of CView's virtual
// OnPrint(CDC*, CPrintInfo*) but takes no arguments, so it does not override it, and the framework
// goes on calling the virtual one for each page.
void COrvantaGeometryEditorView::OnPrint()
{
    OnFilePrint();
}

void COrvantaGeometryEditorView::OnPrintPreview()
{
    // Has to come before the preview opens, since the preview pages are drawn by OnDraw from the
    // snapshot and the preview then takes the place of this view in the frame.
    SnapshotWindow();
    OnFilePrintPreview();
}

void COrvantaGeometryEditorView::OnSaveFigure()
{
    CString path;
    // A false result means that no file name was chosen. Nothing is written then, and path is not
    // used.
    if (AskFigureFileName(this, path))
        SaveToFile(path);
}

void COrvantaGeometryEditorView::OnCopyFigure()
{
    CopyToClipboard();
}

// WM_CONTEXTMENU delivers the point in screen coordinates, which is what the popup menu expects,
// so no conversion is made. This view is passed as the owner, so the chosen command comes back to
// the message map above.
void COrvantaGeometryEditorView::OnContextMenu(CWnd*, CPoint point)
{
    if (CBCGPContextMenuManager* manager = BCGPGetContextMenuManager())
        manager->ShowPopupMenu(IDR_MENU_DRAW, point.x, point.y, this);
}

// ---- commands ------------------------------------------------------------

void COrvantaGeometryEditorView::OnDrawLine() { SetDrawModeLine(); }
// The handlers from here to OnDrawRound only switch the editor's drawing mode. The mouse input
// that follows is handled by the editor itself.
void COrvantaGeometryEditorView::OnDrawArc() { SetDrawModeArc(); }
void COrvantaGeometryEditorView::OnDrawCircle() { SetDrawModeCircle(); }
void COrvantaGeometryEditorView::OnDrawRect() { SetDrawModeRect(); }
void COrvantaGeometryEditorView::OnDrawComposite() { SetDrawModeComposite(); }
// From here to OnDrawRound the modes work on selected objects. The handlers do not test the
// selection; they rely on their update handlers, since MFC does not route a command whose update
// handler disables it.
void COrvantaGeometryEditorView::OnDrawCopy() { SetDrawModeCopy(); }
void COrvantaGeometryEditorView::OnDrawMove() { SetDrawModeMove(); }
void COrvantaGeometryEditorView::OnDrawRotate() { SetDrawModeRotate(); }
void COrvantaGeometryEditorView::OnDrawScale() { SetDrawModeScale(); }
void COrvantaGeometryEditorView::OnDrawMirror() { SetDrawModeMirror(); }
void COrvantaGeometryEditorView::OnDrawTrim() { SetDrawModeTrim(); }
void COrvantaGeometryEditorView::OnDrawExtend() { SetDrawModeExtend(); }
void COrvantaGeometryEditorView::OnDrawImage() { SetDrawModeImage(); }
void COrvantaGeometryEditorView::OnDrawRound() { SetDrawModeRound(); }
void COrvantaGeometryEditorView::OnDeleteSelected() { DeleteSelectedObjects(); }
void COrvantaGeometryEditorView::OnSelectAll() { SelectAllObjects(); }
// The snap and ortho handlers negate the value read from the editor instead of keeping a copy
// here. The update handlers read the same getters, so the tick cannot differ from the editor's
// setting.
void COrvantaGeometryEditorView::OnSnapGrid() { EnableSnapToGrid(!IsEnableSnapToGrid()); }
void COrvantaGeometryEditorView::OnSnapPoint() { EnableSnapToPoint(!IsEnableSnapToPoint()); }
void COrvantaGeometryEditorView::OnSnapMiddle() { EnableSnapToMiddlePoint(!IsEnableSnapToMiddlePoint()); }
void COrvantaGeometryEditorView::OnSnapCenter() { EnableSnapToCenterPoint(!IsEnableSnapToCenterPoint()); }
void COrvantaGeometryEditorView::OnSnapTangent() { EnableSnapToTangentPoint(!IsEnableSnapToTangentPoint()); }
void COrvantaGeometryEditorView::OnSnapNormal() { EnableSnapToNormalPoint(!IsEnableSnapToNormalPoint()); }
void COrvantaGeometryEditorView::OnOrtho() { EnableOrthoMode(!IsEnableOrthoMode()); }
void COrvantaGeometryEditorView::OnCancelAction() { OnMenuCancelAction(); }
void COrvantaGeometryEditorView::OnAddPoint() { OnMenuAddPoint(); }
void COrvantaGeometryEditorView::OnProperties() { ShowObjectProperty(); }
void COrvantaGeometryEditorView::OnFit() { ZoomToWindow(); }
void COrvantaGeometryEditorView::OnZoomInStep() { ZoomIn(); }
void COrvantaGeometryEditorView::OnZoomOutStep() { ZoomOut(); }
void COrvantaGeometryEditorView::OnAxesSettings() { ShowAxesProperty(); }
void COrvantaGeometryEditorView::OnUndo() { Undo(1); }
void COrvantaGeometryEditorView::OnRedo() { Redo(1); }
void COrvantaGeometryEditorView::OnImportDXF() { DXFImport(); }
void COrvantaGeometryEditorView::OnExportDXF() { DXFExport(); }

void COrvantaGeometryEditorView::OnToggleAxes()
{
    ShowAxes(!IsVisibleAxes());
    // Changing the flag alone leaves the old picture on the screen until the next paint. FALSE
    // skips erasing the background, which avoids flicker.
    Invalidate(FALSE);
}

void COrvantaGeometryEditorView::ToggleNavigation(int state)
{
    // 0 means no navigation mode, 1 zoom in, 2 zoom out and 3 pan. With 2 active, passing 2 gives
    // 0 and switches it off, while passing 3 gives 3 and replaces it.
    m_nNavigation = m_nNavigation == state ? 0 : state;
}

// The numbers passed in these three handlers must match those compared in OnUpdateZoomInMode,
// OnUpdateZoomOutMode and OnUpdatePanMode, or the wrong button is ticked.
void COrvantaGeometryEditorView::OnZoomInMode() { ToggleNavigation(1); }
void COrvantaGeometryEditorView::OnZoomOutMode() { ToggleNavigation(2); }
void COrvantaGeometryEditorView::OnPanMode() { ToggleNavigation(3); }

// ---- command states ------------------------------------------------------

void COrvantaGeometryEditorView::UpdateToolMode(CCmdUI* pCmdUI, int selected, CGEDrawMode current, CGEDrawMode mode)
{
    // Copy, move, rotate and the other tools routed through here need at least one selected
    // object, so the item is grey at a count of 0.
    pCmdUI->Enable(selected > 0);
    // The tick also depends on the selection. If the mode is still GEDrawModeMove after the last
    // object was deselected, the move item is both grey and unticked.
    pCmdUI->SetCheck(selected > 0 && current == mode ? 1 : 0);
}

// Drawing new objects needs no selection, so only the tick is set. As Enable is not called, MFC
// enables the item by itself because the map holds an ON_COMMAND entry for it.
void COrvantaGeometryEditorView::OnUpdateDrawLine(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nDrawMode == GEDrawModeLine); }
void COrvantaGeometryEditorView::OnUpdateDrawArc(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nDrawMode == GEDrawModeArc); }
void COrvantaGeometryEditorView::OnUpdateDrawCircle(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nDrawMode == GEDrawModeCircle);
}
void COrvantaGeometryEditorView::OnUpdateDrawRect(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nDrawMode == GEDrawModeRect); }
void COrvantaGeometryEditorView::OnUpdateDrawComposite(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nDrawMode == GEDrawModeComposite);
}
void COrvantaGeometryEditorView::OnUpdateDrawCopy(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeCopy);
}
void COrvantaGeometryEditorView::OnUpdateDrawMove(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeMove);
}
void COrvantaGeometryEditorView::OnUpdateDrawRotate(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeRotate);
}
void COrvantaGeometryEditorView::OnUpdateDrawScale(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeScale);
}
void COrvantaGeometryEditorView::OnUpdateDrawMirror(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeMirror);
}
void COrvantaGeometryEditorView::OnUpdateDrawTrim(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeTrim);
}
void COrvantaGeometryEditorView::OnUpdateDrawExtend(CCmdUI* pCmdUI)
{
    UpdateToolMode(pCmdUI, GetSelObjectsCount(), m_nDrawMode, GEDrawModeExtend);
}
// Needs one selected object or more. This item and the rounding item below are never ticked here,
// unlike the tools that go through UpdateToolMode.
void COrvantaGeometryEditorView::OnUpdateDrawImage(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelObjectsCount() >= 1); }
// Rounding needs two selected objects or more, so a single selected line leaves the item grey.
void COrvantaGeometryEditorView::OnUpdateDrawRound(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelObjectsCount() >= 2); }
void COrvantaGeometryEditorView::OnUpdateDeleteSelected(CCmdUI* pCmdUI) { pCmdUI->Enable(GetSelObjectsCount() >= 1); }
void COrvantaGeometryEditorView::OnUpdateSnapGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsEnableSnapToGrid() ? 1 : 0); }
void COrvantaGeometryEditorView::OnUpdateSnapPoint(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsEnableSnapToPoint() ? 1 : 0); }
void COrvantaGeometryEditorView::OnUpdateSnapMiddle(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsEnableSnapToMiddlePoint() ? 1 : 0);
}
void COrvantaGeometryEditorView::OnUpdateSnapCenter(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsEnableSnapToCenterPoint() ? 1 : 0);
}
void COrvantaGeometryEditorView::OnUpdateSnapTangent(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsEnableSnapToTangentPoint() ? 1 : 0);
}
void COrvantaGeometryEditorView::OnUpdateSnapNormal(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(IsEnableSnapToNormalPoint() ? 1 : 0);
}
void COrvantaGeometryEditorView::OnUpdateOrtho(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsEnableOrthoMode() ? 1 : 0); }
void COrvantaGeometryEditorView::OnUpdateToggleAxes(CCmdUI* pCmdUI) { pCmdUI->SetCheck(IsVisibleAxes() ? 1 : 0); }

// The text is set in both branches because a menu item keeps the last text it was given. Leaving
// it alone when the editor has none would show the wording of an earlier state.
void COrvantaGeometryEditorView::UpdateMenuText(CCmdUI* pCmdUI, const CString& text, UINT nFallback, BOOL bEnable)
{
    if (text.IsEmpty())
    {
        CString fallback;
        fallback.LoadString(nFallback);
        pCmdUI->SetText(fallback);
        // bEnable is ignored in this branch: without a text from the editor there is no action to
        // offer.
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetText(text);
    pCmdUI->Enable(bEnable);
}

void COrvantaGeometryEditorView::OnUpdateCancelAction(CCmdUI* pCmdUI)
{
    // TRUE leaves the decision to the text alone: the item is enabled exactly when the editor
    // supplies a wording for it. The item for adding a point works the same way.
    UpdateMenuText(pCmdUI, GetMenuCancelString(), IDS_GEOMETRY_NO_CANCEL, TRUE);
}

void COrvantaGeometryEditorView::OnUpdateAddPoint(CCmdUI* pCmdUI)
{
    UpdateMenuText(pCmdUI, GetMenuAddPointString(), IDS_GEOMETRY_NO_ADD_POINT, TRUE);
}

void COrvantaGeometryEditorView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    // Properties are offered for exactly one object. With two selected the item shows the editor's
    // text, if there is one, but stays grey.
    UpdateMenuText(pCmdUI, GetMenuShowPropString(), IDS_GEOMETRY_NO_PROPERTIES, GetSelObjectsCount() == 1);
}

void COrvantaGeometryEditorView::OnUpdateZoomInMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nNavigation == 1); }
void COrvantaGeometryEditorView::OnUpdateZoomOutMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nNavigation == 2); }
void COrvantaGeometryEditorView::OnUpdatePanMode(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_nNavigation == 3); }
// Keeps ID_VIEWS_FIT_VISIBLE grey in this view, although the map also routes that command to
// OnFit.
void COrvantaGeometryEditorView::OnUpdateNever(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void COrvantaGeometryEditorView::OnUpdateUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanUndo()); }
void COrvantaGeometryEditorView::OnUpdateRedo(CCmdUI* pCmdUI) { pCmdUI->Enable(CanRedo()); }
void COrvantaGeometryEditorView::OnUpdateImportDXF(CCmdUI* pCmdUI) { pCmdUI->Enable(IsEnableDXFImport()); }
void COrvantaGeometryEditorView::OnUpdateExportDXF(CCmdUI* pCmdUI) { pCmdUI->Enable(IsEnableDXFExport()); }

void COrvantaGeometryEditorView::OnUpdateZoomPane(CCmdUI* pCmdUI)
{
    CString text;
    // The scale factor is a ratio, so 1.0 is shown as "100.00%" and 0.256 as "25.60%". The doubled
    // percent sign prints a single one.
    text.Format("%.2f%%", 100.0 * GetScaleFactor());
    pCmdUI->SetText(text);
    // A status bar pane has no ON_COMMAND entry and is enabled explicitly, because a disabled pane
    // does not show its text.
    pCmdUI->Enable(TRUE);
}

void COrvantaGeometryEditorView::OnUpdateGridPane(CCmdUI* pCmdUI)
{
    // Only enables the two coordinate panes. Their text is not set here, since ShowCurPosition
    // sends it to the frame whenever the editor reports a position.
    pCmdUI->Enable(TRUE);
}
