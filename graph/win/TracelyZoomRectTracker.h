#pragma once

#include "TracelyTracker.h"

// The rectangle between two clicks of an area zoom.
class PLUMERIA_API CTracelyZoomRectTracker : public CTracelyTracker
{
public:
    CTracelyZoomRectTracker(CRect bounds, CPoint start);
    ~CTracelyZoomRectTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;
};
