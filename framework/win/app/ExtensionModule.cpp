/*
 * Fills an extension library's state on attach, and on detach finds and deletes the chain links
 * that belong to it.
 */
#include "app/ExtensionModule.h"

#include "app/DynLinkLibrary.h"
#include "app/ModuleState.h"

#include <vector>

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule)
{
    if (!hModule)
        return FALSE;
    if (state.bInitialized)
        return TRUE;
    char path[MAX_PATH];
    // The path itself is not used; the call only proves that the handle names a loaded module.
    if (!::GetModuleFileNameA(hModule, path, MAX_PATH))
        return FALSE;
    state.bInitialized = TRUE;
    state.hModule = hModule;
    state.hResource = hModule;
    state.pFirstSharedClass = nullptr;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll)
{
    if (!state.bInitialized)
        return;
    // Links are gathered first and deleted after the walk, because each destructor unlinks itself
    // and would change the chain under the loop.
    std::vector<CDynLinkLibrary*> doomed;
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library; library = library->m_pNextDLL)
        if (bAll ? !library->m_bSystem : library->m_hModule == state.hModule)
            doomed.push_back(library);
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library : doomed)
        delete library;
    state.bInitialized = FALSE;
}
