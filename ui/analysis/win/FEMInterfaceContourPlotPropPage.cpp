/*
 * Edits the contour levels of a plot in a list whose rows point to heap copies of the levels.
 * FillLevelsList makes the copies from m_ContourPlotData.m_LevelStyles, and adding, deleting and
 * double-clicking then change only the copies and their rows. OnOK sorts the rows and writes them
 * back to m_ContourPlotData. Generated levels go the other way: SetAutoLevels replaces the stored
 * styles and FillLevelsList has to follow to rebuild the rows. A row must be removed before its
 * level is freed, since painting reads the level through the row.
 */
#include "FEMInterfaceContourPlotPropPage.h"

#include "FEMInterfaceContourAutoLevelDlg.h"
#include "FEMInterfaceContourLevelDlg.h"
#include "FEMInterfaceContourLevels.h"
#include "PlotPageControls.h"
#include "ZeltDDX.h"
#include "ZeltGlobalData.h"
#include "ZeltPaletteManager.h"

#include "PellwickResource.h"

#include <cstdlib>

using namespace PlotPageControls;

namespace
{
const COLORREF kTransparent = RGB(192, 192, 192);
const COLORREF kWhite = RGB(255, 255, 255);
} // namespace

// The add and delete buttons share one update handler because both work on the selected rows and
// make no sense without a selection.
IMPLEMENT_DYNAMIC(CFEMInterfaceContourPlotPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceContourPlotPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_CONTOUR_ADD, OnContourAddLevel)
    ON_BN_CLICKED(IDC_ANALYSIS_CONTOUR_DELETE, OnContourDeleteLevel)
    ON_BN_CLICKED(IDC_ANALYSIS_CONTOUR_AUTO, OnContourAutoLevel)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_CONTOUR_ADD, OnUpdateButtonDeleteLevel)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_CONTOUR_DELETE, OnUpdateButtonDeleteLevel)
    ON_NOTIFY(NM_DBLCLK, IDC_ANALYSIS_CONTOUR_LEVELS, OnDblclkLevelList)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_ANALYSIS_CONTOUR_LEVELS, OnLevelListCustomDraw)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_ANALYSIS_CONTOUR_LEVELS, OnLevelListColumnClick)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceContourPlotPropPage::CFEMInterfaceContourPlotPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_CONTOUR), m_bOneColor(0), m_nShow(0), m_nShow2(0), m_nShow3(0)
{
    SetPageIcon(this, IDI_ANALYSIS_PLOT);
}

CFEMInterfaceContourPlotPropPage::~CFEMInterfaceContourPlotPropPage()
{
    // Frees the level copies, which the list control does not own.
    ClearLevelsList();
}

void CFEMInterfaceContourPlotPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_SHOW, m_checkShow);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_MINMAX, m_checkShow2);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_FILL, m_checkShow3);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_QUANTITY, m_comboQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_LEVELS, m_listLevels);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_AUTO, m_btnAuto);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_CONTOUR_LABEL, m_label);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_CONTOUR_SHOW, m_nShow);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_CONTOUR_MINMAX, m_nShow2);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_CONTOUR_FILL, m_nShow3);
}

