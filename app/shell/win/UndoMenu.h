#pragma once

#include "UndoBar.h"

// The drop-down of an undo or redo button: a kit popup holding the action list.
class CUndoMenu : public CBCGPPopupMenu
{
    DECLARE_DYNAMIC(CUndoMenu)

public:
    CUndoMenu();
    ~CUndoMenu() override;

    CBCGPPopupMenuBar* GetMenuBar() override { return &m_wndUndoBar; }

protected:
    CUndoBar m_wndUndoBar;
};
