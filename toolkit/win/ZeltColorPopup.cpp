/*
 * Runs a popup of standard colour cells with optional rows for a default and a custom colour.
 * Create lays out the grid, fits the window to the screen and takes focus and capture. Mouse moves
 * and arrow keys go through ChangeSelection, which previews a colour to the picker; a release,
 * Enter, Space, Escape or a switch to another application goes through EndSelection, which sends
 * the final message and destroys the window. m_nHotCell is the cell being pointed at,
 * m_nChosenCell the one found for the initial colour.
 */
#include "ZeltColorPopup.h"

#include "FenwrightResource.h"
#include "ZeltColorDialog.h"
#include "ZeltColorPicker.h"
#include "ZeltGlobalData.h"
#include "ZeltResource.h"

#include <vector>

BEGIN_MESSAGE_MAP(CZeltColorPopup, CZeltPopupWnd)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_ACTIVATEAPP, OnActivateApp)
    ON_MESSAGE(WM_QUERYNEWPALETTE, OnQueryNewPalette)
    ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
END_MESSAGE_MAP()

namespace {

CString LoadText(UINT nID)
{
    CString text;
    ZeltLoadString(text, nID, CZeltGlobalData::GetInstance()->m_wLangID);
    return text;
}

} // namespace

CZeltColorPopup::CZeltColorPopup(CPoint point, COLORREF crColor, COLORREF crDefault, CZeltColorPicker* pPicker,
                                 LPCSTR lpszDefaultText, LPCSTR lpszCustomText)
    : m_Grid(CZeltGlobalData::GetInstance()->m_bOfficeXPStyle, TRUE, TRUE), m_nHotCell(CZeltColorGrid::CELL_NONE),
      m_nChosenCell(CZeltColorGrid::CELL_NONE), m_WindowRect(0, 0, 0, 0), m_crColor(crColor),
      m_crInitialColor(crColor), m_crDefaultColor(crDefault), m_pPicker(pPicker),
      m_hPicker(pPicker ? AfxGetSafeHwnd(pPicker) : nullptr), m_bButtonDown(0), m_bDialogOpen(0)
{
    // The picker can have a style of its own, which wins over the global one used above.
    if (pPicker)
        m_Grid = CZeltColorGrid(pPicker->m_bXPStyle, TRUE, TRUE);
    // A null text means the standard one from the resources, while an empty text is kept and so
    // removes its row from the grid.
    m_strDefaultText = lpszDefaultText ? CString(lpszDefaultText) : LoadText(IDS_ZELT_AUTOMATIC);
    m_strCustomText = lpszCustomText ? CString(lpszCustomText) : LoadText(IDS_ZELT_MORE_COLORS);
    m_Grid.m_bAutoRow = !m_strDefaultText.IsEmpty();
    m_Grid.m_bCustomRow = !m_strCustomText.IsEmpty();

    // LOGPALETTE declares an array of one entry, so the real entries need extra room behind it.
    std::vector<BYTE> buffer(sizeof(LOGPALETTE) + CZeltColorGrid::COLOR_COUNT * sizeof(PALETTEENTRY));
    LOGPALETTE* pLogPalette = reinterpret_cast<LOGPALETTE*>(buffer.data());
    pLogPalette->palVersion = 0x300;
    pLogPalette->palNumEntries = CZeltColorGrid::COLOR_COUNT;
    for (int i = 0; i < CZeltColorGrid::COLOR_COUNT; ++i) {
        const COLORREF c = CZeltColorGrid::GetStandardColor(i);
        pLogPalette->palPalEntry[i].peRed = GetRValue(c);
        pLogPalette->palPalEntry[i].peGreen = GetGValue(c);
        pLogPalette->palPalEntry[i].peBlue = GetBValue(c);
        pLogPalette->palPalEntry[i].peFlags = 0;
    }
    m_Palette.CreatePalette(pLogPalette);

    // A popup whose window cannot be made is left without one; its maker frees it.
    Create(point);
}

