#include "ZeltLineTypePicker.h"

#include "ZeltPickerItems.h"

BEGIN_MESSAGE_MAP(CZeltLineTypePicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltLineTypePicker::CZeltLineTypePicker() : m_bFilled(0), m_crColor(0) {}

CZeltLineTypePicker::~CZeltLineTypePicker() = default;

void CZeltLineTypePicker::SetColor(COLORREF crColor)
{
    m_crColor = crColor;
    if (m_hWnd)
        Invalidate();
}

int CZeltLineTypePicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltLineTypePicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    ModifyStyle(0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_DISABLENOSCROLL);
    InitializeData();
}

void CZeltLineTypePicker::InitializeData()
{
    if (m_bFilled)
        return;
    for (int i = 0; i < 5; ++i)
        if (AddString("") < 0)
            break;
    SetCurSel(0);
    m_bFilled = 1;
}

void CZeltLineTypePicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if ((int)lpDIS->itemID < 0)
        return;
    COLORREF oldText = 0;
    COLORREF oldBack = 0;
    ZeltPrepareSampleItem(lpDIS, m_crColor, oldText, oldBack);
    // White samples are drawn black.
    const COLORREF colour = m_crColor == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_crColor;
    const RECT& r = lpDIS->rcItem;
    static const int styles[5] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    HPEN hPen = ::CreatePen(styles[lpDIS->itemID % 5], 1, colour);
    HGDIOBJ hOld = ::SelectObject(lpDIS->hDC, hPen);
    const int y = (r.top + r.bottom) / 2;
    ::MoveToEx(lpDIS->hDC, r.left + 5, y, nullptr);
    ::LineTo(lpDIS->hDC, r.right - 5, y);
    ::SelectObject(lpDIS->hDC, hOld);
    ::DeleteObject(hPen);
    ZeltRestoreSampleItem(lpDIS, oldText, oldBack);
}
