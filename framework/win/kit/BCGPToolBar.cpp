/*
 * Keeps a list of button objects, m_Buttons, beside the buttons of the native toolbar control,
 * where the same index means the same button. LoadToolBar fills the list from the control, while
 * ReplaceButton and InsertButton put in clones of the caller's button and change the control to
 * match. A drop-down click is led from its command id to the object, and resets and context menus
 * are sent to the top-level window as registered messages. SaveState stores the order of the
 * command ids.
 */
#include "kit/BCGPToolBar.h"

#include "kit/BCGPCommandManager.h"
#include "kit/BCGPToolbarMenuButton.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CBCGPToolBar, CToolBar)

const UINT BCGM_RESETTOOLBAR = ::RegisterWindowMessageA("BCGTOOLBAR_RESETTOOLBAR");
// Registered by name, so every window that registers the same string gets the same message number.
const UINT BCGM_TOOLBARMENU = ::RegisterWindowMessageA("BCGTOOLBAR_POPUPMENU");

BEGIN_MESSAGE_MAP(CBCGPToolBar, CToolBar)
    ON_NOTIFY_REFLECT(TBN_DROPDOWN, OnDropDown)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// One flag for all toolbars; while it is set, OnDropDown opens nothing.
BOOL customizeMode = FALSE;

} // namespace

CBCGPToolBar::CBCGPToolBar() : m_uiOriginalResID(0)
{
    m_cxLeftBorder = m_cxRightBorder = 1;
    m_cyTopBorder = m_cyBottomBorder = 1;
}

CBCGPToolBar::~CBCGPToolBar()
{
    // The window goes first, while the button objects that its messages may look up still exist.
    if (m_hWnd)
        DestroyWindow();
    RemoveAllButtonObjects();
}

BOOL PASCAL CBCGPToolBar::IsCustomizeMode()
{
    return customizeMode;
}

void PASCAL CBCGPToolBar::SetCustomizeMode(BOOL bCustomize)
{
    customizeMode = bCustomize;
}

BOOL CBCGPToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CBCGPToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    if (!CToolBar::CreateEx(pParentWnd, dwCtrlStyle | TBSTYLE_FLAT, dwStyle, rcBorders, nID))
        return FALSE;
    SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    return TRUE;
}

// Frees the objects only; the native buttons stay, so the caller has to remove them or build a
// matching list.
void CBCGPToolBar::RemoveAllButtonObjects()
{
    for (CBCGPToolbarButton* button : m_Buttons)
        delete button;
    m_Buttons.clear();
}

CWnd* CBCGPToolBar::GetFrame() const
{
    return m_hWnd ? FromHandle(::GetAncestor(m_hWnd, GA_ROOT)) : nullptr;
}

// Of the arguments only the resource id and bLocked have an effect.
BOOL CBCGPToolBar::LoadToolBar(UINT uiResID, UINT, UINT, BOOL bLocked, UINT, UINT, UINT)
{
    if (!CToolBar::LoadToolBar(uiResID))
        return FALSE;
    RemoveAllButtonObjects();
    const int count = CToolBar::GetCount();
    for (int i = 0; i < count; ++i)
    {
        UINT nID = 0, nStyle = 0;
        int iImage = -1;
        GetButtonInfo(i, nID, nStyle, iImage);
        CBCGPToolbarButton* button;
        if (nStyle & TBBS_SEPARATOR)
        {
            // Separators get an object too, or the indexes of the list and the control would drift
            // apart.
            button = new CBCGPToolbarButton(0, -1);
            button->m_nStyle = TBBS_SEPARATOR;
        }
        else
        {
            button = new CBCGPToolbarButton(nID, iImage, nullptr, FALSE, bLocked);
            CMD_MGR.SetCmdImage(nID, iImage);
        }
        button->SetParentBar(this);
        m_Buttons.push_back(button);
    }
    m_uiOriginalResID = uiResID;
    // Sent once the list is complete, so the receiver can already replace or insert buttons while
    // it handles the message.
    if (CWnd* frame = GetFrame())
        frame->SendMessage(BCGM_RESETTOOLBAR, uiResID);
    return TRUE;
}

// Any index out of range gives null, -1 included, so callers can pass the result of a failed
// search.
CBCGPToolbarButton* CBCGPToolBar::GetButton(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCount() ? m_Buttons[static_cast<size_t>(iIndex)] : nullptr;
}

