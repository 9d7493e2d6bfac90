/*
 * Paints an up-down control itself when the flat look is on and leaves it to the common control
 * otherwise. The class mirrors the control's position, range and layout in its own fields, and
 * painting reads only these. WindowProc rebuilds the mirror after messages that change position,
 * range or buddy, while OnDeltapos carries it forward as the user clicks. Mouse handlers set the
 * hot and held flags, which GetHalfFlags turns into the glyph of each half.
 */
#include "ZeltSpinButtonCtrl.h"

#include "ZeltGlobalData.h"
#include "ZeltGlyphButton.h"

BEGIN_MESSAGE_MAP(CZeltSpinButtonCtrl, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltapos)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
    ON_WM_LBUTTONUP()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZeltSpinButtonCtrl::CZeltSpinButtonCtrl()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_hBuddy(nullptr), m_nPos(0), m_nLower(0),
      m_nUpper(100), m_bHeld(0), m_bCanIncrease(1), m_bCanDecrease(1), m_bAlignLeft(0), m_bAlignRight(0), m_bWrap(0),
      m_bHorz(0), m_bInverted(1), m_bHot{0, 0}
{
}

CZeltSpinButtonCtrl::~CZeltSpinButtonCtrl() = default;

// Compared as truth values, so passing another nonzero number does not cause a repaint.
void CZeltSpinButtonCtrl::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (m_hWnd)
        Invalidate(FALSE);
}

void CZeltSpinButtonCtrl::PreSubclassWindow()
{
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
    CSpinButtonCtrl::PreSubclassWindow();
    Initialize();
}

// Rebuilds all mirrored state from the control, and also drops the held and hot flags.
void CZeltSpinButtonCtrl::Initialize()
{
    m_hBuddy = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, UDM_GETBUDDY, 0, 0));
    const DWORD style = GetStyle();
    m_bAlignLeft = (style & UDS_ALIGNLEFT) != 0;
    m_bAlignRight = (style & UDS_ALIGNRIGHT) != 0;
    m_bWrap = (style & UDS_WRAP) != 0;
    m_bHorz = (style & UDS_HORZ) != 0;
    int lower = 0;
    int upper = 0;
    ::SendMessageA(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    // The smaller bound always goes to m_nLower. A range from 100 down to 0 is stored as 0 to 100
    // with m_bInverted set; equal bounds count as inverted too.
    if (lower >= upper) {
        m_nLower = upper;
        m_nUpper = lower;
        m_bInverted = 1;
    } else {
        m_nLower = lower;
        m_nUpper = upper;
        m_bInverted = 0;
    }
    // The position comes back in the low word; the cast to short keeps its sign, so 0xFFFB is read
    // as -5.
    m_nPos = (int)(short)LOWORD(::SendMessageA(m_hWnd, UDM_GETPOS, 0, 0));
    m_bCanIncrease = 1;
    m_bCanDecrease = 1;
    if (m_nPos <= m_nLower)
        m_bCanDecrease = 0;
    if (m_nPos >= m_nUpper)
        m_bCanIncrease = 0;
    m_bHeld = 0;
    m_bHot[0] = m_bHot[1] = 0;
    CRect client;
    GetClientRect(&client);
    m_rcHalf[0] = m_rcHalf[1] = client;
    // Half 0 is the left one, or the bottom one if vertical. A vertical control 20 high has half 0
    // from 10 to 20 and half 1 from 0 to 10.
    if (m_bHorz) {
        const int middle = (client.left + client.right) / 2;
        m_rcHalf[0].right = middle;
        m_rcHalf[1].left = middle;
    } else {
        const int middle = (client.top + client.bottom) / 2;
        m_rcHalf[0].top = middle;
        m_rcHalf[1].bottom = middle;
    }
}

LRESULT CZeltSpinButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, because Initialize asks the control for the values this message
    // has just set.
    const LRESULT result = CSpinButtonCtrl::WindowProc(message, wParam, lParam);
    switch (message) {
    case UDM_SETRANGE:
    case UDM_SETPOS:
    case UDM_SETRANGE32:
    case UDM_SETBUDDY:
        if (m_hWnd) {
            Initialize();
            // Places the control right behind its buddy in Z order.
            if (message == UDM_SETBUDDY && m_hBuddy)
                ::SetWindowPos(m_hWnd, m_hBuddy, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            Invalidate(FALSE);
        }
        break;
    default:
        break;
    }
    return result;
}

