/*
 * Gives toolbars and similar bars their shared behaviour: border and stretch sizes, idle command
 * updates, tooltips and fly-by prompts. Tooltip requests arrive in WindowProc, go first to the
 * bar's command target and are answered from the string table if that gives no text. Mouse
 * movement passes through PreTranslateMessage, which finds the tool under the pointer. Both paths
 * end in SetFlyByPrompt, whose remembered id keeps the same prompt from being sent repeatedly.
 */
#include "bars/ControlBar.h"

#include "app/ResourceChain.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::CControlBar()
    : m_dwStyle(0), m_dwDockStyle(0), m_cxLeftBorder(6), m_cxRightBorder(6), m_cyTopBorder(2), m_cyBottomBorder(2),
      m_nCount(0), m_nStateFlags(0), m_nFlyById(0)
{
}

CControlBar::~CControlBar()
{
    // The derived part is already destroyed here, so virtual calls made while the window goes down
    // reach this class's versions.
    if (m_hWnd)
        DestroyWindow();
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle;
}

void CControlBar::SetBorders(int cxLeft, int cyTop, int cxRight, int cyBottom)
{
    m_cxLeftBorder = cxLeft;
    m_cyTopBorder = cyTop;
    m_cxRightBorder = cxRight;
    m_cyBottomBorder = cyBottom;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The base bar has no content, so its size is zero except along a stretched direction.
    return Stretched(CSize(0, 0), bStretch, bHorz);
}

CSize PASCAL CControlBar::Stretched(CSize size, BOOL bStretch, BOOL bHorz)
{
    if (bStretch)
    {
        // Only the direction the bar runs in is stretched: (100, 26) becomes (32767, 26) when
        // horizontal and (100, 32767) when vertical.
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

CWnd* CControlBar::GetCommandTarget() const
{
    CWnd* owner = GetOwner();
    return owner ? owner : GetParent();
}

// A resource string holds the prompt, a line feed and then the tip, so "Opens a file\nOpen" yields
// "Open". Without a line feed the whole string is the tip. On failure rText is not changed.
BOOL PASCAL CControlBar::GetToolTipText(UINT nID, CString& rText)
{
    CString full;
    if (!nID || !AfxLoadString(nID, full))
        return FALSE;
    const int feed = full.Find('\n');
    rText = feed >= 0 ? full.Mid(feed + 1) : full;
    return TRUE;
}

void CControlBar::SetFlyByPrompt(UINT nID)
{
    if (!(m_dwStyle & CBRS_FLYBY) || nID == m_nFlyById)
        return;
    // Stored before sending, so a repeated call with this id during the send ends at the test
    // above.
    m_nFlyById = nID;
    CWnd* target = GetCommandTarget();
    // Id 0 means no tool is under the pointer and brings back the idle message.
    if (target)
        target->SendMessage(WM_SETMESSAGESTRING, nID ? nID : AFX_IDS_IDLEMESSAGE, 0);
}

LRESULT CControlBar::OnNeedText(NMHDR* pNMHDR)
{
    // The tooltip control may ask in either character set; both carry the same fields.
    const BOOL wide = pNMHDR->code == TTN_NEEDTEXTW;
    NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    NMTTDISPINFOW* infoW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    // With TTF_IDISHWND, idFrom is a window handle and not an id. The flags lie behind the text
    // buffer, whose size differs between the two structures, so they must be read through the
    // matching one.
    if ((wide ? infoW->uFlags : info->uFlags) & TTF_IDISHWND)
        nID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    CString tip;
    if (!GetToolTipText(nID, tip))
        return FALSE;
    if (wide)
    {
        char narrow[80];
        // Cuts the tip to 79 characters and a null. Conversion gives no more wide characters than
        // there were bytes, so the result fits the 80 places of szText.
        lstrcpynA(narrow, tip, sizeof narrow);
        if (!::MultiByteToWideChar(CP_ACP, 0, narrow, -1, infoW->szText, 80))
            infoW->szText[0] = 0;
        infoW->lpszText = infoW->szText;
        infoW->hinst = nullptr;
    }
    else
    {
        lstrcpynA(info->szText, tip, sizeof info->szText);
        info->lpszText = info->szText;
        info->hinst = nullptr;
    }
    SetFlyByPrompt(nID);
    return TRUE;
}

// Offers the request to the command target and reports whether it supplied a text. The buffer is
// emptied first so that an answer can be told from leftovers.
BOOL CControlBar::OwnerGivesTip(WPARAM wParam, NMHDR* pNMHDR)
{
    CWnd* owner = GetCommandTarget();
    if (!owner || !owner->m_hWnd)
        return FALSE;
    const BOOL wide = pNMHDR->code == TTN_NEEDTEXTW;
    NMTTDISPINFOA* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    NMTTDISPINFOW* infoW = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
    // As the tip control asks: the text pointer at the notification's own buffer.
    if (wide)
    {
        infoW->szText[0] = 0;
        infoW->lpszText = infoW->szText;
    }
    else
    {
        info->szText[0] = 0;
        info->lpszText = info->szText;
    }
    owner->SendMessage(WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(pNMHDR));
    // An owner that answered left a text behind.
    const BOOL answered = wide ? (infoW->lpszText && (infoW->lpszText != infoW->szText || infoW->szText[0]))
                               : (info->lpszText && (info->lpszText != info->szText || info->szText[0]));
    if (!answered)
        return FALSE;
    UINT nID = static_cast<UINT>(pNMHDR->idFrom);
    if ((wide ? infoW->uFlags : info->uFlags) & TTF_IDISHWND)
        nID = static_cast<UINT>(::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom)));
    SetFlyByPrompt(nID);
    return TRUE;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_IDLEUPDATECMDUI:
        // A hidden bar skips the update.
        if (IsWindowVisible())
        {
            CWnd* target = GetCommandTarget();
            if (target)
                OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
        }
        return 0;
    case WM_NOTIFY:
    {
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        if ((header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW) && (m_dwStyle & CBRS_TOOLTIPS))
        {
            // The window that owns the bar has the first say, as a frame answers its bars' tips.
            if (OwnerGivesTip(wParam, header))
                return 0;
            return OnNeedText(header);
        }
        break;
    }
    case WM_MOUSELEAVE:
        // The pointer has left the bar, so the prompt returns to the idle message.
        SetFlyByPrompt(0);
        break;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && (m_dwStyle & CBRS_FLYBY) && pMsg->hwnd == m_hWnd)
    {
        // The coordinates are signed: a low word of 0xFFFF must become -1, not 65535.
        POINT pt = {static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))};
        TOOLINFOA info = {};
        info.cbSize = sizeof info;
        const INT_PTR hit = OnToolHitTest(pt, &info);
        // Only a positive hit is a tool's id; a negative result or 0 clears the prompt.
        SetFlyByPrompt(hit > 0 ? static_cast<UINT>(hit) : 0);
        // Windows drops the tracking request once WM_MOUSELEAVE is sent, so it is renewed on each
        // move over the bar.
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    return CWnd::PreTranslateMessage(pMsg);
}
