/*
 * Draws a button with a colour swatch and an arrow, opens a colour popup on a click and relays the
 * popup's messages to the parent. While the popup is open its changes reach the swatch only with
 * selection tracking on. An accepted or cancelled choice sets the colour, then sends the close-up
 * message, then the final one.
 */
#include "ZeltColorPicker.h"

#include "ZeltColorPopup.h"
#include "ZeltGlobalData.h"
#include "ZeltGlyphButton.h"
#include "ZeltPickerFrame.h"

IMPLEMENT_DYNCREATE(CZeltColorPicker, CButton)

BEGIN_MESSAGE_MAP(CZeltColorPicker, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
    ON_MESSAGE(COLORPICKER_SELCHANGE, OnSelChange)
    ON_MESSAGE(COLORPICKER_SELENDOK, OnSelEndOK)
    ON_MESSAGE(COLORPICKER_SELENDCANCEL, OnSelEndCancel)
END_MESSAGE_MAP()

CZeltColorPicker::CZeltColorPicker()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_bTrackSelection(0),
      m_crColor(::GetSysColor(COLOR_BTNFACE)), m_crDefaultColor(::GetSysColor(COLOR_BTNFACE)), m_ArrowRect(0, 0, 0, 0)
{
}

CZeltColorPicker::~CZeltColorPicker() = default;

void CZeltColorPicker::SetColor(COLORREF crColor)
{
    // The repaint happens before this returns, so the swatch keeps up with a popup that is sending
    // changes.
    m_crColor = crColor;
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZeltColorPicker::SetXPStyle(int bXPStyle)
{
    // Compared as truth values, so 1 and 2 count as the same style and cause no repaint.
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CZeltColorPicker::PreSubclassWindow()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    SetWindowSize();
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
}

int CZeltColorPicker::OnCreate(LPCREATESTRUCT)
{
    // The button's own creation has to succeed first; -1 makes the window creation fail.
    if (Default() == -1)
        return -1;
    SetWindowSize();
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
    return 0;
}

void CZeltColorPicker::SetWindowSize()
{
    // DrawItem takes the width of this rectangle off the swatch, so it has to be set before the
    // first paint.
    m_ArrowRect = ZeltFitPickerWindow(this);
}

void CZeltColorPicker::OnMouseMove(UINT, CPoint)
{
    // Hover is tracked in the XP style only, but Default runs either way, so the button keeps its
    // own mouse handling.
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltColorPicker::OnMouseOut()
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
    Default();
}

void CZeltColorPicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    const BOOL bSelected = (lpDIS->itemState & ODS_SELECTED) != 0;
    const BOOL bDisabled = !IsWindowEnabled();
    const BOOL bFocus = (lpDIS->itemState & ODS_FOCUS) != 0;
    ZeltDrawPickerFrame(pDC, item, m_ArrowRect, m_bXPStyle, bSelected, m_MouseManager.MouseOver(), bDisabled);

    CRect swatch = item;
    swatch.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
    swatch.right -= m_ArrowRect.Width();
    if (!bDisabled)
        pDC->FillSolidRect(swatch, RGB(255, 255, 255));
    swatch.DeflateRect(2, 2);
    // RGB() leaves the high byte zero, so 0xFF000000 cannot clash with a colour made by it. It is
    // shown as the button face, like a disabled button.
    const COLORREF fill = bDisabled || m_crColor == 0xFF000000 ? ::GetSysColor(COLOR_BTNFACE) : m_crColor;
    pDC->FillSolidRect(swatch, fill);
    CBrush frame(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(swatch, &frame);
    if (bFocus || bSelected) {
        CRect focus = swatch;
        focus.InflateRect(1, 1);
        pDC->DrawFocusRect(focus);
    }
}

void CZeltColorPicker::NotifyParent(UINT message, COLORREF colour)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (hParent)
        ::SendMessageA(hParent, message, colour, GetDlgCtrlID());
}

BOOL CZeltColorPicker::OnClicked()
{
    CRect rect;
    GetWindowRect(&rect);
    CZeltColorPopup* pPopup =
        new CZeltColorPopup(CPoint(rect.left, rect.bottom), m_crColor, m_crDefaultColor, this, nullptr, nullptr);
    // The popup makes its window in its constructor. If that failed, the object is freed here and
    // the parent hears nothing; otherwise this method keeps no pointer to it.
    if (!AfxGetSafeHwnd(pPopup)) {
        delete pPopup;
        return TRUE;
    }
    NotifyParent(COLORPICKER_DROPDOWN, m_crColor);
    // In a reflected handler TRUE ends the routing, so the parent gets no BN_CLICKED.
    return TRUE;
}

LRESULT CZeltColorPicker::OnSelChange(WPARAM wParam, LPARAM)
{
    // The parent is told of the change even when the swatch does not follow it.
    if (m_bTrackSelection)
        SetColor((COLORREF)wParam);
    NotifyParent(COLORPICKER_SELCHANGE, (COLORREF)wParam);
    return 1;
}

LRESULT CZeltColorPicker::OnSelEndOK(WPARAM wParam, LPARAM)
{
    // Set first, so that GetColor is already right in the parent's handlers.
    SetColor((COLORREF)wParam);
    NotifyParent(COLORPICKER_CLOSEUP, (COLORREF)wParam);
    NotifyParent(COLORPICKER_SELENDOK, (COLORREF)wParam);
    return 1;
}

LRESULT CZeltColorPicker::OnSelEndCancel(WPARAM wParam, LPARAM)
{
    // The popup sends its initial colour on cancel, which undoes what tracking had put in the
    // swatch.
    SetColor((COLORREF)wParam);
    NotifyParent(COLORPICKER_CLOSEUP, (COLORREF)wParam);
    NotifyParent(COLORPICKER_SELENDCANCEL, (COLORREF)wParam);
    return 1;
}