BOOL CFEMInterfaceContourPlotPropPage::OnInitDialog()
{
    // Copied before the base call, because that call runs DoDataExchange, which sets the check
    // boxes from these three members.
    m_nShow = m_ContourPlotData.m_nShow;
    m_nShow2 = m_ContourPlotData.m_nShow2;
    m_nShow3 = m_ContourPlotData.m_nShow3;
    CZeltPropertyPage::OnInitDialog();
    m_btnAdd.SetImage(IDB_ANALYSIS_ADD, kTransparent);
    m_btnDelete.SetImage(IDB_ANALYSIS_DELETE, kTransparent);
    m_btnAuto.SetImage(IDB_ANALYSIS_AUTO, kTransparent);

    FillQuantities(m_comboQuantity, m_ContourPlotData.m_nTaskType, FALSE);
    SelectClamped(m_comboQuantity, m_ContourPlotData.m_nQuantity);

    m_listLevels.SetExtendedStyle(m_listLevels.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    // Measured while the list is empty, so the width does not yet lack a vertical scroll bar;
    // AdjustHeaderWidth subtracts one itself when needed.
    m_listLevels.GetClientRect(&m_ListRect);
    // Equal widths only to create the columns; FillLevelsList ends by setting the final shares.
    const int quarter = m_ListRect.Width() / 4;
    const UINT headers[] = {IDS_ANALYSIS_LEVEL, IDS_ANALYSIS_LINE_COLOUR, IDS_ANALYSIS_LINE_WIDTH,
                            IDS_ANALYSIS_FILL_COLOUR};
    for (int c = 0; c < 4; ++c)
        m_listLevels.InsertColumn(c, LoadText(headers[c]), LVCFMT_LEFT, quarter);
    if (CreateImageList(m_Images, IDB_ANALYSIS_LEVEL_IMAGES))
        m_listLevels.SetImageList(&m_Images, LVSIL_SMALL);
    m_listLevels.SetSortColumn(0, TRUE);
    m_listLevels.EnableParentCustomDraw(TRUE);

    // A plot without stored levels starts with a range from 0 to 95 in steps of 10, with palette
    // 0, lines in the fill colour and width 1.
    if (m_ContourPlotData.m_LevelStyles.IsEmpty())
        SetAutoLevels(0.0, 95.0, 10.0, 0, RGB(0, 0, 0), 1, 0);
    FillLevelsList();
    return TRUE;
}

// Callers pass the level's own value in per cent as the position, so a level's default fill
// depends only on its value and the palette.
COLORREF CFEMInterfaceContourPlotPropPage::GetPaletteColor(int nPalette, double dPosition) const
{
    return CZeltGlobalData::GetInstance()->GetPaletteManager()->GetPaletteColor(nPalette, dPosition);
}

// Replaces the stored styles, not the page's row copies. Both callers run FillLevelsList
// afterwards, which frees the old copies and builds the new rows.
void CFEMInterfaceContourPlotPropPage::SetAutoLevels(double dMin, double dMax, double dStep, int bOneColor,
                                                     COLORREF crColor, int nLineWidth, int nPalette)
{
    const std::vector<double> values = CFEMInterfaceContourLevels::MakeLevels(dMin, dMax, dStep);
    // When no levels come out of the given range, the stored styles and the rows stay as they are.
    if (values.empty())
        return;
    // Only the rows go here; the levels they pointed to stay in m_Levels until FillLevelsList
    // frees them. The handle is tested because the control may have no window.
    if (m_listLevels.GetSafeHwnd() != nullptr)
        m_listLevels.DeleteAllItems();
    m_ContourPlotData.m_LevelStyles.RemoveAll();
    for (double value : values)
    {
        tagCONTOURPLOTDATA level = {};
        level.dLevel = value;
        level.crFill = GetPaletteColor(nPalette, value);
        // Without the one-colour choice the line takes the fill colour just computed, so the fill
        // has to be set first.
        level.crLine = bOneColor ? crColor : level.crFill;
        level.nLineWidth = nLineWidth;
        level.nReserved = 0;
        m_ContourPlotData.m_LevelStyles.AddTail(level);
    }
}

void CFEMInterfaceContourPlotPropPage::ClearLevelsList()
{
    // Rows go before the levels, because each row keeps a pointer that custom drawing would
    // follow. In the destructor the window may already be gone, and then only the levels are
    // freed.
    if (m_listLevels.GetSafeHwnd() != nullptr)
        m_listLevels.DeleteAllItems();
    for (tagCONTOURPLOTDATA* pLevel : m_Levels)
        delete pLevel;
    m_Levels.clear();
}

// Adds the row at the end, selected, with the level's address as its item data. Ownership stays
// with m_Levels, so callers put the level there first. The returned index holds only until the
// next sort.
int CFEMInterfaceContourPlotPropPage::AppendRow(tagCONTOURPLOTDATA* pLevel)
{
    return m_listLevels.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE, m_listLevels.GetItemCount(),
                                   CFEMInterfaceContourLevels::FormatLevel(pLevel->dLevel), LVIS_SELECTED,
                                   LVIS_SELECTED, 1, (LPARAM)pLevel);
}