CRect CBCGPToolBar::GetButtonRect(int iIndex) const
{
    CRect rect(0, 0, 0, 0);
    SendMessage(TB_GETITEMRECT, iIndex, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void CBCGPToolBar::SyncNativeButton(int iIndex)
{
    CBCGPToolbarButton* button = GetButton(iIndex);
    TBBUTTON native;
    if (!button || !CToolBar::GetButton(iIndex, &native))
        return;
    // Starts from the native button, so its state and the other fields not set below are kept.
    TBBUTTON wanted = native;
    wanted.idCommand = static_cast<int>(button->m_nID);
    // For a separator iBitmap is its width, not an image, so it must not be overwritten.
    if (!(native.fsStyle & TBSTYLE_SEP))
    {
        // An object without an image (-1) leaves the control's image in place.
        wanted.iBitmap = button->m_iImage >= 0 ? button->m_iImage : native.iBitmap;
        wanted.fsStyle = static_cast<BYTE>(button->HasDropDown() ? (TBSTYLE_BUTTON | TBSTYLE_DROPDOWN) : TBSTYLE_BUTTON);
    }
    SetButton(iIndex, &wanted);
}

int CBCGPToolBar::ReplaceButton(UINT uiCmd, const CBCGPToolbarButton& button, BOOL bAll)
{
    int replaced = 0;
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_Buttons[static_cast<size_t>(i)]->m_nID != uiCmd)
            continue;
        // The clone is made through the runtime class, so a derived button keeps its type; the
        // class must support dynamic creation, or the replacing stops here. The caller keeps its
        // own object.
        CRuntimeClass* kind = button.GetRuntimeClass();
        CBCGPToolbarButton* copy = kind ? dynamic_cast<CBCGPToolbarButton*>(kind->CreateObject()) : nullptr;
        if (!copy)
            return replaced;
        copy->CopyFrom(button);
        copy->SetParentBar(this);
        // Pointers to the old button are invalid from here on.
        delete m_Buttons[static_cast<size_t>(i)];
        m_Buttons[static_cast<size_t>(i)] = copy;
        SyncNativeButton(i);
        ++replaced;
        if (!bAll)
            break;
    }
    return replaced;
}

int CBCGPToolBar::InsertButton(const CBCGPToolbarButton& button, int iInsertAt)
{
    CRuntimeClass* kind = button.GetRuntimeClass();
    CBCGPToolbarButton* copy = kind ? dynamic_cast<CBCGPToolbarButton*>(kind->CreateObject()) : nullptr;
    if (!copy)
        return -1;
    copy->CopyFrom(button);
    copy->SetParentBar(this);
    // A position out of range means the end: with 4 buttons, both -1 and 9 give 4.
    const int index = (iInsertAt < 0 || iInsertAt > GetCount()) ? GetCount() : iInsertAt;
    TBBUTTON native = {};
    native.idCommand = static_cast<int>(copy->m_nID);
    native.fsState = TBSTATE_ENABLED;
    if (copy->m_nStyle & TBBS_SEPARATOR)
    {
        native.fsStyle = TBSTYLE_SEP;
        // The width of the separator in pixels.
        native.iBitmap = 6;
    }
    else
    {
        native.iBitmap = copy->m_iImage;
        native.fsStyle = static_cast<BYTE>(copy->HasDropDown() ? (TBSTYLE_BUTTON | TBSTYLE_DROPDOWN) : TBSTYLE_BUTTON);
    }
    // The control is changed first, so when it refuses the button the list is still as it was.
    if (!SendMessage(TB_INSERTBUTTONA, index, reinterpret_cast<LPARAM>(&native)))
    {
        delete copy;
        return -1;
    }
    m_Buttons.insert(m_Buttons.begin() + index, copy);
    m_nCount = GetCount();
    return index;
}

void CBCGPToolBar::SetBarStyle(DWORD dwStyle)
{
    CToolBar::SetBarStyle(dwStyle);
    if (!m_hWnd)
        return;
    // Docked on the left or right the buttons make one column.
    const BOOL vertical = (dwStyle & CBRS_ORIENT_VERT) && !(dwStyle & CBRS_ORIENT_HORZ);
    // A vertical control draws its separators as horizontal lines.
    ModifyStyle(vertical ? 0 : CCS_VERT, vertical ? CCS_VERT : 0);
    const int count = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    for (int i = 0; i < count; ++i)
    {
        TBBUTTON native;
        if (!CToolBar::GetButton(i, &native))
            continue;
        // The wrap state ends a row after the button, so setting it on each one gives a column;
        // clearing it gives a row again.
        const BYTE state = static_cast<BYTE>(vertical ? (native.fsState | TBSTATE_WRAP) : (native.fsState & ~TBSTATE_WRAP));
        if (state == native.fsState)
            continue;
        // By index: separators share the command id 0.
        TBBUTTONINFOA info = {};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_STATE | TBIF_BYINDEX;
        info.fsState = state;
        SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info));
    }
    // The control lays its buttons out again when their size is set.
    SetSizes(m_sizeButton, m_sizeImage);
}

