#pragma once
#include "bars/ControlBar.h"

// Base of the kit's own bars (caption bar, docking panes): a window of the
// kit's class with no items of its own to update; its place and visibility
// are the frame's.
class ORVFRAME_API CBCGPBaseControlBar : public CControlBar
{
    DECLARE_DYNAMIC(CBCGPBaseControlBar)
public:
    CBCGPBaseControlBar();
    ~CBCGPBaseControlBar() override;

    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Shows or hides the bar through its frame, which lays out again.
    virtual void ShowControlBar(BOOL bShow, BOOL bDelay, BOOL bActivate);

    // Name of the bar's key in the stored layout: BCGPBaseControlBar-<id>.
    static CString PASCAL GetStateKeyName(UINT uiID);

protected:
    BOOL CreateKitWindow(DWORD dwExStyle, LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
};