// Discards the current copies and rows and rebuilds them from the stored styles, so changes made
// to the copies since the last rebuild are lost.
void CFEMInterfaceContourPlotPropPage::FillLevelsList()
{
    ClearLevelsList();
    POSITION pos = m_ContourPlotData.m_LevelStyles.GetHeadPosition();
    while (pos != nullptr)
    {
        const tagCONTOURPLOTDATA& style = m_ContourPlotData.m_LevelStyles.GetNext(pos);
        // Levels count as equal when their displayed text is equal. The first one gets the row,
        // and a later one gets none, so it also drops out of the stored styles at OnOK.
        if (FindRow(m_listLevels, CFEMInterfaceContourLevels::FormatLevel(style.dLevel)) >= 0)
            continue;
        tagCONTOURPLOTDATA* pLevel = new tagCONTOURPLOTDATA(style);
        m_Levels.push_back(pLevel);
        AppendRow(pLevel);
    }
    m_listLevels.SortListItems();
    AdjustHeaderWidth();
}

// Shares the width out as 30, 20, 25 and 25 per cent. With 383 pixels left the columns become 114,
// 76, 95 and 95; truncation makes the sum 380, so the columns never exceed the space. It has to
// run again whenever the number of rows changes, as the scroll bar may come or go.
void CFEMInterfaceContourPlotPropPage::AdjustHeaderWidth()
{
    int w = m_ListRect.Width();
    if (RowsOverflow(m_listLevels))
        w -= ::GetSystemMetrics(SM_CXVSCROLL);
    m_listLevels.SetColumnWidth(0, (int)(0.3 * w));
    m_listLevels.SetColumnWidth(1, (int)(0.2 * w));
    m_listLevels.SetColumnWidth(2, (int)(0.25 * w));
    m_listLevels.SetColumnWidth(3, (int)(0.25 * w));
}

// Inserts a level computed from the selected one and its predecessor, which is null when the
// selected row is the first. Width and line colour come from the selected level, the fill from the
// current palette at the new value.
void CFEMInterfaceContourPlotPropPage::AddLevel(const tagCONTOURPLOTDATA* pPrevious,
                                                const tagCONTOURPLOTDATA* pSelected)
{
    const double value =
        CFEMInterfaceContourLevels::GetMiddleLevel(pPrevious != nullptr ? &pPrevious->dLevel : nullptr,
                                                   pSelected->dLevel);
    // If the new value would read the same as an existing row, nothing is added, which keeps the
    // displayed values unique.
    if (FindRow(m_listLevels, CFEMInterfaceContourLevels::FormatLevel(value)) >= 0)
        return;
    tagCONTOURPLOTDATA* pLevel = new tagCONTOURPLOTDATA();
    pLevel->dLevel = value;
    pLevel->nLineWidth = pSelected->nLineWidth;
    pLevel->crLine = pSelected->crLine;
    pLevel->crFill = GetPaletteColor(m_ContourPlotData.m_nPalette, value);
    pLevel->nReserved = 0;
    m_Levels.push_back(pLevel);
    AppendRow(pLevel);
    m_listLevels.SortListItems();
    AdjustHeaderWidth();
}

// Adds one level for each selected row, using the row above as the other neighbour. With rows 10,
// 20 and 30 and the last two selected, the pairs are 10 with 20 and 20 with 30. The pairs hold
// level pointers, not row numbers, so they stay valid while AddLevel sorts the list.
void CFEMInterfaceContourPlotPropPage::OnContourAddLevel()
{
    // The pairs are taken before any row is added: new rows move the others.
    std::vector<std::pair<tagCONTOURPLOTDATA*, tagCONTOURPLOTDATA*>> pairs;
    for (int row = 0; row < m_listLevels.GetItemCount(); ++row)
    {
        if (!(m_listLevels.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        tagCONTOURPLOTDATA* pPrevious =
            row > 0 ? reinterpret_cast<tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row - 1)) : nullptr;
        pairs.emplace_back(pPrevious, reinterpret_cast<tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row)));
    }
    for (const auto& pair : pairs)
        AddLevel(pair.first, pair.second);
}

// Takes the level out of m_Levels and frees it. The caller must already have removed its row, and
// must not use the pointer afterwards.
void CFEMInterfaceContourPlotPropPage::DeleteLevel(tagCONTOURPLOTDATA* pLevel)
{
    for (auto it = m_Levels.begin(); it != m_Levels.end(); ++it)
        if (*it == pLevel)
        {
            m_Levels.erase(it);
            break;
        }
    delete pLevel;
}