CZeltColorPopup::~CZeltColorPopup() { m_Palette.DeleteObject(); }

BOOL CZeltColorPopup::Create(CPoint point)
{
    // The size is provisional: measuring the texts needs the window first, and MoveWindow sets the
    // final size below.
    if (!CreatePopup(m_hPicker, point, CSize(100, 100)))
        return FALSE;

    // Layout.
    CSize textSize(0, 0);
    if (m_Grid.m_bAutoRow || m_Grid.m_bCustomRow) {
        HDC hDC = ::GetDC(m_hWnd);
        // Measured in the font the rows are drawn with; another font could give rows too narrow
        // for their text.
        HGDIOBJ hOld = ::SelectObject(hDC, m_Font.GetSafeHandle());
        SIZE a = {0, 0};
        SIZE b = {0, 0};
        if (m_Grid.m_bAutoRow)
            ::GetTextExtentPoint32A(hDC, m_strDefaultText, m_strDefaultText.GetLength(), &a);
        if (m_Grid.m_bCustomRow)
            ::GetTextExtentPoint32A(hDC, m_strCustomText, m_strCustomText.GetLength(), &b);
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(m_hWnd, hDC);
        // The larger of each dimension lets both texts fit: 60 by 13 and 75 by 12 give 75 by 13.
        textSize = CSize(std::max(a.cx, b.cx), std::max(a.cy, b.cy));
    }
    m_Grid.Compute(textSize.cx, textSize.cy);
    m_WindowRect = CRect(point.x, point.y, point.x + m_Grid.m_size.cx, point.y + m_Grid.m_size.cy);

    // Screen fit.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // The right edge is corrected before the left, so a popup wider than the screen ends up
    // starting at 0.
    if (m_WindowRect.right > screenWidth)
        m_WindowRect.OffsetRect(screenWidth - m_WindowRect.right, 0);
    if (m_WindowRect.left < 0)
        m_WindowRect.OffsetRect(-m_WindowRect.left, 0);
    // Flips the popup above the picker, assuming that point lies at the picker's bottom edge. With
    // a top of 700, a height of 200 and a picker 20 high, it moves up by 220 to 480, and its
    // bottom meets the picker's top at 680.
    if (m_WindowRect.bottom > screenHeight) {
        CRect picker(0, 0, 0, 0);
        if (m_hPicker)
            ::GetWindowRect(m_hPicker, &picker);
        m_WindowRect.OffsetRect(0, -(m_WindowRect.Height() + picker.Height()));
    }
    MoveWindow(m_WindowRect, TRUE);

    // Tooltips of the cells and rows.
    m_ToolTip.Create(this);
    const WORD lang = CZeltGlobalData::GetInstance()->m_wLangID;
    for (int i = 0; i < CZeltColorGrid::COLOR_COUNT; ++i) {
        CString name;
        ZeltLoadString(name, CZeltColorGrid::GetStandardColorNameID(i), lang);
        CRect cell = m_Grid.GetCellRect(i);
        m_ToolTip.AddTool(this, name, cell, 1);
    }
    // The tips of the two rows come from the resources even when the caller supplied the row
    // texts.
    if (m_Grid.m_bAutoRow)
        m_ToolTip.AddTool(this, LoadText(IDS_ZELT_AUTOMATIC_TIP), m_Grid.m_rcAuto, 1);
    if (m_Grid.m_bCustomRow)
        m_ToolTip.AddTool(this, LoadText(IDS_ZELT_MORE_COLORS_TIP), m_Grid.m_rcCustom, 1);

    // Found before the window is shown, so the first paint already marks it.
    m_nChosenCell = m_Grid.FindChosen(m_crInitialColor, m_crDefaultColor);
    ShowWindow(SW_SHOW);
    SetFocus();
    // The capture brings in moves and releases from outside the window too, which OnMouseMove and
    // OnLButtonUp use to clear the hot cell or to cancel.
    SetCapture();
    return TRUE;
}

