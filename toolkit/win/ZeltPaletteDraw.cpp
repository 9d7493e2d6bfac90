// Drawing of a colour ramp (Windows only).
#include "ZeltPalette.h"

#include "OrvWin.h"
#include "ZeltGradientFill.h"

// Positions are percentages and the stops are expected in ascending order. The stretch before the
// first stop and the one after the last are filled with solid colour, and neighbouring stops are
// joined by gradients.
void CZeltPalette::Draw(CDC* pDC, CRect rect, BOOL bHorizontal) const
{
    if (m_Data.IsEmpty())
        return;
    // With left 10 and width 200, position 25 lands on 10 + 25 * 200 / 100 = 60. A vertical ramp
    // counts upwards from the bottom.
    const auto place = [&](double position) {
        return bHorizontal ? static_cast<int>(rect.left + position * rect.Width() / 100.0)
                           : static_cast<int>(rect.bottom - position * rect.Height() / 100.0);
    };
    // The band between two places, across the whole other extent.
    const auto band = [&](int from, int to) {
        return bHorizontal ? CRect(from, rect.top, to, rect.bottom) : CRect(rect.left, to, rect.right, from);
    };
    const tagZeltPALETTEDATA first = m_Data.GetHead();
    const tagZeltPALETTEDATA last = m_Data.GetTail();
    if (first.position > 0.0) {
        const CRect part = band(bHorizontal ? rect.left : rect.bottom, place(first.position));
        pDC->FillSolidRect(part, first.colour);
    }
    POSITION pos = m_Data.GetHeadPosition();
    tagZeltPALETTEDATA a = m_Data.GetNext(pos);
    // A single stop leaves pos null here, so just the solid parts are drawn.
    while (pos) {
        const tagZeltPALETTEDATA b = m_Data.GetNext(pos);
        const CRect part = band(place(a.position), place(b.position));
        ZeltGradientFill(pDC, part.left, part.top, part.right, part.bottom, a.colour, b.colour, bHorizontal);
        a = b;
    }
    if (last.position < 100.0) {
        const CRect part = band(place(last.position), bHorizontal ? rect.right : rect.top);
        pDC->FillSolidRect(part, last.colour);
    }
}
