/*
 * Binds one geometry editor to one MFC window. The view owns m_editor by value and draws it
 * through m_pRenderer, which is reached only by pointer. Window messages come in through the
 * message map, while toolbar and menu code calls the public methods. Many of the one-line methods
 * forward to the axes or the snap engine inside m_editor, so the view holds no second copy of
 * those settings that could fall out of step. Draw mode, navigation state, cursor position and
 * last pointer place are the view's own state.
 */
#pragma once

#include "GeometryEditor.h"
#include "GeometryEditorWinDialogs.h"
#include "GeometryToolWinDialogs.h"
#include "OrvWin.h"
#include "PellwickExport.h"
#include "StringList.h"

#include <vector>

// A forward declaration is enough for the pointer below, and it keeps the renderer's header out of
// this one. Code that calls or deletes the renderer needs the full type.
class CGeometryOpenGLRenderer;

// Draw modes of the editor view.
enum CGEDrawMode
{
    GEDrawModeOff = 0,
    GEDrawModeLine = 1,
    GEDrawModeArc = 2,
    GEDrawModeCircle = 3,
    GEDrawModeRect = 4,
    GEDrawModeComposite = 5,
    GEDrawModeCopy = 6,
    GEDrawModeMove = 7,
    GEDrawModeRotate = 8,
    GEDrawModeScale = 9,
    GEDrawModeMirror = 10,
    GEDrawModeImage = 11,
    GEDrawModeRound = 12,
    GEDrawModeTrim = 13,
    GEDrawModeExtend = 14,
    GEDrawModeMovePoint = 15
};

// The geometry editor's window: the editor with its OpenGL renderer, navigation by mouse and
// keys, draw modes, selection, undo and redo, exchange with the model and DXF files, pictures.
// Works without a document; the program's view derives from it and overrides the three hooks.
class PELLWICK_API CGeometryEditorView : public CView
{
    // MFC creates the view through its runtime class, so the constructor must stay callable
    // without arguments.
    DECLARE_DYNCREATE(CGeometryEditorView)

public:
    CGeometryEditorView();
    ~CGeometryEditorView() override;

    // Hooks of the program's output pane and status bar; nothing here. Kind 10 success, 11 failure.
    virtual void AddOutputString(UINT id, int kind);
    // Both overloads share one name, so a derived class that declares only one of them hides the
    // other for calls made through the derived type.
    virtual void AddOutputString(CString text);
    virtual void ShowCurPosition(double x, double y);

    // Points at a member: it stays valid as long as the view does and must not be deleted.
    CGeometryEditor* GetEditor() { return &m_editor; }
    CGeometryOpenGLRenderer* GetRenderer() const { return m_pRenderer; }
    int GetNavigationState() const { return m_nNavigation; }
    CGEDrawMode GetDrawMode() const { return m_nDrawMode; }
    CGEDrawMode GetPrevDrawMode() const { return m_nPrevDrawMode; }
    // Refers to the live member, so copy the point if it has to survive the next pointer move.
    const CGeometryPoint& GetCursorPosition() const { return m_ptCursor; }

    void Draw();

    void SetDrawModeOff();
    void SetDrawModeLine();
    void SetDrawModeArc();
    void SetDrawModeCircle();
    void SetDrawModeRect();
    void SetDrawModeComposite();
    void SetDrawModeCopy();
    void SetDrawModeMove();
    void SetDrawModeRotate();
    void SetDrawModeScale();
    void SetDrawModeMirror();
    void SetDrawModeTrim();
    void SetDrawModeExtend();
    void SetDrawModeImage();
    void SetDrawModeRound();
    void SetDrawModeMovePoint();

    CString GetMenuCancelString();
    void OnMenuCancelAction();
    void OnMenuRepeatAction();
    void OnMenuAddPoint();
    CString GetMenuAddPointString();
    CString GetMenuShowPropString();

