#pragma once

#include "OrvWin.h"
#include "PlumeriaExport.h"

class CTracely;

// A mouse gesture that follows the pointer inside a rectangle, with a modal
// capture loop of its own.
class PLUMERIA_API CTracelyTracker
{
public:
    CTracelyTracker(CRect bounds, CPoint start);
    virtual ~CTracelyTracker();
    CTracelyTracker(const CTracelyTracker&) = delete;
    CTracelyTracker& operator=(const CTracelyTracker&) = delete;

    virtual void DrawTracker(CDC* pDC);
    virtual void Track(CDC* pDC, int x, int y);
    virtual BOOL OnBegin();
    virtual BOOL OnEnd(BOOL bAccepted);

    // The capture loop; the result of OnEnd, 0 when it did not start or ended undecided.
    BOOL Run(CTracely* pWnd, int x, int y);

    CRect GetBounds() const { return CRect(m_nLeft, m_nTop, m_nRight, m_nBottom); }
    CPoint GetStart() const { return CPoint(m_nStartX, m_nStartY); }
    CPoint GetCurrent() const { return CPoint(m_nCurrentX, m_nCurrentY); }
    CTracely* GetWindow() const { return m_pWnd; }
    void SetWindow(CTracely* pWnd) { m_pWnd = pWnd; }

protected:
    // A copy of the window's picture of the bounds, and putting it back.
    void TakeSnapshot(HDC hWindowDC);
    void RestoreSnapshot(HDC hDC);
    void FreeSnapshot();

    CTracely* m_pWnd;
    int m_nLeft;
    int m_nTop;
    int m_nRight;
    int m_nBottom;
    int m_nStartX;
    int m_nStartY;
    int m_nCurrentX;
    int m_nCurrentY;
    HBITMAP m_hSnapshot;
    HDC m_hMemDC;
    HGDIOBJ m_hOldBitmap;
};
