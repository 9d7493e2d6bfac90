/*
 * Turns mouse, keyboard and check messages into state flags that derived buttons read when they
 * draw. The type flags are taken from the window style before owner-draw overwrites it, and from
 * then on they decide how clicks, keys and check messages act. Mouse capture is held during hover
 * as well as during a press, so the button notices when the pointer leaves. The check lives in
 * m_bChecked, and check messages still go on to the system button. Radio buttons reach their
 * neighbours through the parent's child windows.
 */
#include "ZeltButtonBase.h"

#include "ZeltGlobalData.h"

IMPLEMENT_DYNCREATE(CZeltButtonBase, CButton)

BEGIN_MESSAGE_MAP(CZeltButtonBase, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(BM_GETCHECK, OnGetCheck)
    ON_MESSAGE(BM_SETCHECK, OnSetCheck)
END_MESSAGE_MAP()

CZeltButtonBase::CZeltButtonBase()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_hCursor(nullptr), m_bPressed(0),
      m_bLButtonDown(0), m_bHover(0), m_bCaptured(0), m_bMouseInside(0), m_bChecked(0), m_bCheckBox(0), m_bRadio(0),
      m_bAuto(0)
{
}

CZeltButtonBase::~CZeltButtonBase() = default;

// Looks only among permanently attached windows, so no temporary wrapper is made; the class test
// is what makes the cast valid.
CZeltButtonBase* PASCAL CZeltButtonBase::FromToolkitHandle(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CZeltButtonBase)))
        return static_cast<CZeltButtonBase*>(pWnd);
    return nullptr;
}

// Flags are set here and not cleared, so another read after the type has become BS_OWNERDRAW keeps
// what the first one found.
void CZeltButtonBase::ReadTypeFlags(DWORD dwStyle)
{
    const DWORD type = dwStyle & BS_TYPEMASK;
    if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
        m_bCheckBox = 1;
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        m_bRadio = 1;
    if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON)
        m_bAuto = 1;
}

void CZeltButtonBase::PreSubclassWindow()
{
    ReadTypeFlags(GetStyle());
    // BS_OWNERDRAW (0xB) contains the BS_DEFPUSHBUTTON bit (1), so plain (0) and default (1) push
    // buttons both end up as 0xB.
    if (m_bXPStyle)
        ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CZeltButtonBase::PreCreateWindow(CREATESTRUCT& cs)
{
    ReadTypeFlags(cs.style);
    if (m_bXPStyle)
        cs.style = (cs.style & ~BS_DEFPUSHBUTTON) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CZeltButtonBase::SubclassMarkButton()
{
    ReadTypeFlags(GetStyle());
    if (m_bXPStyle) {
        // Asked before the type changes, because an owner-drawn button keeps no check in the
        // system. BST_INDETERMINATE counts as unchecked.
        m_bChecked = (int)::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW);
    }
    CButton::PreSubclassWindow();
}

BOOL CZeltButtonBase::PreCreateMarkButton(CREATESTRUCT& cs)
{
    ReadTypeFlags(cs.style);
    if (m_bXPStyle)
        cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

BOOL CZeltButtonBase::SwitchMarkStyle(BOOL bXPStyle, DWORD dwClassicType)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return FALSE;
    // The flag is stored even without a window, so PreCreateMarkButton can apply the look at
    // creation. FALSE then tells the caller there is nothing to redraw.
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (!m_hWnd)
        return FALSE;
    if (m_bXPStyle)
        m_bChecked = (int)SendMessage(BM_GETCHECK) != 0;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | (m_bXPStyle ? BS_OWNERDRAW : dwClassicType));
    return TRUE;
}

void CZeltButtonBase::GetMarkFrameColors(BOOL bHot, COLORREF& crPen, COLORREF& crFill)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    crPen = g->m_clrBtnShadow;
    crFill = g->m_clrBtnHilight;
    // Disabled overrides pressed, and pressed overrides hot.
    if (!IsWindowEnabled()) {
        crFill = g->m_clrBtnFace;
    } else if (m_bPressed) {
        crPen = g->m_clrHilight;
        crFill = g->m_clrXPPressedFill;
    } else if (bHot) {
        crPen = g->m_clrHilight;
        crFill = g->m_clrXPHotFill;
    }
}

COLORREF CZeltButtonBase::GetMarkColor()
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    return !IsWindowEnabled() ? g->m_clrBtnShadow : (m_bPressed ? g->m_clrBtnHilight : g->m_clrBtnText);
}

