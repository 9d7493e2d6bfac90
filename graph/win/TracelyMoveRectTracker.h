#pragma once

#include "TracelyTracker.h"

// Dragging an object's box (a legend, a data label) inside a rectangle.
class PLUMERIA_API CTracelyMoveRectTracker : public CTracelyTracker
{
public:
    CTracelyMoveRectTracker(CRect bounds, CPoint start, CRect object);
    ~CTracelyMoveRectTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;
    BOOL OnEnd(BOOL bAccepted) override;

    CRect GetObjectRect() const { return CRect(m_nObjLeft, m_nObjTop, m_nObjRight, m_nObjBottom); }

private:
    int m_nObjLeft;
    int m_nObjTop;
    int m_nObjRight;
    int m_nObjBottom;
};
