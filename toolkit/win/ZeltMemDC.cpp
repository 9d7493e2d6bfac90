/*
 * Buffers drawing in memory: the constructor sets up a bitmap and clipping, and the destructor
 * copies the result to the target, which must therefore outlive this object.
 */
#include "ZeltMemDC.h"

CZeltMemDC::CZeltMemDC(CDC* pDC, const CRect& rect) : m_pTargetDC(pDC), m_hOldBitmap(nullptr), m_rect(rect)
{
    // An empty rectangle stands for the target's current clip box.
    if (m_rect.IsRectEmpty())
        pDC->GetClipBox(&m_rect);
    CreateCompatibleDC(pDC);
    // The bitmap reaches from the target's origin, so both use the same coordinates.
    m_Bitmap.Attach(::CreateCompatibleBitmap(AfxGetSafeHdc(pDC), m_rect.right, m_rect.bottom));
    m_hOldBitmap = ::SelectObject(m_hDC, m_Bitmap.GetSafeHandle());
    // These two cuts leave only the rectangle drawable: for 20, 10 to 100, 50 they remove the top
    // 10 rows and the left 20 columns.
    ExcludeClipRect(0, 0, m_rect.right, m_rect.top);
    ExcludeClipRect(0, 0, m_rect.left, m_rect.bottom);
}

CZeltMemDC::~CZeltMemDC()
{
    ::BitBlt(AfxGetSafeHdc(m_pTargetDC), m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC,
             m_rect.left, m_rect.top, SRCCOPY);
    ::SelectObject(m_hDC, m_hOldBitmap);
    m_Bitmap.DeleteObject();
    DeleteDC();
}
