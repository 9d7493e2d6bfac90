/*
 * Paints a static control in the flat look, as text if it has some and otherwise as a line or
 * frame. Changes of look, enabling and visibility go through InvalidateEx, which has the parent
 * repaint the area, and OnPaint then calls Paint with the client rectangle. With the flat look
 * off, painting is left to the system.
 */
#include "ZeltStatic.h"

#include "ZeltGlobalData.h"

BEGIN_MESSAGE_MAP(CZeltStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ENABLE()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CZeltStatic::CZeltStatic() : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle) {}

CZeltStatic::~CZeltStatic() = default;

void CZeltStatic::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    InvalidateEx(TRUE);
}

// Invalidates the parent, not the control, with one pixel added on each side. Without that margin,
// a static of zero width or height would give an empty rectangle and cause no repaint. Does
// nothing without a window or parent.
void CZeltStatic::InvalidateEx(BOOL bErase)
{
    if (!m_hWnd)
        return;
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return;
    CRect rect;
    GetWindowRect(&rect);
    rect.InflateRect(1, 1);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rect), 2);
    ::InvalidateRect(hParent, &rect, bErase);
}

void CZeltStatic::OnEnable(BOOL)
{
    InvalidateEx(TRUE);
    Default();
}

void CZeltStatic::OnShowWindow(BOOL, UINT)
{
    InvalidateEx(TRUE);
    Default();
}

void CZeltStatic::OnPaint()
{
    if (!m_bXPStyle) {
        Default();
        return;
    }
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    CRect client;
    GetClientRect(&client);
    Paint(pDC, client);
    EndPaint(&ps);
}

void CZeltStatic::Paint(CDC* pDC, const CRect& client)
{
    CString text;
    GetWindowText(text);
    const DWORD style = GetStyle();
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
    if (!text.IsEmpty()) {
        HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
        pDC->SetTextColor(::GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
        pDC->SetBkMode(TRANSPARENT);
        const CSize extent = pDC->GetTextExtent(text);
        // Only the strip behind the text gets the face colour, one pixel wider than the text; the
        // rest of the client area is left as it is.
        CRect band(client.left, client.top, client.left + extent.cx + 1, client.bottom);
        pDC->FillSolidRect(band, face);
        CRect textRect = client;
        pDC->DrawText(text, textRect, style & 0xFFFF & ~SS_TYPEMASK);
        ::SelectObject(pDC->m_hDC, hOldFont);
        return;
    }
    // A control without text is drawn only if one of these style bits is set.
    if (!(style & 0x12))
        return;
    // Zero width means a vertical line. At height 40 the grey bar is 1 by 41, over a face-coloured
    // area reaching two pixels out on each side.
    if (client.Width() == 0) {
        CRect around = client;
        around.InflateRect(2, 2);
        pDC->FillSolidRect(around, face);
        pDC->FillSolidRect(client.left, client.top, 1, client.Height() + 1, grey);
    } else if (client.Height() == 0) {
        CRect around = client;
        around.InflateRect(2, 2);
        pDC->FillSolidRect(around, face);
        pDC->FillSolidRect(client.left, client.top, client.Width() + 1, 1, grey);
    } else {
        pDC->FillSolidRect(client, face);
        CBrush frame(grey);
        pDC->FrameRect(client, &frame);
    }
}