void CZeltButtonBase::DrawMarkCaption(CDC* pDC, CRect caption, BOOL bFocus)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CString text;
    GetWindowText(text);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(!IsWindowEnabled() ? g->m_clrBtnShadow : g->m_clrBtnText);
    pDC->DrawText(text, caption, DT_SINGLELINE | DT_BOTTOM);
    if (bFocus && !text.IsEmpty()) {
        CSize extent = pDC->GetTextExtent(text);
        // The text sits on the bottom edge, so its box is measured up from there. With left 18,
        // bottom 17 and a text of 40 by 13, the box is (18,4)-(58,17), and (17,3)-(59,18) once
        // inflated.
        CRect focus(caption.left, caption.bottom - extent.cy, caption.left + extent.cx, caption.bottom);
        focus.InflateRect(1, 1);
        pDC->DrawFocusRect(focus);
    }
}

// Sent rather than posted, so the parent's click handler has finished when this returns.
void CZeltButtonBase::NotifyParentClicked(HWND hWnd)
{
    HWND hParent = ::GetParent(hWnd);
    if (hParent)
        ::SendMessageA(hParent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hWnd), BN_CLICKED), reinterpret_cast<LPARAM>(hWnd));
}

BOOL CZeltButtonBase::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
        // Caught before the message is dispatched, so Enter clicks this button and not the
        // dialog's default one.
        if (pMsg->wParam == VK_RETURN) {
            NotifyParentClicked(m_hWnd);
            return TRUE;
        }
        if (m_bAuto && m_bCheckBox && pMsg->wParam == VK_SPACE) {
            // The flag is flipped first, so OnSetCheck sees no change and just forwards the value;
            // that is why the repaint is requested here.
            m_bChecked = !m_bChecked;
            SendMessage(BM_SETCHECK, m_bChecked);
            Invalidate(FALSE);
            NotifyParentClicked(m_hWnd);
            return TRUE;
        }
        if (m_bAuto && m_bRadio) {
            if ((pMsg->wParam == VK_LEFT || pMsg->wParam == VK_UP) && StepRadioGroup(TRUE))
                return TRUE;
            if ((pMsg->wParam == VK_RIGHT || pMsg->wParam == VK_DOWN) && StepRadioGroup(FALSE))
                return TRUE;
        }
    }
    return CButton::PreTranslateMessage(pMsg);
}

BOOL CZeltButtonBase::StepRadioGroup(BOOL bPrevious)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return FALSE;
    HWND hWnd = m_hWnd;
    CZeltButtonBase* pFound = nullptr;
    for (;;) {
        hWnd = ::GetNextDlgGroupItem(hParent, hWnd, bPrevious);
        // The group walk wraps round, so coming back to this button means there is no other usable
        // radio button.
        if (!hWnd || hWnd == m_hWnd)
            return FALSE;
        CZeltButtonBase* pButton = FromToolkitHandle(hWnd);
        if (pButton && pButton->m_bRadio && ::IsWindowVisible(hWnd) && ::IsWindowEnabled(hWnd)) {
            pFound = pButton;
            break;
        }
    }
    // An already checked neighbour is left alone, and the key goes on to normal handling.
    if (pFound->m_bChecked)
        return FALSE;
    // OnSetCheck of the found button also clears the rest of the group, this button included.
    pFound->SendMessage(BM_SETCHECK, BST_CHECKED);
    pFound->SetFocus();
    NotifyParentClicked(pFound->m_hWnd);
    return TRUE;
}

void CZeltButtonBase::UncheckRestOfGroup()
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return;
    // The group starts at the nearest window with WS_GROUP at or before this one.
    HWND hStart = ::GetWindow(hParent, GW_CHILD);
    // With A, B, C, D in order and WS_GROUP on A and D, a call from C walks back to A, then
    // forward over A and B, skips C and stops at D. If no WS_GROUP is found, the group starts at
    // the parent's first child.
    for (HWND h = m_hWnd; h; h = ::GetWindow(h, GW_HWNDPREV)) {
        if (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP) {
            hStart = h;
            break;
        }
    }
    for (HWND h = hStart; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (h != hStart && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP))
            break;
        if (h == m_hWnd)
            continue;
        CZeltButtonBase* pButton = FromToolkitHandle(h);
        if (pButton && pButton->m_bRadio && pButton->m_bChecked) {
            // Cleared before the message, so OnSetCheck only passes the new state to the system
            // button.
            pButton->m_bChecked = 0;
            ::SendMessageA(h, BM_SETCHECK, BST_UNCHECKED, 0);
            pButton->Invalidate(FALSE);
        }
    }
}