void CFEMInterfaceContourPlotPropPage::OnContourDeleteLevel()
{
    // Goes from the bottom up, because deleting a row shifts the ones below it and an upward count
    // would skip rows.
    for (int row = m_listLevels.GetItemCount() - 1; row >= 0; --row)
    {
        if (!(m_listLevels.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        // Fetched before DeleteItem, since the pointer is lost together with the row.
        tagCONTOURPLOTDATA* pLevel = reinterpret_cast<tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row));
        m_listLevels.DeleteItem(row);
        DeleteLevel(pLevel);
    }
    AdjustHeaderWidth();
}

void CFEMInterfaceContourPlotPropPage::OnUpdateButtonDeleteLevel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_listLevels.GetSelectedCount() > 0);
}

LRESULT CFEMInterfaceContourPlotPropPage::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    return CZeltPropertyPage::OnKickIdle(wParam, lParam);
}

void CFEMInterfaceContourPlotPropPage::OnDblclkLevelList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // With several rows selected, the one nearest the top is edited; a negative index means that
    // none is selected.
    const int row = m_listLevels.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    ShowLevel(reinterpret_cast<tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row)), row);
}

// Edits the level in place through the modal dialog. nRow must be the level's current row, and it
// is no longer reliable once the list has been sorted.
void CFEMInterfaceContourPlotPropPage::ShowLevel(tagCONTOURPLOTDATA* pLevel, int nRow)
{
    if (pLevel == nullptr)
        return;
    CFEMInterfaceContourLevelDlg dlg(this);
    dlg.m_dValue = pLevel->dLevel;
    dlg.m_nLineWidth = pLevel->nLineWidth;
    dlg.m_crLineColor = pLevel->crLine;
    dlg.m_crFillColor = pLevel->crFill;
    // The default fill is what the palette gives at the level's present value; the default line is
    // black in one-colour mode and that same palette colour otherwise.
    dlg.m_crFillAutoColor = GetPaletteColor(m_ContourPlotData.m_nPalette, pLevel->dLevel);
    dlg.m_crLineAutoColor = m_bOneColor ? RGB(0, 0, 0) : dlg.m_crFillAutoColor;
    if (dlg.DoModal() == IDOK)
    {
        pLevel->nLineWidth = dlg.m_nLineWidth;
        pLevel->crLine = dlg.m_crLineColor;
        pLevel->crFill = dlg.m_crFillColor;
        const CString text = CFEMInterfaceContourLevels::FormatLevel(dlg.m_dValue);
        // Colours and width are taken over in any case, the value only if no row shows the same
        // text. The level's own row counts too, so an unchanged value needs no new text and no
        // sort.
        if (FindRow(m_listLevels, text) < 0)
        {
            pLevel->dLevel = dlg.m_dValue;
            m_listLevels.SetItemText(nRow, 0, text);
            m_listLevels.SortListItems();
        }
    }
    // Colour and width cells are painted from the level itself, so the list has to be told to
    // repaint even when no text changed.
    m_listLevels.Invalidate();
}

void CFEMInterfaceContourPlotPropPage::OnContourAutoLevel()
{
    CFEMInterfaceContourAutoLevelDlg dlg(this);
    dlg.m_bOneColor = m_bOneColor;
    dlg.m_nPalette = (UINT)m_ContourPlotData.m_nPalette;
    if (dlg.DoModal() != IDOK)
        return;
    m_ContourPlotData.m_nPalette = (int)dlg.m_nPalette;
    m_bOneColor = dlg.m_bOneColor;
    // The new styles are written first and the rows rebuilt from them by the next call.
    SetAutoLevels(dlg.m_dMin, dlg.m_dMax, dlg.m_dStep, dlg.m_bOneColor, dlg.m_crColor, dlg.m_nLineWidth,
                  (int)dlg.m_nPalette);
    FillLevelsList();
}

