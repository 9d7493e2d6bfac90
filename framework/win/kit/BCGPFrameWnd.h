#pragma once
#include "doc/FrameWnd.h"
#include "kit/BCGPDockManager.h"

class CBCGPPopupMenu;
class CBCGPMenuBar;

// The kit's frame window: its bars dock on the sides the dock manager gives
// them (the menu bar and toolbars outside, then the caption bar, then the
// docking panes), the pane view takes the rest; the layout is loaded from the
// workspace after the frame is made and stored when it closes; every kit popup
// passes OnShowPopupMenu before it shows.
class ORVFRAME_API CBCGPFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CBCGPFrameWnd)
public:
    CBCGPFrameWnd();
    ~CBCGPFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;

    void EnableDocking(DWORD dwDockStyle);
    BOOL DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    using CFrameWnd::ShowControlBar;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    void RecalcLayout(BOOL bNotify = TRUE) override;
    CBCGPDockManager* GetDockManager() { return &m_dockManager; }
    // The frame's menu bar (the first child that is one), or null.
    CBCGPMenuBar* GetMenuBar() const;

    // Before any kit popup is shown; FALSE refuses it. The popup's menu may be changed here.
    virtual BOOL OnShowPopupMenu(CBCGPPopupMenu* pMenuPopup);

    // The stored layout of the bars under a registry path below HKEY_CURRENT_USER.
    virtual BOOL LoadBarState(LPCSTR lpszProfileName);
    virtual BOOL SaveBarState(LPCSTR lpszProfileName);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnClose();
    void OnDestroy();
    // The key panes show their text while the key's lock is on.
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

    CBCGPDockManager m_dockManager;

    DECLARE_MESSAGE_MAP()
};
