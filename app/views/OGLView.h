#pragma once

#include "BlankView.h"
#include "GeometryGLSurface.h"
#include "OGLAxesPainter.h"
#include "OGLViewState.h"
#include "SnapshotPrintView.h"

#include "GeometryPoint.h"
#include "GeometryRect.h"
#include "GeometryViewTransform.h"

#include <vector>

// Base of the OpenGL views: one rendering context on a surface that is never shown (each frame
// is copied onto the window through GDI), a 2-D orthographic projection of a model rectangle,
// zoom and pan through the editor's view transform, mouse and key navigation, the axes and
// grid of COGLAxesPainter, a bitmap font, and the figure capture and printing of the view.
class CZeltPaletteManager;

class COGLView : public CSnapshotPrintView<CBlankView>
{
    DECLARE_DYNCREATE(COGLView)

public:
    COGLView();
    ~COGLView() override;

    enum
    {
        modeSelect = 0,
        modeZoomIn = 1,
        modeZoomOut = 2,
        modePan = 3
    };
    static const int kZoomTableSize = CGeometryViewTransform::ZoomScaleCount;

    virtual void FitToExtents();
    virtual void DrawScene();

    void OnDraw(CDC* pDC) override;
    void SetModelChanged() override;

    // Conversions between client pixels (y down) and model coordinates.
    CGeometryPoint ScreenToModel(int px, int py) const;
    CGeometryRect ScreenRectToModel(int left, int top, int right, int bottom) const;
    CGeometryPoint ScreenDeltaToModel(int dx, int dy) const;
    CGeometryRect GetVisibleRect() const;
    static CString FormatValue(double value);
    // A tick label in the axis format; a tick the steps leave a hair below zero reads as zero.
    static CString FormatTick(const CString& format, double value);
    // A COLORREF as the current OpenGL colour.
    static void SendColor(COLORREF color);
    // The toolkit's palettes, or null before the settings exist.
    static CZeltPaletteManager* GetPaletteManager();

    // Zoom and pan.
    void FitToVisible();
    void ZoomToWindow(double x0, double y0, double x1, double y1, int withMargins);
    void ZoomToWindow(CGeometryRect rect, int withMargins);
    void ZoomToScreenRect(CRect rect);
    void ZoomInAt(CPoint point);
    void ZoomOutAt(CPoint point);
    void ZoomIn();
    void ZoomOut();
    void PanStep(int dx, int dy);
    // The next table scale above (up) or below the current one; 0 when there is none.
    double NextTableScale(int up) const;
    // A pick rectangle clipped to the plot area when the axes are shown; 0 when it lies outside.
    int ClipToPlotArea(CGeometryRect& rect) const;
    int OutsidePlotArea(const CGeometryPoint& point) const;
    int CheckZoom(double oldScale, double oldOffsetX, double oldOffsetY);
    void GetViewState(COGLViewState& state) const;
    void SetViewState(const COGLViewState& state);

    // Texts and drawing helpers.
    void CreateBitmapFont(CString face, int height);
    void DeleteBitmapFont();
    void DrawText(CString text, double x, double y, double z);
    void DrawTextAligned(CString text, double x, double y, int flags);
    void DrawLineSegment(double x1, double y1, double x2, double y2);
    void DrawArcSegment(double xs, double ys, double xm, double ym, double xe, double ye);
    void DrawLineArrow(double x1, double y1, double x2, double y2);
    void DrawArcArrow(double xs, double ys, double xm, double ym, double xe, double ye);
    void SetHatch(int fine);
    void ClearHatch();

    // Figures.
    HBITMAP CaptureBitmap();
    BOOL CopyFigure() override;
    BOOL SaveFigure(LPCSTR lpszPathName) override;
    int SaveFigureAs();
    HBITMAP RenderToBitmap() override;
    // Draws one frame into the back buffer without showing it.
    void RenderOffScreen();

    // The current context is made the view's only when none is current; 1 when made here.
    int MakeCurrent();
    void ReleaseCurrent(int made);
    int GetMouseMode() const { return m_nMouseMode; }
    void SetMouseMode(int mode);
    int HasContext() const { return m_hRC != nullptr; }

    CGeometryGLSurface m_Surface;
    HGLRC m_hRC;
    int m_nMouseMode;
    int m_nPrevMouseMode;
    int m_nFontHeight;
    unsigned m_nFontBase;
    double m_dLeft, m_dRight, m_dBottom, m_dTop;
    double m_dMinX, m_dMaxX, m_dMinY, m_dMaxY;
    double m_dScale;
    double m_dOffsetX, m_dOffsetY;
    int m_bShowAxes;
    int m_nZoomTableSize;
    HCURSOR m_hModeCursors[5];
    HCURSOR m_hArrow, m_hZoomIn, m_hZoomOut, m_hPan, m_hGrab;
    // The axes and the figures of their last frame, which the names below refer to.
    COGLAxesPainter m_Axes;
    double &m_dMarginX, &m_dMarginY;
    double &m_dFirstTickX, &m_dLastTickX, &m_dFirstTickY, &m_dLastTickY;
    double &m_dPlotMinX, &m_dPlotMaxX, &m_dPlotMinY, &m_dPlotMaxY;
    double &m_dStepX, &m_dStepY;
    std::vector<double> &m_GridX, &m_GridY;
    CString &m_strFormatX, &m_strFormatY;
    int& m_bAutoSpacing;
    COLORREF& m_crMargin;
    int m_nLastX, m_nLastY;
    int m_bModelChanged;

protected:
    HBITMAP RenderSnapshot() override;
    // The kit's context menu of the given id at the screen point; its commands go to the frame.
    void ShowContextMenu(UINT nMenuID, CPoint point);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int CreateGLContext();
    void InitGL();
    void SetProjection(int width, int height);
    void DrawAxes();
    void DrawGrid();
    void RenderFrame(int swap);
    int ClientSize(int& width, int& height) const;
    void ShowModeCursor();
    void SetupModelProjection();
    // The projection window around the extents with the margins of a fit; 0 when the client is empty.
    int FitProjection(const CGeometryRect& extents);
    void StepZoom(int up, const CPoint* point);
    // The view's projection and zoom in a transform over the client; TakeZoom copies a zoom back.
    CGeometryViewTransform Transform() const;
    void TakeZoom(const CGeometryViewTransform& transform);

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    LRESULT OnMButtonDblClk(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    BOOL OnEraseBkgnd(CDC* pDC);

    void OnZoomInMode();
    void OnZoomOutMode();
    void OnPanMode();
    void OnFitToExtents();
    void OnZoomInStep();
    void OnZoomOutStep();
    void OnFitToVisible();
    void OnToggleAxes();
    void OnAxesSettings();
    void OnCopyFigure();
    void OnSaveFigure();
    void OnPrintPreview();
    void OnUpdateZoomInMode(CCmdUI* pCmdUI);
    void OnUpdateZoomOutMode(CCmdUI* pCmdUI);
    void OnUpdatePanMode(CCmdUI* pCmdUI);
    void OnUpdateFitToVisible(CCmdUI* pCmdUI);
    void OnUpdateToggleAxes(CCmdUI* pCmdUI);
    void OnUpdateZoomPane(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
