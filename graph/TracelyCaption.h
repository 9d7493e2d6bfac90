/*
 * A serialisable text object of the graph that reports the size it needs for a device context,
 * besides drawing itself and answering clicks.
 */
#pragma once

#include "TracelyObject.h"

// Title text of a subplot.
class PLUMERIA_API CTracelyCaption : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyCaption)

public:
    CTracelyCaption();
    ~CTracelyCaption() override;
    BOOL HitTest(CPoint point) override;
    BOOL Select(CPoint point) override;
    CSize GetNeededSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;
};
