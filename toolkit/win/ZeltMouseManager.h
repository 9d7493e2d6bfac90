#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"

// Hover tracker of a flat control: knows whether the pointer is over the control
// (or one of its child windows) and asks for the leave notification.
class FENWRIGHT_API CZeltMouseManager
{
public:
    enum
    {
        MM_INVALIDATE = 0x0001,   // repaint the client area when hover changes
        MM_FRAMECHANGED = 0x0002, // recalculate and repaint the frame then
    };

    CZeltMouseManager();
    CZeltMouseManager(const CZeltMouseManager& other);
    CZeltMouseManager& operator=(const CZeltMouseManager& other);
    virtual ~CZeltMouseManager();

    void Init(HWND hWnd, WORD wFlags);
    // A null window means the control itself. TRUE when hover started.
    BOOL OnMouseMove(HWND hWnd = nullptr);
    // TRUE when hover ended.
    BOOL OnMouseOut(HWND hWnd = nullptr);
    BOOL MouseOver() const;

protected:
    void ApplyFlags();
    void TrackLeave(HWND hWnd, DWORD dwFlags);

    HWND m_hWnd;
    HWND m_hWndTrack;
    WORD m_wFlags;
    BOOL m_bMouseOver;
};