// Paints the line colour, line width and fill colour cells. Windows sends notifications for single
// cells only if the earlier stages ask for them, so the first two cases request the next finer
// stage and the third goes on to draw. Painted cells end with CDRF_SKIPDEFAULT, so that the
// control does not draw over them.
void CFEMInterfaceContourPlotPropPage::OnLevelListCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMLVCUSTOMDRAW* pDraw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // A disabled list keeps the control's default drawing.
    if (!m_listLevels.IsWindowEnabled())
        return;
    switch (pDraw->nmcd.dwDrawStage)
    {
    case CDDS_PREPAINT:
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT:
        *pResult = CDRF_NOTIFYSUBITEMDRAW;
        return;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        break;
    default:
        return;
    }
    const int column = pDraw->iSubItem;
    // Column 0 holds the level's text and is left to the control.
    if (column < 1 || column > 3)
        return;
    const int row = (int)pDraw->nmcd.dwItemSpec;
    const tagCONTOURPLOTDATA* pLevel = reinterpret_cast<const tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row));
    CRect cell;
    m_listLevels.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    HDC hDC = pDraw->nmcd.hdc;
    // Clears the whole cell first, since neither the line sample nor the inset rectangle covers
    // it.
    HBRUSH hWhite = ::CreateSolidBrush(kWhite);
    ::FillRect(hDC, &cell, hWhite);
    ::DeleteObject(hWhite);
    if (column == 2)
    {
        // Draws a sample in the level's own colour and width across the middle of the cell, 3
        // pixels in from each side.
        HPEN hPen = ::CreatePen(PS_SOLID, pLevel ? pLevel->nLineWidth : 1, pLevel ? pLevel->crLine : RGB(0, 0, 0));
        HGDIOBJ hOld = ::SelectObject(hDC, hPen);
        const int y = (cell.top + cell.bottom) / 2;
        ::MoveToEx(hDC, cell.left + 3, y, nullptr);
        ::LineTo(hDC, cell.right - 3, y);
        ::SelectObject(hDC, hOld);
        ::DeleteObject(hPen);
    }
    else
    {
        // Column 1 shows the line colour and column 3 the fill colour; a row without a level is
        // drawn white.
        const COLORREF colour = pLevel ? (column == 1 ? pLevel->crLine : pLevel->crFill) : kWhite;
        HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
        HBRUSH hBrush = ::CreateSolidBrush(colour);
        // The previous pen and brush are kept and selected again below, because a GDI object must
        // not be deleted while it is selected into a device context.
        HGDIOBJ hOldPen = ::SelectObject(hDC, hPen);
        HGDIOBJ hOldBrush = ::SelectObject(hDC, hBrush);
        ::Rectangle(hDC, cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1);
        ::SelectObject(hDC, hOldBrush);
        ::SelectObject(hDC, hOldPen);
        ::DeleteObject(hBrush);
        ::DeleteObject(hPen);
    }
    *pResult = CDRF_SKIPDEFAULT;
}

// Header clicks are accepted without sorting, so this handler leaves the rows in level order.
void CFEMInterfaceContourPlotPropPage::OnLevelListColumnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

// Turns the rows back into plot data. Both stored lists are emptied and refilled in one loop, so
// equal positions in them describe the same row.
void CFEMInterfaceContourPlotPropPage::OnOK()
{
    UpdateData(TRUE);
    // Sorted by level again before storing, because the rows are written in the order in which
    // they stand.
    m_listLevels.SetSortColumn(0, TRUE);
    m_listLevels.SortListItems();
    m_ContourPlotData.m_Levels.clear();
    m_ContourPlotData.m_LevelStyles.RemoveAll();
    for (int row = 0; row < m_listLevels.GetItemCount(); ++row)
    {
        const tagCONTOURPLOTDATA* pLevel = reinterpret_cast<const tagCONTOURPLOTDATA*>(m_listLevels.GetItemData(row));
        if (pLevel == nullptr)
            continue;
        // The number is read from the displayed text, while the style keeps the level's dLevel, so
        // the two can differ by whatever the formatting rounds off.
        m_ContourPlotData.m_Levels.push_back(std::atof(m_listLevels.GetItemText(row, 0)));
        // Stores a copy; the page's own level stays in m_Levels and is freed with the page.
        m_ContourPlotData.m_LevelStyles.AddTail(*pLevel);
    }
    m_ContourPlotData.m_nShow = m_nShow;
    m_ContourPlotData.m_nShow2 = m_nShow2;
    m_ContourPlotData.m_nShow3 = m_nShow3;
    const int selection = m_comboQuantity.GetCurSel();
    // A combo box without a selection returns a negative index, and the stored quantity is then
    // kept.
    if (selection >= 0)
        m_ContourPlotData.m_nQuantity = selection;
    CZeltPropertyPage::OnOK();
}
