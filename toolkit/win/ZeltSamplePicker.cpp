/*
 * Fills a combo box with empty strings, so that an item is known by its index alone, and paints a
 * sample for it on request. DrawItem prepares the colours, asks GetSamplePen for the pen and lets
 * DrawSample draw with it; derived classes vary the samples through these two.
 */
#include "ZeltSamplePicker.h"

#include "ZeltPickerItems.h"

BEGIN_MESSAGE_MAP(CZeltSamplePicker, CZeltComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CZeltSamplePicker::CZeltSamplePicker(int nItems, BOOL bSetStyle)
    : m_nItems(nItems), m_bSetStyle(bSetStyle), m_bFilled(0), m_crColor(0)
{
}

CZeltSamplePicker::~CZeltSamplePicker() = default;

void CZeltSamplePicker::SetColor(COLORREF crColor)
{
    m_crColor = crColor;
    if (m_hWnd)
        Invalidate();
}

int CZeltSamplePicker::OnCreate(LPCREATESTRUCT)
{
    // The combo box must handle its own creation before it can take items; -1 is passed on so that
    // creation fails.
    if (Default() == -1)
        return -1;
    InitializeData();
    return 0;
}

void CZeltSamplePicker::PreSubclassWindow()
{
    CZeltComboBox::PreSubclassWindow();
    if (m_bSetStyle)
        ModifyStyle(0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_DISABLENOSCROLL);
    InitializeData();
}

void CZeltSamplePicker::InitializeData()
{
    // Called from both OnCreate and PreSubclassWindow; the flag keeps the items from being added
    // twice.
    if (m_bFilled)
        return;
    for (int i = 0; i < m_nItems; ++i)
        if (AddString("") < 0)
            break;
    SetCurSel(0);
    m_bFilled = 1;
}

// An override that wants dashes or dots must keep the width at 1, because CreatePen draws wider
// pens of those styles as solid lines.
void CZeltSamplePicker::GetSamplePen(int, int& nStyle, int& nWidth) const
{
    nStyle = PS_SOLID;
    nWidth = 1;
}

void CZeltSamplePicker::DrawSample(HDC hDC, const RECT& rect, int) const
{
    const int y = (rect.top + rect.bottom) / 2;
    ::MoveToEx(hDC, rect.left + 5, y, nullptr);
    ::LineTo(hDC, rect.right - 5, y);
}

void CZeltSamplePicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // Windows passes -1 when there is no item to draw, as in an empty box.
    if ((int)lpDIS->itemID < 0)
        return;
    COLORREF oldText = 0;
    COLORREF oldBack = 0;
    ZeltPrepareSampleItem(lpDIS, m_crColor, oldText, oldBack);
    // White samples are drawn black.
    const COLORREF colour = m_crColor == RGB(255, 255, 255) ? RGB(0, 0, 0) : m_crColor;
    int nStyle = PS_SOLID;
    int nWidth = 1;
    GetSamplePen((int)lpDIS->itemID, nStyle, nWidth);
    HPEN hPen = ::CreatePen(nStyle, nWidth, colour);
    HGDIOBJ hOld = ::SelectObject(lpDIS->hDC, hPen);
    DrawSample(lpDIS->hDC, lpDIS->rcItem, (int)lpDIS->itemID);
    ::SelectObject(lpDIS->hDC, hOld);
    ::DeleteObject(hPen);
    ZeltRestoreSampleItem(lpDIS, oldText, oldBack);
}
