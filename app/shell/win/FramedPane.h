#pragma once

#include "OrvWinDlg.h"

// Base of the program's panes: a captioned window whose one control fills it
// less a pixel on every side, framed in the button-shadow colour.
class CFramedPane : public CWnd
{
public:
    CFramedPane();
    ~CFramedPane() override;

    // The pane with the text of nCaptionID as its caption.
    BOOL CreatePane(CWnd* pParent, UINT nID, UINT nCaptionID, const CRect& rect);

protected:
    // The control that fills the pane.
    virtual CWnd* GetContent() = 0;
    // After the content was sized.
    virtual void OnContentSized();

    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
