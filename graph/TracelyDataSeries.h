/*
 * The class between a subplot and its curves. It owns the curves and deletes them, while the
 * subplot is only pointed to. Screen positions depend on the transform, which follows from the
 * rectangle and the axis ranges, so code that changes an axis directly has to call
 * RefreshTransform as well.
 */
#pragma once

#include "TracelyObject.h"
#include "TracelyPlotData.h"
#include "TracelyTransform.h"

class CTracelyAxis;
class CTracelySubplot;

// The plot area of a subplot: owns its curves, their colours and extents and the transform.
class PLUMERIA_API CTracelyDataSeries : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyDataSeries)

public:
    enum { COLOR_SLOTS = 32 };

    CTracelyDataSeries();
    ~CTracelyDataSeries() override;
    void Serialize(CArchive& ar) override;
    using CTracelyObject::SetRect;
    void SetRect(int left, int top, int right, int bottom) override;
    void SetSelected(BOOL bSelected) override;
    BOOL Select(CPoint point) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
    void DrawCurves(CDC* pDC); // graph/win only

    // The returned curve still belongs to the plot area and is valid until it is deleted there.
    CTracelyPlotData* AddCurve(CString strName, const std::vector<CTracelyPoint>& points, BOOL bSort, BOOL bSmooth,
                               BOOL bSkip);
    CTracelyPlotData* AddCurve(CString strName, int nCount, const double* pX, const double* pY, BOOL bSort,
                               BOOL bSmooth, BOOL bSkip);
    BOOL DeleteCurve(CTracelyPlotData* pCurve);
    void DeleteAllCurves();
    void SetCurveProperties(int nIndex, CString strName, DWORD color, int nSmooth, int nLineType, int nLineWidth,
                            int nShowMarkers, int nMarkerType, int nMarkerSize);
    void GetCurvesExtents(double* pXMin, double* pYMin, double* pXMax, double* pYMax, BOOL bAll);
    void RecalcExtents();
    void OnAxisTypeChanged(CTracelyAxis* pAxis, UINT nOldType, UINT nNewType);
    CTracelyPlotData* FindNearestCurve(int x, int y);
    // Points into this object and stays valid as long as it lives; RefreshTransform changes the
    // contents in place.
    CTracelyTransform* GetTransform() { return &m_transform; }
    void RefreshTransform();

    CTracelySubplot* GetOwner() const { return m_pOwner; }
    void SetOwner(CTracelySubplot* pOwner) { m_pOwner = pOwner; }
    int GetCurveCount() const { return (int)m_curves.GetCount(); }
    const CObList* GetCurveList() const { return &m_curves; }
    CTracelyPlotData* GetCurve(int nIndex) const;
    BOOL HoldsCurve(const CObject* pCurve) const;
    CTracelyPlotData* GetSelectedCurve() const { return m_pSelectedCurve; }
    // nSlot must lie in 0 to COLOR_SLOTS - 1.
    int GetSlotCount(int nSlot) const { return m_slots[nSlot]; }

    static COLORREF GetTableColor(int nSlot);

private:
    CTracelyPlotData* Register(CTracelyPlotData* pCurve);
    void RecountSlots();

    CTracelySubplot* m_pOwner;
    // Extents in data units, which are 0 to 1 until the first curve is added.
    double m_xMin;
    double m_yMin;
    double m_xMax;
    double m_yMax;
    CObList m_curves;
    // Always null or a curve in m_curves; code that deletes curves has to clear it.
    CTracelyPlotData* m_pSelectedCurve;
    CTracelyTransform m_transform;
    // Use count per table colour; zero means the colour is free for the next curve.
    BYTE m_slots[COLOR_SLOTS];
};
