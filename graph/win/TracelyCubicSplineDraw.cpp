// Drawing of a smoothed curve as one poly-Bezier.
#include "TracelyCubicSpline.h"

#include "OrvWin.h"

void CTracelyCubicSpline::Draw(CDC* pDC, CTracelyTransform* pTransform)
{
    // The loop writes by index and never grows m_screen, so m_screen and m_ctrlY must already be
    // at least as long as m_ctrlX.
    if (m_ctrlX.empty() || !pTransform)
        return;
    for (size_t i = 0; i < m_ctrlX.size(); ++i) {
        m_screen[i].x = pTransform->ToScreenX(m_ctrlX[i]);
        m_screen[i].y = pTransform->ToScreenY(m_ctrlY[i]);
    }
    ::PolyBezier(AfxGetSafeHdc(pDC), m_screen.data(), (DWORD)m_screen.size());
}