BOOL CZeltColorPopup::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip sees mouse messages only if they are relayed. Messages can arrive before it is
    // created, hence the test.
    if (m_ToolTip.GetSafeHwnd())
        m_ToolTip.RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

// Makes nCell the hot cell and sends the picker a preview. m_crColor is the colour a commit would
// send, and announced is the one shown meanwhile; they differ for the custom row only.
void CZeltColorPopup::ChangeSelection(int nCell)
{
    const int before = m_nHotCell;
    m_nHotCell = nCell;
    if (m_hWnd) {
        if (before != CZeltColorGrid::CELL_NONE || nCell != CZeltColorGrid::CELL_NONE)
            Invalidate(FALSE);
    }
    COLORREF announced = m_crColor;
    if (nCell == CZeltColorGrid::CELL_CUSTOM) {
        // m_crColor can keep its old value here, because EndSelection replaces it with the
        // dialog's result or the initial colour before sending.
        announced = m_crInitialColor;
    } else if (nCell == CZeltColorGrid::CELL_AUTO) {
        m_crColor = m_crDefaultColor;
        announced = m_crColor;
    } else if (nCell >= 0) {
        m_crColor = CZeltColorGrid::GetStandardColor(nCell);
        announced = m_crColor;
    } else {
        // No cell under the pointer: the colour the picker had before.
        m_crColor = m_crInitialColor;
        announced = m_crColor;
    }
    // The picker's window may be gone while the popup is still open.
    if (m_hPicker && ::IsWindow(m_hPicker))
        ::SendMessageA(m_hPicker, COLORPICKER_SELCHANGE, announced, 0);
}

void CZeltColorPopup::EndSelection(UINT message)
{
    ::ReleaseCapture();
    // Tested before the custom row, so Escape with that row hot cancels instead of opening the
    // dialog.
    if (message == COLORPICKER_SELENDCANCEL) {
        m_crColor = m_crInitialColor;
    } else if (m_nHotCell == CZeltColorGrid::CELL_CUSTOM) {
        // While the dialog is open, switching to another application must not end the popup
        // beneath it; OnActivateApp checks this flag.
        m_bDialogOpen = 1;
        CZeltColorDialog dialog(m_crInitialColor, 0, this);
        if (dialog.DoModal() == IDOK) {
            m_crColor = dialog.GetColor();
        } else {
            // Cancelling the dialog cancels the whole selection, so the picker returns to its
            // initial colour.
            message = COLORPICKER_SELENDCANCEL;
            m_crColor = m_crInitialColor;
        }
        m_bDialogOpen = 0;
    }
    // A window handle can be reused, so it must still belong to the same picker object. m_pPicker
    // is only compared here, not followed, as the object may no longer exist.
    if (m_hPicker && ::IsWindow(m_hPicker) && CWnd::FromHandlePermanent(m_hPicker) == (CWnd*)m_pPicker)
        ::SendMessageA(m_hPicker, message, m_crColor, 0);
    DestroyWindow();
}

void CZeltColorPopup::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    int cell = m_Grid.HitTest(point, client);
    // Leaving the popup clears the hot cell, which also puts the preview back to the initial
    // colour.
    if (!client.PtInRect(point))
        cell = CZeltColorGrid::CELL_NONE;
    else if (cell == CZeltColorGrid::CELL_NONE)
        return; // between cells: the hot cell stays
    // Moves within one cell send no message to the picker.
    if (cell != m_nHotCell)
        ChangeSelection(cell);
}

void CZeltColorPopup::OnLButtonDown(UINT, CPoint point)
{
    // A press commits nothing; it just switches the hot cell to its pressed look. The release
    // decides.
    if (IsInWindow(point)) {
        m_bButtonDown = 1;
        Invalidate(FALSE);
    }
}

void CZeltColorPopup::OnLButtonUp(UINT, CPoint point)
{
    m_bButtonDown = 0;
    // A release in a gap takes the cell that is still hot. With no hot cell, m_crColor is the
    // initial colour, and that is sent as the choice.
    EndSelection(IsInWindow(point) ? COLORPICKER_SELENDOK : COLORPICKER_SELENDCANCEL);
}

