// Drawing of a polyline.
#include "TracelyPolyline.h"

#include "OrvWin.h"

void CTracelyPolyline::Draw(CDC* pDC, CTracelyTransform* pTransform)
{
    // The first point is read unconditionally below, so at least one must exist; a single point
    // moves the pen but draws no line.
    if (m_nCount < 1 || !pTransform)
        return;
    HDC hDC = AfxGetSafeHdc(pDC);
    ::MoveToEx(hDC, pTransform->ToScreenX(m_x[0]), pTransform->ToScreenY(m_y[0]), nullptr);
    for (int i = 1; i < m_nCount; ++i)
        ::LineTo(hDC, pTransform->ToScreenX(m_x[i]), pTransform->ToScreenY(m_y[i]));
}
