/*
 * Turns mouse, keyboard and menu input of a drawing view into calls on m_editor and m_pRenderer.
 * Two states steer the input: m_nNavigation (zoom or pan, 0 for none) comes first, and m_nDrawMode
 * decides what a click means once navigation is off. SetToolMode starts a tool in the editor,
 * TrackPointer feeds it pointer moves, ToolClick gives it clicks and SetDrawModeOff ends it.
 * Changes finish with Repaint, which only invalidates the window; OnDraw paints later between
 * BeginDraw and EndDraw. The renderer exists from the constructor on but gets its window in
 * OnCreate.
 */
#include "GeometryEditorView.h"

#include "win/FEMInterfacePropertySheet.h"

#include "FEMInterfaceAxesLimitPropPage.h"
#include "FEMInterfaceAxesSpacingPropPage.h"
#include "win/GeometryDialogControls.h"
#include "GeometryOpenGLRenderer.h"
#include "GeometryRubberBand.h"
#include "GeometryTool.h"
#include "ZeltImageUtils.h"

#include <cctype>
#include <string>
#include "pellwick/EditorStringsResource.h"
#include "pellwick/EditorTextsResource.h"

using GeometryDialogControls::LoadText;

namespace
{
// Cursor resources of the navigation states and the draw modes (0: the standard arrow).
const UINT kNavigationCursors[5] = {0, 2097, 2096, 2094, 2093};

// The ranges rely on the numeric values of the draw modes. By the text tables below, 6 to 10 run
// from copy to mirror and 13 and 14 are trim and extend, so renumbering the modes would give them
// wrong cursors.
UINT DrawModeCursor(int mode)
{
    if (mode >= 6 && mode <= 10)
        return 2090;
    if (mode == 13 || mode == 14)
        return 2092;
    return 0;
}

// Looks for the cursor in the module that holds the resource, which may be a DLL rather than the
// program. An id of 0, a missing resource or a failed load ends at the standard arrow.
HCURSOR LoadViewCursor(UINT id)
{
    if (id != 0)
    {
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_GROUP_CURSOR));
        HCURSOR cursor = module != nullptr ? ::LoadCursorA(module, MAKEINTRESOURCEA(id)) : nullptr;
        if (cursor != nullptr)
            return cursor;
    }
    return ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
}

// Texts of the cancel item in a draw mode and of the repeat item after one (0: none).
UINT CancelStringId(int mode)
{
    // The index is the draw mode, so the order must follow the mode values. Slots 0 and 5 have no
    // text, and a mode outside 0 to 15 also gives 0.
    static const UINT ids[16] = {0, IDS_EDITORTEXTS_CANCEL_LINE, IDS_EDITORTEXTS_CANCEL_ARC,
                                 IDS_EDITORTEXTS_CANCEL_CIRCLE, IDS_EDITORTEXTS_CANCEL_RECT, 0,
                                 IDS_EDITORTEXTS_CANCEL_COPY, IDS_EDITORTEXTS_CANCEL_MOVE,
                                 IDS_EDITORTEXTS_CANCEL_ROTATE, IDS_EDITORTEXTS_CANCEL_SCALE,
                                 IDS_EDITORTEXTS_CANCEL_MIRROR, IDS_EDITORTEXTS_CANCEL_IMAGE,
                                 IDS_EDITORTEXTS_CANCEL_ROUND_CORNERS, IDS_EDITORTEXTS_CANCEL_TRIM,
                                 IDS_EDITORTEXTS_CANCEL_EXTEND, IDS_EDITORTEXTS_CANCEL_MOVE_POINT};
    return mode >= 0 && mode < 16 ? ids[mode] : 0;
}

UINT RepeatStringId(int mode)
{
    // One entry shorter than the cancel table: mode 15, moving a point, has a text for cancelling
    // but none for repeating.
    static const UINT ids[15] = {0, IDS_EDITORTEXTS_REPEAT_LINE, IDS_EDITORTEXTS_REPEAT_ARC,
                                 IDS_EDITORTEXTS_REPEAT_CIRCLE, IDS_EDITORTEXTS_REPEAT_RECT, 0,
                                 IDS_EDITORTEXTS_REPEAT_COPY, IDS_EDITORTEXTS_REPEAT_MOVE,
                                 IDS_EDITORTEXTS_REPEAT_ROTATE, IDS_EDITORTEXTS_REPEAT_SCALE,
                                 IDS_EDITORTEXTS_REPEAT_MIRROR, IDS_EDITORTEXTS_REPEAT_IMAGE,
                                 IDS_EDITORTEXTS_REPEAT_ROUND_CORNERS, IDS_EDITORTEXTS_REPEAT_TRIM,
                                 IDS_EDITORTEXTS_REPEAT_EXTEND};
    return mode >= 0 && mode < 15 ? ids[mode] : 0;
}

