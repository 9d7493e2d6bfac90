#pragma once
#include "kit/BCGPToolbarButton.h"

class CBCGPPopupMenu;

// A toolbar button with a drop-down arrow: the button runs its command, the
// arrow opens the popup that CreatePopupMenu makes (by default the button's menu).
class ORVFRAME_API CBCGPToolbarMenuButton : public CBCGPToolbarButton
{
    DECLARE_DYNCREATE(CBCGPToolbarMenuButton)
public:
    CBCGPToolbarMenuButton();
    CBCGPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCSTR lpszText = nullptr, BOOL bUserButton = FALSE);
    ~CBCGPToolbarMenuButton() override;

    void CopyFrom(const CBCGPToolbarButton& src) override;
    BOOL HasDropDown() const override { return TRUE; }
    // Opens the popup below the button.
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    // The popup to show, or null for none; the kit shows it and it deletes itself.
    virtual CBCGPPopupMenu* CreatePopupMenu();
    BOOL OpenPopupMenu(CWnd* pWnd = nullptr);

    CBCGPPopupMenu* GetPopupMenu() const { return m_pPopupMenu; }
    HMENU GetMenu() const { return m_hMenu; }
    // Called by the popup when it closes.
    void OnPopupMenuClosed(CBCGPPopupMenu* pMenu);

    // The arrow is drawn wherever the button is.
    BOOL m_bDrawDownArrow;

protected:
    HMENU m_hMenu;
    CBCGPPopupMenu* m_pPopupMenu;
};
