/*
 * Creates the trackbar's window and destroys it along with the C++ object if it still exists.
 */
#include "ctrl/SliderCtrl.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

CSliderCtrl::CSliderCtrl()
{
}

CSliderCtrl::~CSliderCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}
