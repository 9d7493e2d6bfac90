/*
 * Gives the pickers a common size and a common look. ZeltFitPickerWindow resizes the control from
 * system metrics and returns the arrow rectangle, which the caller keeps and hands to
 * ZeltDrawPickerFrame when painting.
 */
#include "ZeltPickerFrame.h"

#include "ZeltGlyphButton.h"

#include <algorithm>

CRect ZeltFitPickerWindow(CWnd* pWnd)
{
    const int cxEdge = ::GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = ::GetSystemMetrics(SM_CYEDGE);
    // The largest of four metrics wins. With edges of 2 and thumbs of 17, arrow is 17, the minimum
    // width 38 and the height 25; a control 100 wide then returns (81, 2, 98, 23).
    int arrow = 5 * cxEdge;
    arrow = std::max(arrow, ::GetSystemMetrics(SM_CXHTHUMB));
    arrow = std::max(arrow, 5 * cyEdge);
    arrow = std::max(arrow, ::GetSystemMetrics(SM_CYVTHUMB));
    CRect rect;
    pWnd->GetWindowRect(&rect);
    CWnd* pParent = pWnd->GetParent();
    // SetWindowPos places a child in its parent's client coordinates, whereas GetWindowRect
    // reports screen coordinates.
    if (pParent)
        pParent->ScreenToClient(&rect);
    const int width = std::max(rect.Width(), 2 * (cxEdge + arrow));
    const int height = arrow + 2 * cyEdge + 4;
    pWnd->SetWindowPos(nullptr, rect.left, rect.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    return CRect(width - arrow - cxEdge, cyEdge, width - cxEdge, height - cyEdge);
}

void ZeltDrawPickerFrame(CDC* pDC, const CRect& item, const CRect& arrow, BOOL bFlat, BOOL bPushed, BOOL bHot,
                         BOOL bDisabled)
{
    if (bFlat) {
        // The flat look ignores the arrow parameter and uses a full-height strip at the right
        // edge.
        const int thumb = ::GetSystemMetrics(SM_CXHTHUMB);
        CRect glyphRect(item.right - thumb, item.top, item.right, item.bottom);
        WORD flags = GLYPH_ARROW_DOWN | GLYPH_EDGE | GLYPH_FLAT;
        if (bPushed)
            flags |= GLYPH_HOT | GLYPH_PRESSED;
        else if (bHot)
            flags |= GLYPH_HOT;
        if (bDisabled)
            flags |= GLYPH_DISABLED;
        CZeltGlyphButton glyph(flags, glyphRect);
        glyph.Draw(pDC);
        CBrush outer(::GetSysColor(bPushed || bHot ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
        pDC->FrameRect(item, &outer);
        CBrush inner(::GetSysColor(bDisabled ? COLOR_BTNFACE : COLOR_WINDOW));
        // The right bound is exclusive, so the last column of this frame falls on glyphRect.left
        // and covers the glyph's left edge.
        CRect innerRect(item.left + 1, item.top + 1, glyphRect.left + 1, item.bottom - 1);
        pDC->FrameRect(innerRect, &inner);
        pDC->FillSolidRect(glyphRect.left, item.top + 1, 1, item.Height() - 2, ::GetSysColor(bDisabled ? COLOR_BTNFACE : COLOR_WINDOW));
    } else {
        // Copies, because the drawing calls take a writable rectangle and the parameters are
        // const.
        CRect arrowRect = arrow;
        pDC->DrawFrameControl(arrowRect, DFC_SCROLL,
                              DFCS_SCROLLDOWN | (bPushed ? DFCS_PUSHED : 0) | (bDisabled ? DFCS_INACTIVE : 0));
        CRect edge = item;
        pDC->DrawEdge(edge, EDGE_SUNKEN, BF_RECT);
    }
}
