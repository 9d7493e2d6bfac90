#include "ZeltRadioButton.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

IMPLEMENT_DYNCREATE(CZeltRadioButton, CZeltButtonBase)

BEGIN_MESSAGE_MAP(CZeltRadioButton, CZeltButtonBase)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZeltRadioButton::CZeltRadioButton() : m_nRadioNumber(0) {}

CZeltRadioButton::~CZeltRadioButton() = default;

void CZeltRadioButton::PreSubclassWindow()
{
    ReadTypeFlags(GetStyle());
    if (m_bXPStyle) {
        m_bChecked = (int)::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW);
    }
    CButton::PreSubclassWindow();
}

BOOL CZeltRadioButton::PreCreateWindow(CREATESTRUCT& cs)
{
    ReadTypeFlags(cs.style);
    if (m_bXPStyle)
        cs.style = (cs.style & ~BS_TYPEMASK) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

UINT CZeltRadioButton::OnGetDlgCode() { return (UINT)Default() | DLGC_RADIOBUTTON; }

int CZeltRadioButton::GetRadioCheck()
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return -1;
    int result = m_bChecked ? m_nRadioNumber : -1;
    for (HWND h = ::GetNextDlgGroupItem(hParent, m_hWnd, FALSE); h && h != m_hWnd;
         h = ::GetNextDlgGroupItem(hParent, h, FALSE)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CZeltRadioButton))) {
            CZeltRadioButton* pRadio = static_cast<CZeltRadioButton*>(pWnd);
            if (pRadio->m_bRadio && pRadio->m_bChecked)
                result = pRadio->m_nRadioNumber;
        }
    }
    return result;
}

void CZeltRadioButton::SetRadioCheck(int nNumber)
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return;
    HWND h = m_hWnd;
    do {
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (pWnd && pWnd->IsKindOf(RUNTIME_CLASS(CZeltRadioButton))) {
            CZeltRadioButton* pRadio = static_cast<CZeltRadioButton*>(pWnd);
            pRadio->m_bChecked = pRadio->m_nRadioNumber == nNumber ? 1 : 0;
            if (!pRadio->m_bXPStyle)
                pRadio->DefWindowProc(BM_SETCHECK, pRadio->m_bChecked, 0);
            pRadio->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
        h = ::GetNextDlgGroupItem(hParent, h, FALSE);
    } while (h && h != m_hWnd);
}

void CZeltRadioButton::SetXPStyle(BOOL bXPStyle)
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
        ::SetWindowLongA(m_hWnd, GWL_STYLE, (GetStyle() & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON);
        DefWindowProc(BM_SETCHECK, m_bChecked, 0);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZeltRadioButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    if (!m_bXPStyle)
        return;
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CRect item(lpDIS->rcItem);
    CZeltMemDC memDC(CDC::FromHandle(lpDIS->hDC), item);
    CDC* pDC = &memDC;
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    {
        CPen facePen(PS_SOLID, 1, g->m_clrBtnFace);
        CBrush faceBrush(g->m_clrBtnFace);
        CPen* pOldPen = pDC->SelectObject(&facePen);
        CBrush* pOldBrush = pDC->SelectObject(&faceBrush);
        pDC->Rectangle(item);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    const BOOL bDisabled = !IsWindowEnabled();
    const int t = (item.top + item.bottom - 11) / 2;
    COLORREF pen = g->m_clrBtnShadow;
    COLORREF fill = g->m_clrBtnHilight;
    if (bDisabled) {
        fill = g->m_clrBtnFace;
    } else if (m_bPressed) {
        pen = g->m_clrHilight;
        fill = g->m_clrXPPressedFill;
    } else if (m_bHover) {
        pen = g->m_clrHilight;
        fill = g->m_clrXPHotFill;
    }
    {
        CPen circlePen(PS_SOLID, 1, pen);
        CBrush circleBrush(fill);
        CPen* pOldPen = pDC->SelectObject(&circlePen);
        CBrush* pOldBrush = pDC->SelectObject(&circleBrush);
        pDC->Ellipse(item.left + 1, t, item.left + 12, t + 11);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    if (m_bChecked) {
        const COLORREF dot = bDisabled ? g->m_clrBtnShadow : (m_bPressed ? g->m_clrBtnHilight : g->m_clrBtnText);
        const int u = (item.top + item.bottom - 5) / 2;
        CPen dotPen(PS_SOLID, 1, dot);
        CBrush dotBrush(dot);
        CPen* pOldPen = pDC->SelectObject(&dotPen);
        CBrush* pOldBrush = pDC->SelectObject(&dotBrush);
        pDC->Ellipse(item.left + 4, u, item.left + 9, u + 5);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    CString text;
    GetWindowText(text);
    CRect caption(item.left + 16, item.top, item.right, t + 12);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(bDisabled ? g->m_clrBtnShadow : g->m_clrBtnText);
    pDC->DrawText(text, caption, DT_SINGLELINE | DT_BOTTOM);
    if ((lpDIS->itemState & ODS_FOCUS) && !text.IsEmpty()) {
        CSize extent = pDC->GetTextExtent(text);
        CRect focus(caption.left, caption.bottom - extent.cy, caption.left + extent.cx, caption.bottom);
        focus.InflateRect(1, 1);
        pDC->DrawFocusRect(focus);
    }
    ::SelectObject(pDC->m_hDC, hOldFont);
}
