/*
 * Keeps a solid pen selected in a device context, which must outlive the object. The previous pen
 * goes back in before DeleteObject, since a pen still selected cannot be deleted.
 */
#include "ZeltPenSelector.h"

CZeltPenSelector::CZeltPenSelector(CDC* pDC, COLORREF colour)
    : m_hDC(AfxGetSafeHdc(pDC)), m_hPen(::CreatePen(PS_SOLID, 1, colour))
{
    m_hOldPen = ::SelectObject(m_hDC, m_hPen);
}

CZeltPenSelector::~CZeltPenSelector()
{
    ::SelectObject(m_hDC, m_hOldPen);
    ::DeleteObject(m_hPen);
}

void CZeltPenSelector::SetColor(COLORREF colour)
{
    ::SelectObject(m_hDC, m_hOldPen);
    ::DeleteObject(m_hPen);
    m_hPen = ::CreatePen(PS_SOLID, 1, colour);
    ::SelectObject(m_hDC, m_hPen);
}
