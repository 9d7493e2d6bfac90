// The colour honeycomb: cell size, vertices, snapping and the 144 cells.
#include "ZeltColorHexagon.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

COLORREF Rgb(int r, int g, int b) { return (COLORREF)(r | (g << 8) | (b << 16)); }

TEST(ColorHexagon, CellSizeIsEven)
{
    // (253 div 13 + 1) = 20, (218 div 15) = 14: the smaller, even already.
    EXPECT_EQ(CZeltColorHexagon::CellSize(CRect(0, 0, 253, 218)), 14);
    // An odd size grows by one: min(130/13+1, 165/15) = min(11, 11) = 11 -> 12.
    EXPECT_EQ(CZeltColorHexagon::CellSize(CRect(0, 0, 130, 165)), 12);
}

TEST(ColorHexagon, Vertices)
{
    POINT v[6];
    CZeltColorHexagon::GetVertices(100, 50, 20, v);
    // h = 10, c = trunc(20 * 0.57735 * 0.5) = 5.
    const POINT expected[6] = {{90, 45}, {90, 55}, {100, 60}, {110, 55}, {110, 45}, {100, 40}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, expected[i].x) << i;
        EXPECT_EQ(v[i].y, expected[i].y) << i;
    }
}

TEST(ColorHexagon, Snapping)
{
    EXPECT_EQ(CZeltColorHexagon::SnapColor(Rgb(3, 250, 131), 0), Rgb(3, 250, 131));
    // Below t, above 255 - t, near 128, near 192 (strictly), else kept.
    EXPECT_EQ(CZeltColorHexagon::SnapColor(Rgb(15, 240, 113), 16), Rgb(0, 255, 128));
    EXPECT_EQ(CZeltColorHexagon::SnapColor(Rgb(16, 239, 112), 16), Rgb(16, 239, 112));
    EXPECT_EQ(CZeltColorHexagon::SnapColor(Rgb(197, 187, 60), 8), Rgb(192, 192, 60));
    EXPECT_EQ(CZeltColorHexagon::SnapColor(Rgb(200, 184, 60), 8), Rgb(200, 184, 60));
}

TEST(ColorHexagon, Honeycomb)
{
    std::vector<CZeltColorHexagon*> cells;
    const CRect client(0, 0, 253, 218);
    CZeltColorHexagon::BuildHoneycomb(client, cells);
    ASSERT_EQ(cells.size(), 144u);
    const int d = 14;
    EXPECT_EQ(cells[0]->m_crColor, Rgb(255, 255, 255));
    EXPECT_EQ(cells[0]->m_nX, 126);
    EXPECT_EQ(cells[0]->m_nY, 6 * d);
    // Ring 1 starts right of the centre: hue 0, luminance 6/7 + 0.1, saturation 1.
    EXPECT_EQ(cells[1]->m_nX, 126 + d);
    EXPECT_EQ(cells[1]->m_nY, 6 * d);
    EXPECT_EQ(cells[1]->m_crColor, Rgb(255, 233, 233));
    // Its second cell one step down-left: (-d/2, +trunc(d * sqrt(3)/2)).
    EXPECT_EQ(cells[2]->m_nX, 126 + d - d / 2);
    EXPECT_EQ(cells[2]->m_nY, 6 * d + 12);
    // The grey strip: 240 down to 30.
    EXPECT_EQ(cells[127]->m_crColor, Rgb(240, 240, 240));
    EXPECT_EQ(cells[141]->m_crColor, Rgb(30, 30, 30));
    // The two large cells.
    EXPECT_EQ(cells[142]->m_nSize, 2 * d);
    EXPECT_EQ(cells[142]->m_crColor, Rgb(255, 255, 255));
    EXPECT_EQ(cells[143]->m_crColor, Rgb(0, 0, 0));
    int white = 0;
    for (CZeltColorHexagon* cell : cells) {
        white += cell->m_crColor == Rgb(255, 255, 255);
        delete cell;
    }
    EXPECT_EQ(white, 2);
}

} // namespace
