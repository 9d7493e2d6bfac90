/*
 * Computes the geometry of a colour popup and turns points, arrow keys and colours into cell
 * numbers. Cells count row by row from 0 to 39, while negative codes stand for the automatic row,
 * the custom row and no cell. Compute stores the row height and row rectangles that GetCellRect
 * and HitTest read, so it has to run first when either extra row is shown. Step and FindChosen
 * depend on the row flags and the cell numbering, not on the layout.
 */
#include "ZeltColorGrid.h"

namespace {

struct StandardColour
{
    COLORREF colour;
    UINT nameId;
};

// Red lands in the low byte, green in bits 8 to 15 and blue in bits 16 to 23; each argument is cut
// to 8 bits.
#define ZELT_RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))

// The position in this table is the cell number, so reordering entries moves colours in the popup
// and changes what FindChosen returns. The name id of entry n is 64000 + n.
const StandardColour standardColours[CZeltColorGrid::COLOR_COUNT] = {
    {ZELT_RGB(0, 0, 0), 64000},       {ZELT_RGB(153, 51, 0), 64001},    {ZELT_RGB(51, 51, 0), 64002},
    {ZELT_RGB(0, 51, 0), 64003},      {ZELT_RGB(0, 51, 102), 64004},    {ZELT_RGB(0, 0, 128), 64005},
    {ZELT_RGB(51, 51, 153), 64006},   {ZELT_RGB(51, 51, 51), 64007},    {ZELT_RGB(128, 0, 0), 64008},
    {ZELT_RGB(255, 102, 0), 64009},   {ZELT_RGB(128, 128, 0), 64010},   {ZELT_RGB(0, 128, 0), 64011},
    {ZELT_RGB(0, 128, 128), 64012},   {ZELT_RGB(0, 0, 255), 64013},     {ZELT_RGB(102, 102, 153), 64014},
    {ZELT_RGB(128, 128, 128), 64015}, {ZELT_RGB(255, 0, 0), 64016},     {ZELT_RGB(255, 153, 0), 64017},
    {ZELT_RGB(153, 204, 0), 64018},   {ZELT_RGB(51, 153, 102), 64019},  {ZELT_RGB(51, 204, 204), 64020},
    {ZELT_RGB(51, 102, 255), 64021},  {ZELT_RGB(128, 0, 128), 64022},   {ZELT_RGB(153, 153, 153), 64023},
    {ZELT_RGB(255, 0, 255), 64024},   {ZELT_RGB(255, 204, 0), 64025},   {ZELT_RGB(255, 255, 0), 64026},
    {ZELT_RGB(0, 255, 0), 64027},     {ZELT_RGB(0, 255, 255), 64028},   {ZELT_RGB(0, 204, 255), 64029},
    {ZELT_RGB(153, 51, 102), 64030},  {ZELT_RGB(192, 192, 192), 64031}, {ZELT_RGB(255, 153, 204), 64032},
    {ZELT_RGB(255, 204, 153), 64033}, {ZELT_RGB(255, 255, 153), 64034}, {ZELT_RGB(204, 255, 204), 64035},
    {ZELT_RGB(204, 255, 255), 64036}, {ZELT_RGB(153, 204, 255), 64037}, {ZELT_RGB(204, 153, 255), 64038},
    {ZELT_RGB(255, 255, 255), 64039},
};

} // namespace

CZeltColorGrid::CZeltColorGrid(BOOL bFlat, BOOL bAutoRow, BOOL bCustomRow)
    : m_nCellSize(18), m_nMargin(3), m_nHorzOffset(bFlat ? 3 : 6), m_nVertOffset(6), m_bAutoRow(bAutoRow),
      m_bCustomRow(bCustomRow), m_nTextWidth(0), m_nRowHeight(0), m_size(0, 0), m_rcAuto(0, 0, 0, 0),
      m_rcCustom(0, 0, 0, 0)
{
    // With a margin of 3 the floor is 11, so the size of 18 stands; the clamp matters only if the
    // initial values change.
    if (m_nCellSize < 2 * m_nMargin + 5)
        m_nCellSize = 2 * m_nMargin + 5;
}

COLORREF CZeltColorGrid::GetStandardColor(int nCell)
{
    // A number outside the table, including the negative row codes, gives 0, which is also the
    // black of cell 0.
    return nCell >= 0 && nCell < COLOR_COUNT ? standardColours[nCell].colour : 0;
}

UINT CZeltColorGrid::GetStandardColorNameID(int nCell)
{
    return nCell >= 0 && nCell < COLOR_COUNT ? standardColours[nCell].nameId : 0;
}

// Works from top to bottom, growing the height as rows are added. With both rows, offsets of 6 and
// text of 50 by 13, the grid alone is 156 by 102 and a row is 13 + 9 + 2 = 24 high. The automatic
// row becomes (6, 6, 150, 30) and the height 129; the custom row becomes (6, 129, 150, 159) and
// the final size 156 by 165.
void CZeltColorGrid::Compute(int textWidth, int textHeight)
{
    if (m_bAutoRow || m_bCustomRow) {
        m_nTextWidth = textWidth + 2 * m_nMargin;
        m_nRowHeight = textHeight + 3 * m_nMargin + 2;
    }
    int width = COLUMNS * m_nCellSize + 2 * m_nHorzOffset;
    int height = ROWS * m_nCellSize + 2 * m_nVertOffset;
    if (m_bAutoRow) {
        // Wide text stretches the popup and the row rectangles, while the colour cells keep their
        // size.
        if (m_nTextWidth > width)
            width = m_nTextWidth;
        m_rcAuto = CRect(m_nHorzOffset, m_nVertOffset, width - m_nHorzOffset, m_nVertOffset + m_nRowHeight);
        height += m_nRowHeight + m_nMargin;
    }
    if (m_bCustomRow) {
        if (m_nTextWidth > width)
            width = m_nTextWidth;
        m_rcCustom = CRect(m_nHorzOffset, height, width - m_nHorzOffset, height + m_nVertOffset + m_nRowHeight);
        height += m_nRowHeight + 2 * m_nVertOffset;
    }
    m_size = CSize(width, height);
}

