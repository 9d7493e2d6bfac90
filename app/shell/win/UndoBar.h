#pragma once

#include "UndoListBox.h"

#include "OrvWin.h"
#include "kit/BCGPKit.h"

class CUndoButton;

// The content of the undo drop-down: the list of actions above a status line
// that tells how many will be undone or redone.
class CUndoBar : public CBCGPPopupMenuBar
{
    DECLARE_DYNAMIC(CUndoBar)

public:
    CUndoBar();
    ~CUndoBar() override;

    CSize CalcSize(BOOL bVertDock) override;
    void OnFillBackground(CDC* pDC) override;
    void DrawStatus(CDC* pDC);
    void SetStatusText(LPCSTR lpszText);
    void UndoSelected();
    void RedoSelected();
    CUndoButton* GetParentButton() const;

    CUndoListBox m_wndList;
    CRect m_rectStatus;
    int m_nLineHeight;
    CString m_strStatus;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    // Undoes (bUndo) or redoes the selected number of actions and closes the drop-down.
    void DoSelected(int bUndo);

    DECLARE_MESSAGE_MAP()
};