// Runs before the control applies the change, so it works out the coming position itself. With
// position 98, upper limit 100 and a delta of 5, next becomes 100 and the increasing arrow is
// disabled.
BOOL CZeltSpinButtonCtrl::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (!m_bXPStyle)
        return FALSE;
    NMUPDOWN* pUD = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    int next = m_nPos + pUD->iDelta;
    if (next < m_nLower)
        next = m_nLower;
    if (next > m_nUpper)
        next = m_nUpper;
    // Nothing would change, so the nonzero result refuses the step and TRUE keeps the notification
    // from the parent.
    if (next == m_nPos) {
        *pResult = 1;
        return TRUE;
    }
    if (pUD->iDelta != 0)
        m_bHeld = 1;
    if (next > m_nLower && next < m_nUpper) {
        m_bCanIncrease = 1;
        m_bCanDecrease = 1;
    } else if (next >= m_nUpper) {
        // At a limit the arrow is about to be disabled, so it must no longer be drawn as pressed.
        m_bHeld = 0;
        m_bCanIncrease = 0;
        m_bCanDecrease = m_nLower != m_nUpper;
    } else {
        m_bHeld = 0;
        m_bCanIncrease = 1;
        m_bCanDecrease = 0;
    }
    m_nPos = next;
    Invalidate(FALSE);
    *pResult = 0;
    // The parent sees the notification too.
    return FALSE;
}

WORD CZeltSpinButtonCtrl::GetHalfFlags(int nHalf) const
{
    WORD flags = GLYPH_FLAT;
    if (m_bHot[nHalf])
        flags |= GLYPH_HOT;
    if (m_bHeld) {
        // The held flag doesn't say which half is pressed; the cursor position at the last message
        // does. It is in screen coordinates, which can be negative on a second monitor, hence the
        // casts to short.
        const DWORD pos = ::GetMessagePos();
        POINT point = {(short)LOWORD(pos), (short)HIWORD(pos)};
        ::ScreenToClient(m_hWnd, &point);
        if (m_rcHalf[nHalf].PtInRect(point))
            flags |= GLYPH_HOT | GLYPH_PRESSED;
    }
    if (nHalf == 0)
        flags |= m_bHorz ? GLYPH_ARROW_LEFT : GLYPH_ARROW_DOWN;
    else
        flags |= m_bHorz ? GLYPH_ARROW_RIGHT : GLYPH_ARROW_UP;
    // The first half decreases with a normal range, increases with an inverted one.
    const BOOL bDecreaseHalf = (nHalf == 0) != (m_bInverted != 0);
    const BOOL bPossible = bDecreaseHalf ? m_bCanDecrease : m_bCanIncrease;
    if (!IsWindowEnabled() || !bPossible)
        flags |= GLYPH_DISABLED;
    return flags;
}

void CZeltSpinButtonCtrl::Paint(CDC* pDC)
{
    for (int half = 0; half < 2; ++half) {
        CZeltGlyphButton glyph(GetHalfFlags(half), m_rcHalf[half]);
        glyph.Draw(pDC);
    }
}

void CZeltSpinButtonCtrl::OnPaint()
{
    if (!m_bXPStyle) {
        Default();
        return;
    }
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    Paint(pDC);
    EndPaint(&ps);
}

BOOL CZeltSpinButtonCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as handled, so that it is not filled before the flat painting.
    if (m_bXPStyle)
        return TRUE;
    return (BOOL)Default();
}

void CZeltSpinButtonCtrl::OnMouseMove(UINT, CPoint point)
{
    if (m_bXPStyle) {
        // The mouse can cross from one half to the other without leaving the window, so both flags
        // are worked out on each move. If the manager returns zero, the repaint is requested here.
        m_bHot[0] = m_rcHalf[0].PtInRect(point);
        m_bHot[1] = m_rcHalf[1].PtInRect(point);
        if (!m_MouseManager.OnMouseMove())
            Invalidate(FALSE);
    }
    Default();
}

void CZeltSpinButtonCtrl::OnMouseOut()
{
    // Cleared before the manager is told, so that a repaint it causes shows neither half as hot.
    m_bHot[0] = m_bHot[1] = 0;
    m_MouseManager.OnMouseOut();
    Default();
}

void CZeltSpinButtonCtrl::OnLButtonUp(UINT, CPoint)
{
    // Cleared before the default handling, so that a repaint during it shows no pressed half.
    m_bHeld = 0;
    Default();
}
