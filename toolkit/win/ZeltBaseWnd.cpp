/*
 * Adds menu updates, idle updates, accelerators and tooltip texts to a CWnd. PreTranslateMessage
 * notices when the message queue runs empty and then calls OnIdleUpdateCmdUI, which subclasses
 * override; WM_KICKIDLE leads to the same call. Menu messages go through OnUpdateFlush, which lets
 * command handlers set the state of each item before the menu shows. Tooltip requests are answered
 * from string resources in the language held by CZeltGlobalData.
 */
#include "ZeltBaseWnd.h"

#include "ZeltGlobalData.h"
#include "ZeltResource.h"

// Shared by all windows of this class, so a message seen by one can trigger the idle update of
// another.
BOOL CZeltBaseWnd::s_bIdlePending = FALSE;

// Tooltip controls ask in wide or ANSI form, so both notifications lead to one handler.
BEGIN_MESSAGE_MAP(CZeltBaseWnd, CWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_INITMENU()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CZeltBaseWnd::CZeltBaseWnd() : m_hAccel(nullptr) {}

CZeltBaseWnd::~CZeltBaseWnd() = default;

void CZeltBaseWnd::OnIdleUpdateCmdUI() {}

// Works in two steps: an idle-relevant message sets the pending flag, and a later message that
// finds the queue empty runs the update and clears it. The base class sees the message before the
// accelerators do.
BOOL CZeltBaseWnd::PreTranslateMessage(MSG* pMsg)
{
    MSG waiting;
    if (::PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE) || !s_bIdlePending) {
        if (AfxIsIdleMessage(pMsg) && pMsg->message != 0x3FC)
            s_bIdlePending = TRUE;
    } else {
        OnIdleUpdateCmdUI();
        s_bIdlePending = FALSE;
    }
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    // Only keyboard messages are tried, and without an accelerator table the step is skipped.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccel &&
        ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return FALSE;
}

void CZeltBaseWnd::OnInitMenuPopup(CMenu* pMenu, UINT, BOOL)
{
    // Default processing of the current message comes first, so the update works on the menu as
    // that leaves it.
    Default();
    OnUpdateFlush(pMenu);
}

void CZeltBaseWnd::OnInitMenu(CMenu* pMenu)
{
    Default();
    OnUpdateFlush(pMenu);
}

void CZeltBaseWnd::OnUpdateFlush(CMenu* pMenu)
{
    if (!pMenu)
        return;
    HMENU hMenu = AfxGetSafeHmenu(pMenu);
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_pOther = nullptr;
    state.m_pParentMenu = nullptr;
    // The parent menu: the menu itself when it is the tracking popup, else the
    // top-level window's menu bar when that owns it.
    HWND hTop = ::GetAncestor(m_hWnd, GA_ROOT);
    HMENU hBar = hTop ? ::GetMenu(hTop) : nullptr;
    if (hBar) {
        for (int i = 0; i < ::GetMenuItemCount(hBar); ++i)
            if (::GetSubMenu(hBar, i) == hMenu) {
                state.m_pParentMenu = CMenu::FromHandle(hBar);
                break;
            }
    }
    state.m_nIndexMax = (UINT)::GetMenuItemCount(hMenu);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = ::GetMenuItemID(hMenu, (int)state.m_nIndex);
        // Separators have id 0 and nothing to update.
        if (state.m_nID == 0)
            continue;
        // GetMenuItemID gives -1 for an item that opens a submenu. The id of the submenu's first
        // item then stands in for it, and the item is passed over if that is a separator or
        // another submenu.
        if (state.m_nID == (UINT)-1) {
            HMENU hSub = ::GetSubMenu(hMenu, (int)state.m_nIndex);
            state.m_pSubMenu = hSub ? CMenu::FromHandle(hSub) : nullptr;
            if (!hSub)
                continue;
            state.m_nID = ::GetMenuItemID(hSub, 0);
            if (state.m_nID == 0 || state.m_nID == (UINT)-1)
                continue;
            state.DoUpdate(this, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            // Commands below 0xF000 are greyed when no handler exists; ids from there up are left
            // as they are.
            state.DoUpdate(this, state.m_nID < 0xF000);
        }
        // Items removed by the update: go on after the one just updated.
        const UINT count = (UINT)::GetMenuItemCount(hMenu);
        // When item 4 of 10 removes itself, the index drops to 3 and the loop's increment leads to
        // the new item 4. When item 0 does so, the unsigned index wraps round and the increment
        // brings it back to 0.
        if (count < state.m_nIndexMax) {
            state.m_nIndex -= (state.m_nIndexMax - count);
            while (state.m_nIndex < count && ::GetMenuItemID(hMenu, (int)state.m_nIndex) == state.m_nID)
                ++state.m_nIndex;
        }
        state.m_nIndexMax = count;
    }
}

// Returning 0 tells a modal loop that no further idle work is wanted.
LRESULT CZeltBaseWnd::OnKickIdle(WPARAM, LPARAM)
{
    OnIdleUpdateCmdUI();
    return 0;
}

// "Open a file\nOpen" gives "Open"; a text without a newline gives an empty tip.
CString CZeltBaseWnd::ToolTipFromString(const CString& strText)
{
    const int newline = strText.Find('\n');
    return newline < 0 ? CString() : strText.Mid(newline + 1);
}

BOOL CZeltBaseWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    UINT_PTR id = pNMHDR->idFrom;
    const BOOL bWide = pNMHDR->code == TTN_NEEDTEXTW;
    const UINT flags = bWide ? reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->uFlags
                             : reinterpret_cast<NMTTDISPINFOA*>(pNMHDR)->uFlags;
    // With this flag idFrom holds a window handle, which is turned into the control's id for the
    // string lookup.
    if (flags & TTF_IDISHWND)
        id = (UINT_PTR)::GetDlgCtrlID(reinterpret_cast<HWND>(id));
    // FALSE, here and for a string that cannot be loaded, leaves the notification unhandled so
    // that routing goes on.
    if (id == 0)
        return FALSE;
    CString full;
    if (!ZeltLoadString(full, (UINT)id, CZeltGlobalData::GetInstance()->m_wLangID))
        return FALSE;
    const CString tip = ToolTipFromString(full);
    if (bWide) {
        NMTTDISPINFOW* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
        // The text is cut to 79 bytes before conversion, because MultiByteToWideChar fails instead
        // of shortening when the target is too small.
        char shortened[80] = {};
        lstrcpynA(shortened, tip, 80);
        ::MultiByteToWideChar(CP_ACP, 0, shortened, -1, pInfo->szText, 80);
        pInfo->szText[79] = 0;
    } else {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        lstrcpynA(pInfo->szText, tip, 80);
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOMOVE);
    // The tooltip has been raised above other windows without taking the focus, and TRUE ends the
    // routing.
    return TRUE;
}
