/*
 * Divides a rectangle between two sibling windows and lets the user drag the border. Changes of
 * size, proportions or bar position all end in RecalcLayout, which fits the two widths to the
 * space, moves the panes in the parent's coordinates and tells the parent. Create the window and
 * set the panes before setting sizes, since without a window the sizes are merely stored.
 */
#include "treesheet/TreePropSheetSplitter.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTreePropSheetSplitter, CWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CTreePropSheetSplitter::CTreePropSheetSplitter(int, int nMinTree, int nMinPage, int nBarWidth)
    : m_pPanes{nullptr, nullptr}, m_nSizes{0, 0}, m_nMin{nMinTree, nMinPage}, m_bFrozen{false, false},
      m_nBarWidth(nBarWidth), m_bRealtime(true), m_bAllowResizing(true), m_bDragging(false), m_nLastWidth(-1)
{
}

CTreePropSheetSplitter::~CTreePropSheetSplitter()
{
    if (m_hWnd)
        DestroyWindow();
}

UINT CTreePropSheetSplitter::GetLayoutMessage()
{
    // Registered once, on first use; the same string gives the same number wherever it is
    // registered in the session.
    static const UINT message = ::RegisterWindowMessageA("TreePropSheetSplitterLayout");
    return message;
}

BOOL CTreePropSheetSplitter::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    LPCSTR className = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_SIZEWE), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!CWnd::Create(className, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, pParent, nID))
        return FALSE;
    // Below the panes, so that they get their own clicks.
    ::SetWindowPos(m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect client;
    GetClientRect(&client);
    m_nLastWidth = client.Width();
    return TRUE;
}

void CTreePropSheetSplitter::SetPane(int nPane, CWnd* pWnd)
{
    // Other indices are ignored. The pane is not owned and must outlive its use here.
    if (nPane >= 0 && nPane < 2)
        m_pPanes[nPane] = pWnd;
}

void CTreePropSheetSplitter::SetPaneSizes(const int* pSizes)
{
    // pSizes must point to two values. Their sum need not match the splitter, as RecalcLayout
    // scales them.
    m_nSizes[0] = pSizes[0];
    m_nSizes[1] = pSizes[1];
    RecalcLayout();
}

void CTreePropSheetSplitter::SetFrozenPanes(bool bFirst, bool bSecond)
{
    m_bFrozen[0] = bFirst;
    m_bFrozen[1] = bSecond;
}

void CTreePropSheetSplitter::RecalcLayout()
{
    if (!m_hWnd)
        return;
    CRect rect;
    GetWindowRect(&rect);
    CWnd* pParent = GetParent();
    pParent->ScreenToClient(&rect);
    const int available = rect.Width() - m_nBarWidth;
    int first = m_nSizes[0];
    // Sizes that already fill the space are left alone, and a sum of zero must not reach the
    // division below.
    if (m_nSizes[0] + m_nSizes[1] != available && m_nSizes[0] + m_nSizes[1] > 0) {
        // One frozen pane keeps its width and the other takes up the change. With none or both
        // frozen the ratio is kept: 100 and 200 in a space of 600 become 200 and 400.
        if (m_bFrozen[0] && !m_bFrozen[1])
            first = m_nSizes[0];
        else if (m_bFrozen[1] && !m_bFrozen[0])
            first = available - m_nSizes[1];
        else
            first = (int)((double)m_nSizes[0] * available / (m_nSizes[0] + m_nSizes[1]));
    }
    first = std::max(first, m_nMin[0]);
    // The inner max lets the first pane's minimum win when there is too little room. With minimums
    // 100 and 200 and a space of 250, the panes get 100 and 150.
    first = std::min(first, std::max(m_nMin[0], available - m_nMin[1]));
    m_nSizes[0] = first;
    // The fitted widths replace the requested ones, so the next resize starts from what is on
    // screen.
    m_nSizes[1] = std::max(0, available - first);
    if (m_pPanes[0] && AfxGetSafeHwnd(m_pPanes[0]))
        m_pPanes[0]->MoveWindow(rect.left, rect.top, m_nSizes[0], rect.Height());
    if (m_pPanes[1] && AfxGetSafeHwnd(m_pPanes[1]))
        m_pPanes[1]->MoveWindow(rect.left + m_nSizes[0] + m_nBarWidth, rect.top, m_nSizes[1], rect.Height());
    // Sent, not posted, and after both moves, so the parent can read the new pane rectangles right
    // away.
    pParent->SendMessage(GetLayoutMessage(), 0, reinterpret_cast<LPARAM>(m_hWnd));
}

void CTreePropSheetSplitter::MoveBar(int x)
{
    CRect client;
    GetClientRect(&client);
    const int available = client.Width() - m_nBarWidth;
    m_nSizes[0] = x;
    // The two sizes add up to the space available, so RecalcLayout doesn't scale them and just
    // applies the minimums.
    m_nSizes[1] = available - x;
    RecalcLayout();
}

void CTreePropSheetSplitter::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

void CTreePropSheetSplitter::OnLButtonDown(UINT, CPoint)
{
    if (!m_bAllowResizing)
        return;
    m_bDragging = true;
    // Capture keeps the mouse messages coming while the pointer is over a pane or outside the
    // window.
    SetCapture();
}

void CTreePropSheetSplitter::OnMouseMove(UINT, CPoint point)
{
    // Centres the bar on the pointer: at x 150 a bar 6 wide starts at 147. Without realtime the
    // bar moves when the button is released.
    if (m_bDragging && m_bRealtime)
        MoveBar(point.x - m_nBarWidth / 2);
}

void CTreePropSheetSplitter::OnLButtonUp(UINT, CPoint point)
{
    // A release that didn't start with a press on the bar must not move it.
    if (!m_bDragging)
        return;
    m_bDragging = false;
    ::ReleaseCapture();
    MoveBar(point.x - m_nBarWidth / 2);
}

BOOL CTreePropSheetSplitter::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorA(nullptr, m_bAllowResizing ? IDC_SIZEWE : IDC_ARROW));
    // TRUE ends the cursor handling, so the class cursor doesn't replace this one.
    return TRUE;
}

BOOL CTreePropSheetSplitter::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