// Compares exactly, without a tolerance: the stored area is an earlier result of the same renderer
// call, so even a tiny zoom or pan counts as a change.
bool SameArea(const CGeometryRect& a, const CGeometryRect& b)
{
    return a.GetLeft() == b.GetLeft() && a.GetRight() == b.GetRight() && a.GetBottom() == b.GetBottom() &&
           a.GetTop() == b.GetTop();
}

} // namespace

IMPLEMENT_DYNCREATE(CGeometryEditorView, CView)

BEGIN_MESSAGE_MAP(CGeometryEditorView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_MBUTTONDOWN()
    ON_MESSAGE(WM_MBUTTONDBLCLK, OnMButtonDblClkMessage)
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CGeometryEditorView::CGeometryEditorView()
    : m_pRenderer(nullptr), m_nNavigation(0), m_nSavedNavigation(0), m_nDrawMode(GEDrawModeOff),
      m_nPrevDrawMode(GEDrawModeOff), m_ptLast(0, 0), m_ptPointer(0, 0), m_bPointerTracked(0),
      m_editorDialogs(this), m_toolDialogs(this)
{
    // No window exists yet, so the renderer starts with a null handle and OnCreate supplies the
    // real one.
    m_pRenderer = new CGeometryOpenGLRenderer(nullptr, this);
    m_editor.SetRenderer(m_pRenderer);
    m_editor.SetEditorDialogs(&m_editorDialogs);
    m_editor.SetToolDialogs(&m_toolDialogs);
    m_toolDialogs.SetEditor(&m_editor);
    // Slots 0 to 4 hold the navigation cursors and 5 to 20 the draw mode cursors, so draw mode 13
    // is found in slot 18. ShowCursor checks against this total of 21.
    for (int i = 0; i < 5; ++i)
        m_hCursors[i] = LoadViewCursor(kNavigationCursors[i]);
    for (int mode = 0; mode < 16; ++mode)
        m_hCursors[5 + mode] = LoadViewCursor(DrawModeCursor(mode));
}

CGeometryEditorView::~CGeometryEditorView()
{
    // The tool is ended while the renderer still exists. The editor is a member and outlives this
    // body, so it must let go of the renderer before the delete or it would keep a dangling
    // pointer.
    m_editor.EndTool();
    m_editor.SetRenderer(nullptr);
    delete m_pRenderer;
    m_pRenderer = nullptr;
}

// These three do nothing at this level: the prompts, results and pointer positions that the view
// passes to them are dropped here.
void CGeometryEditorView::AddOutputString(UINT, int) {}
void CGeometryEditorView::AddOutputString(CString) {}
void CGeometryEditorView::ShowCurPosition(double, double) {}

int CGeometryEditorView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    // The window handle is valid only after the base call has succeeded, and the renderer needs it
    // before Create.
    m_pRenderer->SetWindowHandle(GetSafeHwnd());
    m_pRenderer->Create();
    return 0;
}

void CGeometryEditorView::OnDestroy()
{
    CView::OnDestroy();
    // This ends only what Create set up; the renderer object itself lives until the destructor, so
    // later calls still find a valid pointer.
    m_pRenderer->Destroy();
}

void CGeometryEditorView::OnSize(UINT type, int cx, int cy)
{
    Default();
    m_pRenderer->Resize(type, cx, cy);
}

// Reports the background as erased without painting it. The renderer draws the picture, and a fill
// before it would flicker.
BOOL CGeometryEditorView::OnEraseBkgnd(CDC*) { return TRUE; }

