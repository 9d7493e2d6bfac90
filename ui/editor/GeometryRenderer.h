/*
 * Declares a drawing surface that combines view control, coordinate conversion, tool previews and
 * shape drawing. Shape calls come as pointers, points or plain coordinates and are passed from one
 * overload to the next until they reach a primitive; the four pure virtual ones must be supplied
 * by a concrete renderer. Previews work by call-back: a tool such as the rectangle tool passes
 * itself in, and the preview function reads its step and points. The drawing state and the
 * transform are shared by all these functions.
 */
#pragma once

#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "GeometryViewTransform.h"
#include "PellwickExport.h"
#include "OrvTypes.h"
#include "Point.h"
#include "Rect.h"

// Forward declarations are enough because these types appear here as pointers, which keeps the
// tool and shape headers out of the files that include this one.
class CGeometryArc;
class CGeometryAxes;
class CGeometryLine;
class CGeometryEditorView;
class CGeometryTool;
class CGeometryLineTool;
class CGeometryArcTool;
class CGeometryCircleTool;
class CGeometryRectTool;
class CGeometryMoveTool;
class CGeometryTransformTool;
class CGeometryCopyTool;
class CGeometryScaleTool;
class CGeometryRotateTool;
class CGeometryMirrorTool;
class CGeometryMovePointTool;

// The editor's only drawing interface. It owns the view transform; the shapes, the tool previews
// and the axes are drawn here through the primitives that a backend implements.
class PELLWICK_API CGeometryRenderer
{
public:
    // The window may be null, which is the default. The pointer is stored and not deleted by this
    // class.
    explicit CGeometryRenderer(CGeometryEditorView* window = nullptr);
    virtual ~CGeometryRenderer();

