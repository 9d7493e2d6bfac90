#pragma once

#include "ZeltListBox.h"

class CUndoBar;

// The action list of the undo drop-down: hovering selects the first entries
// down to the one under the mouse, a click carries them out.
class CUndoListBox : public CZeltListBox
{
public:
    CUndoListBox();
    ~CUndoListBox() override;

    CUndoBar* m_pBar;
    int m_bUndo;

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The entry under the point, or -1.
    int EntryAt(CPoint point) const;

    DECLARE_MESSAGE_MAP()
};
