/*
 * Keeps a new solid brush selected in a DC for as long as the object lives.
 */
#include "ZeltBrushSelector.h"

CZeltBrushSelector::CZeltBrushSelector(HDC hDC, COLORREF color)
    : m_hDC(hDC), m_hBrush(::CreateSolidBrush(color)), m_hOldBrush(nullptr)
{
    if (m_hBrush)
        m_hOldBrush = ::SelectObject(hDC, m_hBrush);
}

CZeltBrushSelector::~CZeltBrushSelector()
{
    // Deselect first, because GDI does not delete a brush that is still selected.
    if (m_hOldBrush)
        ::SelectObject(m_hDC, m_hOldBrush);
    if (m_hBrush)
        ::DeleteObject(m_hBrush);
}
