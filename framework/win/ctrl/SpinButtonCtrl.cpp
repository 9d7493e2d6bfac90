/*
 * Creates the up-down control's window and destroys it along with the C++ object if it still
 * exists.
 */
#include "ctrl/SpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

CSpinButtonCtrl::CSpinButtonCtrl()
{
}

CSpinButtonCtrl::~CSpinButtonCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}