// Expects a cell number from 0 to 39; the extra rows have their own rectangles. With offsets of 6
// and no automatic row, cell 10 is column 2, row 1, and starts at (42, 24).
CRect CZeltColorGrid::GetCellRect(int nCell) const
{
    const int column = nCell % COLUMNS;
    const int row = nCell / COLUMNS;
    int left = column * m_nCellSize + m_nHorzOffset;
    int top = row * m_nCellSize + m_nVertOffset;
    if (m_bAutoRow)
        top += m_nMargin + m_nRowHeight + 1;
    return CRect(left, top, left + m_nCellSize, top + m_nCellSize);
}

int CZeltColorGrid::HitTest(CPoint point, const CRect& client) const
{
    if (!client.PtInRect(point))
        return CELL_NONE;
    CPoint reduced(point.x - m_nHorzOffset, point.y - m_nVertOffset);
    if (m_bCustomRow && m_rcCustom.PtInRect(reduced))
        return CELL_CUSTOM;
    if (m_bAutoRow && m_rcAuto.PtInRect(reduced))
        return CELL_AUTO;
    if (m_bAutoRow)
        reduced.y -= m_nRowHeight;
    // Without an automatic row and with offsets of 6, the point (50, 30) reduces to (44, 24),
    // which is column 2, row 1, cell 10. Points past the eighth column or fifth row hit nothing.
    const int row = reduced.y / m_nCellSize;
    const int column = reduced.x / m_nCellSize;
    const int index = column + COLUMNS * row;
    if (row >= 0 && column >= 0 && row < ROWS && column < COLUMNS && index < COLOR_COUNT)
        return index;
    return CELL_NONE;
}

BOOL CZeltColorGrid::IsCell(int row, int column) const
{
    return row >= 0 && column >= 0 && row < ROWS && column < COLUMNS && column + COLUMNS * row < COLOR_COUNT;
}

// Where a walk goes when it leaves the grid at the end: the custom row below, else around to the
// automatic row on top, else cell 0.
int CZeltColorGrid::AfterLastRow() const
{
    if (m_bCustomRow)
        return CELL_CUSTOM;
    if (m_bAutoRow)
        return CELL_AUTO;
    return 0;
}

// The mirror of AfterLastRow for walks that leave at the start, falling back to the last cell.
int CZeltColorGrid::BeforeFirstRow() const
{
    if (m_bAutoRow)
        return CELL_AUTO;
    if (m_bCustomRow)
        return CELL_CUSTOM;
    return COLOR_COUNT - 1;
}

// The walk is a ring: automatic row, cells, custom row, and back to the automatic row, skipping
// rows that are not shown. Right from cell 7 goes to cell 8, and Down from cell 35 leaves the grid
// through AfterLastRow.
int CZeltColorGrid::Step(int nHot, Key key) const
{
    if (nHot == CELL_AUTO) {
        if (key == KEY_DOWN || key == KEY_RIGHT)
            return 0;
        return m_bCustomRow ? CELL_CUSTOM : COLOR_COUNT - 1;
    }
    if (nHot == CELL_CUSTOM) {
        if (key == KEY_DOWN || key == KEY_RIGHT)
            return m_bAutoRow ? CELL_AUTO : 0;
        return COLOR_COUNT - 1;
    }
    // CELL_NONE becomes row and column -1, which IsCell rejects. With nothing hot, Down and Right
    // therefore start at AfterLastRow, and Up and Left at BeforeFirstRow.
    const int row = nHot >= 0 ? nHot / COLUMNS : -1;
    const int column = nHot >= 0 ? nHot % COLUMNS : -1;
    switch (key) {
    case KEY_DOWN:
        return IsCell(row + 1, column) ? column + COLUMNS * (row + 1) : AfterLastRow();
    case KEY_UP:
        return row > 0 ? column + COLUMNS * (row - 1) : BeforeFirstRow();
    case KEY_RIGHT: {
        const int r = column < COLUMNS - 1 ? row : row + 1;
        const int c = column < COLUMNS - 1 ? column + 1 : 0;
        return IsCell(r, c) ? c + COLUMNS * r : AfterLastRow();
    }
    case KEY_LEFT:
    default:
        if (column > 0)
            return column - 1 + COLUMNS * row;
        if (row > 0)
            return COLUMNS - 1 + COLUMNS * (row - 1);
        return BeforeFirstRow();
    }
}

int CZeltColorGrid::FindChosen(COLORREF colour, COLORREF defaultColour) const
{
    // Tested before the table, so a default colour that is also a standard colour selects the
    // automatic row.
    if (m_bAutoRow && colour == defaultColour)
        return CELL_AUTO;
    for (int i = 0; i < COLOR_COUNT; ++i)
        if (standardColours[i].colour == colour)
            return i;
    return m_bCustomRow ? CELL_CUSTOM : CELL_NONE;
}