void CGeometryEditorView::OnDraw(CDC*)
{
    // A zoom or pan with the pointer still: its snapped place follows the view about to be drawn.
    if (m_bPointerTracked && m_nNavigation == 0 && m_nDrawMode != GEDrawModeOff &&
        !SameArea(m_pRenderer->GetVisibleRect(), m_rcTracked))
        TrackPointer(m_ptPointer);
    m_pRenderer->BeginDraw();
    Draw();
    m_pRenderer->EndDraw();
    // Reported after painting, so the position is the one the picture was drawn with, including a
    // new snap made above.
    ShowCurPosition(m_ptCursor.GetX(), m_ptCursor.GetY());
}

void CGeometryEditorView::Draw() { m_editor.Draw(); }

// Without a window there is nothing to invalidate, so the model can change before the view is
// created. FALSE leaves the background alone.
void CGeometryEditorView::Repaint()
{
    if (GetSafeHwnd() != nullptr)
        Invalidate(FALSE);
}

void CGeometryEditorView::ShowCursor(int entry)
{
    if (entry >= 0 && entry < 21)
        ::SetCursor(m_hCursors[entry]);
}

void CGeometryEditorView::SetNavigation(int state)
{
    ShowCursor(state);
    // OnKeyUp returns to this saved state. From 0, pressing Space saves 0 and sets 3, and
    // releasing it goes back to 0. Setting the same state twice would save 3 and leave panning on,
    // so OnKeyDown skips the call when the state is already set.
    m_nSavedNavigation = m_nNavigation;
    m_nNavigation = state;
}

CGEDrawMode CGeometryEditorView::SetGeomDrawMode(CGEDrawMode mode)
{
    ShowCursor(5 + mode);
    const CGEDrawMode previous = m_nDrawMode;
    // Each call replaces the remembered mode, even one that turns off a mode already off. Going
    // from line to off remembers line, which Enter can then repeat; a second switch to off
    // remembers off, and nothing is repeated.
    m_nPrevDrawMode = previous;
    m_nDrawMode = mode;
    return previous;
}

void CGeometryEditorView::SetDrawModeOff()
{
    // Only a mode that was on is reported as left.
    const bool wasOn = m_nDrawMode != GEDrawModeOff;
    SetGeomDrawMode(GEDrawModeOff);
    m_editor.EndTool();
    if (wasOn)
        AddOutputString(IDS_EDITORTEXTS_DRAWING_MODE_OFF, 10);
    Repaint();
}

void CGeometryEditorView::SetToolMode(CGEDrawMode mode)
{
    // Choosing the active mode again works as a toggle and leaves it.
    if (m_nDrawMode == mode)
    {
        SetDrawModeOff();
        return;
    }
    SetGeomDrawMode(mode);
    switch (mode)
    {
    case GEDrawModeLine: m_editor.StartLine(); break;
    case GEDrawModeArc: m_editor.StartArc(); break;
    case GEDrawModeCircle: m_editor.StartCircle(); break;
    case GEDrawModeRect: m_editor.StartRect(); break;
    case GEDrawModeCopy: m_editor.StartCopy(); break;
    case GEDrawModeMove: m_editor.StartMove(); break;
    case GEDrawModeRotate: m_editor.StartRotate(); break;
    case GEDrawModeScale: m_editor.StartScale(); break;
    case GEDrawModeMirror: m_editor.StartMirror(); break;
    case GEDrawModeTrim: m_editor.StartTrim(); break;
    case GEDrawModeExtend: m_editor.StartExtend(); break;
    default: break;
    }
    // Asked for after the start call, so the prompt belongs to the tool just started.
    AddOutputString(m_editor.GetToolPrompt());
    Repaint();
}

void CGeometryEditorView::SetDrawModeLine() { SetToolMode(GEDrawModeLine); }
void CGeometryEditorView::SetDrawModeArc() { SetToolMode(GEDrawModeArc); }
void CGeometryEditorView::SetDrawModeCircle() { SetToolMode(GEDrawModeCircle); }
void CGeometryEditorView::SetDrawModeRect() { SetToolMode(GEDrawModeRect); }
void CGeometryEditorView::SetDrawModeCopy() { SetToolMode(GEDrawModeCopy); }
void CGeometryEditorView::SetDrawModeMove() { SetToolMode(GEDrawModeMove); }
void CGeometryEditorView::SetDrawModeRotate() { SetToolMode(GEDrawModeRotate); }
void CGeometryEditorView::SetDrawModeScale() { SetToolMode(GEDrawModeScale); }
void CGeometryEditorView::SetDrawModeMirror() { SetToolMode(GEDrawModeMirror); }
void CGeometryEditorView::SetDrawModeTrim() { SetToolMode(GEDrawModeTrim); }
void CGeometryEditorView::SetDrawModeExtend() { SetToolMode(GEDrawModeExtend); }

