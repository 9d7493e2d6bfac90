#pragma once

#include "TracelyObject.h"
#include "TracelyPoint.h"

class CTracelyPlotData;
class CTracelySubplot;

// A box pinned to a point of a curve, showing the point's values.
class PLUMERIA_API CTracelyDataLabel : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyDataLabel)

public:
    CTracelyDataLabel(CTracelySubplot* pSubplot = nullptr, CTracelyPlotData* pCurve = nullptr, int x = 0,
                      int y = 0);
    ~CTracelyDataLabel() override;
    void Serialize(CArchive& ar) override;
    using CTracelyObject::SetRect;
    void SetRect(int left, int top, int right, int bottom) override;
    BOOL Select(CPoint point) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
    void DrawGhost(CDC* pDC); // graph/win only
    virtual void RecalcLayout(BOOL bFromPoint);

    BOOL SnapToCurve(int x, int y);
    BOOL OnKeyDown(UINT nKey);
    // The keyboard's move along the curve by a number of pixels.
    BOOL MoveAlongCurve(int nStep);
    // Steps of the layout after measuring: the box from its two or three lines of text
    // (the longer value line w x h, the comment wc wide), kept inside the subplot, and the snap point.
    void PlaceBox(int w, int h, int wc);

    CTracelySubplot* GetSubplot() const { return m_pSubplot; }
    CTracelyPlotData* GetCurve() const { return m_pCurve; }
    BOOL IsPlaced() const { return m_bPlaced; }
    CPoint GetAnchor() const { return CPoint(m_nAnchorX, m_nAnchorY); }
    CPoint GetSnapPoint() const { return CPoint(m_nSnapX, m_nSnapY); }
    CPoint GetOffset() const { return CPoint(m_nOffsetX, m_nOffsetY); }
    const CTracelyPoint& GetDataPoint() const { return m_dataPoint; }
    CString GetXValueText() const { return m_strXValue; }
    CString GetYValueText() const { return m_strYValue; }
    CString GetComment() const { return m_strComment; }
    void SetComment(CString s) { m_strComment = s; }
    CString GetXName() const { return m_strXName; }
    CString GetYName() const { return m_strYName; }
    CString GetLine1() const;
    CString GetLine2() const;

private:
    // The box dragged inside the subplot, or the anchor slid along the curve.
    void DragBox(CPoint point);
    void DragAnchor(CPoint point);
    BOOL AnchorFromPoint();
    BOOL MeasureLines(int* pW, int* pH, int* pWc);

    CTracelySubplot* m_pSubplot;
    CTracelyPlotData* m_pCurve;
    BYTE m_reserved[16];
    int m_nAnchorX;
    int m_nAnchorY;
    int m_nSnapX;
    int m_nSnapY;
    CTracelyPoint m_dataPoint;
    CString m_strXValue;
    CString m_strYValue;
    CString m_strComment;
    CString m_strXName;
    CString m_strYName;
    BOOL m_bShadow;
    BOOL m_bPlaced;
    int m_nOffsetX;
    int m_nOffsetY;
    COLORREF m_borderColor;
    COLORREF m_snapLineColor;
};
