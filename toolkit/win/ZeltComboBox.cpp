/*
 * Keeps the closed field and the open list at separate heights and paints a flat frame and button
 * over the system's drawing. A size request passes through OnWindowPosChanging, which swaps in the
 * list height, and then OnWindowPosChanged, which applies the requested height to the field;
 * m_nPendingHeight links the two. Hover state comes from the mouse manager, which the subclassed
 * edit part also feeds. The handlers call Default for the system's own behaviour.
 */
#include "ZeltComboBox.h"

#include "ZeltGlobalData.h"
#include "ZeltGlyphButton.h"

IMPLEMENT_DYNCREATE(CZeltComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CZeltComboBox, CComboBox)
    ON_WM_GETDLGCODE()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    AFX_WM(WM_SETFOCUS, v_wnd, W_v_w, OnFocusChange)
    AFX_WM(WM_KILLFOCUS, v_wnd, W_v_w, OnFocusChange)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
END_MESSAGE_MAP()

CZeltComboBox::CZeltComboBox()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_nVisibleLines(13), m_nSelFieldHeight(-1),
      m_nPendingHeight(-1)
{
}

CZeltComboBox::~CZeltComboBox() = default;

BOOL CZeltComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID))
        return FALSE;
    SendMessage(WM_SETFONT, (WPARAM)::GetStockObject(DEFAULT_GUI_FONT), FALSE);
    SetUp();
    return TRUE;
}

// Can run more than once, as Create and PreSubclassWindow both call it: the edit part is
// subclassed only if it exists and is not yet attached.
void CZeltComboBox::SetUp()
{
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
    HWND hEdit = ::GetWindow(m_hWnd, GW_CHILD);
    if (hEdit && !m_Edit.m_hWnd) {
        m_Edit.SubclassWindow(hEdit);
        m_Edit.SetXPStyle(m_bXPStyle);
    }
}

// The field height is asked for once, while it is negative, and then kept until a resize replaces
// it. With items 16 high, 13 lines, a border of 1 and a field of 15, the result is 208 + 7 + 15 =
// 230.
int CZeltComboBox::GetListHeight()
{
    if (m_nSelFieldHeight < 0)
        m_nSelFieldHeight = (int)::SendMessageA(m_hWnd, CB_GETITEMHEIGHT, (WPARAM)-1, 0);
    const int itemHeight = (int)::SendMessageA(m_hWnd, CB_GETITEMHEIGHT, 0, 0);
    return itemHeight * m_nVisibleLines + 7 * ::GetSystemMetrics(SM_CYBORDER) + m_nSelFieldHeight;
}

void CZeltComboBox::PreSubclassWindow()
{
    SetUp();
    // Still the system's procedure: this size does not pass the height handling below.
    CRect rect;
    GetWindowRect(&rect);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, rect.Width(), GetListHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CComboBox::PreSubclassWindow();
}

BOOL CZeltComboBox::IsOnDockedBar() const
{
    CWnd* pParent = CWnd::FromHandlePermanent(::GetParent(m_hWnd));
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CControlBar)) &&
           static_cast<CControlBar*>(pParent)->m_dwDockStyle != 0;
}

BOOL CZeltComboBox::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape are taken over only on a docked bar; elsewhere they keep their usual
    // handling. Enter sends the parent a command with the control's ID.
    if (pMsg->message == WM_KEYDOWN && IsOnDockedBar()) {
        if (pMsg->wParam == VK_RETURN) {
            ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, GetDlgCtrlID(), 0);
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE) {
            // The first Escape closes an open list; with the list closed, Escape gives the focus
            // to the active MDI child, or to the top-level window if there is none.
            if (GetDroppedState()) {
                ShowDropDown(FALSE);
            } else {
                HWND hFrame = ::GetAncestor(m_hWnd, GA_ROOT);
                HWND hActive = hFrame ? reinterpret_cast<HWND>(::SendMessageA(hFrame, WM_MDIGETACTIVE, 0, 0)) : nullptr;
                ::SetFocus(hActive ? hActive : hFrame);
            }
            return TRUE;
        }
    }
    return CComboBox::PreTranslateMessage(pMsg);
}

UINT CZeltComboBox::OnGetDlgCode()
{
    UINT code = (UINT)Default();
    if (::GetKeyState(VK_RETURN) < 0)
        code |= DLGC_WANTALLKEYS;
    return code;
}

