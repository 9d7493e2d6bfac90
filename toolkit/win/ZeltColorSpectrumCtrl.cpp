/*
 * Shows hue from left to right and saturation from bottom to top, with a cross at the chosen
 * point. ValuesFromPoint turns a point into values and keeps the point as the marker;
 * CrossHairFromValues goes the other way when there is no marker. DrawItem copies a cached
 * spectrum bitmap and draws the cross over it.
 */
#include "ZeltColorSpectrumCtrl.h"

#include "ZeltControlDraw.h"
#include "ZeltMemDC.h"

#include <algorithm>

CZeltColorSpectrumCtrl::CZeltColorSpectrumCtrl() = default;

CZeltColorSpectrumCtrl::~CZeltColorSpectrumCtrl() { m_Spectrum.DeleteObject(); }

CPoint CZeltColorSpectrumCtrl::CrossHairFromValues() const
{
    CRect client;
    GetClientRect(&client);
    int x = (int)(m_nHue * (client.right - client.left) / 255.0 + client.left);
    int y = (int)(client.bottom - m_nSaturation * (client.bottom - client.top) / 255.0);
    // The highest value falls one pixel outside: hue 255 in a client 200 wide gives x = 200, which
    // is brought back to 199.
    x = std::min(std::max(x, (int)client.left), (int)client.right - 1);
    y = std::min(std::max(y, (int)client.top), (int)client.bottom - 1);
    return CPoint(x, y);
}

// The marker moves even when the result is FALSE, since neighbouring pixels can share the same
// values. In a client 200 wide, x = 50 gives hue 63, which would convert back to x = 49.
BOOL CZeltColorSpectrumCtrl::ValuesFromPoint(CPoint point, BOOL)
{
    CRect client;
    GetClientRect(&client);
    point.x = std::min(std::max(point.x, client.left), client.right - 1);
    point.y = std::min(std::max(point.y, client.top), client.bottom - 1);
    m_nMarkerX = point.x;
    m_nMarkerY = point.y;
    int hue = (int)((double)(point.x - client.left) / (client.right - client.left) * 255);
    int saturation = (int)((double)(client.bottom - point.y) / (client.bottom - client.top) * 255);
    hue = std::min(std::max(hue, 0), 255);
    saturation = std::min(std::max(saturation, 0), 255);
    const BOOL bChanged = hue != m_nHue || saturation != m_nSaturation;
    m_nHue = hue;
    m_nSaturation = saturation;
    return bChanged;
}

void CZeltColorSpectrumCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
    CRect client;
    GetClientRect(&client);
    // Built at the first draw and kept, so the slow loop over the pixels is not repeated for later
    // draws.
    if (!m_Spectrum.GetSafeHandle()) {
        const int w = client.Width();
        const int h = client.Height();
        m_Spectrum.Attach(::CreateCompatibleBitmap(pTarget->m_hDC, w, h));
        HDC hMem = ::CreateCompatibleDC(pTarget->m_hDC);
        HGDIOBJ hOld = ::SelectObject(hMem, m_Spectrum.GetSafeHandle());
        // Row i counts from the bottom, as saturation does in ValuesFromPoint: with h = 100, i = 0
        // sets pixel row 99.
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < w; ++j)
                ::SetPixelV(hMem, j, h - 1 - i, CZeltControlDraw::HLStoRGB_((double)j / w, 0.5, (double)i / h));
        ::SelectObject(hMem, hOld);
        ::DeleteDC(hMem);
    }
    CRect clip;
    pTarget->GetClipBox(&clip);
    CZeltMemDC memDC(pTarget, clip);
    HDC hMem = ::CreateCompatibleDC(memDC.m_hDC);
    HGDIOBJ hOld = ::SelectObject(hMem, m_Spectrum.GetSafeHandle());
    ::BitBlt(memDC.m_hDC, client.left, client.top, client.Width(), client.Height(), hMem, 0, 0, SRCCOPY);
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    const CPoint cross = m_nMarkerX < 0 || m_nMarkerY < 0 ? CrossHairFromValues() : CPoint(m_nMarkerX, m_nMarkerY);
    const COLORREF colour = ::GetFocus() == m_hWnd ? RGB(0, 0, 0) : RGB(255, 255, 255);
    // The four bars leave the pixels around the centre free, so the chosen colour stays visible.
    memDC.FillSolidRect(cross.x - 12, cross.y - 1, 8, 3, colour);
    memDC.FillSolidRect(cross.x + 4, cross.y - 1, 8, 3, colour);
    memDC.FillSolidRect(cross.x - 1, cross.y - 12, 3, 8, colour);
    memDC.FillSolidRect(cross.x - 1, cross.y + 4, 3, 8, colour);
}
