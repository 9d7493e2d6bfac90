#include "ZeltLineWidthPicker.h"

#include "ZeltPickerItems.h"

BEGIN_MESSAGE_MAP(CZeltLineWidthPicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltLineWidthPicker::CZeltLineWidthPicker() : m_bFilled(0), m_crColor(0) {}

CZeltLineWidthPicker::~CZeltLineWidthPicker() = default;

void CZeltLineWidthPicker::SetColor(COLORREF crColor)
{
    m_crColor = crColor;
    if (m_hWnd)
        Invalidate();
}

int CZeltLineWidthPicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltLineWidthPicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    ModifyStyle(0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_DISABLENOSCROLL);
    InitializeData();
}

void CZeltLineWidthPicker::InitializeData()
{
    if (m_bFilled)
        return;
    for (int i = 0; i < 5; ++i)
        if (AddString("") < 0)
            break;
    SetCurSel(0);
    m_bFilled = 1;
}

void CZeltLineWidthPicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if ((int)lpDIS->itemID < 0)
        return;
    COLORREF oldText = 0;
    COLORREF oldBack = 0;
    ZeltPrepareSampleItem(lpDIS, m_crColor, oldText, oldBack);
    // White samples are drawn black.
    const COLORREF colour = m_crColor == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_crColor;
    const RECT& r = lpDIS->rcItem;
    HPEN hPen = ::CreatePen(PS_SOLID, (int)lpDIS->itemID + 1, colour);
    HGDIOBJ hOld = ::SelectObject(lpDIS->hDC, hPen);
    const int y = (r.top + r.bottom) / 2;
    ::MoveToEx(lpDIS->hDC, r.left + 5, y, nullptr);
    ::LineTo(lpDIS->hDC, r.right - 5, y);
    ::SelectObject(lpDIS->hDC, hOld);
    ::DeleteObject(hPen);
    ZeltRestoreSampleItem(lpDIS, oldText, oldBack);
}
