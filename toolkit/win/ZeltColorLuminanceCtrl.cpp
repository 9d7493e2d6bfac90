/*
 * Draws a vertical luminance bar for the current hue and saturation with a triangular marker
 * beside it, and converts between rows and luminance. GetBarRange supplies the range that
 * painting, LuminanceAt, MarkerY and pointer input share, so they agree on where a value lies. The
 * brightest row is at the top.
 */
#include "ZeltColorLuminanceCtrl.h"

#include "ZeltControlDraw.h"
#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

#include <algorithm>

CZeltColorLuminanceCtrl::CZeltColorLuminanceCtrl() = default;

CZeltColorLuminanceCtrl::~CZeltColorLuminanceCtrl() = default;

void CZeltColorLuminanceCtrl::GetBarRange(int& top, int& bottom) const
{
    CRect client;
    GetClientRect(&client);
    // The inset of 5 leaves room for the marker, which reaches 5 pixels above and below its row.
    top = client.top + 5;
    bottom = client.bottom - 5;
}

int CZeltColorLuminanceCtrl::LuminanceAt(int y) const
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    // A window 10 pixels high or less has no range, and the division below would fail or turn the
    // scale round.
    if (bottom <= top)
        return 0;
    // With a range of 5 to 105, row 55 gives 50 / 100 * 255 = 127.5, cut to 127. Rows beyond the
    // ends are clamped.
    const int l = (int)((double)(bottom - y) / (bottom - top) * 255);
    return std::min(std::max(l, 0), 255);
}

int CZeltColorLuminanceCtrl::MarkerY() const
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    // The inverse of LuminanceAt: with the same range, 127 gives 105 - 49.8 = 55.2, so row 55.
    const int y = (int)(bottom - m_nLuminance * (bottom - top) / 255.0);
    return std::min(std::max(y, top), bottom);
}

void CZeltColorLuminanceCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
    CRect clip;
    pTarget->GetClipBox(&clip);
    CZeltMemDC memDC(pTarget, clip);
    CRect client;
    GetClientRect(&client);
    memDC.FillSolidRect(client, g->m_clrBtnFace);
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    for (int y = top; y <= bottom; ++y) {
        const DWORD hls = (DWORD)m_nHue | ((DWORD)LuminanceAt(y) << 8) | ((DWORD)m_nSaturation << 16);
        memDC.FillSolidRect(0, y, client.Width() - 16, 1, CZeltControlDraw::HLStoRGB(hls));
    }
    const int x = client.right - 11;
    // A row kept from a drag wins over the computed one. On a tall bar several rows share one
    // luminance, and MarkerY could not tell them apart.
    const int y = m_nMarkerY >= 0 ? m_nMarkerY : MarkerY();
    const POINT triangle[3] = {{x, y}, {x + 10, y + 5}, {x + 10, y - 5}};
    CPen pen(PS_SOLID, 1, g->m_clrBtnText);
    CBrush brush(::GetFocus() == m_hWnd ? g->m_clrXPHotFill : g->m_clrBtnShadow);
    CPen* pOldPen = memDC.SelectObject(&pen);
    CBrush* pOldBrush = memDC.SelectObject(&brush);
    memDC.Polygon(triangle, 3);
    memDC.SelectObject(pOldPen);
    memDC.SelectObject(pOldBrush);
}

BOOL CZeltColorLuminanceCtrl::ValuesFromPoint(CPoint point, BOOL bDrag)
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    const int y = std::min(std::max((int)point.y, top), bottom);
    if (bDrag)
        m_nMarkerY = y;
    const int l = LuminanceAt(y);
    // The result reports a changed luminance, not a moved marker.
    const BOOL bChanged = l != m_nLuminance;
    m_nLuminance = l;
    return bChanged;
}
