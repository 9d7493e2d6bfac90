/*
 * Turns the mouse position into a run of selected entries starting at the top, and a click into an
 * undo or redo through the bar. With the mouse on index 2, entries 0 to 2 are selected and the
 * status text is formatted with 3.
 */
#include "UndoListBox.h"

#include "UndoBar.h"
#include "OrvantaResource.h"

BEGIN_MESSAGE_MAP(CUndoListBox, CZeltListBox)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CUndoListBox::CUndoListBox() : m_pBar(nullptr), m_bUndo(1) {}

CUndoListBox::~CUndoListBox() = default;

int CUndoListBox::EntryAt(CPoint point) const
{
    BOOL outside = TRUE;
    const int index = static_cast<int>(ItemFromPoint(point, outside));
    return outside || index < 0 || index >= GetCount() ? -1 : index;
}

void CUndoListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    CZeltListBox::OnMouseMove(nFlags, point);
    const int k = EntryAt(point);
    if (k < 0)
        return;
    for (int i = GetCount() - 1; i > k; --i)
        SetSel(i, FALSE);
    for (int i = 0; i <= k; ++i)
        SetSel(i, TRUE);
    const UINT id = m_bUndo ? (k == 0 ? UNDO_IDS_UNDO_ONE : UNDO_IDS_UNDO_MANY)
                            : (k == 0 ? UNDO_IDS_REDO_ONE : UNDO_IDS_REDO_MANY);
    CString format, text;
    format.LoadString(id);
    text.Format(format, k + 1);
    if (m_pBar)
        m_pBar->SetStatusText(text);
}

void CUndoListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    Default();
    (void)nFlags;
    const int k = EntryAt(point);
    if (k < 0)
        return;
    // The list box may have toggled this entry during the click; it is selected again so that
    // DoSelected counts it.
    SetSel(k, TRUE);
    if (!m_pBar)
        return;
    if (m_bUndo)
        m_pBar->UndoSelected();
    else
        m_pBar->RedoSelected();
}