    int GetSelObjectsCount() const;
    void SelectAllObjects();
    void UnselectAllObjects();
    void DeleteSelectedObjects();
    int SelectObjectPoint(CPoint point);
    void GetSelectedObjects(std::vector<int>& positions) const;
    void SetSelectedObjects(const std::vector<int>& positions);
    void ShowObjectProperty();

    int Undo(int n);
    int Redo(int n);
    int CanUndo();
    int CanRedo();
    void GetUndoNameList(CStringList& names);
    void GetRedoNameList(CStringList& names);

    void ZoomIn();
    void ZoomOut();
    void ZoomIn(POINT point);
    void ZoomOut(POINT point);
    void ZoomToRect(CRect rect);
    void ZoomToRect(const CGeometryRect& rect);
    void ZoomToWindow();
    double GetScaleFactor();
    CGeometryRect GetAxesRect();

    // The axes limits and grid spacing in a two-page sheet.
    void ShowAxesProperty();

    // These forwarders only pass the flag or value on and ask for no repaint themselves, so a
    // caller that needs the change on screen at once has to see to the redraw.
    void ShowAxes(int show) { m_editor.GetAxes()->ShowAxes(show); }
    int IsVisibleAxes() { return m_editor.GetAxes()->IsVisibleAxes(); }
    void ShowGrid(int show) { m_editor.GetAxes()->ShowGrid(show); }
    int IsVisibleGrid() { return m_editor.GetAxes()->IsVisibleGrid(); }
    void EnableAutoSpacing(int enable) { m_editor.GetAxes()->EnableAutoSpacing(enable); }
    int IsEnableAutoSpacing() { return m_editor.GetAxes()->IsEnableAutoSpacing(); }
    void SetGridSpacingX(double spacing) { m_editor.GetAxes()->SetGridSpacingX(spacing); }
    double GetGridSpacingX() { return m_editor.GetAxes()->GetGridSpacingX(); }
    void SetGridSpacingY(double spacing) { m_editor.GetAxes()->SetGridSpacingY(spacing); }
    double GetGridSpacingY() { return m_editor.GetAxes()->GetGridSpacingY(); }
    CString GetFormatGridX() { return m_editor.GetAxes()->GetFormatGridX(); }
    CString GetFormatGridY() { return m_editor.GetAxes()->GetFormatGridY(); }
    // Snap settings are independent flags at this level: turning one on passes on nothing about
    // the others.
    void EnableSnapToGrid(int enable) { m_editor.GetSnapEngine()->EnableSnapToGrid(enable); }
    int IsEnableSnapToGrid() { return m_editor.GetSnapEngine()->IsEnableSnapToGrid(); }
    void EnableSnapToPoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToPoint(enable); }
    int IsEnableSnapToPoint() { return m_editor.GetSnapEngine()->IsEnableSnapToPoint(); }
    void EnableSnapToMiddlePoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToMiddlePoint(enable); }
    int IsEnableSnapToMiddlePoint() { return m_editor.GetSnapEngine()->IsEnableSnapToMiddlePoint(); }
    void EnableSnapToCenterPoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToCenterPoint(enable); }
    int IsEnableSnapToCenterPoint() { return m_editor.GetSnapEngine()->IsEnableSnapToCenterPoint(); }
    void EnableSnapToTangentPoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToTangentPoint(enable); }
    int IsEnableSnapToTangentPoint() { return m_editor.GetSnapEngine()->IsEnableSnapToTangentPoint(); }
    void EnableSnapToNormalPoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToNormalPoint(enable); }
    int IsEnableSnapToNormalPoint() { return m_editor.GetSnapEngine()->IsEnableSnapToNormalPoint(); }
    void EnableSnapToCrossPoint(int enable) { m_editor.GetSnapEngine()->EnableSnapToCrossPoint(enable); }
    int IsEnableSnapToCrossPoint() { return m_editor.GetSnapEngine()->IsEnableSnapToCrossPoint(); }
    void EnableOrthoMode(int enable) { m_editor.GetSnapEngine()->EnableOrthoMode(enable); }
    int IsEnableOrthoMode() { return m_editor.GetSnapEngine()->IsEnableOrthoMode(); }

    void ConvertToSoltraneData(CFEMInputData* model);
    void ConvertToGeometryData(CFEMInputData* model);
    void DXFImport();
    void DXFExport();
    // Import is offered in any state, while export depends on the editor holding objects.
    int IsEnableDXFImport() { return 1; }
    int IsEnableDXFExport() { return m_editor.HasObjects(); }
    void SetGlobalUnits(const CFEMInterfaceGlobalUnitsData& units) { m_editor.SetGlobalUnits(units); }
    // Returned by value: editing the result changes nothing in the editor until it is handed back
    // through SetGlobalUnits.
    CFEMInterfaceGlobalUnitsData GetGlobalUnits() { return m_editor.GetGlobalUnits(); }
    void SetGeometryAnalyseData(CFEMInterfaceGeometryData* settings) { m_editor.SetGeometryAnalyseData(settings); }
    void SetAxisymmetricTaskType(int axisymmetric) { m_editor.SetAxisymmetricTaskType(axisymmetric); }

    // A new bitmap of the drawing; the caller owns it.
    HBITMAP CaptureImage();
    // Clipboard contents pass to the system once they are set there, unlike the bitmap from
    // CaptureImage, which stays with the caller.
    void CopyToClipboard();
    // By the extension of the lower-case path: .png as PNG, anything else as BMP; 1 written.
    int SaveToFile(CString path);

    // CView declares this pure virtual, so the override is what allows the class to be
    // instantiated at all.
    void OnDraw(CDC* pDC) override;

    // The handlers from here on are not virtual. Windows messages reach them through the message
    // map, so a derived class replaces one with an entry in its own map, and each signature must
    // match what its map macro expects.
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    // The client size is in pixels, and a minimized window reports 0 by 0.
    void OnSize(UINT type, int cx, int cy);
    // A nonzero result tells Windows that the background needs no further erasing. The renderer
    // invalidates without erasing and copies finished frames over the window.
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    // Has the raw ON_MESSAGE signature, so a position comes packed in lParam instead of as a
    // CPoint.
    LRESULT OnMButtonDblClkMessage(WPARAM wParam, LPARAM lParam);
    // Windows gives the wheel position in screen coordinates, unlike the button and move handlers,
    // whose points are client pixels.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    BOOL OnSetCursor(CWnd* pWnd, UINT hitTest, UINT message);

