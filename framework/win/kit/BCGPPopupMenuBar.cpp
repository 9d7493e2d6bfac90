/*
 * A child window that covers its popup's client area and fills it with the visual manager's menu
 * colour. The popup calls Create first, then CalcSize to fix its own size; both are virtual, as is
 * the background, so derived bars can replace them.
 */
#include "kit/BCGPPopupMenuBar.h"

#include "gdi/DC.h"
#include "gdi/PaintDC.h"
#include "kit/BCGPPopupMenu.h"
#include "kit/BCGPVisualManager.h"

IMPLEMENT_DYNAMIC(CBCGPPopupMenuBar, CWnd)

BEGIN_MESSAGE_MAP(CBCGPPopupMenuBar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBCGPPopupMenuBar::CBCGPPopupMenuBar() = default;

CBCGPPopupMenuBar::~CBCGPPopupMenuBar()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CBCGPPopupMenuBar::Create(CBCGPPopupMenu* pParentMenu, UINT nID)
{
    return CWnd::CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW)), "",
                          WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 10, 10), pParentMenu, nID);
}

CSize CBCGPPopupMenuBar::CalcSize(BOOL)
{
    return CSize(100, 50);
}

void CBCGPPopupMenuBar::OnFillBackground(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, CBCGPVisualManager::GetInstance()->GetMenuFaceColor());
}

CBCGPPopupMenu* CBCGPPopupMenuBar::GetParentMenu() const
{
    // Null when the parent is not a kit popup with a permanent object.
    return dynamic_cast<CBCGPPopupMenu*>(FromHandlePermanent(::GetParent(m_hWnd)));
}

void CBCGPPopupMenuBar::OnPaint()
{
    CPaintDC dc(this);
    OnFillBackground(&dc);
}

BOOL CBCGPPopupMenuBar::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area, so erasing before it would only add flicker.
    return TRUE;
}