void CZeltButtonBase::ReleaseHeldCapture()
{
    if (m_bCaptured) {
        // Cleared first because ReleaseCapture sends WM_CAPTURECHANGED at once. The handle test
        // avoids taking the capture from another window.
        m_bCaptured = 0;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
}

void CZeltButtonBase::ResetMouseState()
{
    m_bPressed = 0;
    m_bLButtonDown = 0;
    m_bHover = 0;
    m_bMouseInside = 0;
}

void CZeltButtonBase::OnLButtonDown(UINT, CPoint)
{
    m_bPressed = 1;
    m_bLButtonDown = 1;
    m_bHover = 1;
    if (!m_bCaptured) {
        SetCapture();
        m_bCaptured = 1;
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Default();
}

void CZeltButtonBase::OnLButtonUp(UINT, CPoint)
{
    // A click needs a press that began here and a release while still pressed; dragging outside
    // clears m_bPressed and so cancels it.
    const BOOL bClick = m_bPressed && m_bLButtonDown && m_bHover;
    m_bPressed = 0;
    m_bLButtonDown = 0;
    m_bHover = 0;
    if (bClick && m_bAuto) {
        // The check changes before Default, so a parent told of the click by the system button
        // already reads the new state.
        if (m_bCheckBox) {
            m_bChecked = !m_bChecked;
        } else if (m_bRadio && !m_bChecked) {
            m_bChecked = 1;
            UncheckRestOfGroup();
        }
    }
    Invalidate(FALSE);
    Default();
    // Released after Default, since losing the capture earlier would cancel the press the system
    // button is tracking.
    ReleaseHeldCapture();
}

void CZeltButtonBase::OnMouseMove(UINT nFlags, CPoint point)
{
    const int before[4] = {m_bMouseInside, m_bHover, m_bPressed, m_bCaptured};
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        m_bMouseInside = 1;
        if (!m_bHover)
            m_bHover = 1;
        // m_bLButtonDown survives a drag outside, so coming back with the button still held shows
        // the press again. A button pressed elsewhere and dragged in does not count.
        if ((nFlags & MK_LBUTTON) && m_bLButtonDown)
            m_bPressed = 1;
        // Captured on entry without any press, as moves outside the window would not arrive
        // otherwise.
        if (!m_bCaptured) {
            SetCapture();
            m_bCaptured = 1;
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    } else {
        m_bMouseInside = 0;
        if (nFlags & MK_LBUTTON)
            m_bPressed = 0;
        else
            m_bHover = 0;
        // A held mouse button, Shift or Ctrl keeps the capture, so a running drag is not cut off
        // at the edge.
        if (m_bCaptured && !(nFlags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL))) {
            ReleaseHeldCapture();
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    // Moves that change no flag cause no repaint here.
    const int after[4] = {m_bMouseInside, m_bHover, m_bPressed, m_bCaptured};
    if (before[0] != after[0] || before[1] != after[1] || before[2] != after[2] || before[3] != after[3])
        Invalidate(FALSE);
    Default();
}

BOOL CZeltButtonBase::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_hCursor) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CRect client;
        GetClientRect(&client);
        if (client.PtInRect(point)) {
            ::SetCursor(m_hCursor);
            return TRUE;
        }
    }
    return (BOOL)Default();
}

void CZeltButtonBase::OnCancelMode()
{
    Default();
    // The capture goes back and all mouse flags drop, so an interrupted press cannot end as a
    // click later.
    ReleaseHeldCapture();
    ResetMouseState();
    Invalidate(FALSE);
}

void CZeltButtonBase::OnKillFocus(CWnd*)
{
    Default();
    ReleaseHeldCapture();
    ResetMouseState();
    Invalidate(FALSE);
}

void CZeltButtonBase::OnCaptureChanged(CWnd*)
{
    // Another window took the capture: this one no longer holds it.
    if (::GetCapture() != m_hWnd)
        m_bCaptured = 0;
    Default();
}

void CZeltButtonBase::OnEnable(BOOL bEnable)
{
    if (!bEnable) {
        ResetMouseState();
        ReleaseHeldCapture();
    }
    Default();
}

LRESULT CZeltButtonBase::OnGetCheck(WPARAM, LPARAM)
{
    // Answered from m_bChecked, because the system has no check for the owner-drawn type.
    if (m_bCheckBox || m_bRadio)
        return m_bChecked ? 1 : 0;
    return Default();
}

LRESULT CZeltButtonBase::OnSetCheck(WPARAM wParam, LPARAM)
{
    if ((m_bCheckBox || m_bRadio) && (wParam != 0) != (m_bChecked != 0)) {
        // Any non-zero value becomes 1, so BST_INDETERMINATE (2) is stored as checked.
        m_bChecked = wParam != 0 ? 1 : 0;
        if (m_bRadio && m_bChecked)
            UncheckRestOfGroup();
        Invalidate(FALSE);
    }
    return Default();
}

void CZeltButtonBase::DrawItem(LPDRAWITEMSTRUCT) {}

void CZeltButtonBase::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (m_hWnd) {
        // The button type is a number and not a set of flags, so the whole field is cleared before
        // the new type goes in.
        const DWORD style = GetStyle() & ~BS_TYPEMASK;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, style | (m_bXPStyle ? BS_OWNERDRAW : BS_DEFPUSHBUTTON));
        Invalidate();
    }
}
