#include "ZeltCheckBox.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

IMPLEMENT_DYNCREATE(CZeltCheckBox, CZeltButtonBase)

BEGIN_MESSAGE_MAP(CZeltCheckBox, CZeltButtonBase)
END_MESSAGE_MAP()

CZeltCheckBox::CZeltCheckBox() = default;

CZeltCheckBox::~CZeltCheckBox() = default;

void CZeltCheckBox::PreSubclassWindow()
{
    ReadTypeFlags(GetStyle());
    if (m_bXPStyle) {
        m_bChecked = (int)::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW);
    }
    CButton::PreSubclassWindow();
}

BOOL CZeltCheckBox::PreCreateWindow(CREATESTRUCT& cs)
{
    ReadTypeFlags(cs.style);
    if (m_bXPStyle)
        cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CZeltCheckBox::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (!m_hWnd)
        return;
    if (m_bXPStyle) {
        m_bChecked = (int)SendMessage(BM_GETCHECK) != 0;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW);
    } else {
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_AUTOCHECKBOX);
        const int checked = m_bChecked;
        m_bChecked = !checked; // let the set below pass to the system
        SendMessage(BM_SETCHECK, checked);
        m_bChecked = checked;
    }
    RedrawWindow();
}

void CZeltCheckBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!m_bXPStyle)
        return;
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CRect item(lpDIS->rcItem);
    CZeltMemDC memDC(CDC::FromHandle(lpDIS->hDC), item);
    CDC* pDC = &memDC;
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->FillSolidRect(item, g->m_clrBtnFace);

    const BOOL bDisabled = !IsWindowEnabled();
    const int top = (item.top + item.bottom - 13) / 2;
    CRect box(item.left + 1, top, item.left + 14, top + 13);
    COLORREF pen = g->m_clrBtnShadow;
    COLORREF fill = g->m_clrBtnHilight;
    if (bDisabled) {
        fill = g->m_clrBtnFace;
    } else if (m_bPressed) {
        pen = g->m_clrHilight;
        fill = g->m_clrXPPressedFill;
    } else if (m_bMouseInside) {
        pen = g->m_clrHilight;
        fill = g->m_clrXPHotFill;
    }
    {
        CPen framePen(PS_SOLID, 1, pen);
        CBrush fillBrush(fill);
        CPen* pOldPen = pDC->SelectObject(&framePen);
        CBrush* pOldBrush = pDC->SelectObject(&fillBrush);
        pDC->Rectangle(box);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    if (m_bChecked) {
        const COLORREF mark = bDisabled ? g->m_clrBtnShadow : (m_bPressed ? g->m_clrBtnHilight : g->m_clrBtnText);
        CPen markPen(PS_SOLID, 1, mark);
        CPen* pOldPen = pDC->SelectObject(&markPen);
        for (int k = 0; k < 3; ++k) {
            const POINT points[3] = {{box.left + 4, box.top + 5 + k}, {box.left + 6, box.top + 7 + k},
                                     {box.left + 11, box.top + 2 + k}};
            pDC->Polyline(points, 3);
        }
        pDC->SelectObject(pOldPen);
    }
    CString text;
    GetWindowText(text);
    CRect caption(item.left + 18, item.top, item.right, box.bottom + 1);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(bDisabled ? g->m_clrBtnShadow : g->m_clrBtnText);
    pDC->DrawText(text, caption, DT_SINGLELINE | DT_BOTTOM);
    if (::GetFocus() == m_hWnd && !text.IsEmpty()) {
        CSize extent = pDC->GetTextExtent(text);
        CRect focus(caption.left, caption.bottom - extent.cy, caption.left + extent.cx, caption.bottom);
        focus.InflateRect(1, 1);
        pDC->DrawFocusRect(focus);
    }
    ::SelectObject(pDC->m_hDC, hOldFont);
}
