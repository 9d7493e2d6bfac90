/*
 * Turns an ordinary button into an owner-drawn link once a window is attached to it.
 * PreSubclassWindow sets the button style, starts mouse tracking, fits the size and prepares the
 * tooltip; address and prefix may be set before or after that. A mouse click and the release of
 * Enter both end in OnClicked, which opens the target and records the visit. DrawItem then derives
 * the colour from the enabled, hover and visited state, using the same underlined font that
 * measured the caption.
 */
#include "ZeltURLLinkButton.h"

#include "FenwrightResource.h"
#include "ZeltGlobalData.h"
#include "ZeltResource.h"
#include "ZeltShellOpen.h"

// One handle shared by all links; while it is null, OnSetCursor leaves the cursor to the default
// handling.
HCURSOR CZeltURLLinkButton::s_hLinkCursor = nullptr;

namespace {

bool linkCursorLoaded = false;

} // namespace

// The reflected entries bring the parent's BN_CLICKED and WM_DRAWITEM back to the button, so a
// dialog needs no handlers of its own for a link.
BEGIN_MESSAGE_MAP(CZeltURLLinkButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CZeltURLLinkButton::CZeltURLLinkButton()
    : m_bKeyDown(0), m_bVisited(0), m_clrLink(::GetSysColor(COLOR_HIGHLIGHT)), m_clrVisited(RGB(128, 0, 128)),
      m_clrDisabled(::GetSysColor(COLOR_GRAYTEXT)), m_clrHover(RGB(0, 0, 255))
{
    if (!linkCursorLoaded) {
        // Set before the load, so a load that yields null is not tried again by every later link.
        linkCursorLoaded = true;
        s_hLinkCursor = ZeltLoadIcon(IDC_ZELT_LINK_CURSOR, CZeltGlobalData::GetInstance()->m_wLangID, FALSE, 16, 16,
                                     LR_DEFAULTCOLOR);
    }
}

CZeltURLLinkButton::~CZeltURLLinkButton() { m_UnderlineFont.DeleteObject(); }

void CZeltURLLinkButton::SetURL(CString strURL)
{
    m_strURL = strURL;
    // Without a window there is nothing to update yet; PreSubclassWindow calls InitToolTip later
    // and picks up the stored address.
    if (m_hWnd)
        InitToolTip();
}

void CZeltURLLinkButton::SetURLPrefix(CString strPrefix)
{
    m_strPrefix = strPrefix;
    if (m_hWnd)
        InitToolTip();
}

CString CZeltURLLinkButton::GetTarget() const
{
    if (!m_strURL.IsEmpty())
        return m_strURL;
    // The caption is read at each call, so a click follows a changed caption at once, while the
    // tooltip follows at the next InitToolTip.
    CString caption;
    GetWindowText(caption);
    return caption;
}

CFont* CZeltURLLinkButton::GetUnderlineFont()
{
    // Built once and then reused. PreSubclassWindow already gets here through SizeToContent, so a
    // font given to the control afterwards is not picked up.
    if (!m_UnderlineFont.GetSafeHandle()) {
        LOGFONTA font = {};
        CFont* pFont = GetFont();
        HGDIOBJ hFont = pFont ? AfxGetSafeHandle(pFont) : nullptr;
        // A control that was never given a font reports none, so the stock GUI font serves as the
        // pattern.
        if (!hFont)
            hFont = ::GetStockObject(DEFAULT_GUI_FONT);
        ::GetObjectA(hFont, sizeof(font), &font);
        font.lfUnderline = TRUE;
        m_UnderlineFont.CreateFontIndirect(&font);
    }
    return &m_UnderlineFont;
}

CSize CZeltURLLinkButton::SizeToContent(BOOL bVCenter, BOOL bHCenter)
{
    CString caption;
    GetWindowText(caption);
    CRect text(0, 0, 0, 0);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hDC, AfxGetSafeHandle(GetUnderlineFont()));
    ::DrawTextA(hDC, caption, caption.GetLength(), &text, DT_SINGLELINE | DT_CALCRECT);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // Three pixels on each side leave room around the text: 80 x 13 becomes 86 x 19.
    text.InflateRect(3, 3);

    CRect old;
    GetWindowRect(&old);
    // GetWindowRect gives screen coordinates, but a child window is positioned in its parent's
    // client coordinates.
    if (CWnd* pParent = GetParent())
        pParent->ScreenToClient(&old);
    int x = old.left;
    int y = old.top;
    // Keeps the old centre: a 120 wide control shrinking to 86 moves right by 17, and one growing
    // from 60 to 86 moves left by 13.
    if (bHCenter)
        x += (old.Width() - text.Width()) / 2;
    if (bVCenter)
        y += (old.Height() - text.Height()) / 2;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | ((bHCenter || bVCenter) ? 0 : SWP_NOMOVE);
    ::SetWindowPos(m_hWnd, nullptr, x, y, text.Width(), text.Height(), flags);
    return CSize(text.Width(), text.Height());
}

void CZeltURLLinkButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // The button type is one number within BS_TYPEMASK, not separate flags, so the old type must
    // be cleared first: a radio button's 4 combined with BS_OWNERDRAW (0xB) would give 0xF.
    const DWORD style = GetStyle();
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | BS_OWNERDRAW));
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
    // Must come before InitToolTip, which takes the client rectangle as the tooltip's area when it
    // adds the tool.
    SizeToContent(TRUE, TRUE);
    InitToolTip();
}

void CZeltURLLinkButton::InitToolTip()
{
    const CString text = m_strPrefix + GetTarget();
    if (!m_ToolTip.GetSafeHwnd()) {
        m_ToolTip.Create(this);
        // Stays inactive until OnMouseMove switches it on; OnMouseLeave switches it off again.
        m_ToolTip.Activate(FALSE);
    }
    if (m_ToolTip.GetToolCount() == 0) {
        CRect client;
        GetClientRect(&client);
        m_ToolTip.AddTool(this, text, &client, 1);
    }
    // The id 1 must match the one given to AddTool, or the text would not reach the tool on later
    // calls.
    m_ToolTip.UpdateTipText(text, this, 1);
}

BOOL CZeltURLLinkButton::PreTranslateMessage(MSG* pMsg)
{
    const bool space = pMsg->wParam == VK_SPACE;
    const bool enter = pMsg->wParam == VK_RETURN;
    if (pMsg->message == WM_KEYDOWN && (space || enter)) {
        // Arms the key, so an Enter that was pressed elsewhere and is only released here opens
        // nothing. Returning TRUE also keeps Enter from the dialog's default button.
        m_bKeyDown = 1;
        return TRUE;
    }
    if (pMsg->message == WM_KEYUP && space)
        return TRUE;
    if (pMsg->message == WM_KEYUP && enter && m_bKeyDown) {
        m_bKeyDown = 0;
        OnClicked();
        return TRUE;
    }
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.RelayEvent(pMsg);
    // Any other message that gets this far disarms the key.
    m_bKeyDown = 0;
    return CButton::PreTranslateMessage(pMsg);
}

void CZeltURLLinkButton::OnClicked()
{
    if (!IsWindowEnabled())
        return;
    CWaitCursor wait;
    // A visible window for whatever the shell starts.
    ZeltShellOpen(m_hWnd, m_strPrefix + GetTarget(), SW_SHOWNORMAL);
    m_bVisited = 1;
    // Invalidate alone would leave the visited colour to the next paint message; UpdateWindow
    // paints it now.
    Invalidate();
    UpdateWindow();
}

void CZeltURLLinkButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    HDC hDC = lpDrawItemStruct->hDC;
    CRect rect(lpDrawItemStruct->rcItem);
    ::FillRect(hDC, &rect, ::GetSysColorBrush(COLOR_BTNFACE));
    // The order of the tests sets the priority: disabled beats hover, and hover beats visited, so
    // a visited link still reacts to the mouse.
    COLORREF colour = m_clrLink;
    if (lpDrawItemStruct->itemState & ODS_DISABLED)
        colour = m_clrDisabled;
    else if (m_MouseManager.MouseOver())
        colour = m_clrHover;
    else if (m_bVisited)
        colour = m_clrVisited;
    CString caption;
    GetWindowText(caption);
    HGDIOBJ hOldFont = ::SelectObject(hDC, AfxGetSafeHandle(GetUnderlineFont()));
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);
    const COLORREF oldColour = ::SetTextColor(hDC, colour);
    ::DrawTextA(hDC, caption, caption.GetLength(), &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    ::SetTextColor(hDC, oldColour);
    ::SetBkMode(hDC, oldMode);
    ::SelectObject(hDC, hOldFont);
    // DrawFocusRect inverts pixels, so it relies on the background having been filled afresh
    // above; a second call on the same rectangle would erase it.
    if (lpDrawItemStruct->itemState & ODS_FOCUS)
        ::DrawFocusRect(hDC, &lpDrawItemStruct->rcItem);
}

void CZeltURLLinkButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_ToolTip.GetSafeHwnd() && m_ToolTip.GetToolCount() > 0)
        m_ToolTip.Activate(TRUE);
    m_MouseManager.OnMouseMove();
    Default();
}

void CZeltURLLinkButton::OnMouseLeave()
{
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.Activate(FALSE);
    m_MouseManager.OnMouseOut();
    Default();
}

BOOL CZeltURLLinkButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && s_hLinkCursor) {
        ::SetCursor(s_hLinkCursor);
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}
