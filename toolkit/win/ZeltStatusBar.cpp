/*
 * Draws flat panes and a size grip over what the common control has painted. SetIndicators
 * prepares the panes by switching off their own borders, and OnPaint then frames them, repeats
 * their text and fills the space to their right. The grip font is made on the first paint and kept
 * for later ones.
 */
#include "ZeltStatusBar.h"

IMPLEMENT_DYNAMIC(CZeltStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CZeltStatusBar, CStatusBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CZeltStatusBar::CZeltStatusBar() = default;

CZeltStatusBar::~CZeltStatusBar()
{
    m_GripFont.DeleteObject();
}

// Refuses a missing window, a negative count, or a null array with a nonzero count. The base class
// has to create the panes before their styles can be changed.
BOOL CZeltStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!m_hWnd || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    if (!CStatusBar::SetIndicators(lpIDArray, nIDCount))
        return FALSE;
    SetMinHeight(20);
    for (int i = 0; i < nIDCount; ++i) {
        UINT nID = 0, nStyle = 0;
        int cxWidth = 0;
        // Reads each pane's values back first, so that its ID, style and width survive and only
        // the border flag is added.
        GetPaneInfo(i, nID, nStyle, cxWidth);
        SetPaneInfo(i, nID, nStyle | SBPS_NOBORDERS, cxWidth);
    }
    return TRUE;
}

void CZeltStatusBar::OnPaint()
{
    // The default painting draws pane 0 and validates the window. That is why the rest uses GetDC:
    // a BeginPaint after it would find nothing left to paint.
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

    // Starts at 1 to leave pane 0 alone. The rectangle is filled with the face colour, which
    // covers the text the control drew there.
    for (int i = 1; i < GetCount(); ++i) {
        CRect pane;
        GetItemRect(i, &pane);
        ::Rectangle(hDC, pane.left, pane.top, pane.right, pane.bottom);
        CRect text = pane;
        text.left += 2;
        const CString paneText = GetPaneText(i);
        ::SetTextColor(hDC, ::GetSysColor((GetPaneStyle(i) & SBPS_DISABLED) ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
        ::DrawTextA(hDC, paneText, paneText.GetLength(), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }

    // The size grip: the area right of the last pane, with the grip glyph of Marlett.
    CRect last(0, 0, 0, 0);
    if (GetCount() > 0)
        GetItemRect(GetCount() - 1, &last);
    // If the last pane ends at 300 in a client area 320 wide, the grip gets 20 pixels. With no
    // panes, it starts at 0 and covers the whole bar.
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