void CGeometryEditorView::SetDrawModeComposite()
{
    m_nDrawMode = GEDrawModeOff;
    // A nonzero result refits the view to the extent that now includes the addition.
    if (m_editor.AddComposite())
        ZoomToWindow();
    Repaint();
}

void CGeometryEditorView::SetDrawModeImage()
{
    // The image command runs at once on the selection and leaves no draw mode active.
    SetDrawModeOff();
    m_editor.ImageSelected();
    // Set after SetDrawModeOff, which overwrites the remembered mode; in the other order Enter
    // could not repeat this command.
    m_nPrevDrawMode = GEDrawModeImage;
    Repaint();
}

void CGeometryEditorView::SetDrawModeRound()
{
    SetDrawModeOff();
    m_editor.RoundSelected();
    // As with images, this must follow SetDrawModeOff to survive for the repeat item.
    m_nPrevDrawMode = GEDrawModeRound;
    Repaint();
}

void CGeometryEditorView::SetDrawModeMovePoint() { SetGeomDrawMode(GEDrawModeMovePoint); }

// Tests the states in the same order as OnMenuCancelAction, so that the menu text names what the
// item will do: stop navigating, leave the draw mode or repeat the last one. A change to one order
// needs the same change in the other.
CString CGeometryEditorView::GetMenuCancelString()
{
    if (m_nNavigation != 0)
        return LoadText(IDS_EDITORTEXTS_CANCEL_ZOOM_PAN);
    if (m_nDrawMode != GEDrawModeOff)
        return LoadText(CancelStringId(m_nDrawMode));
    return LoadText(RepeatStringId(m_nPrevDrawMode));
}

void CGeometryEditorView::OnMenuCancelAction()
{
    // Only one level is left per call: with panning on during a line, the first call stops the
    // panning and the line goes on.
    if (m_nNavigation != 0)
        m_nNavigation = 0;
    else if (m_nDrawMode != GEDrawModeOff)
        SetDrawModeOff();
    else
        OnMenuRepeatAction();
}

void CGeometryEditorView::OnMenuRepeatAction()
{
    if (m_nNavigation != 0 || m_nDrawMode != GEDrawModeOff)
        return;
    switch (m_nPrevDrawMode)
    {
    case GEDrawModeComposite: SetDrawModeComposite(); break;
    case GEDrawModeImage: SetDrawModeImage(); break;
    case GEDrawModeRound: SetDrawModeRound(); break;
    case GEDrawModeMovePoint: SetDrawModeMovePoint(); break;
    case GEDrawModeOff: break;
    // The draw mode is off here and the remembered one is not, so SetToolMode starts the tool and
    // cannot take its toggle branch.
    default: SetToolMode(m_nPrevDrawMode); break;
    }
}

void CGeometryEditorView::OnMenuAddPoint()
{
    m_editor.ToolEnterPoint();
    Repaint();
}

CString CGeometryEditorView::GetMenuAddPointString() { return m_editor.GetToolMenuString(); }

CString CGeometryEditorView::GetMenuShowPropString()
{
    // Navigation hides the property item by giving it an empty text.
    if (m_nNavigation != 0)
        return CString();
    return m_editor.GetPropertyMenuString();
}

int CGeometryEditorView::GetSelObjectsCount() const { return m_editor.GetSelObjectsCount(); }

void CGeometryEditorView::SelectAllObjects()
{
    m_editor.SelectAllObjects();
    Repaint();
}

void CGeometryEditorView::UnselectAllObjects()
{
    m_editor.UnselectAllObjects();
    Repaint();
}

void CGeometryEditorView::DeleteSelectedObjects()
{
    // A running tool may refer to objects about to be deleted, so it is ended first.
    SetDrawModeOff();
    m_editor.DeleteSelectedObjects();
    Repaint();
}

