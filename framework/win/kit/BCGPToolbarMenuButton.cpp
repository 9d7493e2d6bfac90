/*
 * Adds a popup to the kit's toolbar button. A click goes through OpenPopupMenu, which asks
 * CreatePopupMenu for the popup and shows it under the button's rectangle. With a menu handle of
 * its own the button keeps no pointer to the popup; without one it records the popup until
 * OnPopupMenuClosed or a failed Create clears it.
 */
#include "kit/BCGPToolbarMenuButton.h"

#include "kit/BCGPPopupMenu.h"
#include "kit/BCGPToolBar.h"

IMPLEMENT_DYNCREATE(CBCGPToolbarMenuButton, CBCGPToolbarButton)

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton() : CBCGPToolbarMenuButton(0, nullptr, -1) {}

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCSTR lpszText,
                                               BOOL bUserButton)
    : CBCGPToolbarButton(uiID, iImage, lpszText, bUserButton), m_bDrawDownArrow(TRUE),
      m_hMenu(CBCGPPopupMenu::CopyMenu(hMenu)), m_pPopupMenu(nullptr)
{
}

CBCGPToolbarMenuButton::~CBCGPToolbarMenuButton()
{
    if (m_pPopupMenu)
    {
        // Unlinked before its window goes, so that the popup holds no pointer to a dying button.
        m_pPopupMenu->SetParentButton(nullptr);
        if (m_pPopupMenu->m_hWnd)
            m_pPopupMenu->DestroyWindow();
    }
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
}

void CBCGPToolbarMenuButton::CopyFrom(const CBCGPToolbarButton& src)
{
    CBCGPToolbarButton::CopyFrom(src);
    const CBCGPToolbarMenuButton* menuButton = dynamic_cast<const CBCGPToolbarMenuButton*>(&src);
    // A source of another class supplies only the base fields, and the menu here stays.
    if (!menuButton)
        return;
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
    m_hMenu = CBCGPPopupMenu::CopyMenu(menuButton->m_hMenu);
    m_bDrawDownArrow = menuButton->m_bDrawDownArrow;
}

CBCGPPopupMenu* CBCGPToolbarMenuButton::CreatePopupMenu()
{
    return m_hMenu ? new CBCGPPopupMenu : nullptr;
}

BOOL CBCGPToolbarMenuButton::OnClick(CWnd* pWnd, BOOL)
{
    return OpenPopupMenu(pWnd);
}

BOOL CBCGPToolbarMenuButton::OpenPopupMenu(CWnd* pWnd)
{
    // A popup that is still open counts as success, and no second one is made.
    if (m_pPopupMenu)
        return TRUE;
    CWnd* bar = pWnd ? pWnd : m_pParentBar;
    if (!bar || !bar->m_hWnd)
        return FALSE;
    CBCGPPopupMenu* popup = CreatePopupMenu();
    if (!popup)
        return FALSE;
    CRect rect = m_rect;
    bar->ClientToScreen(&rect);
    CWnd* owner = m_pParentBar ? m_pParentBar->GetCommandTarget() : bar->GetParent();
    // A menu is tracked inside Create, which deletes the popup; a window popup stays open.
    if (!m_hMenu)
    {
        popup->SetParentButton(this);
        m_pPopupMenu = popup;
    }
    const BOOL shown = popup->Create(owner, rect.left, rect.bottom, m_hMenu);
    if (!shown)
        m_pPopupMenu = nullptr;
    return shown;
}

void CBCGPToolbarMenuButton::OnPopupMenuClosed(CBCGPPopupMenu* pMenu)
{
    // A call for some other popup leaves the recorded one alone.
    if (m_pPopupMenu == pMenu)
        m_pPopupMenu = nullptr;
}
