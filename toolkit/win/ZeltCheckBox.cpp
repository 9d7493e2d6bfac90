/*
 * Draws the box, tick and caption of a check box in the flat look, and hands drawing back to the
 * system in the classic one. Clicks, keys and the check itself are handled by the base class,
 * whose m_bChecked DrawItem reads. Switching looks changes the window's button type, so the check
 * has to be carried across.
 */
#include "ZeltCheckBox.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

IMPLEMENT_DYNCREATE(CZeltCheckBox, CZeltButtonBase)

BEGIN_MESSAGE_MAP(CZeltCheckBox, CZeltButtonBase)
END_MESSAGE_MAP()

CZeltCheckBox::CZeltCheckBox() = default;

CZeltCheckBox::~CZeltCheckBox() = default;

void CZeltCheckBox::PreSubclassWindow() { SubclassMarkButton(); }

BOOL CZeltCheckBox::PreCreateWindow(CREATESTRUCT& cs) { return PreCreateMarkButton(cs); }

void CZeltCheckBox::SetXPStyle(BOOL bXPStyle)
{
    if (!SwitchMarkStyle(bXPStyle, BS_AUTOCHECKBOX))
        return;
    // The system kept no check while the button was owner-drawn, so it is told the state on the
    // way back.
    if (!m_bXPStyle) {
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

    // The box is 13 pixels square and centred in height: for an item from 0 to 20, top is 3 and
    // the box runs from 3 to 16.
    const int top = (item.top + item.bottom - 13) / 2;
    CRect box(item.left + 1, top, item.left + 14, top + 13);
    COLORREF pen = 0;
    COLORREF fill = 0;
    GetMarkFrameColors(m_bMouseInside, pen, fill);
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
        const COLORREF mark = GetMarkColor();
        CPen markPen(PS_SOLID, 1, mark);
        CPen* pOldPen = pDC->SelectObject(&markPen);
        // Three copies of the same line, each one pixel lower, make the tick three pixels thick.
        for (int k = 0; k < 3; ++k) {
            const POINT points[3] = {{box.left + 4, box.top + 5 + k}, {box.left + 6, box.top + 7 + k},
                                     {box.left + 11, box.top + 2 + k}};
            pDC->Polyline(points, 3);
        }
        pDC->SelectObject(pOldPen);
    }
    CRect caption(item.left + 18, item.top, item.right, box.bottom + 1);
    DrawMarkCaption(pDC, caption, ::GetFocus() == m_hWnd);
    ::SelectObject(pDC->m_hDC, hOldFont);
}
