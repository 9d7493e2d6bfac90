/*
 * Handles picking by mouse for controls that show a hue, luminance and saturation. A press takes
 * the capture and is then treated as a first move, and moves count only while the capture is held.
 * Changed values are reported to the parent as button notifications, whereas values set from code
 * are not.
 */
#include "ZeltColorHLSCtrl.h"

#include "ZeltControlDraw.h"

BEGIN_MESSAGE_MAP(CZeltColorHLSCtrl, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    AFX_WM(WM_SETFOCUS, v_wnd, W_v_w, OnFocusChange)
    AFX_WM(WM_KILLFOCUS, v_wnd, W_v_w, OnFocusChange)
END_MESSAGE_MAP()

CZeltColorHLSCtrl::CZeltColorHLSCtrl()
    : m_nHue(255), m_nLuminance(255), m_nSaturation(255), m_nMarkerX(-1), m_nMarkerY(-1)
{
}

CZeltColorHLSCtrl::~CZeltColorHLSCtrl() = default;

void CZeltColorHLSCtrl::PreSubclassWindow()
{
    // Clearing the whole type field matters: a leftover group box type, 7, combined with 11 would
    // give 15.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

void CZeltColorHLSCtrl::SetColor(COLORREF crColor)
{
    // Hue is the lowest byte: 0x00F078A0 gives hue 160, luminance 120 and saturation 240.
    const DWORD hls = CZeltControlDraw::RGBtoHLS(crColor);
    SetHLS(hls & 0xFF, (hls >> 8) & 0xFF, (hls >> 16) & 0xFF);
}

void CZeltColorHLSCtrl::SetHLS(int nHue, int nLuminance, int nSaturation)
{
    m_nHue = nHue;
    m_nLuminance = nLuminance;
    m_nSaturation = nSaturation;
    m_nMarkerX = m_nMarkerY = -1;
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CZeltColorHLSCtrl::NotifyParent(WORD wCode)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), wCode), reinterpret_cast<LPARAM>(m_hWnd));
}

BOOL CZeltColorHLSCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CZeltColorHLSCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Must precede OnMouseMove, which ignores points without the capture.
    SetCapture();
    SetFocus();
    OnMouseMove(nFlags, point);
}

void CZeltColorHLSCtrl::OnMouseMove(UINT, CPoint point)
{
    if (::GetCapture() != m_hWnd)
        return;
    if (ValuesFromPoint(point, TRUE)) {
        Invalidate(FALSE);
        NotifyParent(BN_CLICKED);
        // Paints at once, so the marker keeps up with the drag.
        UpdateWindow();
    }
}

void CZeltColorHLSCtrl::OnLButtonUp(UINT, CPoint)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CZeltColorHLSCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    ValuesFromPoint(point, FALSE);
    NotifyParent(BN_DOUBLECLICKED);
}

void CZeltColorHLSCtrl::OnFocusChange(CWnd*)
{
    Default();
    Invalidate(FALSE);
}
