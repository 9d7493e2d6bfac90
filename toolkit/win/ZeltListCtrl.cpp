/*
 * Sorts a report list by one column and paints to match. A header click reaches OnColumnClick,
 * which updates m_nSortColumn and m_bSortAscending and calls SortListItems; that sets the header
 * arrow, picks numeric or text order and exchanges rows through SwapRows. OnEraseBkgnd and
 * OnCustomDraw shade the same column, one behind the empty area and one behind the cells.
 * OnToolHitTest packs a cell into a tooltip id that OnToolTipText unpacks again.
 */
#include "ZeltListCtrl.h"

#include "FenwrightResource.h"
#include "ZeltFlatBorder.h"
#include "ZeltGlobalData.h"
#include "ZeltListSort.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CZeltListCtrl, CListCtrl)

BOOL CZeltListCtrl::s_bToolTipConfigured = FALSE;

BEGIN_MESSAGE_MAP(CZeltListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    AFX_WM(WM_MOUSELEAVE, wv_v, W_v_v, OnMouseOut)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, OnCustomDraw)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT_EX(NM_DBLCLK, OnDblClick)
    ON_NOTIFY_REFLECT_EX(LVN_ENDLABELEDITA, OnEndLabelEdit)
    ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, OnItemChanged)
    ON_MESSAGE(LVM_SETIMAGELIST, OnSetImageList)
END_MESSAGE_MAP()

#ifndef TTF_NOTBUTTON
#define TTF_NOTBUTTON 0x80000000
#endif
#ifndef TTF_ALWAYSTIP
#define TTF_ALWAYSTIP 0x40000000
#endif

namespace {

// Used by both the erase and the cell painting, so the shaded strip runs on unbroken below the
// last row.
const COLORREF sortShade = RGB(247, 247, 247);

} // namespace

// A sort column of -1 stands for none: CanSort refuses it, no header item gets an arrow and no
// column is shaded.
CZeltListCtrl::CZeltListCtrl()
    : m_bXPStyle(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle), m_nSortColumn(-1), m_bSortAscending(1),
      m_bParentCustomDraw(0), m_bParentSetCheck(0)
{
}

CZeltListCtrl::~CZeltListCtrl() { m_SortImages.DeleteImageList(); }

void CZeltListCtrl::CreateSortIcons()
{
    // SetUp can run twice for one control, so images already built are kept.
    if (m_SortImages.GetSafeHandle())
        return;
    CBitmap down;
    CBitmap up;
    if (m_bXPStyle) {
        if (!down.LoadBitmap(IDB_ZELT_SORT_FLAT_DOWN) || !up.LoadBitmap(IDB_ZELT_SORT_FLAT_UP))
            return;
        // Black becomes the grey text colour; white is the mask.
        const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
        // The bitmap can only be recoloured while selected into a memory context, and it is taken
        // out again before the image list reads it.
        for (CBitmap* pBitmap : {&down, &up}) {
            HDC hDC = ::CreateCompatibleDC(nullptr);
            HGDIOBJ hOld = ::SelectObject(hDC, AfxGetSafeHandle(pBitmap));
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 9; ++x)
                    if (::GetPixel(hDC, x, y) == RGB(0, 0, 0))
                        ::SetPixelV(hDC, x, y, grey);
            ::SelectObject(hDC, hOld);
            ::DeleteDC(hDC);
        }
        m_SortImages.Create(9, 5, ILC_COLOR24 | ILC_MASK, 2, 0);
        // The order of adding fixes the indexes SetSortIcon relies on: down is image 0, up is
        // image 1.
        m_SortImages.Add(&down, RGB(255, 255, 255));
        m_SortImages.Add(&up, RGB(255, 255, 255));
    } else {
        if (!down.LoadBitmap(IDB_ZELT_SORT_DOWN) || !up.LoadBitmap(IDB_ZELT_SORT_UP))
            return;
        m_SortImages.Create(14, 14, ILC_COLOR24 | ILC_MASK, 2, 0);
        // Here magenta, not white, is the transparent colour, so white pixels of these images stay
        // visible.
        m_SortImages.Add(&down, RGB(255, 0, 255));
        m_SortImages.Add(&up, RGB(255, 0, 255));
    }
}

