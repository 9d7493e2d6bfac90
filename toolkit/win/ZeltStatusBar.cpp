#include "ZeltStatusBar.h"

IMPLEMENT_DYNAMIC(CZeltStatusBar, CWnd)

BEGIN_MESSAGE_MAP(CZeltStatusBar, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CZeltStatusBar::CZeltStatusBar() = default;

CZeltStatusBar::~CZeltStatusBar()
{
    m_GripFont.DeleteObject();
    DestroyWindow();
}

BOOL CZeltStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    CRect rect(0, 0, 0, 0);
    return CreateEx(0, STATUSCLASSNAMEA, "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CZeltStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    m_Panes.clear();
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    HGDIOBJ hOld = hFont ? ::SelectObject(hDC, hFont) : nullptr;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane = {lpIDArray[i], SBPS_NORMAL, 0, CString()};
        if (pane.nID != ID_SEPARATOR)
            AfxLoadString(pane.nID, pane.strText);
        SIZE extent = {};
        ::GetTextExtentPoint32A(hDC, pane.strText, pane.strText.GetLength(), &extent);
        pane.cxWidth = extent.cx;
        m_Panes.push_back(pane);
    }
    if (hOld)
        ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);

    SendMessage(SB_SETMINHEIGHT, 20);
    for (int i = 0; i < nIDCount; ++i) {
        UINT nID = 0, nStyle = 0;
        int cxWidth = 0;
        GetPaneInfo(i, nID, nStyle, cxWidth);
        SetPaneInfo(i, nID, nStyle | SBPS_NOBORDERS, cxWidth);
    }
    UpdateParts();
    return TRUE;
}

int CZeltStatusBar::GetCount() const { return static_cast<int>(m_Panes.size()); }

UINT CZeltStatusBar::GetItemID(int nIndex) const { return m_Panes[static_cast<size_t>(nIndex)].nID; }

void CZeltStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    const Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

void CZeltStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    Pane& pane = m_Panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    UpdateParts();
}

BOOL CZeltStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_Panes[static_cast<size_t>(nIndex)].strText = lpszNewText;
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(nIndex | (m_Panes[static_cast<size_t>(nIndex)].nStyle & 0xFF00)),
                reinterpret_cast<LPARAM>(lpszNewText));
    if (bUpdate)
        Invalidate();
    return TRUE;
}

CString CZeltStatusBar::GetPaneText(int nIndex) const { return m_Panes[static_cast<size_t>(nIndex)].strText; }

void CZeltStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    SendMessage(SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

void CZeltStatusBar::UpdateParts()
{
    if (!m_hWnd || m_Panes.empty())
        return;
    // Pane 0 stretches; the others keep their widths at the right (the grip after them).
    CRect client;
    GetClientRect(&client);
    const int grip = ::GetSystemMetrics(SM_CXVSCROLL);
    std::vector<int> rights(m_Panes.size());
    int right = client.right - grip;
    for (size_t i = m_Panes.size(); i-- > 1;) {
        rights[i] = right;
        right -= m_Panes[i].cxWidth + 8;
    }
    rights[0] = right > 0 ? right : 0;
    SendMessage(SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
    for (size_t i = 0; i < m_Panes.size(); ++i)
        SendMessage(SB_SETTEXTA, static_cast<WPARAM>(i | (m_Panes[i].nStyle & 0xFF00)),
                    reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_Panes[i].strText)));
}

void CZeltStatusBar::OnSize(UINT nType, int cx, int cy)
{
    Default();
    UpdateParts();
}

void CZeltStatusBar::OnPaint()
{
    Default();
    CRect client;
    GetClientRect(&client);
    HDC hDC = ::GetDC(m_hWnd);
    HPEN hPen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
    HGDIOBJ hOldBrush = ::SelectObject(hDC, ::GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ hBarFont = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    HGDIOBJ hOldFont = ::SelectObject(hDC, hBarFont ? hBarFont : ::GetStockObject(DEFAULT_GUI_FONT));
    const int oldMode = ::SetBkMode(hDC, TRANSPARENT);

    for (int i = 1; i < GetCount(); ++i) {
        CRect pane;
        GetItemRect(i, &pane);
        ::Rectangle(hDC, pane.left, pane.top, pane.right, pane.bottom);
        CRect text = pane;
        text.left += 2;
        const Pane& info = m_Panes[static_cast<size_t>(i)];
        ::SetTextColor(hDC, ::GetSysColor((info.nStyle & SBPS_DISABLED) ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
        ::DrawTextA(hDC, info.strText, info.strText.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }

    // The size grip: the area right of the last pane, with the grip glyph of Marlett.
    CRect last(0, 0, 0, 0);
    if (GetCount() > 0)
        GetItemRect(GetCount() - 1, &last);
    CRect grip(last.right, client.top, client.right, client.bottom);
    ::FillRect(hDC, &grip, ::GetSysColorBrush(COLOR_BTNFACE));
    if (!m_GripFont.GetSafeHandle()) {
        LOGFONTA font = {};
        font.lfHeight = ::GetSystemMetrics(SM_CYMENUCHECK) - 1;
        font.lfCharSet = SYMBOL_CHARSET;
        lstrcpyA(font.lfFaceName, "Marlett");
        m_GripFont.CreateFontIndirect(&font);
    }
    ::SelectObject(hDC, m_GripFont.GetSafeHandle());
    ::SetTextColor(hDC, ::GetSysColor(COLOR_BTNSHADOW));
    ::DrawTextA(hDC, "o", 1, &grip, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);

    ::SetBkMode(hDC, oldMode);
    ::SelectObject(hDC, hOldFont);
    ::SelectObject(hDC, hOldBrush);
    ::SelectObject(hDC, hOldPen);
    ::DeleteObject(hPen);
    ::ReleaseDC(m_hWnd, hDC);
}
