#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// A plain child or pop-up window that gives its subclasses what a frame window
// would: command-UI updates of its menus and at idle time, accelerators, and
// tooltip texts in the interface language.
class FENWRIGHT_API CZeltBaseWnd : public CWnd
{
public:
    CZeltBaseWnd();
    ~CZeltBaseWnd() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void OnIdleUpdateCmdUI();

    HACCEL m_hAccel;
    static BOOL s_bIdlePending;

protected:
    // The tooltip of a string: the text after its first newline.
    static CString ToolTipFromString(const CString& strText);

    void OnUpdateFlush(CMenu* pMenu);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    void OnInitMenu(CMenu* pMenu);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