int CGeometryEditorView::SelectObjectPoint(CPoint point)
{
    // The editor looks for a point first, and the mode changes only when it finds one. On 0 the
    // view is unchanged, and OnLButtonDown goes on to an ordinary selection.
    if (!m_editor.SelectObjectPoint(point))
        return 0;
    SetDrawModeMovePoint();
    return 1;
}

void CGeometryEditorView::GetSelectedObjects(std::vector<int>& positions) const
{
    m_editor.GetSelectedObjects(positions);
}

void CGeometryEditorView::SetSelectedObjects(const std::vector<int>& positions)
{
    m_editor.SetSelectedObjects(positions);
    Repaint();
}

void CGeometryEditorView::ShowObjectProperty()
{
    m_editor.ShowObjectProperty();
    Repaint();
}

int CGeometryEditorView::Undo(int n)
{
    // The tool ends before the history moves, so it does not carry on with geometry that the undo
    // replaces. Redo does the same.
    SetDrawModeOff();
    const int result = m_editor.GetCommandManager()->Undo(n);
    Repaint();
    return result;
}

int CGeometryEditorView::Redo(int n)
{
    SetDrawModeOff();
    const int result = m_editor.GetCommandManager()->Redo(n);
    Repaint();
    return result;
}

int CGeometryEditorView::CanUndo() { return m_editor.GetCommandManager()->CanUndo(); }
int CGeometryEditorView::CanRedo() { return m_editor.GetCommandManager()->CanRedo(); }
void CGeometryEditorView::GetUndoNameList(CStringList& names) { m_editor.GetCommandManager()->GetUndoNameList(names); }
void CGeometryEditorView::GetRedoNameList(CStringList& names) { m_editor.GetCommandManager()->GetRedoNameList(names); }

void CGeometryEditorView::ZoomIn() { m_pRenderer->ZoomIn(); }
void CGeometryEditorView::ZoomOut() { m_pRenderer->ZoomOut(); }
void CGeometryEditorView::ZoomIn(POINT point) { m_pRenderer->ZoomIn(CPoint(point.x, point.y)); }
void CGeometryEditorView::ZoomOut(POINT point) { m_pRenderer->ZoomOut(CPoint(point.x, point.y)); }
void CGeometryEditorView::ZoomToRect(CRect rect) { m_pRenderer->ZoomToRect(rect); }
void CGeometryEditorView::ZoomToRect(const CGeometryRect& rect) { m_pRenderer->ZoomToRect(rect); }

void CGeometryEditorView::ZoomToWindow()
{
    const CGeometryRect extent = m_editor.GetExtent();
    // Returns when the extent has neither width nor height, as with a single point, since there is
    // no size to scale to. A horizontal line of width 5 and height 0 still passes. Written as a
    // negation, the test also rejects an extent that is not a number.
    if (!(extent.GetRight() - extent.GetLeft() > 0.0 || extent.GetTop() - extent.GetBottom() > 0.0))
        return;
    // The extents go in before the reset, so that the reset works from the new ones.
    m_pRenderer->SetModelExtents(extent);
    m_pRenderer->ResetZoom();
}

double CGeometryEditorView::GetScaleFactor() { return m_pRenderer != nullptr ? m_pRenderer->GetScaleFactor() : 1.0; }

CGeometryRect CGeometryEditorView::GetAxesRect()
{
    return m_pRenderer != nullptr ? m_pRenderer->GetAxesFrame() : CGeometryRect();
}

