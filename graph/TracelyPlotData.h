/*
 * Declares a curve that owns its two point lists and its interpolator, and points back to the data
 * series it belongs to. The interpolator is built from the display points, so setters that affect
 * its choice take effect only after BuildInterpolator. The look settings are plain values stored
 * with the curve.
 */
#pragma once

#include "TracelyInterpolator.h"
#include "TracelyObject.h"
#include "TracelyPoint.h"

#include <vector>

class CTracelyAxis;
class CTracelyDataSeries;

// One curve: its points as given and as drawn, its look and its interpolator.
class PLUMERIA_API CTracelyPlotData : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyPlotData)

public:
    CTracelyPlotData();
    // bSort orders the points by X, bSkip drops a point whose X equals that of the last one kept,
    // and bSmooth picks the spline over the polyline.
    CTracelyPlotData(CTracelyDataSeries* pOwner, CString strName, const std::vector<CTracelyPoint>& points,
                     BOOL bSort, BOOL bSmooth, BOOL bSkip);
    CTracelyPlotData(CTracelyDataSeries* pOwner, CString strName, int nCount, const double* pX, const double* pY,
                     BOOL bSort, BOOL bSmooth, BOOL bSkip);
    ~CTracelyPlotData() override;
    void Serialize(CArchive& ar) override;

    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
    void BuildInterpolator();
    using CTracelyObject::Draw;
    void Draw(CDC* pDC, CTracelyTransform* pTransform); // graph/win only
    // This and FindNearestPoint return 0 when the curve has no interpolator, leaving pX and pY
    // unset.
    int FindPointAt(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY);
    int FindNearestPoint(CPoint point, CTracelyTransform* pTransform, double* pX, double* pY);
    int Distance(int x, int y, CTracelyTransform* pTransform, int nTolerance);
    BOOL HitTestCurve(int x, int y, CTracelyTransform* pTransform, int nTolerance);
    void OnAxisTypeChanged(CTracelyAxis* pAxis, UINT nNewType);

    CTracelyDataSeries* GetOwner() const { return m_pOwner; }
    void SetOwner(CTracelyDataSeries* pOwner) { m_pOwner = pOwner; }
    COLORREF GetTableColor() const { return m_tableColor; }
    void SetTableColor(COLORREF color) { m_tableColor = color; }
    BOOL GetSmoothing() const { return m_bSmoothing; }
    // Does not rebuild; call BuildInterpolator to swap between spline and polyline.
    void SetSmoothing(BOOL b) { m_bSmoothing = b; }
    int GetLineType() const { return m_nLineType; }
    void SetLineType(int n) { m_nLineType = n; }
    int GetLineWidth() const { return m_nLineWidth; }
    // Keep it within 0 to MaxLineWidth, as Serialize rejects other widths on load; marker sizes
    // are bound to MaxMarkerSize likewise.
    void SetLineWidth(int n) { m_nLineWidth = n; }
    BOOL GetShowMarkers() const { return m_bShowMarkers; }
    void SetShowMarkers(BOOL b) { m_bShowMarkers = b; }
    int GetMarkerType() const { return m_nMarkerType; }
    void SetMarkerType(int n) { m_nMarkerType = n; }
    int GetMarkerSize() const { return m_nMarkerSize; }
    void SetMarkerSize(int n) { m_nMarkerSize = n; }
    // Values are in display units, so on a log axis they are logarithms.
    void GetExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax) const;
    const std::vector<CTracelyPoint>& GetDisplayPoints() const { return m_display; }
    const std::vector<CTracelyPoint>& GetRawPoints() const { return m_raw; }
    // Null for a curve without points. BuildInterpolator deletes the object, so do not keep the
    // pointer.
    CTracelyInterpolator* GetInterpolator() const { return m_pInterpolator; }

    // Equality of two abscissas for the skip rule.
    static BOOL SameX(double a, double b);

private:
    void Build(const std::vector<CTracelyPoint>& points, BOOL bSort, BOOL bSkip);
    void SetLookDefaults();

    CTracelyDataSeries* m_pOwner;
    COLORREF m_tableColor;
    BOOL m_bSmoothing;
    int m_nLineType;
    int m_nLineWidth;
    BOOL m_bShowMarkers;
    int m_nMarkerType;
    int m_nMarkerSize;
    double m_xMin;
    double m_yMin;
    double m_xMax;
    double m_yMax;
    // Point i here is drawn for point i of m_raw; both lists must keep the same length and order.
    std::vector<CTracelyPoint> m_display;
    std::vector<CTracelyPoint> m_raw;
    // Owned; deleted by the destructor and replaced on each rebuild.
    CTracelyInterpolator* m_pInterpolator;
};
