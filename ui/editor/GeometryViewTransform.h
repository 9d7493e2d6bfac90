#pragma once

#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "PellwickExport.h"
#include "Point.h"
#include "Rect.h"

// The editor's view transform: client pixels (y down) against world units (y up).
// A world point p is shown where the projection window puts (p + offset) * scale.
class PELLWICK_API CGeometryViewTransform
{
public:
    CGeometryViewTransform();
    virtual ~CGeometryViewTransform();

    enum { ZoomScaleCount = 42 };
    static const double ZoomScales[ZoomScaleCount];
    static const double MaxScale;

    void SetClientSize(int width, int height);
    int GetClientWidth() const { return m_nClientWidth; }
    int GetClientHeight() const { return m_nClientHeight; }
    int IsClientEmpty() const { return m_nClientWidth == 0 || m_nClientHeight == 0; }

    const CGeometryRect& GetProjectionWindow() const { return m_rcProjection; }
    void SetProjectionWindow(const CGeometryRect& rect) { m_rcProjection = rect; }
    const CGeometryRect& GetModelExtents() const { return m_rcModelExtents; }
    void SetModelExtents(const CGeometryRect& rect) { m_rcModelExtents = rect; }
    const CGeometryRect& GetAxesFrame() const { return m_rcAxesFrame; }
    void SetAxesFrame(const CGeometryRect& rect) { m_rcAxesFrame = rect; }

    double GetScale() const { return m_dScale; }
    double GetOffsetX() const { return m_dOffsetX; }
    double GetOffsetY() const { return m_dOffsetY; }
    void SetZoom(double scale, double offsetX, double offsetY);

    // The projection window from the model extents with margins and the client's aspect; 0 when the client is empty.
    int SetupProjection();
    CGeometryRect GetVisibleRect() const;
    CGeometryPoint ScreenToWorld(const CPoint& point) const;
    CGeometryRect ScreenToWorld(const CRect& rect) const;
    CPoint WorldToScreen(const CGeometryPoint& point) const;
    CRect WorldToScreen(const CGeometryRect& rect) const;
    // World width of five pixels.
    double GetPickSize() const;
    // World size of a cell of pixels.
    double PixelsToWorldX(double pixels) const;
    double PixelsToWorldY(double pixels) const;

    void Pan(int dx, int dy);
    // Zoom steps through the table; 1 when done, 0 when refused or there is no step.
    int ZoomIn();
    int ZoomOut();
    int ZoomIn(const CPoint& point);
    int ZoomOut(const CPoint& point);
    int ZoomToRect(const CGeometryRect& rect);
    int ZoomToRect(const CRect& rect);
    void ResetZoom();

    // The table's next scale above (direction 1) or below (-1) the given one; 0 when none.
    static double NextScale(double scale, int direction);

    // Refuses zooming in where the coordinates outgrow the visible size: the zoom given goes back, 0.
    int CheckZoom(double oldScale, double oldOffsetX, double oldOffsetY);

private:
    int ZoomStep(int direction);
    int ZoomStepAt(int direction, const CPoint& point);

    CGeometryRect m_rcProjection;
    CGeometryRect m_rcModelExtents;
    CGeometryRect m_rcAxesFrame;
    double m_dScale;
    double m_dOffsetX;
    double m_dOffsetY;
    int m_nClientWidth;
    int m_nClientHeight;
};
