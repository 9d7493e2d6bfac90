/*
 * Finds resources and strings by asking a list of modules in turn. ChainModules copies the order
 * into a vector, holding the library lock only while it walks the chain, and both searches then
 * work on that copy without the lock. An unset resource handle falls back to the instance handle,
 * and that one to the module of the running program.
 */
#include "app/ResourceChain.h"

#include "app/DynLinkLibrary.h"
#include "app/ModuleState.h"

#include <vector>

HINSTANCE AfxGetInstanceHandle()
{
    HINSTANCE instance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    return instance ? instance : ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    HINSTANCE resource = AfxGetModuleState()->m_hCurrentResourceHandle;
    return resource ? resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

namespace {

bool Holds(HINSTANCE module, LPCSTR name, LPCSTR type)
{
    return module && ::FindResourceA(module, name, type) != nullptr;
}

// The modules in the order the chain searches them.
std::vector<HINSTANCE> ChainModules()
{
    std::vector<HINSTANCE> modules;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Collects either the ordinary or the system libraries; both flags are reduced to true or
    // false first, since a BOOL may hold other nonzero values.
    auto libraries = [&](BOOL system) {
        AfxLockGlobals(CRIT_DYNLINKLIST);
        for (CDynLinkLibrary* library = state->m_libraryList; library; library = library->m_pNextDLL)
            if ((library->m_bSystem != FALSE) == (system != FALSE))
                modules.push_back(library->m_hResource);
        AfxUnlockGlobals(CRIT_DYNLINKLIST);
    };
    // The application's resources normally come first and so override the others. When the module
    // state itself is marked as system, they move behind the language satellite.
    if (!state->m_bSystem)
        modules.push_back(AfxGetResourceHandle());
    libraries(FALSE);
    // This may be null; Holds turns a null module down, so the searches need no check of their
    // own.
    modules.push_back(state->m_appLangDLL);
    if (state->m_bSystem)
        modules.push_back(AfxGetResourceHandle());
    libraries(TRUE);
    return modules;
}

} // namespace

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
    for (HINSTANCE module : ChainModules())
        if (Holds(module, lpszName, lpszType))
            return module;
    return AfxGetResourceHandle();
}

int AfxLoadString(UINT nID, LPSTR lpszBuf, UINT nMaxBuf)
{
    if (!lpszBuf || nMaxBuf == 0)
        return 0;
    // Strings come in blocks of sixteen: a module whose block lacks this one
    // hands the search on to the next module that holds the block.
    LPCSTR block = MAKEINTRESOURCEA((nID >> 4) + 1);
    // Id 0xE001, for example, lies in block 0xE00 + 1 = 0xE01. The buffer is emptied first, so a
    // failed search leaves an empty string.
    lpszBuf[0] = 0;
    for (HINSTANCE module : ChainModules())
    {
        if (!Holds(module, block, MAKEINTRESOURCEA(6)))
            continue;
        const int length = ::LoadStringA(module, nID, lpszBuf, static_cast<int>(nMaxBuf));
        // Length 0 counts as missing, so an empty string also sends the search on.
        if (length > 0)
            return length;
        lpszBuf[0] = 0;
    }
    return 0;
}

BOOL AfxLoadString(UINT nID, CString& rString)
{
    // Strings of any length load whole.
    std::vector<char> buffer(256);
    for (;;)
    {
        const int length = AfxLoadString(nID, buffer.data(), static_cast<UINT>(buffer.size()));
        if (length == 0)
            return FALSE;
        // A full buffer may hold a cut string: 255 characters in 256 bytes lead to another try
        // with 512. Doubling ends at 131072 bytes, where the text is taken as it is.
        if (length < static_cast<int>(buffer.size()) - 1)
        {
            rString = buffer.data();
            return TRUE;
        }
        if (buffer.size() > 65536)
        {
            rString = buffer.data();
            return TRUE;
        }
        buffer.resize(buffer.size() * 2);
    }
}
