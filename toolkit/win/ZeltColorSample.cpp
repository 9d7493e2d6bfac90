/*
 * Paints two stacked colour fields in a shadow-coloured frame. The setters store the colours and
 * invalidate the window if it exists; the reflected draw message then brings DrawItem to paint
 * from the stored values.
 */
#include "ZeltColorSample.h"

BEGIN_MESSAGE_MAP(CZeltColorSample, CButton)
    ON_WM_DRAWITEM_REFLECT()
END_MESSAGE_MAP()

CZeltColorSample::CZeltColorSample() : m_crCurrentColor(RGB(255, 255, 255)), m_crNewColor(RGB(255, 255, 255)) {}

CZeltColorSample::~CZeltColorSample() = default;

void CZeltColorSample::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CZeltColorSample::SetColors(COLORREF crCurrent, COLORREF crNew)
{
    m_crCurrentColor = crCurrent;
    m_crNewColor = crNew;
    if (m_hWnd)
        Invalidate(TRUE);
}

void CZeltColorSample::SetNewColor(COLORREF crNew)
{
    if (crNew == m_crNewColor)
        return;
    m_crNewColor = crNew;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CZeltColorSample::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    CBrush frame(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(item, &frame);
    // With top 0 and bottom 40 the middle is 20: the new colour fills rows 1 to 19, the dividing
    // line is row 20, and the current colour fills rows 21 to 38, inside the frame.
    const int middle = (item.top + item.bottom) / 2;
    pDC->FillSolidRect(item.left + 1, item.top + 1, item.Width() - 2, middle - item.top - 1, m_crNewColor);
    pDC->FillSolidRect(item.left + 1, middle, item.Width() - 2, 1, ::GetSysColor(COLOR_BTNSHADOW));
    pDC->FillSolidRect(item.left + 1, middle + 1, item.Width() - 2, item.bottom - middle - 2, m_crCurrentColor);
}
