/*
 * A serialisable graph object with a back pointer to its graph, which it neither owns nor stores.
 */
#pragma once

#include "TracelyObject.h"

class CTracely;

// The marker bar of the graph's data-line mode.
class PLUMERIA_API CTracelyDataLine : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyDataLine)

public:
    // Loading creates the object with a null owner, so SetOwner must follow before the owner is
    // used.
    explicit CTracelyDataLine(CTracely* pOwner = nullptr);
    ~CTracelyDataLine() override;
    using CTracelyObject::SetRect;
    void SetRect(int left, int top, int right, int bottom) override;
    BOOL Select(CPoint point) override;
    void Draw(CDC* pDC) override;
    virtual void RecalcLayout();

    CTracely* GetOwner() const { return m_pOwner; }
    void SetOwner(CTracely* pOwner) { m_pOwner = pOwner; }

private:
    CTracely* m_pOwner;
};