void CZeltListCtrl::SetUp()
{
    if (m_bXPStyle)
        ZeltSwitchFlatBorder(m_hWnd, TRUE);
    m_MouseManager.Init(m_hWnd, CZeltMouseManager::MM_FRAMECHANGED);
    CreateSortIcons();
    // The handle test keeps a second call from subclassing the header again.
    if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT && !m_HeaderCtrl.m_hWnd) {
        // The header is normally the list's child with id 0; the message is the fallback when that
        // lookup finds nothing.
        HWND hHeader = ::GetDlgItem(m_hWnd, 0);
        if (!hHeader)
            hHeader = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
        if (hHeader) {
            // Set before subclassing, so the header's first paint already has the right style.
            m_HeaderCtrl.m_bXPStyle = m_bXPStyle;
            m_HeaderCtrl.SubclassWindow(hHeader);
            m_HeaderCtrl.SetImageList(m_SortImages.GetSafeHandle());
        }
        // A column chosen with SetSortColumn before the window existed takes effect here; with the
        // default of -1 the rows stay where they are.
        SortListItems();
    }
}

void CZeltListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    SetUp();
}

int CZeltListCtrl::OnCreate(LPCREATESTRUCT)
{
    // The native handler must run first, because it builds the header that SetUp looks for.
    if (Default() == -1)
        return -1;
    // For a control being created rather than subclassed, PreSubclassWindow runs before the header
    // exists, so its SetUp could not attach one. This second call does.
    if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT && !m_HeaderCtrl.m_hWnd)
        SetUp();
    EnableToolTips(TRUE);
    return 0;
}

LRESULT CZeltListCtrl::OnSetImageList(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    // In report view the native list hands its small image list to the header as well, which would
    // replace the arrows; they are put back here.
    if ((int)wParam == LVSIL_SMALL && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && m_HeaderCtrl.m_hWnd)
        m_HeaderCtrl.SetImageList(m_SortImages.GetSafeHandle());
    return result;
}

void CZeltListCtrl::SetSortIcon()
{
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT || !m_HeaderCtrl.m_hWnd)
        return;
    for (int i = 0; i < m_HeaderCtrl.GetItemCount(); ++i) {
        HDITEMA item = {};
        item.mask = HDI_FORMAT;
        m_HeaderCtrl.GetItem(i, &item);
        // The format is read first so that the text alignment survives; the image bits are cleared
        // on every column to remove the arrow from the previous sort column.
        item.fmt &= ~(HDF_IMAGE | HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
        if (i == m_nSortColumn) {
            item.mask |= HDI_IMAGE;
            item.fmt |= HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
            // Ascending shows image 1, the up arrow, and descending image 0.
            item.iImage = m_bSortAscending ? 1 : 0;
        }
        m_HeaderCtrl.SetItem(i, &item);
    }
    Invalidate();
}

BOOL CZeltListCtrl::IsNumber(LPCSTR pszText) { return ZeltIsNumberText(pszText); }

void CZeltListCtrl::SortListItems()
{
    SetSortIcon();
    // One cell that fails the test makes the whole column sort as text, where "10" comes before
    // "9"; as numbers 9 comes before 10. A list without rows counts as numeric.
    BOOL bNumeric = TRUE;
    for (int i = 0; i < GetItemCount() && bNumeric; ++i)
        bNumeric = IsNumber(GetItemText(i, m_nSortColumn));
    if (bNumeric)
        SortNumericItems(m_nSortColumn, m_bSortAscending, 0, -1);
    else
        SortTextItems(m_nSortColumn, m_bSortAscending, 0, -1);
    Invalidate();
}

BOOL CZeltListCtrl::CanSort(int nCol) const
{
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT || nCol < 0)
        return FALSE;
    // The column must exist in the header: with three columns, 0 to 2 pass and 3 is refused.
    // SwapRows relies on this check, as it uses the header without testing it.
    HWND hHeader = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    return hHeader && nCol < (int)::SendMessageA(hHeader, HDM_GETITEMCOUNT, 0, 0);
}