void CZeltColorPopup::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_DOWN:
        // The arrow keys use the same path as the mouse, so each step is previewed in the picker
        // as well.
        ChangeSelection(m_Grid.Step(m_nHotCell, CZeltColorGrid::KEY_DOWN));
        break;
    case VK_UP:
        ChangeSelection(m_Grid.Step(m_nHotCell, CZeltColorGrid::KEY_UP));
        break;
    case VK_RIGHT:
        ChangeSelection(m_Grid.Step(m_nHotCell, CZeltColorGrid::KEY_RIGHT));
        break;
    case VK_LEFT:
        ChangeSelection(m_Grid.Step(m_nHotCell, CZeltColorGrid::KEY_LEFT));
        break;
    case VK_RETURN:
    case VK_SPACE:
        EndSelection(COLORPICKER_SELENDOK);
        // Returns without reaching Default, because EndSelection has destroyed the window.
        return;
    case VK_ESCAPE:
        m_crColor = m_crInitialColor;
        EndSelection(COLORPICKER_SELENDCANCEL);
        return;
    default:
        break;
    }
    Default();
}

void CZeltColorPopup::OnKillFocus(CWnd*)
{
    // Only the capture is given up. Closing the popup here would also end it when its own colour
    // dialog takes the focus.
    Default();
    ::ReleaseCapture();
}

LRESULT CZeltColorPopup::OnActivateApp(WPARAM wParam, LPARAM)
{
    // Default runs first, since the window may be destroyed below. A wParam of zero means the
    // application is losing activation.
    const LRESULT result = Default();
    if (!wParam && !m_bDialogOpen)
        EndSelection(COLORPICKER_SELENDCANCEL);
    return result;
}

LRESULT CZeltColorPopup::OnQueryNewPalette(WPARAM, LPARAM)
{
    Invalidate();
    return Default();
}

LRESULT CZeltColorPopup::OnPaletteChanged(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    // wParam is the window that changed the palette. Answering its own change would make the popup
    // repaint and realize its palette again.
    if (reinterpret_cast<HWND>(wParam) != m_hWnd)
        Invalidate();
    return result;
}

COLORREF CZeltColorPopup::CellFill(int nCell) const
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    // Hot wins over chosen, so the chosen cell loses its checked fill while it is pointed at.
    // DrawCell uses these fills in the flat look only.
    if (nCell == m_nHotCell)
        return m_bButtonDown ? g->m_clrXPPressedFill : g->m_clrXPHotFill;
    if (nCell == m_nChosenCell)
        return g->m_clrXPCheckedFill;
    return g->m_clrXPMenuBack;
}

void CZeltColorPopup::Paint(CDC* pDC)
{
    // A horizontal offset of 3 serves as the sign of the flat look, here and in DrawCell, so
    // changing that offset in the grid also changes the drawing style.
    DrawBackground(pDC, m_Grid.m_nHorzOffset == 3);
    if (m_Grid.m_bAutoRow)
        DrawCell(pDC, CZeltColorGrid::CELL_AUTO);
    for (int i = 0; i < CZeltColorGrid::COLOR_COUNT; ++i)
        DrawCell(pDC, i);
    if (m_Grid.m_bCustomRow)
        DrawCell(pDC, CZeltColorGrid::CELL_CUSTOM);
}

