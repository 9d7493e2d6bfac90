#include "ZeltMarkerTypePicker.h"

#include "ZeltPickerItems.h"

BEGIN_MESSAGE_MAP(CZeltMarkerTypePicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltMarkerTypePicker::CZeltMarkerTypePicker() : m_bFilled(0), m_crColor(0) {}

CZeltMarkerTypePicker::~CZeltMarkerTypePicker() = default;

void CZeltMarkerTypePicker::SetColor(COLORREF crColor)
{
    m_crColor = crColor;
    if (m_hWnd)
        Invalidate();
}

int CZeltMarkerTypePicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltMarkerTypePicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();

    InitializeData();
}

void CZeltMarkerTypePicker::InitializeData()
{
    if (m_bFilled)
        return;
    for (int i = 0; i < 7; ++i)
        if (AddString("") < 0)
            break;
    SetCurSel(0);
    m_bFilled = 1;
}

void CZeltMarkerTypePicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if ((int)lpDIS->itemID < 0)
        return;
    COLORREF oldText = 0;
    COLORREF oldBack = 0;
    ZeltPrepareSampleItem(lpDIS, m_crColor, oldText, oldBack);
    // White samples are drawn black.
    const COLORREF colour = m_crColor == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_crColor;
    const RECT& r = lpDIS->rcItem;
    HPEN hPen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ hOld = ::SelectObject(lpDIS->hDC, hPen);
    ZeltDrawMarker(lpDIS->hDC, (int)lpDIS->itemID, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::SelectObject(lpDIS->hDC, hOld);
    ::DeleteObject(hPen);
    ZeltRestoreSampleItem(lpDIS, oldText, oldBack);
}
