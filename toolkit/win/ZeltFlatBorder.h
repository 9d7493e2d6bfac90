#pragma once

#include "OrvWin.h"
#include "ZeltMouseManager.h"

// The one-pixel border that edits, list boxes, list and tree controls get in the flat look.

// Flat: no client edge and WS_BORDER; classic: the client edge and no WS_BORDER.
inline void ZeltSwitchFlatBorder(HWND hWnd, BOOL bFlat)
{
    LONG exStyle = ::GetWindowLongA(hWnd, GWL_EXSTYLE);
    LONG style = ::GetWindowLongA(hWnd, GWL_STYLE);
    if (bFlat) {
        exStyle &= ~WS_EX_CLIENTEDGE;
        style |= WS_BORDER;
    } else {
        exStyle |= WS_EX_CLIENTEDGE;
        style &= ~WS_BORDER;
    }
    ::SetWindowLongA(hWnd, GWL_EXSTYLE, exStyle);
    ::SetWindowLongA(hWnd, GWL_STYLE, style);
    ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// A frame over the whole window, in the highlight colour while hot.
inline void ZeltPaintFlatFrame(HWND hWnd, BOOL bHot)
{
    RECT rect;
    ::GetWindowRect(hWnd, &rect);
    ::OffsetRect(&rect, -rect.left, -rect.top);
    HDC hDC = ::GetWindowDC(hWnd);
    HBRUSH hBrush = ::CreateSolidBrush(::GetSysColor(bHot ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
    ::FrameRect(hDC, &rect, hBrush);
    ::DeleteObject(hBrush);
    ::ReleaseDC(hWnd, hDC);
}

// A control switched to the flat look: its border, and the hover that lights the frame.
inline void ZeltAttachFlatFrame(HWND hWnd, CZeltMouseManager& mouse)
{
    ZeltSwitchFlatBorder(hWnd, TRUE);
    mouse.Init(hWnd, CZeltMouseManager::MM_FRAMECHANGED);
}

// Sets the look flag of a control with a hover-lit frame; TRUE when its window changed.
inline BOOL ZeltSetFlatFrameStyle(HWND hWnd, CZeltMouseManager& mouse, int& bXPStyle, BOOL bNewXPStyle)
{
    if ((bNewXPStyle != 0) == (bXPStyle != 0))
        return FALSE;
    bXPStyle = bNewXPStyle ? 1 : 0;
    if (!hWnd)
        return FALSE;
    ZeltSwitchFlatBorder(hWnd, bXPStyle);
    if (bXPStyle)
        mouse.Init(hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    return TRUE;
}
