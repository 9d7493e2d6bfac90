/*
 * Turns a menu into a row of toolbar buttons and runs the keyboard over them. CreateFromMenu
 * copies the menu and gives each button a submenu of that copy, so the copy, the button objects
 * and the native buttons are replaced together. TranslateMenuKeys switches a keyboard mode on and
 * off; in that mode keys move a highlight or lead to OpenMenu, which ends the mode before the
 * submenu opens.
 */
#include "kit/BCGPMenuBar.h"

#include "kit/BCGPPopupMenu.h"
#include "kit/BCGPToolbarMenuButton.h"


IMPLEMENT_DYNAMIC(CBCGPMenuBar, CBCGPToolBar)

CBCGPMenuBar::CBCGPMenuBar()
    : m_hMenu(nullptr), m_hDefaultMenu(nullptr), m_bKeyboardMode(FALSE), m_bAltAlone(FALSE), m_nKeyboardItem(0)
{
}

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
    // Goes past CBCGPToolBar::CreateEx, which would turn on the drop-down arrows. With the list
    // style and mixed buttons, a button shows its text only when it has BTNS_SHOWTEXT.
    if (!CToolBar::CreateEx(pParentWnd, dwCtrlStyle | TBSTYLE_FLAT | TBSTYLE_LIST, dwStyle, rcBorders, nID))
        return FALSE;
    SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_MIXEDBUTTONS);
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(0, 0));
    HMENU hMenu = pParentWnd && pParentWnd->m_hWnd ? ::GetMenu(pParentWnd->m_hWnd) : nullptr;
    if (hMenu)
    {
        // SetMenu only detaches the frame's menu and does not destroy it, so the handle kept as
        // the default menu outlives the step.
        CreateFromMenu(hMenu, TRUE);
        ::SetMenu(pParentWnd->m_hWnd, nullptr);
    }
    return TRUE;
}

void CBCGPMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL)
{
    // The copy comes first: when it fails the bar keeps its old menu and buttons, and a caller may
    // even pass the bar's own menu.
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
    // The old button objects hold submenu handles of the menu just destroyed, so they go before
    // new ones are made.
    RemoveAllButtonObjects();
    const int count = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < count; ++i)
    {
        char text[256] = {};
        ::GetMenuStringA(m_hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // Each item gets its own id, by which the control can press it: the third item (i = 2) has
        // 0xE882.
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

BOOL CBCGPMenuBar::OpenMenu(int iIndex, BOOL bFromKeyboard)
{
    LeaveKeyboardMode();
    CBCGPToolbarMenuButton* button = dynamic_cast<CBCGPToolbarMenuButton*>(GetButton(iIndex));
    if (!button)
        return FALSE;
    // The rectangle is read anew at each opening, since the layout may have changed since the last
    // one.
    button->SetRect(GetButtonRect(iIndex));
    SendMessage(TB_PRESSBUTTON, button->m_nID, TRUE);
    // The menu's own loop takes this Down first: the first item is chosen, as menus
    // opened from the keyboard are.
    if (bFromKeyboard)
        ::PostMessageA(m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    const BOOL opened = button->OpenPopupMenu(this);
    // A command chosen from the menu may have destroyed the bar, so the window is checked before
    // the button is used again.
    if (!m_hWnd)
        return opened;
    SendMessage(TB_PRESSBUTTON, button->m_nID, FALSE);
    // Left when no menu loop took it.
    MSG left;
    // Only the posted Down is taken out: its lParam is 0, while a real key press carries a repeat
    // count of at least 1.
    if (bFromKeyboard && ::PeekMessageA(&left, m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) &&
        left.wParam == VK_DOWN && left.lParam == 0)
        ::PeekMessageA(&left, m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    return opened;
}

namespace {

// A character of the ANSI code page in upper case (Cyrillic mnemonics too).
char Upper(char ch)
{
    char text[2] = {ch, 0};
    ::CharUpperBuffA(text, 1);
    return text[0];
}

} // namespace

// Compares the character after the first '&' of each text, so "&File" answers to both 'f' and 'F'.
// The first match wins, and its OpenMenu result is returned, so FALSE can also mean that the item
// did not open.
BOOL CBCGPMenuBar::OpenMenuByMnemonic(char chKey)
{
    const char wanted = Upper(chKey);
    for (int i = 0; i < GetCount(); ++i)
    {
        const CString& text = GetButton(i)->m_strText;
        const int amp = text.Find('&');
        if (amp >= 0 && amp + 1 < text.GetLength() && Upper(text[amp + 1]) == wanted)
            return OpenMenu(i, TRUE);
    }
    return FALSE;
}

void CBCGPMenuBar::OnUpdateCmdUI(CWnd*, BOOL) {}

void CBCGPMenuBar::HighlightItem(int iIndex)
{
    m_nKeyboardItem = iIndex;
    // TB_SETHOTITEM takes an index, not a command id; -1 clears the highlight.
    if (m_hWnd)
        SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(iIndex));
}

void CBCGPMenuBar::EnterKeyboardMode()
{
    // The mode never starts on an empty bar, which keeps the remainders by count in
    // TranslateMenuKeys from dividing by zero.
    if (GetCount() == 0 || !IsVisible())
        return;
    m_bKeyboardMode = TRUE;
    HighlightItem(0);
}

void CBCGPMenuBar::LeaveKeyboardMode()
{
    // Cleared even when the mode is off, so that a click between the press and the release of Alt
    // stops the release from entering the mode.
    m_bAltAlone = FALSE;
    if (!m_bKeyboardMode)
        return;
    m_bKeyboardMode = FALSE;
    if (m_hWnd)
        SendMessage(TB_SETHOTITEM, static_cast<WPARAM>(-1));
}

BOOL CBCGPMenuBar::TranslateMenuKeys(MSG* pMsg)
{
    if (!m_hWnd)
        return FALSE;
    const UINT message = pMsg->message;
    const UINT key = static_cast<UINT>(pMsg->wParam);
    const bool keyDown = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const bool keyUp = message == WM_KEYUP || message == WM_SYSKEYUP;
    // Bit 30 of lParam is set when the key was already down, which marks an automatic repeat.
    const bool repeat = (pMsg->lParam & 0x40000000) != 0;
    // A click anywhere ends the keyboard's hold on the bar; the click goes on.
    if ((message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
        (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK))
    {
        LeaveKeyboardMode();
        return FALSE;
    }
    if (!keyDown && !keyUp && message != WM_CHAR && message != WM_SYSCHAR)
        return FALSE;
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;

    // Alt alone: pressed and released with no other key between.
    if (keyDown && key == VK_MENU)
    {
        // Only the first press arms the flag; a repeat of a held Alt must not arm it again after
        // another key has cleared it.
        if (!repeat)
            m_bAltAlone = !control && !shift;
        return m_bKeyboardMode;
    }
    if (keyUp && key == VK_MENU)
    {
        const BOOL alone = m_bAltAlone;
        m_bAltAlone = FALSE;
        if (!alone)
            return m_bKeyboardMode;
        if (m_bKeyboardMode)
            LeaveKeyboardMode();
        else
            EnterKeyboardMode();
        // Taken here, because the default handling of a lone Alt release would start the window's
        // own menu loop.
        return TRUE;
    }
    if (keyDown)
        m_bAltAlone = FALSE;
    if (key == VK_F10 && !control && !shift)
    {
        if (keyDown && !repeat)
        {
            if (m_bKeyboardMode)
                LeaveKeyboardMode();
            else
                EnterKeyboardMode();
        }
        return TRUE; // its release would start the system's own menu
    }
    if (!m_bKeyboardMode)
        return FALSE;

    if (keyDown)
    {
        // Left and Right wrap round: with 5 items, Left from 0 gives (0 + 5 - 1) % 5 = 4, and
        // Right from 4 gives 0.
        const int count = GetCount();
        switch (key)
        {
        case VK_LEFT: HighlightItem((m_nKeyboardItem + count - 1) % count); return TRUE;
        case VK_RIGHT: HighlightItem((m_nKeyboardItem + 1) % count); return TRUE;
        case VK_HOME: HighlightItem(0); return TRUE;
        case VK_END: HighlightItem(count - 1); return TRUE;
        case VK_RETURN:
        case VK_DOWN:
        case VK_UP: OpenMenu(m_nKeyboardItem, TRUE); return TRUE;
        case VK_ESCAPE: LeaveKeyboardMode(); return TRUE;
        default: break;
        }
        // Tab and the function keys end the mode and go on to the frame, where they keep their
        // usual meaning.
        if (key == VK_TAB || (key >= VK_F1 && key <= VK_F24))
        {
            LeaveKeyboardMode();
            return FALSE;
        }
        // The character of the key in the keyboard's layout comes back as WM_CHAR.
        ::TranslateMessage(pMsg);
        return TRUE;
    }
    // Space and control characters open nothing and are swallowed below.
    if ((message == WM_CHAR || message == WM_SYSCHAR) && key > ' ')
    {
        // With no such mnemonic the highlight is set again on the same item and the mode goes on.
        if (!OpenMenuByMnemonic(static_cast<char>(key)))
            HighlightItem(m_nKeyboardItem);
        return TRUE;
    }
    // Everything else of the keyboard is the bar's while it holds it.
    return TRUE;
}