// Exchanges the contents of two rows while the items keep their indexes, so the sort can go on
// addressing rows by number.
void CZeltListCtrl::SwapRows(int a, int b)
{
    HWND hHeader = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
    const int columns = (int)::SendMessageA(hHeader, HDM_GETITEMCOUNT, 0, 0);
    for (int c = 0; c < columns; ++c) {
        const CString ta = GetItemText(a, c);
        const CString tb = GetItemText(b, c);
        SetItemText(a, c, tb);
        SetItemText(b, c, ta);
    }
    LVITEMA ia = {};
    LVITEMA ib = {};
    ia.mask = ib.mask = LVIF_IMAGE | LVIF_STATE | LVIF_PARAM;
    // Asking for all state bits makes selection, focus and check marks travel with their row.
    ia.stateMask = ib.stateMask = (UINT)-1;
    ia.iItem = a;
    ib.iItem = b;
    GetItem(&ia);
    GetItem(&ib);
    std::swap(ia.iImage, ib.iImage);
    std::swap(ia.state, ib.state);
    std::swap(ia.lParam, ib.lParam);
    SetItem(&ia);
    SetItem(&ib);
}

BOOL CZeltListCtrl::SortTextItems(int nCol, BOOL bAscending, int low, int high)
{
    if (!CanSort(nCol))
        return FALSE;
    // -1 stands for the last row. On an empty list high stays -1, below a low of 0, which makes an
    // empty range.
    if (high == -1)
        high = GetItemCount() - 1;
    // Keys are read from the cells on demand, so a key fetched after SwapRows belongs to the row
    // now at that index.
    ZeltQuickSortRows(
        low, high, bAscending != 0, [&](int row) { return GetItemText(row, nCol); },
        [](const CString& a, const CString& b) {
            // CompareStringA returns 1, 2 or 3; taking off CSTR_EQUAL, which is 2, turns this into
            // -1, 0 or 1. Case is ignored, so "abc" and "ABC" compare as equal.
            return ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, -1, b, -1) - CSTR_EQUAL;
        },
        [&](int a, int b) { SwapRows(a, b); });
    return TRUE;
}

BOOL CZeltListCtrl::SortNumericItems(int nCol, BOOL bAscending, int low, int high)
{
    if (!CanSort(nCol))
        return FALSE;
    if (high == -1)
        high = GetItemCount() - 1;
    ZeltQuickSortRows(
        low, high, bAscending != 0, [&](int row) { return std::atof(GetItemText(row, nCol)); },
        [](double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }, [&](int a, int b) { SwapRows(a, b); });
    return TRUE;
}

BOOL CZeltListCtrl::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLISTVIEW* pView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // A new column starts ascending and a repeated click flips the order: from no sort column,
    // clicks on 2, 2 and 1 give 2 ascending, 2 descending, then 1 ascending.
    if (pView->iSubItem != m_nSortColumn)
        m_bSortAscending = 1;
    else
        m_bSortAscending = !m_bSortAscending;
    m_nSortColumn = pView->iSubItem;
    SortListItems();
    *pResult = 0;
    // TRUE ends the handling here, so the parent does not get the click.
    return TRUE;
}

BOOL CZeltListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    // FALSE passes the notification on, which lets the parent do the drawing.
    if (!IsWindowEnabled() || m_bParentCustomDraw)
        return FALSE;
    NMLVCUSTOMDRAW* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    switch (pDraw->nmcd.dwDrawStage) {
    // Windows sends the sub-item stage only if the stages before it ask for it, so both answer
    // with the notify flags.
    case CDDS_PREPAINT:
    case CDDS_ITEMPREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYSUBITEMDRAW;
        return TRUE;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // The background is set for every cell, not just the shaded one, because a colour left in
        // the structure can carry over to the next cell. CDRF_NEWFONT makes the list use the
        // change.
        pDraw->clrTextBk = pDraw->iSubItem == m_nSortColumn ? sortShade : RGB(255, 255, 255);
        *pResult = CDRF_NEWFONT;
        return TRUE;
    default:
        *pResult = CDRF_DODEFAULT;
        return TRUE;
    }
}