void CGeometryEditorView::ShowAxesProperty()
{
    CFEMInterfacePropertySheet sheet(IDS_EDITORSTRINGS_AXES_PROPERTIES, this);
    // The results are taken over only after the sheet closes with OK, so an Apply button would
    // have no effect.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CFEMInterfaceAxesLimitPropPage limits;
    CFEMInterfaceAxesSpacingPropPage spacing;
    const CGeometryRect frame = GetAxesRect();
    // The pages start from the current axes frame and grid, so they open with the values now in
    // use. They are locals that outlive DoModal, which lets their fields be read afterwards.
    limits.m_dMinX = frame.GetLeft();
    limits.m_dMaxX = frame.GetRight();
    limits.m_dMinY = frame.GetBottom();
    limits.m_dMaxY = frame.GetTop();
    limits.m_units = m_editor.GetGlobalUnits();
    spacing.m_bAutomatic = IsEnableAutoSpacing() ? 1 : 0;
    spacing.m_dSpacingX = GetGridSpacingX();
    spacing.m_dSpacingY = GetGridSpacingY();
    spacing.m_units = m_editor.GetGlobalUnits();
    sheet.AddPage(&limits);
    sheet.AddPage(&spacing);
    if (sheet.DoModal() != IDOK)
        return;
    // Each page is applied only if it reports a change. OK without an edit thus keeps the exact
    // zoom and grid instead of replacing them with numbers that went through text.
    if (spacing.m_bChanged)
    {
        EnableAutoSpacing(spacing.m_bAutomatic);
        SetGridSpacingX(spacing.m_dSpacingX);
        SetGridSpacingY(spacing.m_dSpacingY);
    }
    if (limits.m_bChanged)
        ZoomToRect(CGeometryRect(limits.m_dMinX, limits.m_dMinY, limits.m_dMaxX, limits.m_dMaxY));
    if (limits.m_bChanged || spacing.m_bChanged)
        Repaint();
}

void CGeometryEditorView::ConvertToSoltraneData(CFEMInputData* model) { m_editor.ConvertToSoltraneData(model); }

void CGeometryEditorView::ConvertToGeometryData(CFEMInputData* model)
{
    m_editor.ConvertToGeometryData(model);
    Repaint();
}

void CGeometryEditorView::DXFImport()
{
    // A result of 0 gets its own message and leaves the zoom alone; otherwise the view is fitted
    // to the imported geometry.
    if (m_editor.ImportDXF() == 0)
        AddOutputString(IDS_EDITORTEXTS_DXF_NOTHING_IMPORTED, 11);
    else
    {
        AddOutputString(IDS_EDITORTEXTS_DXF_IMPORTED, 10);
        ZoomToWindow();
    }
    Repaint();
}

void CGeometryEditorView::DXFExport() { m_editor.ExportDXF(); }

// Draws a new frame for the capture instead of reading the one on the screen, so the image shows
// the current model even when a repaint is still pending. The caller owns the returned bitmap and
// must delete it or hand it on, and it must expect null.
HBITMAP CGeometryEditorView::CaptureImage()
{
    m_pRenderer->PrepareCapture();
    m_pRenderer->BeginDraw();
    Draw();
    m_pRenderer->EndDraw();
    return m_pRenderer->CaptureImage();
}

void CGeometryEditorView::CopyToClipboard()
{
    HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    HBITMAP bitmap = CaptureImage();
    if (bitmap != nullptr)
    {
        if (::OpenClipboard(GetSafeHwnd()))
        {
            ::EmptyClipboard();
            // After a successful call the system owns the bitmap and it must not be deleted. If
            // the call fails, or the clipboard cannot be opened, it still belongs to this method
            // and is freed here.
            if (::SetClipboardData(CF_BITMAP, bitmap) == nullptr)
                ::DeleteObject(bitmap);
            ::CloseClipboard();
        }
        else
            ::DeleteObject(bitmap);
    }
    ::SetCursor(previous);
}

// Returns 1 only when the file was written. The whole path is lowercased, not just the extension,
// and that path is used for writing: "Grid.PNG" becomes "grid.png" with format 2. A path without a
// dot, or with its only dot in first place, returns 0 before anything is drawn.
int CGeometryEditorView::SaveToFile(CString path)
{
    HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    int result = 0;
    std::string lower = static_cast<const char*>(path);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 can give.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t dot = lower.find_last_of('.');
    if (!lower.empty() && dot != std::string::npos && dot != 0)
    {
        const std::string extension = lower.substr(dot + 1);
        // An extension other than png or bmp is passed on as format 0, and the writer's result
        // decides the outcome.
        const UINT format = extension == "png" ? 2u : extension == "bmp" ? 1u : 0u;
        HBITMAP bitmap = CaptureImage();
        if (bitmap != nullptr)
        {
            CZeltImageUtils writer;
            result = writer.WriteToFile(bitmap, CString(lower.c_str()), format) ? 1 : 0;
            ::DeleteObject(bitmap);
        }
    }
    ::SetCursor(previous);
    return result;
}

