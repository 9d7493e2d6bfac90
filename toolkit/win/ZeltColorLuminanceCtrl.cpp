#include "ZeltColorLuminanceCtrl.h"

#include "ZeltControlDraw.h"
#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CZeltColorLuminanceCtrl, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    AFX_WM(WM_SETFOCUS, v_wnd, W_v_w, OnFocusChange)
    AFX_WM(WM_KILLFOCUS, v_wnd, W_v_w, OnFocusChange)
END_MESSAGE_MAP()

CZeltColorLuminanceCtrl::CZeltColorLuminanceCtrl()
    : m_nHue(255), m_nLuminance(255), m_nSaturation(255), m_nMarkerX(-1), m_nMarkerY(-1)
{
}

CZeltColorLuminanceCtrl::~CZeltColorLuminanceCtrl() = default;

void CZeltColorLuminanceCtrl::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CZeltColorLuminanceCtrl::SetColor(COLORREF crColor)
{
    const DWORD hls = CZeltControlDraw::RGBtoHLS(crColor);
    SetHLS(hls & 0xFF, (hls >> 8) & 0xFF, (hls >> 16) & 0xFF);
}

void CZeltColorLuminanceCtrl::SetHLS(int nHue, int nLuminance, int nSaturation)
{
    m_nHue = nHue;
    m_nLuminance = nLuminance;
    m_nSaturation = nSaturation;
    m_nMarkerX = m_nMarkerY = -1;
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZeltColorLuminanceCtrl::GetBarRange(int& top, int& bottom) const
{
    CRect client;
    GetClientRect(&client);
    top = client.top + 5;
    bottom = client.bottom - 5;
}

int CZeltColorLuminanceCtrl::LuminanceAt(int y) const
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    if (bottom <= top)
        return 0;
    const int l = (int)((double)(bottom - y) / (bottom - top) * 255);
    return std::min(std::max(l, 0), 255);
}

int CZeltColorLuminanceCtrl::MarkerY() const
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    const int y = (int)(bottom - m_nLuminance * (bottom - top) / 255.0);
    return std::min(std::max(y, top), bottom);
}

void CZeltColorLuminanceCtrl::NotifyParent(WORD wCode)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), wCode), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CZeltColorLuminanceCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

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

void CZeltColorLuminanceCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetCapture();
    SetFocus();
    OnMouseMove(nFlags, point);
}

void CZeltColorLuminanceCtrl::OnMouseMove(UINT, CPoint point)
{
    if (::GetCapture() != m_hWnd)
        return;
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    const int y = std::min(std::max((int)point.y, top), bottom);
    m_nMarkerY = y;
    const int l = LuminanceAt(y);
    if (l != m_nLuminance) {
        m_nLuminance = l;
        Invalidate(FALSE);
        NotifyParent(BN_CLICKED);
        UpdateWindow();
    }
}

void CZeltColorLuminanceCtrl::OnLButtonUp(UINT, CPoint)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CZeltColorLuminanceCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    int top = 0;
    int bottom = 0;
    GetBarRange(top, bottom);
    m_nLuminance = LuminanceAt(std::min(std::max((int)point.y, top), bottom));
    NotifyParent(BN_DOUBLECLICKED);
}

void CZeltColorLuminanceCtrl::OnFocusChange(CWnd*)
{
    Default();
    Invalidate(FALSE);
}
