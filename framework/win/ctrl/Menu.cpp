/*
 * Ties Windows menu handles to CMenu objects through a handle map kept for the current thread.
 * Creating and loading end in Attach, which records the object in the map; destroying goes through
 * Detach, which takes it out. A CMenu that still holds a handle destroys that menu in its
 * destructor, so call Detach first to keep the menu.
 */
#include "ctrl/Menu.h"

#include "app/ResourceChain.h"
#include "app/ThreadState.h"
#include "wnd/HandleMap.h"
#include "wnd/Wnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// The map is created on first use. Its two callbacks make an empty CMenu and set its handle
// directly, without passing through Attach.
CHandleMap* MenuMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_pmapHMENU)
        state->m_pmapHMENU = new CHandleMap([]() -> CObject* { return new CMenu; },
                                            [](CObject* object, HANDLE handle) { static_cast<CMenu*>(object)->m_hMenu = static_cast<HMENU>(handle); });
    return state->m_pmapHMENU;
}

} // namespace

CMenu* AfxMenuFromHandle(HMENU hMenu)
{
    return CMenu::FromHandle(hMenu);
}

CMenu::CMenu() : m_hMenu(nullptr)
{
}

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return static_cast<CMenu*>(MenuMap()->FromHandle(hMenu));
}

CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu)
{
    return static_cast<CMenu*>(MenuMap()->LookupPermanent(hMenu));
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A null handle fails here, so the create and load methods can pass on a failed Windows call
    // unchecked.
    if (!hMenu)
        return FALSE;
    m_hMenu = hMenu;
    MenuMap()->SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    // The entry is removed just when it names this object, so another object's entry for the same
    // handle survives.
    if (hMenu && MenuMap()->LookupPermanent(hMenu) == this)
        MenuMap()->RemoveHandle(hMenu);
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    HINSTANCE module = AfxFindResourceHandle(lpszResourceName, MAKEINTRESOURCEA(4));
    return Attach(::LoadMenuA(module, lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate)
{
    return lpMenuTemplate ? Attach(::LoadMenuIndirectA(lpMenuTemplate)) : FALSE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // Detach runs before the handle is destroyed, so the map does not keep a dead handle and a
    // second call returns FALSE.
    return ::DestroyMenu(Detach());
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Text beyond 511 characters is cut; on failure rString becomes empty and the result is 0.
    char text[512] = "";
    const int length = ::GetMenuStringA(m_hMenu, nIDItem, text, sizeof text, nFlags);
    rString = text;
    return length;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    // With TPM_RETURNCMD in nFlags the result is the chosen command's identifier, or 0 for none,
    // not a plain success flag.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, AfxGetSafeHwnd(pWnd), lpRect);
}
