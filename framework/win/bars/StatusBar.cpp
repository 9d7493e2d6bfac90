/*
 * Keeps a list of panes and mirrors it into the system status control. SetIndicators builds the
 * list, the setters change one entry and UpdateAllPanes sends the result to the control, so
 * m_panes is the source and the control a copy. At idle OnUpdateCmdUI walks the panes, and the
 * owner's handlers come back through CStatusCmdUI into SetPaneText and SetPaneStyle. The window
 * should exist before SetIndicators runs, because text is measured with the control's font.
 */
#include "bars/StatusBar.h"

#include "app/ResourceChain.h"
#include "bars/StatusCmdUI.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

CStatusBar::CStatusBar() : m_nMinHeight(0)
{
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar()
{
    // The window goes while the object is still a CStatusBar with its panes alive; in a base
    // destructor virtual calls would no longer reach this class.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The CBRS_ bits share the low word with the control's own styles, so they are split off
    // before the CCS_ bits are added. CBRS_BOTTOM leaves 0x8200 in m_dwStyle and nothing of it in
    // the window style.
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    RECT rect = {0, 0, 200, 20};
    if (pParentWnd && pParentWnd->m_hWnd)
        ::GetClientRect(pParentWnd->m_hWnd, &rect);
    // A first strip along the parent's bottom edge: a client height of 300 gives 280 to 300.
    // Without a parent window it is 0 to 20.
    rect.top = rect.bottom - 20;
    return CWnd::CreateEx(0, STATUSCLASSNAMEA, nullptr, windowStyle, rect, pParentWnd, nID);
}

int CStatusBar::TextWidth(LPCSTR lpszText) const
{
    HDC hDC = ::GetDC(m_hWnd);
    // A fresh DC holds the system font, so the control's own font is selected for the measurement
    // and the old one put back before the DC is released.
    HGDIOBJ old = ::SelectObject(hDC, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    SIZE size = {};
    ::GetTextExtentPoint32A(hDC, lpszText, lstrlenA(lpszText), &size);
    ::SelectObject(hDC, old);
    ::ReleaseDC(m_hWnd, hDC);
    return size.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_panes.clear();
    BOOL ok = TRUE;
    for (int i = 0; i < nIDCount; ++i)
    {
        Pane pane;
        pane.nID = lpIDArray ? lpIDArray[i] : 0;
        pane.nStyle = SBPS_NORMAL;
        pane.cxText = 0;
        if (pane.nID != ID_SEPARATOR)
        {
            // A missing string only turns the result to FALSE. The pane is still added, so pane
            // indexes keep matching the positions in lpIDArray.
            if (!AfxLoadString(pane.nID, pane.strText))
                ok = FALSE;
            pane.cxText = TextWidth(pane.strText);
        }
        else if (i == 0)
        {
            // A separator further on keeps its borders and starts with no text width; SetPaneText
            // can widen it later.
            pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
        }
        m_panes.push_back(pane);
    }
    // The base class's GetCount() is not virtual and reads m_nCount, so the field has to follow
    // the size of m_panes.
    m_nCount = nIDCount;
    UpdateAllPanes(TRUE, TRUE);
    return ok;
}

void CStatusBar::UpdateAllPanes(BOOL bUpdateRects, BOOL bUpdateText)
{
    if (!m_hWnd)
        return;
    const int count = GetCount();
    if (bUpdateRects)
    {
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        int borders[3] = {};
        SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
        // The gap is added to a pane's text width as room for the space between parts and a margin
        // around the text.
        const int gap = borders[2] + 6;
        int fixed = 0;
        int stretching = 0;
        for (const Pane& pane : m_panes)
        {
            fixed += pane.cxText + gap;
            if (pane.nStyle & SBPS_STRETCH)
                ++stretching;
        }
        // The grip stays clear; what is left goes to the stretching pane.
        const int spare = client.right - fixed - ::GetSystemMetrics(SM_CXVSCROLL);
        std::vector<int> rights(static_cast<size_t>(count));
        int right = 0;
        // SB_SETPARTS wants right edges, not widths, hence the running sum. With a client width of
        // 400, a gap of 8, a scroll bar width of 17 and text widths 0 (stretching), 40 and 30,
        // fixed is 94 and spare 289; the edges are 297, 345 and 383. When spare is not positive,
        // panes keep their fixed widths.
        for (int i = 0; i < count; ++i)
        {
            right += m_panes[i].cxText + gap;
            if ((m_panes[i].nStyle & SBPS_STRETCH) && spare > 0 && stretching)
                right += spare / stretching;
            rights[static_cast<size_t>(i)] = right;
        }
        if (count)
            SendMessage(SB_SETPARTS, count, reinterpret_cast<LPARAM>(rights.data()));
    }
    if (bUpdateText)
    {
        for (int i = 0; i < count; ++i)
        {
            const Pane& pane = m_panes[i];
            // A disabled pane shows no text.
            LPCSTR text = (pane.nStyle & SBPS_DISABLED) ? "" : static_cast<LPCSTR>(pane.strText);
            // The low byte of the parameter is the part and the drawing bits lie above it. The
            // mask keeps SBPS_DISABLED and SBPS_STRETCH, which the control does not know, out of
            // the message.
            SendMessage(SB_SETTEXTA, i | (pane.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW)), reinterpret_cast<LPARAM>(text));
        }
    }
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // With duplicate ids the first pane wins.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].nID == nIDFind)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SendMessage(SB_GETRECT, nIndex, reinterpret_cast<LPARAM>(lpRect));
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // A bad index throws std::out_of_range here, while GetItemID and GetPaneStyle return 0.
    const Pane& pane = m_panes.at(static_cast<size_t>(nIndex));
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    // The caller's width is taken as it is and may narrow the pane, unlike in SetPaneText. The
    // text stays.
    pane.cxText = cxWidth;
    UpdateAllPanes(TRUE, TRUE);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    // Handlers tend to repeat the same state at idle; leaving early spares the control a needless
    // redraw.
    if (nIndex < 0 || nIndex >= GetCount() || m_panes[nIndex].nStyle == nStyle)
        return;
    // Only the stretch bit affects the layout. Going from SBPS_NORMAL to SBPS_DISABLED resends the
    // texts but leaves the part edges alone.
    const BOOL stretchChanged = ((m_panes[nIndex].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    m_panes[nIndex].nStyle = nStyle;
    UpdateAllPanes(stretchChanged, TRUE);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[nIndex].strText : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[nIndex];
    const char* text = lpszNewText ? lpszNewText : "";
    if (pane.strText.Compare(text) == 0)
        return TRUE;
    pane.strText = text;
    // A fixed pane widens to show its whole text; it never narrows, so the panes keep still.
    BOOL widened = FALSE;
    if (m_hWnd && !(pane.nStyle & SBPS_STRETCH))
    {
        const int cx = TextWidth(text);
        if (cx > pane.cxText)
        {
            pane.cxText = cx;
            widened = TRUE;
        }
    }
    // A widened pane is sent to the control even when bUpdate is FALSE, as the part edges have
    // moved.
    if (bUpdate || widened)
        UpdateAllPanes(widened, TRUE);
    return TRUE;
}

void CStatusBar::SetMinHeight(int nMin)
{
    m_nMinHeight = nMin;
    SendMessage(SB_SETMINHEIGHT, nMin);
    // The control applies a new minimum height only when it next handles WM_SIZE.
    SendMessage(WM_SIZE);
}

void CStatusBar::OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i)
    {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[i].nID;
        // Panes have no command handlers: they are never disabled for the lack of one.
        state.DoUpdate(pTarget, FALSE);
    }
    (void)bDisableIfNoHndler;
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    RECT rect = {};
    ::GetWindowRect(m_hWnd, &rect);
    // The height is that of the window as it stands, raised to the minimum: 22 with a minimum of
    // 30 gives 30. The width 32767 stands for the whole side.
    CSize size(bStretch ? 32767 : rect.right - rect.left, rect.bottom - rect.top);
    if (size.cy < m_nMinHeight)
        size.cy = m_nMinHeight;
    (void)bHorz;
    return size;
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control has to take its new size first, since UpdateAllPanes reads the client width.
    // Texts do not depend on it and are not resent.
    const LRESULT result = CControlBar::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE)
        UpdateAllPanes(TRUE, FALSE);
    return result;
}
