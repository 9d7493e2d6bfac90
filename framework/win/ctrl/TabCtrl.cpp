/*
 * Creates the tab control's window and destroys it with its C++ object if it still exists.
 */
#include "ctrl/TabCtrl.h"

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

CTabCtrl::CTabCtrl()
{
}

CTabCtrl::~CTabCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}
