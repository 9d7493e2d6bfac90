#include "kit/BCGPMenuBar.h"

#include "kit/BCGPPopupMenu.h"
#include "kit/BCGPToolbarMenuButton.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CBCGPMenuBar, CBCGPToolBar)

CBCGPMenuBar::CBCGPMenuBar() : m_hMenu(nullptr), m_hDefaultMenu(nullptr) {}

CBCGPMenuBar::~CBCGPMenuBar()
{
    if (m_hWnd)
        DestroyWindow();
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
}

BOOL CBCGPMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CBCGPMenuBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    if (!CToolBar::CreateEx(pParentWnd, dwCtrlStyle | TBSTYLE_FLAT | TBSTYLE_LIST, dwStyle, rcBorders, nID))
        return FALSE;
    SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(0, 0));
    HMENU hMenu = pParentWnd && pParentWnd->m_hWnd ? ::GetMenu(pParentWnd->m_hWnd) : nullptr;
    if (hMenu)
    {
        CreateFromMenu(hMenu, TRUE);
        ::SetMenu(pParentWnd->m_hWnd, nullptr);
    }
    return TRUE;
}

void CBCGPMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL)
{
    HMENU copy = CBCGPPopupMenu::CopyMenu(hMenu);
    if (!copy)
        return;
    if (bDefaultMenu)
        m_hDefaultMenu = hMenu;
    if (m_hMenu)
        ::DestroyMenu(m_hMenu);
    m_hMenu = copy;
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        SendMessage(TB_DELETEBUTTON, 0);
    RemoveAllButtonObjects();
    const int count = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        ::GetMenuStringA(m_hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const UINT id = ID_FIRST_MENU_ITEM + static_cast<UINT>(i);
        CBCGPToolbarMenuButton* button = new CBCGPToolbarMenuButton(id, ::GetSubMenu(m_hMenu, i), -1, text);
        // A menu-bar item opens its menu from the whole button and shows no arrow.
        button->m_bDrawDownArrow = FALSE;
        button->SetParentBar(this);
        m_Buttons.push_back(button);
        TBBUTTON native = {};
        native.iBitmap = I_IMAGENONE;
        native.idCommand = static_cast<int>(id);
        native.fsState = TBSTATE_ENABLED;
        native.fsStyle = BTNS_DROPDOWN | BTNS_AUTOSIZE | BTNS_SHOWTEXT;
        native.iString = reinterpret_cast<INT_PTR>(text);
        SendMessage(TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&native));
    }
    m_nCount = count;
    SendMessage(TB_AUTOSIZE);
}

BOOL CBCGPMenuBar::OpenMenu(int iIndex)
{
    CBCGPToolbarMenuButton* button = dynamic_cast<CBCGPToolbarMenuButton*>(GetButton(iIndex));
    if (!button)
        return FALSE;
    button->SetRect(GetButtonRect(iIndex));
    SendMessage(TB_PRESSBUTTON, button->m_nID, TRUE);
    const BOOL opened = button->OpenPopupMenu(this);
    if (m_hWnd)
        SendMessage(TB_PRESSBUTTON, button->m_nID, FALSE);
    return opened;
}

BOOL CBCGPMenuBar::OpenMenuByMnemonic(char chKey)
{
    const int wanted = std::toupper(static_cast<unsigned char>(chKey));
    for (int i = 0; i < GetCount(); ++i)
    {
        const CString& text = GetButton(i)->m_strText;
        const int amp = text.Find('&');
        if (amp >= 0 && amp + 1 < text.GetLength() &&
            std::toupper(static_cast<unsigned char>(text[amp + 1])) == wanted)
            return OpenMenu(i);
    }
    return FALSE;
}

void CBCGPMenuBar::OnUpdateCmdUI(CWnd*, BOOL) {}