CSize CBCGPToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // The extent is the furthest right and bottom edge of the buttons. Three buttons of 24 by 22
    // in a row give 72 by 22, and with borders of 1 the bar is 74 by 24; in a column they give 24
    // by 66, so 26 by 68.
    CSize extent(0, 0);
    const int count = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    for (int i = 0; i < count; ++i)
    {
        const CRect rect = GetButtonRect(i);
        extent.cx = rect.right > extent.cx ? rect.right : extent.cx;
        extent.cy = rect.bottom > extent.cy ? rect.bottom : extent.cy;
    }
    // An empty bar keeps the room of one button instead of shrinking to its borders.
    if (count == 0)
        extent = CSize(m_sizeButton.cx, m_sizeButton.cy);
    return Stretched(CSize(extent.cx + m_cxLeftBorder + m_cxRightBorder, extent.cy + m_cyTopBorder + m_cyBottomBorder),
                     bStretch, bHorz);
}

void CBCGPToolBar::OnDropDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTOOLBARA* info = reinterpret_cast<NMTOOLBARA*>(pNMHDR);
    *pResult = TBDDRET_DEFAULT;
    // The notification carries a command id, not an index.
    const int index = CommandToIndex(static_cast<UINT>(info->iItem));
    CBCGPToolbarButton* button = GetButton(index);
    if (!button || !button->HasDropDown() || IsCustomizeMode())
        return;
    // The button needs its present place before the click, since it may have moved with the
    // layout.
    button->SetRect(GetButtonRect(index));
    button->OnClick(this, FALSE);
}

void CBCGPToolBar::OnContextMenu(CWnd*, CPoint point)
{
    // A context menu asked for from the keyboard comes with (-1, -1); the bar's top-left corner
    // stands in for the mouse.
    if (point.x == -1 && point.y == -1)
    {
        CRect window;
        GetWindowRect(&window);
        point = window.TopLeft();
    }
    // The coordinates travel as signed 16-bit halves, so the receiver must read them as signed: on
    // a monitor left of the main one x is negative.
    if (CWnd* frame = GetFrame())
        frame->SendMessage(BCGM_TOOLBARMENU, reinterpret_cast<WPARAM>(m_hWnd),
                           MAKELPARAM(static_cast<short>(point.x), static_cast<short>(point.y)));
}

// A negative index counts as 0, and the two numbers follow each other directly: id 59392 with
// index -1 gives "BCGToolBar-593920".
CString PASCAL CBCGPToolBar::GetStateKeyName(UINT uiID, int nIndex)
{
    CString name;
    name.Format("BCGToolBar-%u%d", uiID, nIndex < 0 ? 0 : nIndex);
    return name;
}

BOOL CBCGPToolBar::SaveState(LPCSTR lpszProfileName, int nIndex, UINT uiID)
{
    if (!lpszProfileName)
        return FALSE;
    // An id of -1 means the bar's own control id.
    const UINT id = uiID == static_cast<UINT>(-1) ? static_cast<UINT>(GetDlgCtrlID()) : uiID;
    CString path = lpszProfileName;
    // The separator is added only when missing, so a profile path works with or without a trailing
    // backslash.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\')
        path += "\\";
    path += GetStateKeyName(id, nIndex);
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    // Only the ids are stored, in order and four bytes each, so three buttons take 12 bytes.
    // Images, texts and styles are not saved, and an empty bar stores a value of length 0.
    std::vector<DWORD> ids;
    for (const CBCGPToolbarButton* button : m_Buttons)
        ids.push_back(button->m_nID);
    const BYTE* data = ids.empty() ? reinterpret_cast<const BYTE*>("") : reinterpret_cast<const BYTE*>(ids.data());
    const LONG written = ::RegSetValueExA(key, "Buttons", 0, REG_BINARY, data, static_cast<DWORD>(ids.size() * sizeof(DWORD)));
    ::RegCloseKey(key);
    return written == ERROR_SUCCESS;
}
