/*
 * Declares the tracker that moves a label along its curve while the mouse is dragged.
 */
#pragma once

#include "TracelyTracker.h"

class CTracelyDataLabel;

// Sliding a data label along its curve.
class PLUMERIA_API CTracelyLabelTracker : public CTracelyTracker
{
public:
    CTracelyLabelTracker(CRect bounds, CPoint start, CTracelyDataLabel* pLabel, CTracely* pWnd);
    ~CTracelyLabelTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;

private:
    // Borrowed and possibly null; drawing and tracking then do nothing.
    CTracelyDataLabel* m_pLabel;
    CString m_strXLine;
    CString m_strYLine;
};