BOOL CZeltListCtrl::OnEraseBkgnd(CDC* pDC)
{
    // Apart from the report view test, these are the conditions under which OnCustomDraw steps
    // aside, so cells and background are either both drawn here or both left alone.
    if (!IsWindowEnabled() || m_bParentCustomDraw || (GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return (BOOL)Default();
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
    HWND hHeader = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    const int columns = hHeader ? (int)::SendMessageA(hHeader, HDM_GETITEMCOUNT, 0, 0) : 0;
    // Columns may have been dragged into another order, so the strip is found by walking them as
    // displayed, not by index.
    std::vector<int> order(columns);
    if (columns > 0)
        SendMessage(LVM_GETCOLUMNORDERARRAY, columns, reinterpret_cast<LPARAM>(order.data()));
    const int scroll = ::GetScrollPos(m_hWnd, SB_HORZ);
    // With widths 100 and 80, a scroll of 30 and the second column sorted, x starts at -30,
    // reaches 70, and the shade covers 70 to 150.
    int x = -scroll;
    for (int k = 0; k < columns; ++k) {
        const int width = GetColumnWidth(order[k]);
        if (order[k] == m_nSortColumn)
            pDC->FillSolidRect(x, client.top, width, client.Height(), sortShade);
        x += width;
    }
    return TRUE;
}

BOOL CZeltListCtrl::OnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (!(GetExtendedStyle() & LVS_EX_CHECKBOXES) || m_bParentSetCheck)
        return FALSE;
    const NMITEMACTIVATE* pActivate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    LVHITTESTINFO hit = {};
    hit.pt = pActivate->ptAction;
    const int row = HitTest(&hit);
    // A click on the check box itself has another hit flag and is left out: the list toggles it
    // natively, and a second toggle would undo that.
    if (row < 0 || !(hit.flags & (LVHT_ONITEMICON | LVHT_ONITEMLABEL)))
        return FALSE;
    SetCheck(row, !GetCheck(row));
    return TRUE;
}

BOOL CZeltListCtrl::OnDblClick(NMHDR*, LRESULT*) { return FALSE; }

BOOL CZeltListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMLVDISPINFOA* pInfo = reinterpret_cast<const NMLVDISPINFOA*>(pNMHDR);
    // A cancelled edit carries a null text and changes nothing. New text is stored here because a
    // result of 0 tells the list not to store it.
    if (pInfo->item.pszText)
        SetItemText(pInfo->item.iItem, pInfo->item.iSubItem, pInfo->item.pszText);
    *pResult = 0;
    return FALSE;
}

BOOL CZeltListCtrl::OnItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    return FALSE;
}

void CZeltListCtrl::SetXPStyle(BOOL bXPStyle)
{
    // Both sides are reduced to true or false, so 1 and 2 count as the same style and cause no
    // repaint.
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    // Without a window only the flag is stored; SetUp reads it once the window is there.
    if (!m_hWnd)
        return;
    if ((GetStyle() & LVS_TYPEMASK) == LVS_REPORT && m_HeaderCtrl.m_hWnd)
        m_HeaderCtrl.SetXPStyle(m_bXPStyle);
    ZeltSwitchFlatBorder(m_hWnd, m_bXPStyle);
    Invalidate();
}

int CZeltListCtrl::GetStringWidthEx(CString strText)
{
    if (strText.IsEmpty())
        return 0;
    // Pads the text by the width of four spaces: a text of 40 pixels with 6 for two spaces gives
    // 40 + 12 = 52. Empty text gets no padding.
    return (int)SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>((LPCSTR)strText)) +
           2 * (int)SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>("  "));
}

int CZeltListCtrl::SetSel(int nIndex, BOOL bSelect)
{
    // Returns 0 on success and -1 on failure, not a BOOL.
    return SetItemState(nIndex, bSelect ? LVIS_SELECTED : 0, LVIS_SELECTED) ? 0 : -1;
}

int CZeltListCtrl::SelItemRange(BOOL bSelect, int nFirst, int nEnd)
{
    int result = 0;
    // nEnd is exclusive: 2 and 5 cover rows 2, 3 and 4. A failing row does not stop the loop, it
    // only turns the result into -1.
    for (int i = nFirst; i < nEnd; ++i)
        if (!SetItemState(i, bSelect ? LVIS_SELECTED : 0, LVIS_SELECTED))
            result = -1;
    return result;
}

void CZeltListCtrl::OnNcPaint()
{
    Default();
    if (m_bXPStyle)
        ZeltPaintFlatFrame(m_hWnd, m_MouseManager.MouseOver());
}

