/*
 * Keeps a group of radio buttons in step by number and draws each one itself in the flat look. The
 * checked state lives in m_bChecked; the native button's own check state is set from it only when
 * the flat look is off. Reading and setting the group both walk the dialog group from this button
 * until the walk comes round again.
 */
#include "ZeltRadioButton.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

IMPLEMENT_DYNCREATE(CZeltRadioButton, CZeltButtonBase)

BEGIN_MESSAGE_MAP(CZeltRadioButton, CZeltButtonBase)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CZeltRadioButton::CZeltRadioButton() : m_nRadioNumber(0) {}

CZeltRadioButton::~CZeltRadioButton() = default;

void CZeltRadioButton::PreSubclassWindow() { SubclassMarkButton(); }

BOOL CZeltRadioButton::PreCreateWindow(CREATESTRUCT& cs) { return PreCreateMarkButton(cs); }

// Button types exclude one another, so Windows does not see an owner-drawn button as a radio
// button. Adding the flag lets the dialog manager still treat it as one in keyboard navigation.
UINT CZeltRadioButton::OnGetDlgCode() { return (UINT)Default() | DLGC_RADIOBUTTON; }

// Returns -1 without a parent or when nothing in the group is checked. If several are checked, the
// last one met in the walk wins over this button and earlier ones.
int CZeltRadioButton::GetRadioCheck()
{
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent)
        return -1;
    int result = m_bChecked ? m_nRadioNumber : -1;
    for (HWND h = ::GetNextDlgGroupItem(hParent, m_hWnd, FALSE); h && h != m_hWnd;
         h = ::GetNextDlgGroupItem(hParent, h, FALSE)) {
        // The permanent lookup finds only windows that already have a lasting C++ object, so other
        // controls in the group are passed over and the cast is made after the class check.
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
    // The test comes last so that this button is handled too. With numbers 1, 2 and 3,
    // SetRadioCheck(2) checks the second and clears the others; a number nobody has clears the
    // whole group, and buttons sharing the number are all checked.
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
    if (!SwitchMarkStyle(bXPStyle, BS_AUTORADIOBUTTON))
        return;
    // While the look was flat, SetRadioCheck left the native check state alone, so it is brought
    // up to date here before the native button paints.
    if (!m_bXPStyle)
        DefWindowProc(BM_SETCHECK, m_bChecked, 0);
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
    // Centres the 11 pixel circle in the item. For an item from 0 to 20, t is 4 and the circle
    // spans 4 to 15; the 5 pixel dot below gets u = 7 and spans 7 to 12, which leaves 3 pixels on
    // both sides.
    const int t = (item.top + item.bottom - 11) / 2;
    COLORREF pen = 0;
    COLORREF fill = 0;
    GetMarkFrameColors(m_bHover, pen, fill);
    {
        CPen circlePen(PS_SOLID, 1, pen);
        CBrush circleBrush(fill);
        CPen* pOldPen = pDC->SelectObject(&circlePen);
        CBrush* pOldBrush = pDC->SelectObject(&circleBrush);
        pDC->Ellipse(item.left + 1, t, item.left + 12, t + 11);
        // The old pen and brush go back before the block ends, because GDI objects must not be
        // deleted while selected in a device context.
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    if (m_bChecked) {
        const COLORREF dot = GetMarkColor();
        const int u = (item.top + item.bottom - 5) / 2;
        CPen dotPen(PS_SOLID, 1, dot);
        CBrush dotBrush(dot);
        CPen* pOldPen = pDC->SelectObject(&dotPen);
        CBrush* pOldBrush = pDC->SelectObject(&dotBrush);
        pDC->Ellipse(item.left + 4, u, item.left + 9, u + 5);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    CRect caption(item.left + 16, item.top, item.right, t + 12);
    DrawMarkCaption(pDC, caption, (lpDIS->itemState & ODS_FOCUS) != 0);
    ::SelectObject(pDC->m_hDC, hOldFont);
}