void CZeltColorPopup::DrawCell(CDC* pDC, int nCell)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    const BOOL bFlat = m_Grid.m_nHorzOffset == 3;
    const BOOL bHot = nCell == m_nHotCell;
    const BOOL bChosen = nCell == m_nChosenCell;
    const int margin = m_Grid.m_nMargin;
    const int cellSize = m_Grid.m_nCellSize;

    CRect area;
    if (nCell == CZeltColorGrid::CELL_AUTO) {
        area = m_Grid.m_rcAuto;
    } else if (nCell == CZeltColorGrid::CELL_CUSTOM) {
        const CRect row = m_Grid.m_rcCustom;
        if (bFlat) {
            pDC->FillSolidRect(row.left, row.top, row.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
        } else {
            pDC->FillSolidRect(row.left, row.top, row.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
            pDC->FillSolidRect(row.left, row.top + 1, row.Width(), 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        }
        // The top of the row holds the separator line, and the cell starts below it: with a margin
        // of 3 and a row top of 100, at 106.
        area = CRect(row.left, row.top + 2 * margin, row.right, row.bottom);
    } else {
        area = m_Grid.GetCellRect(nCell);
    }

    // Frame and fill.
    if (bFlat) {
        const COLORREF frame = bHot || bChosen ? ::GetSysColor(COLOR_HIGHLIGHT) : g->m_clrXPMenuBack;
        DrawFramedRect(pDC, area, frame, CellFill(nCell));
    } else {
        COLORREF face = ::GetSysColor(COLOR_BTNFACE);
        // A chosen cell gets its own face colour only while it is not hot; when hot it has the
        // plain face and a raised edge.
        if (bChosen && !bHot)
            face = ::GetSysColor(nCell == CZeltColorGrid::CELL_CUSTOM ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT);
        pDC->FillSolidRect(area, face);
        CRect edge = area;
        if (bHot)
            pDC->DrawEdge(edge, BDR_RAISEDINNER, BF_RECT);
        else if (bChosen)
            pDC->DrawEdge(edge, BDR_SUNKENOUTER, BF_RECT);
    }

    if (nCell >= 0) {
        CRect swatch = area;
        swatch.DeflateRect(margin, margin);
        CPalette* pOldPalette = nullptr;
        // On devices without a palette nothing is selected, pOldPalette stays null and the restore
        // below is skipped.
        if (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
            pOldPalette = pDC->SelectPalette(&m_Palette, FALSE);
            pDC->RealizePalette();
        }
        const COLORREF c = CZeltColorGrid::GetStandardColor(nCell);
        // PALETTERGB picks the nearest entry of the palette selected above; a plain RGB value
        // could be dithered on such a device.
        DrawFramedRect(pDC, swatch, ::GetSysColor(COLOR_BTNSHADOW),
                       PALETTERGB(GetRValue(c), GetGValue(c), GetBValue(c)));
        if (pOldPalette)
            pDC->SelectPalette(pOldPalette, FALSE);
        return;
    }

    // A row: its text, and the swatch of the default or the initial colour.
    CFont* pOldFont = pDC->SelectObject(&m_Font);
    pDC->SetBkMode(TRANSPARENT);
    // The pressed text colour goes with the pressed fill, which exists in the flat look only.
    pDC->SetTextColor(bFlat && bHot && m_bButtonDown ? g->m_clrPressedText : g->m_clrBtnText);
    if (nCell == CZeltColorGrid::CELL_AUTO) {
        CRect hollow = area;
        hollow.DeflateRect(margin, margin);
        CBrush shadow(::GetSysColor(COLOR_BTNSHADOW));
        pDC->FrameRect(hollow, &shadow);
    }
    CRect text = area;
    pDC->DrawText(nCell == CZeltColorGrid::CELL_AUTO ? m_strDefaultText : m_strCustomText, text,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SelectObject(pOldFont);
    // The default row has a swatch whatever is chosen; the custom row shows one, in the initial
    // colour, only when it is the chosen cell.
    const BOOL bSwatch = nCell == CZeltColorGrid::CELL_AUTO || bChosen;
    if (bSwatch) {
        const COLORREF c = nCell == CZeltColorGrid::CELL_AUTO ? m_crDefaultColor : m_crInitialColor;
        // With a margin of 3, a cell size of 18 and a left edge of 10, the swatch runs from 16 to
        // 28, so it is 12 wide, and its height works out the same.
        CRect swatch(area.left + 2 * margin, area.top + 2 * margin, area.left + cellSize, area.top + cellSize);
        DrawFramedRect(pDC, swatch, ::GetSysColor(COLOR_BTNSHADOW), c);
    }
}
