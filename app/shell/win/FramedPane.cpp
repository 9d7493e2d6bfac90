/*
 * Keeps a derived pane's single control one pixel inside the pane and draws a frame in the pixel
 * left free. A derived class supplies the control through GetContent; OnSize places it and then
 * calls OnContentSized, and OnPaint frames it where it stands. Without a content window nothing is
 * placed or framed.
 */
#include "FramedPane.h"

BEGIN_MESSAGE_MAP(CFramedPane, CBCGPDockingControlBar)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CFramedPane::CFramedPane()
{
}

CFramedPane::~CFramedPane()
{
}

BOOL CFramedPane::CreatePane(CWnd* pParent, UINT nID, UINT nCaptionID, const CRect& rect, DWORD dwSide)
{
    CString caption;
    caption.LoadString(nCaptionID);
    if (!Create(caption, pParent, rect, TRUE, nID, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CBRS_FLOAT_MULTI | dwSide))
        return FALSE;
    EnableDocking(dwSide & CBRS_ALIGN_ANY);
    return TRUE;
}

CWnd* CFramedPane::GetContent()
{
    return nullptr;
}

void CFramedPane::OnContentSized()
{
}

void CFramedPane::OnSize(UINT nType, int cx, int cy)
{
    CBCGPDockingControlBar::OnSize(nType, cx, cy);
    CWnd* content = GetContent();
    if (content && AfxGetSafeHwnd(content))
    {
        // A client area of 100 by 50 gives the content 98 by 48 at (1, 1); at two pixels or less
        // the size becomes 0, not negative.
        content->SetWindowPos(nullptr, 1, 1, cx > 2 ? cx - 2 : 0, cy > 2 ? cy - 2 : 0, SWP_NOACTIVATE | SWP_NOZORDER);
        OnContentSized();
    }
}

void CFramedPane::OnPaint()
{
    CPaintDC dc(this);
    CWnd* content = GetContent();
    if (!content || !AfxGetSafeHwnd(content))
        return;
    CRect rect;
    content->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.InflateRect(1, 1);
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    dc.Draw3dRect(&rect, shadow, shadow);
}

void CFramedPane::ShowContextMenu(UINT nMenuID, CPoint point)
{
    CBCGPContextMenuManager* manager = BCGPGetContextMenuManager();
    if (manager && manager->GetMenuById(nMenuID) && manager->ShowPopupMenu(nMenuID, point.x, point.y, this, TRUE))
        return;
    CMenu menu;
    if (!menu.LoadMenu(nMenuID))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
