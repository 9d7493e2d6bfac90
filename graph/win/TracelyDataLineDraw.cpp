// Drawing of the data-line bar.
#include "TracelyDataLine.h"

#include "Tracely.h"
#include "ZeltBrushSelector.h"
#include "ZeltPenSelector.h"

// Paints a blue bar (COLORREF is 0x00BBGGRR) over the owner's full height at a fixed offset from
// its left edge; an owner whose left is 20 gets a bar from x 120 to 125.
void CTracelyDataLine::Draw(CDC* pDC)
{
    if (!m_bVisible || !m_pOwner)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    const CRect g = m_pOwner->GetRect();
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldText = ::SetTextColor(hDC, m_color);
    {
        CZeltPenSelector pen(hDC, PS_SOLID, 1, 0xFF0000);
        CZeltBrushSelector brush(hDC, 0xFF0000);
        ::Rectangle(hDC, g.left + 100, g.top, g.left + 105, g.bottom);
    }
    ::SetTextColor(hDC, oldText);
    ::SetBkMode(hDC, oldMode);
}
