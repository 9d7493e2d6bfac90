#pragma once
#include "app/AfxCore.h"

#include <map>
#include <string>

class CWnd;

// Context menus by resource id: each registered menu's first submenu is shown
// as a kit popup, its commands going to the owner window.
class ORVFRAME_API CBCGPContextMenuManager
{
public:
    CBCGPContextMenuManager();
    ~CBCGPContextMenuManager();

    // Loads the menu through the resource chain; FALSE when it is missing.
    BOOL AddMenu(LPCSTR lpszName, UINT uiMenuResId);
    // Shows submenu 0 of the menu at the screen point; FALSE for an unknown menu or a refused popup.
    BOOL ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                       BOOL bRightAlign = FALSE);
    // Tracks a menu and returns the chosen command (0: none) without sending it.
    UINT TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
    HMENU GetMenuById(UINT nMenuResId) const;
    HMENU GetMenuByName(LPCSTR lpszName, UINT* puiOrigResID = nullptr) const;
    int GetMenuCount() const { return static_cast<int>(m_menus.size()); }
    // The names in the order they were added.
    CString GetMenuName(int nIndex) const;

private:
    struct Entry
    {
        std::string name;
        HMENU hMenu;
    };
    std::map<UINT, Entry> m_menus;
    std::map<int, UINT> m_order;
};
