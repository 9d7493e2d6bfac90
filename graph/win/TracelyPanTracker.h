#pragma once

#include "TracelyTracker.h"

// Panning: the graph follows the pointer while the button is held.
class PLUMERIA_API CTracelyPanTracker : public CTracelyTracker
{
public:
    CTracelyPanTracker(CRect bounds, CPoint start, CTracely* pGraph);
    ~CTracelyPanTracker() override;
    void Track(CDC* pDC, int x, int y) override;

private:
    CTracely* m_pGraph;
};
