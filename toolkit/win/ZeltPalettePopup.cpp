/*
 * Lists the ramps as rows and reports the user's choice to the picker. Create measures the names,
 * lays out the rows, shows the window and takes focus and capture. Mouse and arrow keys move
 * m_nSelected through Select, and Paint draws from that state. The handlers close the list through
 * EndSelection, which sends one message and destroys the window, and with it this object.
 */
#include "ZeltPalettePopup.h"

#include "ZeltGlobalData.h"
#include "ZeltPalettePicker.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CZeltPalettePopup, CZeltPopupWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_ACTIVATEAPP, OnActivateApp)
END_MESSAGE_MAP()

CZeltPalettePopup::CZeltPalettePopup(CZeltPalettePicker* pPicker, int nIndex)
    : m_nSelected(nIndex), m_nInitial(nIndex), m_pPicker(pPicker), m_hPicker(pPicker ? AfxGetSafeHwnd(pPicker) : nullptr),
      m_bButtonDown(0), m_nRampWidth(100), m_bEnding(FALSE)
{
}

CZeltPalettePopup::~CZeltPalettePopup() = default;

BOOL CZeltPalettePopup::Create(CPoint point)
{
    // The size is provisional: the names can be measured only once the window and its device
    // context exist.
    if (!CreatePopup(m_hPicker, point, CSize(10, 10)))
        return FALSE;
    CZeltPaletteManager* pManager = CZeltGlobalData::GetInstance()->GetPaletteManager();
    CStringList names;
    pManager->GetPaletteNames(names);
    HDC hDC = ::GetDC(m_hWnd);
    // Without this the widths would be those of the default font, not of the font Paint uses.
    HGDIOBJ hOld = ::SelectObject(hDC, m_Font.GetSafeHandle());
    int widest = 0;
    POSITION pos = names.GetHeadPosition();
    while (pos) {
        Item item;
        // The row number doubles as the palette index in Paint and in the message to the picker,
        // so the names must come in palette order.
        item.nIndex = (int)m_Items.size();
        item.strName = names.GetNext(pos);
        SIZE size = {};
        ::GetTextExtentPoint32A(hDC, item.strName, item.strName.GetLength(), &size);
        widest = std::max(widest, (int)size.cx);
        m_Items.push_back(item);
    }
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    // The text starts at 13 + 100 and stops 8 before the right edge, which makes 121. A widest
    // name of 80 gives width 201 and text from 113 to 193, exactly 80. The constant presumes
    // m_nRampWidth is 100.
    const int width = widest + 121;
    // Rows are 22 high with 5 pixels above and below: three rows give 76, the last one spanning 49
    // to 71.
    const int height = 22 * (int)m_Items.size() + 10;
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const int y = 22 * (int)i;
        m_Items[i].rcItem = CRect(5, 5 + y, width - 5, 27 + y);
        m_Items[i].rcRamp = CRect(8, 8 + y, 8 + m_nRampWidth, 24 + y);
        m_Items[i].rcText = CRect(13 + m_nRampWidth, 5 + y, width - 8, 27 + y);
    }
    SetWindowPos(&CWnd::wndTopMost, point.x, point.y, width, height, SWP_SHOWWINDOW);
    SetFocus();
    // With the capture, a click elsewhere also arrives here and can cancel the list.
    SetCapture();
    return TRUE;
}

int CZeltPalettePopup::ItemFromPoint(CPoint point) const
{
    for (const Item& item : m_Items)
        if (item.rcItem.PtInRect(point))
            return item.nIndex;
    // The border around the rows belongs to no item; Select ignores the -1.
    return -1;
}

void CZeltPalettePopup::Select(int nIndex)
{
    // The range test also stops the arrow keys at both ends: Up on row 0 asks for -1 and changes
    // nothing.
    if (nIndex < 0 || nIndex >= (int)m_Items.size() || nIndex == m_nSelected)
        return;
    m_nSelected = nIndex;
    Invalidate(FALSE);
}

