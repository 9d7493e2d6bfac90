/*
 * Creates the progress bar's window and destroys it along with the C++ object if it still exists.
 */
#include "ctrl/ProgressCtrl.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::CProgressCtrl()
{
}

CProgressCtrl::~CProgressCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}
