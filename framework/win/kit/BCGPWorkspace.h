#pragma once
#include "app/AfxCore.h"

class CBCGPFrameWnd;
class CBCGPContextMenuManager;

// The application's share of the kit: the registry base of the stored layout
// (HKEY_CURRENT_USER\Software\<key>\<application>\<base>), the context-menu
// manager, and the loading and saving of the frame's layout. The application
// object derives from it besides its application class.
class ORVFRAME_API CBCGPWorkspace
{
public:
    CBCGPWorkspace();
    virtual ~CBCGPWorkspace();

    LPCSTR SetRegistryBase(LPCSTR lpszSectionName = nullptr);
    LPCSTR GetRegistryBase() const { return m_strRegSection; }
    // The registry path (below HKEY_CURRENT_USER) of the base, with szSectionAdd appended.
    CString GetRegSectionPath(LPCSTR szSectionAdd = "") const;

    BOOL InitContextMenuManager();
    CBCGPContextMenuManager* GetContextMenuManager();

    // Called once before the first layout is loaded (context menus are registered here).
    virtual void PreLoadState() {}
    virtual BOOL LoadState(CBCGPFrameWnd* pFrame, LPCSTR lpszSectionName = nullptr);
    virtual BOOL SaveState(CBCGPFrameWnd* pFrame, LPCSTR lpszSectionName = nullptr);
    // Deletes every subkey of the base (the stored layout) with all below it.
    BOOL CleanState(LPCSTR lpszSectionName = nullptr);
    BOOL IsStateLoaded() const { return m_bStateLoaded; }

protected:
    CString m_strRegSection;
    BOOL m_bPreLoaded;
    BOOL m_bStateLoaded;
};

// The workspace of the process, or null.
ORVFRAME_API CBCGPWorkspace* BCGPGetWorkspace();
ORVFRAME_API CBCGPContextMenuManager* BCGPGetContextMenuManager();
// The kit's global clean-up: its managers and shared state go.
ORVFRAME_API void BCGCBProCleanUp();
