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
    // Opens the submenu of the item at iIndex; from the keyboard its first item is chosen.
    BOOL OpenMenu(int iIndex, BOOL bFromKeyboard = FALSE);
    // The keys of the bar, seen before any window of the frame gets them: Alt alone or F10
    // highlight the first item, Left and Right move, Return, Down or Up open, Esc, Alt or
    // F10 again leave, a letter opens the item of that mnemonic, and so does Alt with it.
    // TRUE when the message was the bar's.
    BOOL TranslateMenuKeys(MSG* pMsg);
    // The highlighted item while the keys are the bar's, else -1.
    int GetKeyboardItem() const { return m_bKeyboardMode ? m_nKeyboardItem : -1; }
    void LeaveKeyboardMode();
    // The items are always enabled; their submenus are updated when they open.
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Commands of the bar's buttons (never sent: the buttons only drop down).
    enum { ID_FIRST_MENU_ITEM = 0xE880 };

protected:
    void EnterKeyboardMode();
    void HighlightItem(int iIndex);

    HMENU m_hMenu;
    HMENU m_hDefaultMenu;
    BOOL m_bKeyboardMode;
    BOOL m_bAltAlone; // Alt is down and no other key came since
    int m_nKeyboardItem;
};
