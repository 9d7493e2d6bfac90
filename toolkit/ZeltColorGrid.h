#pragma once

#include "FenwrightExport.h"
#include "OrvTypes.h"
#include "Rect.h"

// Layout, hit testing and keyboard walk of the colour popup: 40 standard colours
// in 8 columns and 5 rows, an automatic row above and a custom row below them.
class FENWRIGHT_API CZeltColorGrid
{
public:
    enum
    {
        CELL_NONE = -1,
        CELL_CUSTOM = -2,
        CELL_AUTO = -3,
        COLOR_COUNT = 40,
        COLUMNS = 8,
        ROWS = 5,
    };
    enum Key
    {
        KEY_UP,
        KEY_DOWN,
        KEY_LEFT,
        KEY_RIGHT,
    };

    CZeltColorGrid(BOOL bFlat, BOOL bAutoRow, BOOL bCustomRow);

    // The layout for rows whose widest text is textWidth and tallest textHeight pixels.
    void Compute(int textWidth, int textHeight);
    CRect GetCellRect(int nCell) const;
    int HitTest(CPoint point, const CRect& client) const;
    int Step(int nHot, Key key) const;
    int FindChosen(COLORREF colour, COLORREF defaultColour) const;

    static COLORREF GetStandardColor(int nCell);
    static UINT GetStandardColorNameID(int nCell);

    int m_nCellSize;
    int m_nMargin;
    int m_nHorzOffset;
    int m_nVertOffset;
    BOOL m_bAutoRow;
    BOOL m_bCustomRow;
    int m_nTextWidth;
    int m_nRowHeight;
    CSize m_size;
    CRect m_rcAuto;
    CRect m_rcCustom;

private:
    BOOL IsCell(int row, int column) const;
    int AfterLastRow() const;
    int BeforeFirstRow() const;
};
