/*
 * Creates a static control's window and destroys it with its C++ object if still there.
 */
#include "ctrl/Static.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

CStatic::CStatic()
{
}

CStatic::~CStatic()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CStatic::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("STATIC", nullptr, dwStyle, rect, pParentWnd, nID);
}
