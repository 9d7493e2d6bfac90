#pragma once

#include "OrvWinDlg.h"
#include "kit/BCGPKit.h"

// Base of the program's panes: a captioned docking pane of the kit whose one
// control fills it less a pixel on every side, framed in the button-shadow colour.
class CFramedPane : public CBCGPDockingControlBar
{
public:
    CFramedPane();
    ~CFramedPane() override;

    // The pane with the text of nCaptionID as its caption, docking on the side of dwSide
    // (CBRS_LEFT, CBRS_RIGHT, CBRS_BOTTOM).
    BOOL CreatePane(CWnd* pParent, UINT nID, UINT nCaptionID, const CRect& rect, DWORD dwSide);

protected:
    // The control that fills the pane (none: the pane is empty).
    virtual CWnd* GetContent();
    // A context menu with the pane as owner of its commands: through the
    // application's context-menu manager, else as a plain popup.
    void ShowContextMenu(UINT nMenuID, CPoint point);
    // After the content was sized.
    virtual void OnContentSized();

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
