#pragma once

#include "TracelyPoint.h"
#include "TracelyTracker.h"

class CTracelyPlotData;

// The data cursor: a cross on the nearest curve point with a read-out of its values.
class PLUMERIA_API CTracelyCursorTracker : public CTracelyTracker
{
public:
    CTracelyCursorTracker(CRect bounds, CPoint start, CTracelyPlotData* pCurve, CTracely* pWnd);
    ~CTracelyCursorTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;

    const CTracelyPoint& GetValuePoint() const { return m_value; }
    CString GetXLine() const { return m_strXLine; }
    CString GetYLine() const { return m_strYLine; }

private:
    CTracelyPlotData* m_pCurve;
    CTracelyPoint m_value;
    CString m_strXLine;
    CString m_strYLine;
};
