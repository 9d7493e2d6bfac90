/*
 * Keeps loaded menus by resource id and shows them as popups. AddMenu loads a menu and takes over
 * its handle, which is held until the id is added again or the manager is destroyed, so handles
 * from GetMenuById and GetMenuByName are only borrowed. ShowPopupMenu needs the id to be added
 * first, while TrackPopupMenu works on a menu handle from the caller.
 */
#include "kit/BCGPContextMenuManager.h"

#include "ctrl/Menu.h"
#include "kit/BCGPPopupMenu.h"

CBCGPContextMenuManager::CBCGPContextMenuManager() = default;

CBCGPContextMenuManager::~CBCGPContextMenuManager()
{
    for (auto& entry : m_menus)
        ::DestroyMenu(entry.second.hMenu);
}

BOOL CBCGPContextMenuManager::AddMenu(LPCSTR lpszName, UINT uiMenuResId)
{
    CMenu menu;
    // The new menu is loaded before the old entry is touched, so a failed reload leaves the old
    // one in place.
    if (!menu.LoadMenu(uiMenuResId))
        return FALSE;
    const auto found = m_menus.find(uiMenuResId);
    if (found != m_menus.end())
    {
        ::DestroyMenu(found->second.hMenu);
        m_menus.erase(found);
    }
    else
    {
        // Only a new id gets the next index: adding 10, 20 and then 10 again leaves 10 at index 0
        // and 20 at 1.
        m_order[static_cast<int>(m_order.size())] = uiMenuResId;
    }
    m_menus[uiMenuResId] = Entry{lpszName ? lpszName : "", menu.Detach()};
    return TRUE;
}

HMENU CBCGPContextMenuManager::GetMenuById(UINT nMenuResId) const
{
    const auto found = m_menus.find(nMenuResId);
    return found == m_menus.end() ? nullptr : found->second.hMenu;
}

HMENU CBCGPContextMenuManager::GetMenuByName(LPCSTR lpszName, UINT* puiOrigResID) const
{
    // The walk goes by ascending id, so of two equal names the lower id wins.
    for (const auto& entry : m_menus)
        if (lpszName && entry.second.name == lpszName)
        {
            if (puiOrigResID)
                *puiOrigResID = entry.first;
            return entry.second.hMenu;
        }
    return nullptr;
}

CString CBCGPContextMenuManager::GetMenuName(int nIndex) const
{
    const auto id = m_order.find(nIndex);
    if (id == m_order.end())
        return CString();
    return m_menus.at(id->second).name.c_str();
}

BOOL CBCGPContextMenuManager::ShowPopupMenu(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage,
                                            BOOL bRightAlign)
{
    HMENU menu = GetMenuById(uiMenuResId);
    HMENU popup = menu ? ::GetSubMenu(menu, 0) : nullptr;
    if (!popup)
        return FALSE;
    CBCGPPopupMenu* shown = new CBCGPPopupMenu;
    shown->SetRightAlign(bRightAlign);
    return shown->Create(pWndOwner, x, y, popup, FALSE, bOwnMessage);
}

UINT CBCGPContextMenuManager::TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign)
{
    if (!hmenuPopup)
        return 0;
    CBCGPPopupMenu::UpdateMenuItems(hmenuPopup, pWndOwner);
    const UINT flags = TPM_RIGHTBUTTON | TPM_NONOTIFY | (bRightAlign ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    return BCGPTrackPopupMenu(hmenuPopup, flags, x, y, pWndOwner ? pWndOwner->m_hWnd : nullptr);
}
