/*
 * Builds the cells of a colour honeycomb: a white centre, six rings of hues, a strip of greys and
 * two large end cells. BuildHoneycomb takes the spacing from CellSize, walks the positions and
 * gets ring colours from CZeltControlDraw. The constructor it calls snaps each colour and computes
 * the vertices, so a finished cell needs no further setup.
 */
#include "ZeltColorHexagon.h"

#include "ZeltControlDraw.h"

#include <algorithm>
#include <cmath>

namespace {

#define HEX_RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))

// With t = 16, 10 becomes 0, 240 becomes 255, 120 becomes 128 and 180 becomes 192, while 60 stays.
// The order of the tests decides when a large t makes the ranges overlap.
int SnapChannel(int value, int t)
{
    if (t == 0)
        return value;
    if (value < t)
        return 0;
    if (value > 255 - t)
        return 255;
    if (std::abs(value - 128) < t)
        return 128;
    if (std::abs(value - 192) < t)
        return 192;
    return value;
}

} // namespace

CZeltColorHexagon::CZeltColorHexagon() : m_crColor(0), m_nX(0), m_nY(0), m_Vertices(), m_nSize(0), m_bSelected(0) {}

CZeltColorHexagon::CZeltColorHexagon(COLORREF colour, int x, int y, int size, int tolerance)
    : m_crColor(SnapColor(colour, tolerance)), m_nX(x), m_nY(y), m_Vertices(), m_nSize(size), m_bSelected(0)
{
    GetVertices(x, y, size, m_Vertices);
}

CZeltColorHexagon::~CZeltColorHexagon() = default;

// The factor is 1 / sqrt(3), so c is half the side of a hexagon whose flat sides are size apart.
// Size 20 gives h = 10 and c = 5. The points run from upper left down the left side and around to
// the top.
void CZeltColorHexagon::GetVertices(int x, int y, int size, POINT vertices[6])
{
    const int h = size / 2;
    const int c = static_cast<int>(size * 0.5773502691896257 * 0.5);
    vertices[0] = {x - h, y - c};
    vertices[1] = {x - h, y + c};
    vertices[2] = {x, y + 2 * c};
    vertices[3] = {x + h, y + c};
    vertices[4] = {x + h, y - c};
    vertices[5] = {x, y - 2 * c};
}

COLORREF CZeltColorHexagon::SnapColor(COLORREF colour, int tolerance)
{
    const int r = SnapChannel(colour & 0xFF, tolerance);
    const int g = SnapChannel((colour >> 8) & 0xFF, tolerance);
    const int b = SnapChannel((colour >> 16) & 0xFF, tolerance);
    return HEX_RGB(r, g, b);
}

int CZeltColorHexagon::CellSize(const CRect& client)
{
    // The widest ring spans 2 * 6 + 1 = 13 cells. A 200 by 200 client gives min(16, 13) = 13,
    // rounded up to 14. An even size makes two half steps equal one whole step in BuildHoneycomb.
    int d = std::min((client.right - client.left) / 13 + 1, (client.bottom - client.top) / 15);
    if (d % 2)
        d += 1;
    return d;
}

// Appends to cells without clearing it: 1 centre, 126 ring cells, 15 greys and 2 large cells.
void CZeltColorHexagon::BuildHoneycomb(const CRect& client, std::vector<CZeltColorHexagon*>& cells)
{
    const double s = std::sqrt(3.0) / 2.0;
    const int d = CellSize(client);
    const int cx = (client.left + client.right) / 2;
    const int cy = client.top + 6 * d;
    const int dy = static_cast<int>(s * d);
    cells.push_back(new CZeltColorHexagon(HEX_RGB(255, 255, 255), cx, cy, d, 0));
    // Starting at the ring's right corner, each step is taken r times, one per side. The six steps
    // add up to zero, so the ring closes where it began.
    const int steps[6][2] = {{-d / 2, dy}, {-d, 0}, {-d / 2, -dy}, {d / 2, -dy}, {d, 0}, {d / 2, dy}};
    for (int r = 1; r <= 6; ++r) {
        int x = cx + r * d;
        int y = cy;
        int k = 0;
        for (const auto& step : steps) {
            for (int n = 0; n < r; ++n, ++k) {
                // Ring r has 6 * r cells, 60 / r degrees apart; ring 2 steps by 30 degrees.
                // Luminance falls from about 0.96 in ring 1 to about 0.24 in ring 6.
                const double hue = (k * 60.0 / r) / 360.0;
                const double luminance = (7.0 - r) / 7.0 + 0.1;
                cells.push_back(new CZeltColorHexagon(CZeltControlDraw::HLStoRGB_(hue, luminance, 1.0), x, y, d, 16));
                x += step[0];
                y += step[1];
            }
        }
    }
    // Greys run from 240 down to 30, half a cell apart, with odd ones dropped to a second row so
    // the strip interlocks.
    for (int i = 0; i < 15; ++i) {
        const int x = cx - 7 * d / 2 + i * d / 2;
        const int y = cy + 8 * dy + (i % 2 ? dy : 0);
        const int level = 240 - 15 * i;
        cells.push_back(new CZeltColorHexagon(HEX_RGB(level, level, level), x, y, d, 8));
    }
    // The double-sized cells are centred between the two grey rows, 5.5 cells to either side of
    // cx.
    const int bigY = cy + 8 * dy + static_cast<int>(s * d / 2);
    cells.push_back(new CZeltColorHexagon(HEX_RGB(255, 255, 255), cx - 7 * d / 2 - 2 * d, bigY, 2 * d, 0));
    cells.push_back(new CZeltColorHexagon(HEX_RGB(0, 0, 0), cx - 7 * d / 2 + 9 * d, bigY, 2 * d, 0));
}
