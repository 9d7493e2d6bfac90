#pragma once
#include "kit/BCGPToolBar.h"

#ifndef AFX_IDW_MENUBAR
#define AFX_IDW_MENUBAR 0xE806
#endif

// The frame's menu as a bar of text buttons: each opens its submenu (through
// the kit's popups) with the frame as the owner of the commands. The frame's
// own menu is taken off the window when the bar is made from it.
class ORVFRAME_API CBCGPMenuBar : public CBCGPToolBar
{
    DECLARE_DYNAMIC(CBCGPMenuBar)
public:
    CBCGPMenuBar();
    ~CBCGPMenuBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE, UINT nID = AFX_IDW_MENUBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT, DWORD dwStyle = AFX_DEFAULT_TOOLBAR_STYLE,
                  CRect rcBorders = CRect(1, 1, 1, 1), UINT nID = AFX_IDW_MENUBAR);
    // One button per item of the menu's top level; the bar keeps its own copy.
    void CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
    HMENU GetHMenu() const { return m_hMenu; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    // Opens the submenu whose text has the mnemonic (Alt+letter); FALSE when none has.
    BOOL OpenMenuByMnemonic(char chKey);
    // Opens the submenu of the item at iIndex.
    BOOL OpenMenu(int iIndex);
    // The items are always enabled; their submenus are updated when they open.
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Commands of the bar's buttons (never sent: the buttons only drop down).
    enum { ID_FIRST_MENU_ITEM = 0xE880 };

protected:
    HMENU m_hMenu;
    HMENU m_hDefaultMenu;
};
