#pragma once

#include "FenwrightExport.h"
#include "Object.h"
#include "OrvTypes.h"
#include "Point.h"
#include "Rect.h"

#include <vector>

// One cell of the colour honeycomb: its snapped colour, centre, six vertices and size.
class FENWRIGHT_API CZeltColorHexagon : public CObject
{
public:
    CZeltColorHexagon();
    CZeltColorHexagon(COLORREF colour, int x, int y, int size, int tolerance);
    ~CZeltColorHexagon() override;

    static void GetVertices(int x, int y, int size, POINT vertices[6]);
    // Channel by channel: below t to 0, above 255 - t to 255, near 128 or 192 to those.
    static COLORREF SnapColor(COLORREF colour, int tolerance);
    // The cell size for a client rectangle (always even).
    static int CellSize(const CRect& client);
    // The 144 cells of the honeycomb in creation order; the caller owns them.
    static void BuildHoneycomb(const CRect& client, std::vector<CZeltColorHexagon*>& cells);

    COLORREF m_crColor;
    int m_nX;
    int m_nY;
    POINT m_Vertices[6];
    int m_nSize;
    int m_bSelected;
};
