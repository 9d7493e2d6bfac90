/*
 * Creates the Windows BUTTON control behind a CButton and destroys it with the object.
 */
#include "ctrl/Button.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton()
{
}

CButton::~CButton()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CButton::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("BUTTON", nullptr, dwStyle, rect, pParentWnd, nID);
}
