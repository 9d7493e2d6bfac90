/*
 * Collects the names for the undo or redo drop-down each time it opens. CreatePopupMenu empties
 * the list and asks the active geometry editor for the names, and the popup's bar later reads them
 * from this button. The command ID decides between undo and redo.
 */
#include "UndoButton.h"

#include "UndoMenu.h"

#include "GeometryEditorView.h"
#include "OrvantaResource.h"

IMPLEMENT_DYNCREATE(CUndoButton, CBCGPToolbarMenuButton)

CUndoButton::CUndoButton() : m_lstActions(10), m_bUndo(1), m_nSelNum(0) {}

CUndoButton::CUndoButton(UINT uiCmdID, LPCSTR lpszText)
    : CBCGPToolbarMenuButton(uiCmdID, nullptr, CMD_MGR.GetCmdImage(uiCmdID), lpszText), m_lstActions(10),
      m_bUndo(uiCmdID == ID_EDIT_UNDO), m_nSelNum(0)
{
    m_bDrawDownArrow = TRUE;
}

CUndoButton::~CUndoButton() = default;

void CUndoButton::CopyFrom(const CBCGPToolbarButton& src)
{
    // The action list is not copied, since CreatePopupMenu rebuilds it at each opening.
    CBCGPToolbarMenuButton::CopyFrom(src);
    m_bDrawDownArrow = TRUE;
    if (const CUndoButton* undo = dynamic_cast<const CUndoButton*>(&src))
    {
        m_bUndo = undo->m_bUndo;
        m_nSelNum = undo->m_nSelNum;
    }
}

CBCGPPopupMenu* CUndoButton::CreatePopupMenu()
{
    if (CBCGPToolBar::IsCustomizeMode())
        return nullptr;
    CUndoMenu* menu = new CUndoMenu;
    m_nSelNum = 0;
    m_bUndo = m_nID == ID_EDIT_UNDO;
    m_lstActions.RemoveAll();
    // Only the geometry editor keeps a history; the OpenGL views' lists stay empty.
    if (CGeometryEditorView* editor = GetActiveEditorView())
    {
        if (m_bUndo)
            editor->GetUndoNameList(m_lstActions);
        else
            editor->GetRedoNameList(m_lstActions);
    }
    return menu;
}

CGeometryEditorView* CUndoButton::GetActiveEditorView()
{
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    // A missing frame or a view of another class both end as null, because dynamic_cast passes
    // null through.
    return dynamic_cast<CGeometryEditorView*>(frame ? frame->GetActiveView() : nullptr);
}
