/*
 * Declares the legend, which refers to its subplot and curves by plain pointers. Whoever deletes a
 * curve must take it out here first, and a loaded legend needs SetOwner again.
 */
#pragma once

#include "TracelyObject.h"

class CTracelyPlotData;
class CTracelySubplot;

// The curve legend of a subplot; lists the curves, owns none of them.
class PLUMERIA_API CTracelyLegend : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyLegend)

public:
    CTracelyLegend();
    ~CTracelyLegend() override;
    void Serialize(CArchive& ar) override;
    BOOL SetFont(int nHeight, CString strFace) override;
    BOOL SetFont(const LOGFONT* pFont) override;
    using CTracelyObject::SetRect;
    void SetRect(int left, int top, int right, int bottom) override;
    BOOL HitTest(CPoint point) override;
    BOOL Select(CPoint point) override;
    CSize GetNeededSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
    virtual void RecalcLayout();

    void AddCurve(CTracelyPlotData* pCurve);
    // Compares the pointer only and never dereferences it; a curve not in the list just causes a
    // new layout.
    void RemoveCurve(CObject* pCurve);
    void RemoveAllCurves();
    int GetCurveCount() const { return (int)m_curves.GetCount(); }
    // Returns null when the list has no position for the index.
    CTracelyPlotData* GetCurve(int nIndex) const;

    CTracelySubplot* GetOwner() const { return m_pOwner; }
    // Does not run the layout; call RecalcLayout to fit the legend into the new owner.
    void SetOwner(CTracelySubplot* pOwner) { m_pOwner = pOwner; }
    COLORREF GetFrameColor() const { return m_frameColor; }
    void SetFrameColor(COLORREF color) { m_frameColor = color; }
    CPoint GetAnchor() const { return CPoint(m_nAnchorX, m_nAnchorY); }
    BOOL GetShadow() const { return m_bShadow; }
    void SetShadow(BOOL b) { m_bShadow = b; }
    // Sets the size from measured name extents: the widest name, the tallest (at least 10), and the count.
    void SetSizeFromNames(int nWidest, int nTallest, int nCount);

private:
    CTracelySubplot* m_pOwner;
    COLORREF m_frameColor;
    CObList m_curves;
    // Wanted corner before clamping; -1 in both fields asks for the default corner.
    int m_nAnchorX;
    int m_nAnchorY;
    BOOL m_bShadow;
    // Bold twin of m_font, rebuilt by each SetFont.
    CFont m_boldFont;
};
