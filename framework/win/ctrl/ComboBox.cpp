/*
 * Creates the COMBOBOX window and passes owner-draw requests to the virtual item methods. Those do
 * nothing by default, so a derived class overrides the ones its style needs.
 */
#include "ctrl/ComboBox.h"
#include "ctrl/OwnerDrawItems.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox()
{
}

CComboBox::~CComboBox()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // The length query comes first; the lambda then picks the LPSTR overload, so there is no
    // recursion.
    ReadItemText(GetLBTextLen(nIndex), rString, [&](LPSTR lpszBuffer) { GetLBText(nIndex, lpszBuffer); });
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT)
{
}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
}

int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Zero ranks the two items as equal.
    return 0;
}

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT)
{
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Owner-drawn items are drawn by the control object itself.
    if (ReflectOwnerDrawItem(*this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