void CZeltPalettePopup::EndSelection(UINT message)
{
    // Destroying the window takes the focus away, which leads back here through OnKillFocus; the
    // flag lets only the first call through.
    if (m_bEnding)
        return;
    m_bEnding = TRUE;
    ::ReleaseCapture();
    // The picker may have gone while the list was open, or its handle may now belong to another
    // window, so the handle must still map to the same object.
    if (m_hPicker && ::IsWindow(m_hPicker) && CWnd::FromHandlePermanent(m_hPicker) == (CWnd*)m_pPicker)
        ::SendMessageA(m_hPicker, message, m_nSelected, 0);
    // The object is deleted along with the window, so callers must not touch members after
    // EndSelection returns.
    DestroyWindow();
}

void CZeltPalettePopup::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The capture also delivers moves from outside, which leave the selection as it is.
    if (client.PtInRect(point))
        Select(ItemFromPoint(point));
}

void CZeltPalettePopup::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        Select(ItemFromPoint(point));
        m_bButtonDown = 1;
        Invalidate(FALSE);
    }
}

void CZeltPalettePopup::OnLButtonUp(UINT, CPoint point)
{
    m_bButtonDown = 0;
    // The window as a whole counts as inside, so a release on the border confirms the current row.
    EndSelection(IsInWindow(point) ? PALETTEPICKER_SELENDOK : PALETTEPICKER_SELENDCANCEL);
}

void CZeltPalettePopup::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(PALETTEPICKER_SELENDOK);
        // Returning skips the Default call below, which would run on a deleted object.
        return;
    case VK_ESCAPE:
        // EndSelection sends m_nSelected, so the initial index must be back in place first.
        m_nSelected = m_nInitial;
        EndSelection(PALETTEPICKER_SELENDCANCEL);
        return;
    case VK_UP:
        Select(m_nSelected - 1);
        break;
    case VK_DOWN:
        Select(m_nSelected + 1);
        break;
    default:
        break;
    }
    Default();
}

void CZeltPalettePopup::OnKillFocus(CWnd*)
{
    // Default has to run first because EndSelection may delete this object.
    Default();
    // A list closed by losing the focus tells the picker it closed.
    EndSelection(PALETTEPICKER_CLOSEUP);
}

LRESULT CZeltPalettePopup::OnActivateApp(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    if (!wParam)
        EndSelection(PALETTEPICKER_SELENDCANCEL);
    return result;
}

void CZeltPalettePopup::Paint(CDC* pDC)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    const BOOL bFlat = m_pPicker ? m_pPicker->m_bXPStyle : g->m_bOfficeXPStyle;
    DrawBackground(pDC, bFlat);
    CFont* pOldFont = pDC->SelectObject(&m_Font);
    pDC->SetBkMode(TRANSPARENT);
    for (const Item& item : m_Items) {
        const BOOL bSelected = item.nIndex == m_nSelected;
        const BOOL bInitial = item.nIndex == m_nInitial;
        CRect rect = item.rcItem;
        if (bSelected || bInitial) {
            if (bFlat) {
                // Selection outranks the initial mark: a row that is both gets the hot or pressed
                // fill.
                COLORREF fill = bSelected ? (m_bButtonDown ? g->m_clrXPPressedFill : g->m_clrXPHotFill)
                                          : g->m_clrXPCheckedFill;
                DrawFramedRect(pDC, rect, ::GetSysColor(COLOR_HIGHLIGHT), fill);
            } else {
                pDC->DrawEdge(rect, bSelected ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
            }
        }
        g->GetPaletteManager()->DrawPalette(pDC, item.nIndex, item.rcRamp, TRUE);
        CBrush frame(::GetSysColor(COLOR_BTNSHADOW));
        pDC->FrameRect(item.rcRamp, &frame);
        pDC->SetTextColor(bFlat && bSelected && m_bButtonDown ? g->m_clrPressedText : g->m_clrBtnText);
        CRect text = item.rcText;
        pDC->DrawText(item.strName, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    pDC->SelectObject(pOldFont);
}