    virtual void BeginDraw();
    virtual void EndDraw();
    virtual void Create();
    virtual int Destroy();
    virtual void Resize(UINT sizeKind, int width, int height);
    virtual CGeometryPoint ScreenToWorld(const CPoint& point);
    virtual CGeometryRect ScreenToWorld(const CRect& rect);
    virtual CPoint WorldToScreen(const CGeometryPoint& point);
    virtual CRect WorldToScreen(const CGeometryRect& rect);
    virtual CGeometryRect GetVisibleRect();
    // Character sizes are in pixels; GetCellWidth and GetCellHeight convert them to world units.
    virtual int GetCharHeight();
    virtual int GetCharWidth();
    virtual double GetPickSize();
    virtual void SetColor(COLORREF color);
    virtual void SetLineStyle(int style);
    virtual double SetPointSize(double size);
    virtual double SetLineWidth(double width);
    virtual void Pan(int dx, int dy);
    // The two overloads differ in their coordinates: world units for a CGeometryRect, screen
    // pixels for a CRect.
    virtual int ZoomToRect(const CGeometryRect& rect);
    virtual int ZoomToRect(const CRect& rect);
    virtual void ZoomIn(const CPoint& point);
    virtual void ZoomIn();
    virtual void ZoomOut(const CPoint& point);
    virtual void ZoomOut();
    virtual void ResetZoom();
    // The position is in world units. DrawAxes passes alignment 0 and counts on x being the left
    // end of the text and y its lower edge.
    virtual void DrawText(const char* text, double x, double y, int alignment);
    virtual void DrawPlaceholder(void* unused);
    // This preview and the following ones for a particular tool dereference it without a check, so
    // it must not be null.
    virtual void DrawMovePointPreview(CGeometryMovePointTool* tool);
    virtual void DrawMirrorPreview(CGeometryMirrorTool* tool);
    virtual void DrawCopyPreview(CGeometryCopyTool* tool);
    virtual void DrawRotatePreview(CGeometryRotateTool* tool);
    virtual void DrawScalePreview(CGeometryScaleTool* tool);
    virtual void DrawMovePreview(CGeometryMoveTool* tool);
    virtual void DrawRectPreview(CGeometryRectTool* tool);
    virtual void DrawCirclePreview(CGeometryCircleTool* tool);
    virtual void DrawArcPreview(CGeometryArcTool* tool);
    virtual void DrawLinePreview(CGeometryLineTool* tool);
    virtual void DrawToolPreview(CGeometryTool* tool);
    virtual void DrawAxes(CGeometryAxes* axes);
    // The overload is chosen by the static type of the pointer and leads to DrawArc for an arc and
    // to DrawLine for a line.
    virtual void DrawObject(CGeometryArc* arc);
    virtual void DrawObject(CGeometryLine* line);
    // A derived class that declares any DrawLine hides the inherited overloads of that name, so it
    // needs a using declaration to call them through its own type. The same holds for the other
    // overloaded names.
    virtual void DrawLine(CGeometryLine* line) = 0;
    virtual void DrawLine(const CGeometryPoint* start, const CGeometryPoint* end);
    virtual void DrawLine(CGeometryPoint start, CGeometryPoint end) = 0;
    // Callers have to pass variables, as literals do not bind to these references. An override
    // should leave the values alone: DrawRect uses the same four variables for all its sides.
    virtual void DrawLine(double& x1, double& y1, double& x2, double& y2);
    virtual void DrawArc(CGeometryArc* arc) = 0;
    // Angles are in radians; DrawArcPreview passes results of atan2.
    virtual void DrawArc(CGeometryPoint center, double radius, double startAngle, double endAngle);
    virtual void DrawArc(const CGeometryPoint* start, const CGeometryPoint* middle, const CGeometryPoint* end);
    virtual void DrawArc(CGeometryPoint start, CGeometryPoint middle, CGeometryPoint end);
    // Takes the start, a point between and the end of the arc, in that order; the point between
    // decides which way the arc bends.
    virtual void DrawArc(double& x1, double& y1, double& x2, double& y2, double& x3, double& y3) = 0;
    virtual void DrawCircle(const CGeometryPoint* center, const CGeometryPoint* point);
    virtual void DrawCircle(CGeometryPoint center, CGeometryPoint point);
    virtual void DrawCircle(double& x, double& y, double& radius);
    virtual void DrawRect(const CGeometryRect* rect);
    virtual void DrawRect(const CGeometryPoint* corner1, const CGeometryPoint* corner2);
    virtual void DrawRect(CGeometryPoint corner1, CGeometryPoint corner2);
    virtual void DrawRect(double& x1, double& y1, double& x2, double& y2);
    virtual void DrawPoint(CGeometryPoint point, double size);
    virtual void DrawPoint(const CGeometryPoint* point);
    virtual void DrawPoint(CGeometryPoint point);
    virtual void DrawPoint(double& x, double& y);
    // DrawAxes passes the visible area as outer and the axes frame as inner.
    virtual void FillFrame(const CGeometryRect* outer, const CGeometryRect* inner);
    virtual double GetScaleFactor();
    virtual HBITMAP CaptureImage();

    CGeometryEditorView* GetWindow() const { return m_pWindow; }
    // Changes made through this reference do not call Invalidate, so the caller has to see to the
    // repaint. The same goes for SetModelExtents and SetAxesFrame.
    CGeometryViewTransform& GetTransform() { return m_transform; }
    const CGeometryRect& GetProjectionWindow() const { return m_transform.GetProjectionWindow(); }
    const CGeometryRect& GetModelExtents() const { return m_transform.GetModelExtents(); }
    void SetModelExtents(const CGeometryRect& rect) { m_transform.SetModelExtents(rect); }
    const CGeometryRect& GetAxesFrame() const { return m_transform.GetAxesFrame(); }
    void SetAxesFrame(const CGeometryRect& rect) { m_transform.SetAxesFrame(rect); }

protected:
    // Asks the window for a repaint.
    virtual void Invalidate();
    // Size of a character cell in world units.
    double GetCellWidth();
    double GetCellHeight();
    // The red current point of every preview.
    void DrawPreviewPoint(const CGeometryPoint& point);
    // The current point of a two-click tool and, in its second step, the colour
    // of what follows; true in the second step.
    bool BeginTwoStepPreview(int step, const CGeometryPoint& current, COLORREF crSecond);
    // The same for a transform, with the line from its base point.
    bool BeginTransformPreview(CGeometryTransformTool* tool);

    CGeometryEditorView* m_pWindow;
    CGeometryViewTransform m_transform;
    // The setters just record this state; a derived class has to apply it when it draws.
    COLORREF m_crColor;
    int m_nLineStyle;
    double m_dPointSize;
    double m_dLineWidth;
};
