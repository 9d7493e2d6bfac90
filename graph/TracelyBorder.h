/*
 * A graph object that keeps a frame colour together with a flag for using it. The flag has a
 * getter but no setter in the class, and SetFrameColor changes the colour alone, leaving the flag
 * as it was.
 */
#pragma once

#include "TracelyObject.h"

// Background and frame of the whole graph control.
class PLUMERIA_API CTracelyBorder : public CTracelyObject
{
    DECLARE_SERIAL(CTracelyBorder)

public:
    CTracelyBorder();
    ~CTracelyBorder() override;
    void Serialize(CArchive& ar) override;
    BOOL HitTest(CPoint point) override;
    BOOL Select(CPoint point) override;
    void Draw(CDC* pDC) override;
    CString GetPropertyLabel() override;
    BOOL ShowProperty(CWnd* pParent) override;

    BOOL GetUseFrameColor() const { return m_bUseFrameColor; }
    COLORREF GetFrameColor() const { return m_frameColor; }
    void SetFrameColor(COLORREF color) { m_frameColor = color; }

private:
    BOOL m_bUseFrameColor;
    COLORREF m_frameColor;
};