void CGeometryEditorView::OnLButtonDown(UINT flags, CPoint point)
{
    // Stored before the states are tested, because a pan in OnMouseMove measures its first step
    // from here.
    m_ptLast = point;
    if (m_nNavigation == 3)
        ShowCursor(4);
    if (m_nNavigation == 1 || m_nNavigation == 2)
    {
        CGeometryRubberBand band;
        // The band result separates a click from a drag: 2 zooms by a step around the point, 1
        // zooms to the dragged rectangle, and another value changes nothing. State 1 zooms in and
        // state 2 zooms out on a click, but a drag does the same in both.
        const int result = band.TrackRubberBand(this, point.x, point.y, 1);
        if (result == 2)
        {
            if (m_nNavigation == 1)
                ZoomIn(point);
            else
                ZoomOut(point);
        }
        else if (result == 1)
            ZoomToRect(band.GetRect());
    }
    else if (m_nNavigation == 0)
    {
        // At step 1 of a point move, the click leaves the mode without reaching ToolClick.
        if (m_nDrawMode == GEDrawModeMovePoint && m_editor.GetToolStep() == 1)
        {
            m_editor.EndTool();
            SetDrawModeOff();
        }
        else if (m_nDrawMode != GEDrawModeOff)
        {
            m_editor.ToolClick();
            // A point move takes a single click and then ends. The other modes stay on and show
            // the prompt for their next step.
            if (m_nDrawMode == GEDrawModeMovePoint)
            {
                m_editor.EndTool();
                SetDrawModeOff();
            }
            else
                AddOutputString(m_editor.GetToolPrompt());
            Repaint();
        }
        else if (m_editor.GetSelObjectsCount() == 1 && SelectObjectPoint(point))
            AddOutputString(m_editor.GetToolPrompt());
        else
        {
            // Shift wins over Ctrl: with both held the kind is 2, with Ctrl alone 1, with neither
            // 0. The same kind goes to a click and to a dragged rectangle. This branch is reached
            // only when the click did not pick a point of a single selected object.
            const int kind = (flags & MK_SHIFT) ? 2 : (flags & MK_CONTROL) ? 1 : 0;
            CGeometryRubberBand band;
            const int result = band.TrackRubberBand(this, point.x, point.y, 1);
            if (result == 2)
                m_editor.SelectAtPoint(point, kind);
            else if (result == 1)
                m_editor.SelectInRect(band.GetRect(), kind);
            else
            {
                // The band ended as neither click nor drag, so the selection is unchanged and no
                // repaint is needed.
                Default();
                return;
            }
            Repaint();
        }
    }
    Default();
}

void CGeometryEditorView::OnLButtonUp(UINT, CPoint)
{
    if (m_nNavigation == 3)
        ShowCursor(3);
    Default();
}

void CGeometryEditorView::OnLButtonDblClk(UINT, CPoint)
{
    // The first press of a double click arrives as OnLButtonDown and may have begun a point move
    // on the selected object. It is dropped here, which turns the mode off and lets the test below
    // open the properties. Other draw modes ignore the double click.
    if (m_nDrawMode == GEDrawModeMovePoint)
    {
        m_editor.EndTool();
        SetDrawModeOff();
    }
    if (m_nDrawMode == GEDrawModeOff)
        ShowObjectProperty();
}

void CGeometryEditorView::OnMouseMove(UINT flags, CPoint point)
{
    if (((flags & MK_LBUTTON) && m_nNavigation == 3) || (flags & MK_MBUTTON))
    {
        // An x of 0, as set by the constructor, means there is no starting point yet, so the move
        // only records one.
        if (m_ptLast.x > 0)
        {
            ShowCursor(4);
            // Passes the old position minus the new: a pointer going from x 100 to 110 gives -10.
            // Updating m_ptLast after each move makes the next step relative.
            m_pRenderer->Pan(m_ptLast.x - point.x, m_ptLast.y - point.y);
            Repaint();
        }
        m_ptLast = point;
    }
    else if (m_nNavigation == 0)
    {
        TrackPointer(point);
        // Draw modes other than trim and extend follow the tracked cursor, so each move needs a
        // new picture. With no mode on, moving the pointer costs no repaint.
        if (m_nDrawMode != GEDrawModeOff && m_nDrawMode != GEDrawModeTrim && m_nDrawMode != GEDrawModeExtend)
            Repaint();
    }
    Default();
}

