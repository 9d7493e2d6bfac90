/*
 * Creates the Windows EDIT control behind a CEdit and destroys it with the object.
 */
#include "ctrl/Edit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

CEdit::CEdit()
{
}

CEdit::~CEdit()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
