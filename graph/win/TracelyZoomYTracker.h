#pragma once

#include "TracelyTracker.h"

// A vertical band between two clicks of a Y zoom.
class PLUMERIA_API CTracelyZoomYTracker : public CTracelyTracker
{
public:
    CTracelyZoomYTracker(CRect bounds, CPoint start);
    ~CTracelyZoomYTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;
};
