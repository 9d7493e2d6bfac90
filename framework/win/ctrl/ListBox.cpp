/*
 * Creates the LISTBOX window and routes owner-draw requests to virtual item methods, which are
 * empty until a derived class overrides them.
 */
#include "ctrl/ListBox.h"
#include "ctrl/OwnerDrawItems.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox()
{
}

CListBox::~CListBox()
{
    // Overrides of a derived class are already out of reach here, so a class with its own
    // DeleteItem must destroy the window in its own destructor.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    ReadItemText(GetTextLen(nIndex), rString, [&](LPSTR lpszBuffer) { GetText(nIndex, lpszBuffer); });
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT)
{
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Zero ranks the two items as equal.
    return 0;
}

void CListBox::DeleteItem(LPDELETEITEMSTRUCT)
{
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Owner-drawn items are drawn by the control object itself.
    if (ReflectOwnerDrawItem(*this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
