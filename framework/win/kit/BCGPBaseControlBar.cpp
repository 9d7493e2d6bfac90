/*
 * Gives derived bars their window and routes showing and hiding through the parent frame when
 * there is one.
 */
#include "kit/BCGPBaseControlBar.h"

#include "kit/BCGPFrameWnd.h"

IMPLEMENT_DYNAMIC(CBCGPBaseControlBar, CControlBar)

CBCGPBaseControlBar::CBCGPBaseControlBar() = default;

CBCGPBaseControlBar::~CBCGPBaseControlBar()
{
    if (m_hWnd)
        DestroyWindow();
}

void CBCGPBaseControlBar::OnUpdateCmdUI(CWnd*, BOOL) {}

CString PASCAL CBCGPBaseControlBar::GetStateKeyName(UINT uiID)
{
    CString name;
    name.Format("BCGPBaseControlBar-%u", uiID);
    return name;
}

BOOL CBCGPBaseControlBar::CreateKitWindow(DWORD dwExStyle, LPCSTR lpszText, DWORD dwStyle, const RECT& rect,
                                          CWnd* pParentWnd, UINT nID)
{
    // CBRS_ bits are kept in m_dwStyle and masked out of the window style, where Windows would
    // read them as style bits of its own.
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CWnd::CreateEx(dwExStyle, windowClass, lpszText ? lpszText : "", windowStyle, rect, pParentWnd, nID);
}

void CBCGPBaseControlBar::ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate)
{
    // Only the direct parent counts. If it isn't a CBCGPFrameWnd, the cast gives null and the bar
    // shows or hides itself, with bDelay unused.
    CBCGPFrameWnd* frame = dynamic_cast<CBCGPFrameWnd*>(FromHandlePermanent(::GetParent(m_hWnd)));
    if (frame)
    {
        frame->ShowControlBar(this, bShow, bDelay, bActivate);
        return;
    }
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (bShow && bActivate)
        SetFocus();
}