void CZeltComboBox::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    // A height already pending is not overwritten by a further size message before
    // OnWindowPosChanged has used it. The new cy must be in place before Default sees the
    // structure.
    if (!(lpwndpos->flags & SWP_NOSIZE) && m_nPendingHeight < 0) {
        m_nPendingHeight = lpwndpos->cy;
        lpwndpos->cy = GetListHeight();
    }
    Default();
}

void CZeltComboBox::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    Default();
    if (!(lpwndpos->flags & SWP_NOSIZE) && m_nPendingHeight >= 0) {
        const int h = m_nPendingHeight;
        // Cleared before CB_SETITEMHEIGHT is sent, so that a resize caused by that message does
        // not find the old request. A requested height of 21 sets the field to 15.
        m_nPendingHeight = -1;
        m_nSelFieldHeight = h - 6;
        SendMessage(CB_SETITEMHEIGHT, (WPARAM)-1, h - 6);
    }
    // A start of -1 removes the selection, so the text does not stay highlighted after a resize
    // while the focus is elsewhere.
    if (m_Edit.m_hWnd && ::GetFocus() != m_Edit.m_hWnd)
        m_Edit.SendMessage(EM_SETSEL, (WPARAM)-1, 0);
}

void CZeltComboBox::OnFocusChange(CWnd*)
{
    Default();
    if (m_bXPStyle)
        Invalidate(FALSE);
}

void CZeltComboBox::OnMouseMove(UINT, CPoint)
{
    Default();
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
}

void CZeltComboBox::OnMouseOut()
{
    Default();
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
}

void CZeltComboBox::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    m_Edit.SetXPStyle(m_bXPStyle);
    if (m_hWnd)
        Invalidate();
}

void CZeltComboBox::OnPaint()
{
    if (!m_bXPStyle) {
        Default();
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect button(client.right - ::GetSystemMetrics(SM_CXHTHUMB), client.top, client.right, client.bottom);
    // Taking the button out of the update region keeps the system from drawing its own there.
    // Default validates the rest, so the flat parts are drawn afterwards through a window DC from
    // GetDC.
    ValidateRect(button);
    Default();
    HDC hDC = ::GetDC(m_hWnd);
    PaintFlat(CDC::FromHandle(hDC));
    ::ReleaseDC(m_hWnd, hDC);
}

void CZeltComboBox::PaintFlat(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CRect button(client.right - ::GetSystemMetrics(SM_CXHTHUMB), client.top, client.right, client.bottom);
    const BOOL bDocked = IsOnDockedBar();
    const HWND hFocus = ::GetFocus();
    // Focus lights the control only on a docked bar, whether it is in the combo box or its edit
    // part; hover and an open list light it anywhere.
    const BOOL bFocused = bDocked && (hFocus == m_hWnd || (m_Edit.m_hWnd && hFocus == m_Edit.m_hWnd));
    const BOOL bOpen = GetDroppedState();
    const BOOL bHot = m_MouseManager.MouseOver();
    const BOOL bDisabled = !IsWindowEnabled();
    WORD flags = GLYPH_ARROW_DOWN | GLYPH_FLAT;
    if (bDisabled)
        flags |= GLYPH_DISABLED;
    if (!bDocked)
        flags |= GLYPH_EDGE;
    if (bFocused || bHot)
        flags |= GLYPH_HOT;
    if (bOpen)
        flags |= GLYPH_HOT | GLYPH_PRESSED;
    CZeltGlyphButton glyph(flags, button);
    glyph.Draw(pDC);
    const COLORREF outer = ::GetSysColor(bFocused || bOpen || bHot ? COLOR_HIGHLIGHT
                                         : (bDocked ? COLOR_WINDOW : COLOR_BTNSHADOW));
    CBrush outerBrush(outer);
    pDC->FrameRect(client, &outerBrush);
    const COLORREF inner = ::GetSysColor(bDisabled ? COLOR_BTNFACE : COLOR_WINDOW);
    CBrush innerBrush(inner);
    // Reaches one pixel into the button: with a client 100 wide and a button of 17, it covers
    // columns 1 to 83, and 83 is the button's first.
    CRect innerRect(client.left + 1, client.top + 1, button.left + 1, client.bottom - 1);
    pDC->FrameRect(innerRect, &innerBrush);
    pDC->FillSolidRect(button.left, client.top + 1, 1, client.Height() - 2, inner);
}
