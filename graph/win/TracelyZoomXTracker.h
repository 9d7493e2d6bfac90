#pragma once

#include "TracelyTracker.h"

// A horizontal band between two clicks of an X zoom.
class PLUMERIA_API CTracelyZoomXTracker : public CTracelyTracker
{
public:
    CTracelyZoomXTracker(CRect bounds, CPoint start);
    ~CTracelyZoomXTracker() override;
    void DrawTracker(CDC* pDC) override;
    void Track(CDC* pDC, int x, int y) override;
};