protected:
    CGEDrawMode SetGeomDrawMode(CGEDrawMode mode);
    // The modes with a tool of their own: toggles, or enters the mode with a fresh tool.
    void SetToolMode(CGEDrawMode mode);
    void ShowCursor(int entry);
    void SetNavigation(int state);
    void Repaint();
    // The cursor position and the current tool's point for the pointer at a client pixel.
    void TrackPointer(CPoint point);

    // Declared before the dialog members, so it is built before them and destroyed after them; its
    // destructor must not rely on dialogs that are already gone.
    CGeometryEditor m_editor;
    CGeometryOpenGLRenderer* m_pRenderer;
    int m_nNavigation;
    int m_nSavedNavigation;
    CGEDrawMode m_nDrawMode;
    CGEDrawMode m_nPrevDrawMode;
    // Valid indexes run from 0 to 20. That is more than the 16 draw modes, so an index is not
    // simply a CGEDrawMode.
    HCURSOR m_hCursors[21];
    CPoint m_ptLast;
    CGeometryPoint m_ptCursor;
    // The pointer's last place over the view and the visible area it was tracked in.
    CPoint m_ptPointer;
    int m_bPointerTracked;
    // The same pixel stands for another drawing point once the visible area changes, so the pixel
    // place alone cannot tell whether m_ptCursor still holds.
    CGeometryRect m_rcTracked;
    CGeometryEditorWinDialogs m_editorDialogs;
    CGeometryToolWinDialogs m_toolDialogs;

    // Stays last because the macro changes the access level for whatever is declared after it.
    DECLARE_MESSAGE_MAP()
};
