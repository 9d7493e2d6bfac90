#include "FramedPane.h"

BEGIN_MESSAGE_MAP(CFramedPane, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CFramedPane::CFramedPane()
{
}

CFramedPane::~CFramedPane()
{
}

BOOL CFramedPane::CreatePane(CWnd* pParent, UINT nID, UINT nCaptionID, const CRect& rect)
{
    CString caption;
    caption.LoadString(nCaptionID);
    return CWnd::Create(nullptr, caption, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

void CFramedPane::OnContentSized()
{
}

void CFramedPane::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CWnd* content = GetContent();
    if (content && content->GetSafeHwnd())
    {
        content->SetWindowPos(nullptr, 1, 1, cx > 2 ? cx - 2 : 0, cy > 2 ? cy - 2 : 0, SWP_NOACTIVATE | SWP_NOZORDER);
        OnContentSized();
    }
}

void CFramedPane::OnPaint()
{
    CPaintDC dc(this);
    CWnd* content = GetContent();
    if (!content || !content->GetSafeHwnd())
        return;
    CRect rect;
    content->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.InflateRect(1, 1);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(&rect, shadow, shadow);
}
