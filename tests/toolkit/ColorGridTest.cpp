// Colour popup grid: layout, hit tests, the keyboard walk and the chosen cell.
#include "ZeltColorGrid.h"

#include <gtest/gtest.h>

namespace {

const int AUTO = CZeltColorGrid::CELL_AUTO;
const int CUSTOM = CZeltColorGrid::CELL_CUSTOM;
const int NONE = CZeltColorGrid::CELL_NONE;

struct Walk
{
    bool autoRow;
    bool customRow;
    int from;
    CZeltColorGrid::Key key;
    int to;
};

TEST(ColorGrid, KeyboardTable)
{
    const CZeltColorGrid::Key U = CZeltColorGrid::KEY_UP, D = CZeltColorGrid::KEY_DOWN, L = CZeltColorGrid::KEY_LEFT,
                              R = CZeltColorGrid::KEY_RIGHT;
    const Walk table[] = {
        // Inside the grid.
        {true, true, 0, D, 8},
        {true, true, 9, U, 1},
        {true, true, 3, R, 4},
        {true, true, 7, R, 8},
        {true, true, 8, L, 7},
        {true, true, 12, L, 11},
        // Off the edges of the grid.
        {true, true, 35, D, CUSTOM},
        {false, true, 35, D, CUSTOM},
        {true, false, 35, D, AUTO},
        {false, false, 35, D, 0},
        {true, true, 3, U, AUTO},
        {false, true, 3, U, CUSTOM},
        {false, false, 3, U, 39},
        {true, true, 39, R, CUSTOM},
        {false, false, 39, R, 0},
        {true, true, 0, L, AUTO},
        {false, true, 0, L, CUSTOM},
        {false, false, 0, L, 39},
        // From the rows.
        {true, true, AUTO, D, 0},
        {true, true, AUTO, R, 0},
        {true, true, AUTO, U, CUSTOM},
        {true, false, AUTO, L, 39},
        {true, true, CUSTOM, D, AUTO},
        {false, true, CUSTOM, R, 0},
        {true, true, CUSTOM, U, 39},
        {true, true, CUSTOM, L, 39},
        // No hot cell: row -1, column -1.
        {true, true, NONE, D, CUSTOM},
        {true, true, NONE, U, AUTO},
        {true, true, NONE, R, CUSTOM},
        {true, true, NONE, L, AUTO},
    };
    for (const Walk& w : table) {
        CZeltColorGrid grid(TRUE, w.autoRow, w.customRow);
        EXPECT_EQ(grid.Step(w.from, w.key), w.to) << "from " << w.from << " key " << w.key << " auto " << w.autoRow
                                                  << " custom " << w.customRow;
    }
}

TEST(ColorGrid, ChosenCell)
{
    CZeltColorGrid both(TRUE, TRUE, TRUE);
    const COLORREF red = 0x0000FF;
    EXPECT_EQ(both.FindChosen(red, 0x123456), 16);
    // The default colour marks the automatic row even when the table holds it.
    EXPECT_EQ(both.FindChosen(red, red), AUTO);
    EXPECT_EQ(both.FindChosen(0x123456, 0), CUSTOM);
    CZeltColorGrid none(TRUE, FALSE, FALSE);
    EXPECT_EQ(none.FindChosen(red, red), 16);
    EXPECT_EQ(none.FindChosen(0x123456, 0), NONE);
}

TEST(ColorGrid, LayoutOffsetsAndHitTests)
{
    CZeltColorGrid flat(TRUE, TRUE, TRUE);
    CZeltColorGrid classic(FALSE, TRUE, TRUE);
    flat.Compute(40, 13);
    classic.Compute(40, 13);
    // Row height: text + 3 margins + 2.
    EXPECT_EQ(flat.m_nRowHeight, 13 + 9 + 2);
    EXPECT_EQ(flat.m_size.cx, 8 * 18 + 2 * 3);
    EXPECT_EQ(classic.m_size.cx, 8 * 18 + 2 * 6);
    EXPECT_EQ(flat.GetCellRect(0).left, 3);
    EXPECT_EQ(classic.GetCellRect(0).left, 6);
    // Cells start below the automatic row: margin + row height + 1.
    EXPECT_EQ(flat.GetCellRect(0).top, 6 + 3 + 24 + 1);
    EXPECT_EQ(flat.GetCellRect(9), CRect(3 + 18, 34 + 18, 3 + 36, 34 + 36));
    EXPECT_EQ(flat.m_size.cy, 5 * 18 + 12 + (24 + 3) + (24 + 12));
    const CRect client(0, 0, flat.m_size.cx, flat.m_size.cy);
    EXPECT_EQ(flat.HitTest(CPoint(-1, 5), client), NONE);
    // The rows' rectangles are compared with the point reduced by the offsets.
    EXPECT_EQ(flat.HitTest(CPoint(20, 14), client), AUTO);
    EXPECT_EQ(flat.HitTest(CPoint(20, 8), client), NONE);
    // Centre of a cell, reduced by the offsets and the automatic row height.
    const CRect cell = flat.GetCellRect(10);
    EXPECT_EQ(flat.HitTest(cell.CenterPoint(), client), 10);
    const CPoint custom(flat.m_rcCustom.left + 20, flat.m_rcCustom.top + 10);
    EXPECT_EQ(flat.HitTest(custom, client), CUSTOM);
}

TEST(ColorGrid, StandardColours)
{
    EXPECT_EQ(CZeltColorGrid::GetStandardColor(0), 0u);
    EXPECT_EQ(CZeltColorGrid::GetStandardColor(9), 0x0066FFu);
    EXPECT_EQ(CZeltColorGrid::GetStandardColor(39), 0xFFFFFFu);
    EXPECT_EQ(CZeltColorGrid::GetStandardColorNameID(24), 64024u);
}

} // namespace
