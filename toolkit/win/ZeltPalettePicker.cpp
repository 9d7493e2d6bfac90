/*
 * Shows the selected ramp on an owner-drawn button and drops down a CZeltPalettePopup when
 * clicked. The popup sends its outcome back as PALETTEPICKER_* messages; the handlers update
 * m_nPalette and the dropped-down flag, then pass the news to the parent through NotifyParent.
 * Sizing yields the arrow rectangle, which DrawItem needs to place the sample.
 */
#include "ZeltPalettePicker.h"

#include "ZeltGlobalData.h"
#include "ZeltPalettePopup.h"
#include "ZeltPickerFrame.h"

IMPLEMENT_DYNAMIC(CZeltPalettePicker, CButton)

BEGIN_MESSAGE_MAP(CZeltPalettePicker, CButton)
    ON_WM_DRAWITEM_REFLECT()
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
    ON_WM_CREATE()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
    ON_MESSAGE(PALETTEPICKER_SELENDOK, OnSelEndOK)
    ON_MESSAGE(PALETTEPICKER_SELENDCANCEL, OnSelEndCancel)
    ON_MESSAGE(PALETTEPICKER_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CZeltPalettePicker::CZeltPalettePicker()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_bDroppedDown(0), m_nPalette(0),
      m_ArrowRect(0, 0, 0, 0)
{
}

CZeltPalettePicker::~CZeltPalettePicker() = default;

void CZeltPalettePicker::SetPalette(int nIndex)
{
    // The index can be set before the window exists; it is then simply stored for the first
    // drawing.
    m_nPalette = nIndex;
    if (m_hWnd)
        RedrawWindow();
}

void CZeltPalettePicker::SetWindowSize() { m_ArrowRect = ZeltFitPickerWindow(this); }

void CZeltPalettePicker::PreSubclassWindow()
{
    // The whole button type is replaced, since the type values exclude one another and DrawItem is
    // reached only for an owner-drawn button.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    SetWindowSize();
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
}

int CZeltPalettePicker::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    // Repeats the setup of PreSubclassWindow; a second run just overwrites the same values.
    SetWindowSize();
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_INVALIDATE);
    return 0;
}

void CZeltPalettePicker::OnMouseMove(UINT, CPoint)
{
    // Only the flat look tracks hovering, so in the classic look MouseOver stays FALSE.
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltPalettePicker::OnMouseOut()
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
    Default();
}

void CZeltPalettePicker::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    const BOOL bPushed = (lpDIS->itemState & ODS_SELECTED) != 0;
    const BOOL bDisabled = !IsWindowEnabled();
    ZeltDrawPickerFrame(pDC, item, m_ArrowRect, m_bXPStyle, bPushed, m_MouseManager.MouseOver(), bDisabled);
    CRect sample = item;
    sample.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
    // The sample ends where the arrow begins, so m_ArrowRect must be current.
    sample.right = m_ArrowRect.left;
    if (!bDisabled)
        pDC->FillSolidRect(sample, RGB(255, 255, 255));
    sample.DeflateRect(2, 2);
    CZeltGlobalData::GetInstance()->GetPaletteManager()->DrawPalette(pDC, m_nPalette, sample, TRUE);
    CBrush frame(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(sample, &frame);
    if ((lpDIS->itemState & ODS_FOCUS) || bPushed) {
        CRect focus = sample;
        focus.InflateRect(1, 1);
        pDC->DrawFocusRect(focus);
    }
}

void CZeltPalettePicker::NotifyParent(UINT message, int nIndex)
{
    HWND hParent = ::GetParent(m_hWnd);
    // SendMessage returns only after the parent has handled the message, so state the parent may
    // query has to be updated beforehand.
    if (hParent)
        ::SendMessageA(hParent, message, nIndex, GetDlgCtrlID());
}

BOOL CZeltPalettePicker::OnClicked()
{
    m_bDroppedDown = 1;
    CRect rect;
    GetWindowRect(&rect);
    CZeltPalettePopup* pPopup = new CZeltPalettePopup(this, m_nPalette);
    if (pPopup->Create(CPoint(rect.left, rect.bottom)))
        NotifyParent(PALETTEPICKER_DROPDOWN, m_nPalette);
    else {
        m_bDroppedDown = 0;
        delete pPopup;
    }
    // TRUE marks the reflected click as handled, so the parent gets no BN_CLICKED.
    return TRUE;
}

LRESULT CZeltPalettePicker::OnSelEndOK(WPARAM wParam, LPARAM)
{
    // The old index is kept for the comparison below. Going from 2 to 5 sends CLOSEUP, SELENDOK
    // and SELCHANGE; picking 2 again sends only the first two.
    const int before = m_nPalette;
    m_bDroppedDown = 0;
    SetPalette((int)wParam);
    NotifyParent(PALETTEPICKER_CLOSEUP, (int)wParam);
    NotifyParent(PALETTEPICKER_SELENDOK, (int)wParam);
    if ((int)wParam != before)
        NotifyParent(PALETTEPICKER_SELCHANGE, (int)wParam);
    return 1;
}

LRESULT CZeltPalettePicker::OnSelEndCancel(WPARAM wParam, LPARAM)
{
    // m_nPalette is left alone, so the button keeps showing the ramp it had.
    m_bDroppedDown = 0;
    NotifyParent(PALETTEPICKER_CLOSEUP, (int)wParam);
    NotifyParent(PALETTEPICKER_SELENDCANCEL, (int)wParam);
    return 1;
}

LRESULT CZeltPalettePicker::OnSelChange(WPARAM wParam, LPARAM)
{
    NotifyParent(PALETTEPICKER_SELCHANGE, (int)wParam);
    return 1;
}
