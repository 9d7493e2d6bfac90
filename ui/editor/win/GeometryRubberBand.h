#pragma once

#include "OrvWin.h"
#include "PellwickExport.h"

// A rectangle dragged with the left button in a local loop that holds the mouse, drawn in XOR
// on the window until the button is released.
class PELLWICK_API CGeometryRubberBand
{
public:
    CGeometryRubberBand();
    virtual ~CGeometryRubberBand();

    // 1 a rectangle was dragged, 2 a click or a cancelled drag, -2 the mouse was held elsewhere.
    int TrackRubberBand(CWnd* window, int x, int y, int kind);
    // Handle 0 moves left and top, 1 right and top, 2 right and bottom, 3 left and bottom, 8 all.
    int Track(int handle, CWnd* window, int x, int y, CWnd* clipWindow);
    // One dotted rectangle, normalised; drawn twice it leaves the screen as it was.
    void DrawTrackerRect(const CRect& rect, CWnd* clipWindow, HDC dc, CWnd* window);

    const CRect& GetRect() const { return m_rect; }
    int GetKind() const { return m_nKind; }

private:
    CRect Moved(const CRect& start, int handle, int dx, int dy) const;

    int m_nKind;
    CRect m_rect;
    int m_nClickX;
    int m_nClickY;
};
