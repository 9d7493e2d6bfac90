/*
 * Selects a brush of a given colour into a device context for the object's lifetime and puts the
 * previous brush back at the end. The device context must therefore outlive the object.
 */
#include "ZeltBrushSelector.h"

CZeltBrushSelector::CZeltBrushSelector(CDC* pDC, COLORREF colour)
    : m_hDC(AfxGetSafeHdc(pDC)), m_hBrush(nullptr), m_bOwned(FALSE)
{
    Create(colour);
    m_hOldBrush = ::SelectObject(m_hDC, m_hBrush);
}

CZeltBrushSelector::~CZeltBrushSelector()
{
    ::SelectObject(m_hDC, m_hOldBrush);
    if (m_bOwned)
        ::DeleteObject(m_hBrush);
}

void CZeltBrushSelector::Create(COLORREF colour)
{
    // The colour -1 selects the stock null brush, which is not owned and so not deleted.
    m_bOwned = colour != static_cast<COLORREF>(-1);
    m_hBrush = m_bOwned ? ::CreateSolidBrush(colour) : static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CZeltBrushSelector::SetColor(COLORREF colour)
{
    ::SelectObject(m_hDC, m_hOldBrush);
    // The previous brush is back in place by now, since a brush must not be deleted while
    // selected.
    if (m_bOwned)
        ::DeleteObject(m_hBrush);
    Create(colour);
    ::SelectObject(m_hDC, m_hBrush);
}
