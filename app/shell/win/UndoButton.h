#pragma once

#include "OrvWin.h"
#include "kit/BCGPKit.h"

class CGeometryEditorView;

// The Undo or Redo button of the main toolbar: its arrow drops the list of
// the active view's actions, most recent first.
class CUndoButton : public CBCGPToolbarMenuButton
{
    DECLARE_DYNCREATE(CUndoButton)

public:
    CUndoButton();
    // uiCmdID ID_EDIT_UNDO or ID_EDIT_REDO, with the command's image.
    CUndoButton(UINT uiCmdID, LPCSTR lpszText);
    ~CUndoButton() override;

    void CopyFrom(const CBCGPToolbarButton& src) override;
    CBCGPPopupMenu* CreatePopupMenu() override;
    // The main window's active view when it is the geometry editor, else null.
    static CGeometryEditorView* GetActiveEditorView();

    CStringList m_lstActions;
    int m_bUndo;
    int m_nSelNum;
};
