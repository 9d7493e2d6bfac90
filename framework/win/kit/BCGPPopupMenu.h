#pragma once
#include "kit/BCGPPopupMenuBar.h"

class CBCGPToolbarMenuButton;

// Tracking of a menu: the chosen command (0: none). A seam replaces it in tests.
typedef UINT (*BCGP_TRACKPOPUPMENU_SEAM)(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner);
ORVFRAME_API BCGP_TRACKPOPUPMENU_SEAM BCGPSetTrackPopupMenuSeam(BCGP_TRACKPOPUPMENU_SEAM pfnSeam);
ORVFRAME_API UINT BCGPTrackPopupMenu(HMENU hMenu, UINT nFlags, int x, int y, HWND hWndOwner);

// A kit popup, made with new. Given a menu it shows a copy of it and sends the
// chosen command to the owner, then deletes itself. Without a menu it is a
// window holding its menu bar (GetMenuBar) until it is closed (Esc, a click
// elsewhere, WM_CLOSE); the window deletes the object. The frame window may
// look at or refuse every popup before it is shown.
class ORVFRAME_API CBCGPPopupMenu : public CWnd
{
    DECLARE_DYNAMIC(CBCGPPopupMenu)
public:
    CBCGPPopupMenu();
    ~CBCGPPopupMenu() override;

    // x, y: the popup's top-left corner on the screen. FALSE when refused.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);
    virtual CBCGPPopupMenuBar* GetMenuBar() { return &m_wndMenuBar; }

    // The menu being shown (null for a popup without one); the frame may change it.
    HMENU GetHMenu() const { return m_hMenu; }
    CBCGPToolbarMenuButton* GetParentButton() const { return m_pParentBtn; }
    void SetParentButton(CBCGPToolbarMenuButton* pButton) { m_pParentBtn = pButton; }
    CWnd* GetMessageWnd() const { return m_pMessageWnd; }
    void SetRightAlign(BOOL bRightAlign = TRUE) { m_bRightAlign = bRightAlign; }

    // The popup window now open, if any.
    static CBCGPPopupMenu* PASCAL GetActiveMenu();
    // A copy of a menu with all its submenus.
    static HMENU PASCAL CopyMenu(HMENU hMenu);
    // Updates every item of a menu (and its submenus) through pTarget's handlers.
    static void PASCAL UpdateMenuItems(HMENU hMenu, CWnd* pTarget);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;

protected:
    BOOL ShowMenu(CWnd* pWndParent, int x, int y);
    BOOL ShowWindowPopup(CWnd* pWndParent, int x, int y);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();

    HMENU m_hMenu;
    CWnd* m_pMessageWnd;
    CBCGPToolbarMenuButton* m_pParentBtn;
    BOOL m_bRightAlign;
    CBCGPPopupMenuBar m_wndMenuBar;

    DECLARE_MESSAGE_MAP()
};