void CZeltListCtrl::OnMouseMove(UINT, CPoint)
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseMove();
    Default();
}

void CZeltListCtrl::OnMouseOut()
{
    if (m_bXPStyle)
        m_MouseManager.OnMouseOut();
    Default();
}

INT_PTR CZeltListCtrl::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const
{
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return -1;
    LVHITTESTINFO hit = {};
    hit.pt = point;
    const int row = (int)::SendMessageA(m_hWnd, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (row < 0 || hit.iSubItem < 0)
        return -1;
    const int column = hit.iSubItem;
    CRect cell;
    const_cast<CZeltListCtrl*>(this)->GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    // For column 0 the bounds span the whole row, so the width is taken from the first header item
    // instead.
    if (column == 0) {
        HWND hHeader = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
        RECT first = {};
        ::SendMessageA(hHeader, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        cell.right = cell.left + (first.right - first.left);
    }
    char text[81] = {};
    GetItemText(row, column, text, 81);
    LVITEMA item = {};
    item.mask = LVIF_INDENT | LVIF_IMAGE;
    item.iItem = row;
    GetItem(&item);
    int needed = (int)::SendMessageA(m_hWnd, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)) + item.iIndent;
    if (::SendMessageA(m_hWnd, LVM_GETIMAGELIST, LVSIL_SMALL, 0) && item.iImage >= 0)
        needed += 20;
    // A tip appears only when the text does not fit. Text of 70 pixels beside an icon needs 90: a
    // cell 91 wide shows no tip, one 90 wide does.
    if (needed < cell.Width())
        return -1;
    pTI->hwnd = m_hWnd;
    // The row sits above the low 10 bits and the column in them, so columns must stay below 1024.
    // Row 3, column 2 gives 3074, plus 1 is 3075; the added 1 keeps cell 0, 0 from getting id 0,
    // which OnToolTipText refuses.
    pTI->uId = (UINT_PTR)(((row << 10) | column) + 1);
    pTI->uFlags = TTF_NOTBUTTON | TTF_ALWAYSTIP;
    // Makes the tooltip ask for its text with TTN_NEEDTEXT, which OnToolTipText answers.
    pTI->lpszText = LPSTR_TEXTCALLBACKA;
    pTI->rect = cell;
    return (INT_PTR)pTI->uId;
}

BOOL CZeltListCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const UINT_PTR id = pNMHDR->idFrom;
    if (id == 0)
        return FALSE;
    // Reverses the packing of OnToolHitTest: 3075 less 1 is 3074, which splits into row 3 and
    // column 2.
    const int row = (int)((id - 1) >> 10);
    const int column = (int)((id - 1) & 0x3FF);
    char text[81] = {};
    GetItemText(row, column, text, 81);
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        lstrcpynA(pInfo->szText, text, 80);
    } else {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        // Cutting to 79 bytes before converting ensures that the wide text and its terminator fit
        // the 80 characters of szText.
        char shortened[80] = {};
        lstrcpynA(shortened, text, 80);
        ::MultiByteToWideChar(CP_ACP, 0, shortened, -1, pInfo->szText, 80);
        pInfo->szText[79] = 0;
    }
    HWND hTip = pNMHDR->hwndFrom;
    // The flag is static, so font and delays are set on the first request in the process, while
    // margins and position follow on each one.
    if (!s_bToolTipConfigured) {
        s_bToolTipConfigured = TRUE;
        ::SendMessageA(hTip, WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
        ::SendMessageA(hTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 32767);
        ::SendMessageA(hTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
        ::SendMessageA(hTip, TTM_SETDELAYTIME, TTDT_RESHOW, 0);
    }
    CRect label;
    GetSubItemRect(row, column, LVIR_LABEL, label);
    ClientToScreen(&label);
    // The extra width equals the margins set below: text of 120 pixels in column 2 gives 120 + 5 +
    // 3 = 128. The tip then lies right over the cell's label.
    const int width = (int)SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)) + 5 + (column > 0 ? 3 : 0);
    RECT margins = {column > 0 ? 3 : 0, 0, 5, 0};
    ::SendMessageA(hTip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins));
    ::SetWindowPos(hTip, HWND_TOP, label.left, label.top, width, label.Height(), SWP_NOACTIVATE);
    *pResult = 0;
    return TRUE;
}