void CGeometryEditorView::TrackPointer(CPoint point)
{
    m_ptPointer = point;
    m_bPointerTracked = 1;
    // Kept with the pointer position so that OnDraw can tell when the view has moved under a still
    // pointer and track it again.
    m_rcTracked = m_pRenderer->GetVisibleRect();
    m_ptCursor = m_pRenderer->ScreenToWorld(point);
    if (m_nDrawMode == GEDrawModeTrim || m_nDrawMode == GEDrawModeExtend)
    {
        // Trim and extend get the plain world position, without the TrackCursor step that the
        // other modes use.
        if (m_editor.GetTool() != nullptr)
            m_editor.GetTool()->SetCurrentPoint(m_ptCursor);
    }
    else if (m_nDrawMode != GEDrawModeOff)
    {
        // The grid of the view as it is now, not as the last paint left it: a zoom since
        // then would snap onto lines no longer drawn.
        m_editor.GetAxes()->Update(m_pRenderer);
        // The plain position goes in and the result replaces it, so OnDraw reports the adjusted
        // position.
        m_ptCursor = m_editor.TrackCursor(m_ptCursor);
    }
}

void CGeometryEditorView::OnMButtonDown(UINT, CPoint point)
{
    ShowCursor(3);
    // Without a new starting point, the first middle button move would pan by the whole distance
    // from the last press.
    m_ptLast = point;
    Default();
}

LRESULT CGeometryEditorView::OnMButtonDblClkMessage(WPARAM, LPARAM)
{
    ZoomToWindow();
    Repaint();
    return 0;
}

BOOL CGeometryEditorView::OnMouseWheel(UINT, short delta, CPoint point)
{
    // Wheel messages carry screen coordinates, unlike the other mouse messages, so the point is
    // converted before it serves as the zoom centre.
    POINT client = {point.x, point.y};
    ::ScreenToClient(GetSafeHwnd(), &client);
    if (delta > 0)
        ZoomIn(client);
    else if (delta < 0)
        ZoomOut(client);
    Repaint();
    return TRUE;
}

void CGeometryEditorView::OnKeyDown(UINT key, UINT, UINT)
{
    // The high bit of GetKeyState is set while the key is held; the low bit only holds the toggle
    // state.
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (control)
    {
        if (key == VK_SPACE)
        {
            const int state = shift ? 2 : 1;
            // A held key repeats this message. Without the test, the repeat would save the zoom
            // state over the earlier one, and releasing the key would not end it.
            if (m_nNavigation != state)
                SetNavigation(state);
        }
        else if (key == VK_NUMPAD0)
            ZoomToWindow();
        else if (key == VK_ADD)
            ZoomIn();
        else if (key == VK_SUBTRACT)
            ZoomOut();
    }
    else if (key == VK_SPACE && m_nNavigation != 3)
        SetNavigation(3);
    if (!control && !shift)
    {
        if (key == VK_RETURN)
        {
            OnMenuRepeatAction();
            Repaint();
        }
        else if (key == VK_ESCAPE)
        {
            // Escape undoes one level per press: navigation first, then the draw mode, and the
            // selection only when both are off.
            if (m_nNavigation != 0)
                m_nNavigation = 0;
            else if (m_nDrawMode != GEDrawModeOff)
                SetDrawModeOff();
            else
                UnselectAllObjects();
        }
        else if (key == VK_DELETE && m_nNavigation == 0 && m_editor.GetSelObjectsCount() > 0)
            DeleteSelectedObjects();
    }
    Default();
}

// The release of any key restores the saved state, since the key is not looked at. That is 0 after
// a plain Space press from the normal state.
void CGeometryEditorView::OnKeyUp(UINT, UINT, UINT)
{
    m_nNavigation = m_nSavedNavigation;
    ShowCursor(m_nNavigation);
    Default();
}

BOOL CGeometryEditorView::OnSetCursor(CWnd* pWnd, UINT hitTest, UINT message)
{
    if (hitTest == HTCLIENT)
    {
        // Windows asks for the cursor as the mouse moves, so the choice is made again here from
        // the two states, navigation first. Returning TRUE keeps the default handling from
        // replacing it; outside the client area the base class decides.
        ShowCursor(m_nNavigation != 0 ? m_nNavigation : 5 + m_nDrawMode);
        return TRUE;
    }
    return CView::OnSetCursor(pWnd, hitTest, message);
}
