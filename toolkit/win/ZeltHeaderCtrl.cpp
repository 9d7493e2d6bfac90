/*
 * Draws a list header flat and highlights the item under the mouse. The mouse handlers update
 * m_nHotItem and m_bPressed and invalidate the window; the next WM_PAINT then goes through OnPaint
 * to Paint, which turns that state into colours. While m_bXPStyle is 0, painting and erasing are
 * left to the native header.
 */
#include "ZeltHeaderCtrl.h"

#include "ZeltGlobalData.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CZeltHeaderCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CZeltHeaderCtrl::CZeltHeaderCtrl()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_nHotItem(-1), m_bPressed(0)
{
}

CZeltHeaderCtrl::~CZeltHeaderCtrl() = default;

void CZeltHeaderCtrl::PreSubclassWindow()
{
    m_MouseManager.Init(m_hWnd, 0);
    CHeaderCtrl::PreSubclassWindow();
}

void CZeltHeaderCtrl::SetXPStyle(BOOL bXPStyle)
{
    m_bXPStyle = bXPStyle ? 1 : 0;
    // The style may be set before the window exists; then only the flag is kept and the first
    // paint picks it up.
    if (m_hWnd)
        Invalidate();
}

BOOL CZeltHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // Paint fills the whole client area itself, so claiming the erase avoids a flash of background
    // before it.
    if (m_bXPStyle)
        return TRUE;
    return (BOOL)Default();
}

void CZeltHeaderCtrl::OnPaint()
{
    if (!m_bXPStyle) {
        Default();
        return;
    }
    PAINTSTRUCT ps;
    // The native handler is skipped on this path, so BeginPaint has to validate the update region;
    // otherwise Windows would go on sending WM_PAINT.
    CDC* pDC = BeginPaint(&ps);
    Paint(pDC);
    EndPaint(&ps);
}

void CZeltHeaderCtrl::Paint(CDC* pDC)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
    CBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(client, &shadow);
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    // WM_GETFONT gives null when no font was set, hence the stock fallback. The old font goes back
    // in after the loop because the context belongs to the caller.
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, hFont ? hFont : (HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(SendMessage(HDM_GETIMAGELIST));
    const BOOL bListEnabled = ::IsWindowEnabled(::GetParent(m_hWnd));
    pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        const BOOL bHot = i == m_nHotItem;
        // Only the hot item can look pressed: with m_nHotItem 2 and m_bPressed 1, item 2 gets the
        // pressed fill and the others keep the button face.
        const COLORREF fill = bHot && m_bPressed ? g->m_clrXPPressedFill : (bHot ? g->m_clrXPHotFill : ::GetSysColor(COLOR_BTNFACE));
        CPen pen(PS_SOLID, 1, ::GetSysColor(bHot ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW));
        CBrush brush(fill);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(rect);
        // Pen and brush are destroyed at the end of this pass and must be out of the context by
        // then.
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);

        char text[260] = {};
        HDITEMA item = {};
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        GetItem(i, &item);
        CRect area = rect;
        area.DeflateRect(5, 0);
        int imageWidth = 0;
        int imageHeight = 0;
        const BOOL bImage = (item.fmt & HDF_IMAGE) && hImages && item.iImage >= 0;
        if (bImage) {
            ImageList_GetIconSize(hImages, &imageWidth, &imageHeight);
            // Keeps the icon and a 10-pixel gap free to the right of the text. In an item from 0
            // to 100 with a 9-pixel icon, the area 5 to 95 shrinks to 5 to 76, so the icon starts
            // at 86 at the latest.
            area.right -= imageWidth + 10;
        }
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
        if (item.fmt & HDF_CENTER)
            format |= DT_CENTER;
        else if (item.fmt & HDF_RIGHT)
            format |= DT_RIGHT;
        pDC->SetTextColor(::GetSysColor(!bListEnabled ? COLOR_GRAYTEXT
                                                      : (bHot && m_bPressed ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT)));
        CRect textRect = area;
        if (textRect.right > textRect.left)
            pDC->DrawText(text, -1, textRect, format);
        if (bImage) {
            CRect measured = area;
            // DT_CALCRECT draws nothing but fits the rectangle to the text, which tells where the
            // icon goes. Centred text 31 wide in an area from 5 to 76 ends at (5 + 76 + 31) / 2 =
            // 56, so the icon starts at 66.
            pDC->DrawText(text, -1, measured, format | DT_CALCRECT);
            int textRight = std::min(measured.right, area.right);
            if (item.fmt & HDF_RIGHT)
                textRight = area.right;
            else if (item.fmt & HDF_CENTER)
                textRight = (area.left + area.right + measured.Width()) / 2;
            ImageList_Draw(hImages, item.iImage, pDC->m_hDC, textRight + 10, rect.top + (rect.Height() - imageHeight) / 2,
                           ILD_TRANSPARENT);
        }
    }
    ::SelectObject(pDC->m_hDC, hOldFont);
}

void CZeltHeaderCtrl::OnMouseMove(UINT, CPoint point)
{
    // The hot item is frozen while the button is down, so the pressed look stays on one item
    // during a drag.
    if (m_bXPStyle && (GetStyle() & HDS_BUTTONS) && !m_bPressed) {
        m_MouseManager.OnMouseMove();
        HDHITTESTINFO hit = {};
        hit.pt = point;
        int item = (int)SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (!(hit.flags & (HHT_ONHEADER | HHT_ONDIVIDER | HHT_ONDIVOPEN)))
            item = -1;
        // Repainting only on a change keeps plain mouse movement within one item from redrawing
        // the header.
        if (item != m_nHotItem) {
            m_nHotItem = item;
            Invalidate();
        }
    }
    Default();
}

void CZeltHeaderCtrl::OnMouseOut()
{
    m_MouseManager.OnMouseOut();
    if (m_nHotItem != -1) {
        m_nHotItem = -1;
        Invalidate();
    }
    Default();
}

void CZeltHeaderCtrl::OnLButtonDown(UINT, CPoint)
{
    if (m_bXPStyle && (GetStyle() & HDS_BUTTONS)) {
        m_bPressed = 1;
        Invalidate();
    }
    Default();
}

void CZeltHeaderCtrl::OnLButtonUp(UINT, CPoint)
{
    if (m_bXPStyle && (GetStyle() & HDS_BUTTONS)) {
        m_bPressed = 0;
        Invalidate();
    }
    Default();
}
