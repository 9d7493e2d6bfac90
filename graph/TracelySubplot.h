/*
 * Declares the panel that owns its axes, caption, legend and plot area as direct members and links
 * to the graph and border by plain pointers. Callers add curves and set ranges here, and the panel
 * passes the work on to the parts. Mouse operations take pixels, while the extent functions take
 * and return data values.
 */
#pragma once

#include "TracelyAxis.h"
#include "TracelyCaption.h"
#include "TracelyDataSeries.h"
#include "TracelyLegend.h"
#include "TracelyObject.h"

class CTracely;
class CTracelyBorder;

// One panel of the graph: axes, caption, legend and plot area, with the range operations.
class PLUMERIA_API CTracelySubplot : public CTracelyObject
{
    DECLARE_SERIAL(CTracelySubplot)

public:
    // The default argument lets this serve as the constructor without arguments that
    // DECLARE_SERIAL needs to create a panel when loading.
    explicit CTracelySubplot(CTracely* pGraph = nullptr);
    ~CTracelySubplot() override;
    void Serialize(CArchive& ar) override;
    using CTracelyObject::SetRect;
    // The using declaration above keeps the base class's other SetRect forms visible, which this
    // override would hide.
    void SetRect(int left, int top, int right, int bottom) override;
    void SetSelected(BOOL bSelected) override;
    BOOL HitTest(CPoint point) override;
    BOOL Select(CPoint point) override;
    CSize GetNeededSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
    BOOL ShowGraphProperty(CWnd* pParent); // graph/win only

    CTracelyPlotData* AddDataSeries(CString strName, const std::vector<CTracelyPoint>& points, BOOL bSort,
                                    BOOL bSmooth, BOOL bSkip);
    CTracelyPlotData* AddDataSeries(CString strName, int nCount, const double* pX, const double* pY, BOOL bSort,
                                    BOOL bSmooth, BOOL bSkip);
    // Takes a pointer returned by AddDataSeries, which must not be used once the curve is deleted.
    BOOL DeleteDataSeries(CTracelyPlotData* pCurve);
    void DeleteAllDataSeries();
    void SetCurveProperties(int nCurve, CString strName, DWORD color, int nSmooth, int nLineType, int nLineWidth,
                            int nShowMarkers, int nMarkerType, int nMarkerSize);
    void RefreshExtents();
    void SetCommonX(BOOL bCommon);
    BOOL GetCommonX() const { return m_bCommonX; }
    // Works only with a common x in force; otherwise the next RefreshExtents overwrites the range.
    void SetCommonXRange(double xMin, double xMax);
    void SetXAxisVisible(BOOL bVisible) { m_xAxis.SetVisible(bVisible); }
    void SetLegendVisible(BOOL bVisible) { m_legend.SetVisible(bVisible); }
    void SetXAxisLabel(CString s) { m_xAxis.SetText(s); }
    void SetYAxisLabel(CString s) { m_yAxis.SetText(s); }
    void SetCaptionText(CString s) { m_caption.SetText(s); }
    void SetXAxisName(CString s) { m_xAxis.SetName(s); }
    void SetYAxisName(CString s) { m_yAxis.SetName(s); }
    void SetXAxisType(UINT nType) { m_xAxis.SetScaleType(nType); }
    void SetYAxisType(UINT nType) { m_yAxis.SetScaleType(nType); }
    // Both positions are pixels in the coordinates of the axis rectangle, in either order. Passing
    // FALSE for bRefit skips the refit, so several changes can share one later FitCurves call.
    void ZoomX(int x1, int x2, BOOL bRefit);
    void ZoomY(int y1, int y2, BOOL bRefit);
    void Pan(int dx, int dy, BOOL bRefit);
    void ZoomOut();
    void ShowAll();
    void FitCurves();
    void OnAxisScaleChanged(CTracelyAxis* pAxis, UINT nOldType, UINT nNewType);

    // The text export of curves: header line with the project name, the caption,
    // then each curve with points as a block; lines end in CR LF. FALSE when the
    // file cannot be written or no curve was.
    BOOL WriteDataFile(CString strPath, const std::vector<CTracelyPlotData*>& curves, CString strHeader,
                       CString strProjectName);
    void ExportData(CTracely* pGraph); // graph/win only

    CTracely* GetGraph() const { return m_pGraph; }
    void SetGraph(CTracely* pGraph) { m_pGraph = pGraph; }
    CTracelyBorder* GetBorder() const { return m_pBorder; }
    void SetBorder(CTracelyBorder* pBorder) { m_pBorder = pBorder; }
    // This and the next four getters return addresses of members: they are never null, must not be
    // deleted and end with the panel.
    CTracelyAxis* GetXAxis() { return &m_xAxis; }
    CTracelyAxis* GetYAxis() { return &m_yAxis; }
    CTracelyCaption* GetCaption() { return &m_caption; }
    CTracelyLegend* GetLegend() { return &m_legend; }
    CTracelyDataSeries* GetDataSeries() { return &m_dataSeries; }
    // The CRect is just a carrier for four margins, so its width and height mean nothing.
    CRect GetMargins() const { return CRect(m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin); }
    void SetMargins(int left, int top, int right, int bottom);
    // The order is both minimums, then both maximums, unlike GetExtents of the interpolators,
    // which pairs them by axis.
    void GetFullExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax) const;
    // Margins are subtracted without a limit, so ones larger than the panel give an inverted
    // rectangle.
    CRect GetPlotRect() const;

private:
    // The legend follows the mouse while the button is held.
    void DragLegend(CPoint point);
    void SetRangeWithoutMargin(CTracelyAxis& axis, double a, double b);
    void ReadCurves(CArchive& ar);

    // Not owned: the destructor leaves both the graph and the border alone.
    CTracely* m_pGraph;
    CTracelyBorder* m_pBorder;
    // Zero here or in the right margin makes the next SetRect choose all four.
    int m_nLeftMargin;
    int m_nTopMargin;
    int m_nRightMargin;
    int m_nBottomMargin;
    CTracelyAxis m_xAxis;
    CTracelyAxis m_yAxis;
    CTracelyCaption m_caption;
    CTracelyLegend m_legend;
    // Declared after the legend and therefore destroyed before it, which is why the destructor
    // empties the legend's list first.
    CTracelyDataSeries m_dataSeries;
    // Extents of the curves, not the visible range, which the axes hold; they start as 0 to 1 in
    // both directions.
    double m_xMin;
    double m_yMin;
    double m_xMax;
    double m_yMax;
    BOOL m_bCommonX;
};
