/*
 * Ties the application to the registry place of its layout and holds the process-wide workspace
 * and context-menu manager. LoadState and SaveState build a path with GetRegSectionPath and leave
 * the actual work to the frame. CleanState empties that same place through two mutually recursive
 * helpers.
 */
#include "kit/BCGPWorkspace.h"

#include "app/WinApp.h"
#include "kit/BCGPCommandManager.h"
#include "kit/BCGPContextMenuManager.h"
#include "kit/BCGPFrameWnd.h"
#include "kit/BCGPVisualManager.h"

namespace {

CBCGPWorkspace* workspace = nullptr;
CBCGPContextMenuManager* contextMenuManager = nullptr;

BOOL DeleteKeyTree(HKEY parent, LPCSTR name);

// Deletes every subkey of an open key; FALSE at the first one that stays.
BOOL DeleteSubKeys(HKEY key)
{
    char child[256];
    for (;;)
    {
        // Reset on each pass, because the call overwrites it with the length of the name found.
        DWORD length = sizeof child;
        // Index 0 each time, since deleting a key moves the remaining ones down.
        if (::RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return TRUE;
        // Stopping here matters: index 0 would return the undeleted key forever.
        if (!DeleteKeyTree(key, child))
            return FALSE;
    }
}

BOOL DeleteKeyTree(HKEY parent, LPCSTR name)
{
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return FALSE;
    // RegDeleteKey refuses a key that still has subkeys, so the children go first.
    const BOOL ok = DeleteSubKeys(key);
    ::RegCloseKey(key);
    return ok && ::RegDeleteKeyA(parent, name) == ERROR_SUCCESS;
}

} // namespace

CBCGPWorkspace::CBCGPWorkspace() : m_bPreLoaded(FALSE), m_bStateLoaded(FALSE)
{
    // The workspace constructed last is the one BCGPGetWorkspace returns.
    workspace = this;
}

CBCGPWorkspace::~CBCGPWorkspace()
{
    if (workspace == this)
        workspace = nullptr;
}

CBCGPWorkspace* BCGPGetWorkspace()
{
    return workspace;
}

CBCGPContextMenuManager* BCGPGetContextMenuManager()
{
    return contextMenuManager;
}

void BCGCBProCleanUp()
{
    delete contextMenuManager;
    contextMenuManager = nullptr;
    CBCGPVisualManager::DestroyInstance();
    CMD_MGR.ClearAllCmdImages();
}

LPCSTR CBCGPWorkspace::SetRegistryBase(LPCSTR lpszSectionName)
{
    m_strRegSection = lpszSectionName ? lpszSectionName : "BCGWorkspace";
    return m_strRegSection;
}

CString CBCGPWorkspace::GetRegSectionPath(LPCSTR szSectionAdd) const
{
    CWinApp* app = AfxGetApp();
    // Key "K", profile "App", base "Base" and addition "Main" give Software\K\App\Base\Main; a
    // null key or profile drops its level.
    CString path = "Software\\";
    if (app && app->m_pszRegistryKey)
    {
        path += app->m_pszRegistryKey;
        path += "\\";
    }
    if (app && app->m_pszProfileName)
    {
        path += app->m_pszProfileName;
        path += "\\";
    }
    path += m_strRegSection;
    if (szSectionAdd && *szSectionAdd)
    {
        path += "\\";
        path += szSectionAdd;
    }
    return path;
}

BOOL CBCGPWorkspace::InitContextMenuManager()
{
    if (!contextMenuManager)
        contextMenuManager = new CBCGPContextMenuManager;
    return TRUE;
}

CBCGPContextMenuManager* CBCGPWorkspace::GetContextMenuManager()
{
    InitContextMenuManager();
    return contextMenuManager;
}

BOOL CBCGPWorkspace::LoadState(CBCGPFrameWnd* pFrame, LPCSTR lpszSectionName)
{
    if (!m_bPreLoaded)
    {
        // Set before the call, so that a LoadState made from within PreLoadState does not run it
        // again.
        m_bPreLoaded = TRUE;
        PreLoadState();
    }
    if (!pFrame)
        return FALSE;
    // The flag tells the result of the latest load that had a frame.
    m_bStateLoaded = pFrame->LoadBarState(GetRegSectionPath(lpszSectionName));
    return m_bStateLoaded;
}

BOOL CBCGPWorkspace::SaveState(CBCGPFrameWnd* pFrame, LPCSTR lpszSectionName)
{
    return pFrame && pFrame->SaveBarState(GetRegSectionPath(lpszSectionName));
}

BOOL CBCGPWorkspace::CleanState(LPCSTR lpszSectionName)
{
    HKEY key = nullptr;
    // A key that cannot be opened, a missing one included, gives FALSE.
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, GetRegSectionPath(lpszSectionName), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return FALSE;
    // The opened key itself and its own values remain.
    const BOOL ok = DeleteSubKeys(key);
    ::RegCloseKey(key);
    return ok;
}
