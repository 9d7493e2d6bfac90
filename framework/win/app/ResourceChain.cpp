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

HINSTANCE SearchLibraries(LPCSTR name, LPCSTR type, BOOL system)
{
    HINSTANCE found = nullptr;
    AfxLockGlobals(CRIT_DYNLINKLIST);
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_libraryList; library; library = library->m_pNextDLL)
    {
        if ((library->m_bSystem != FALSE) == (system != FALSE) && Holds(library->m_hResource, name, type))
        {
            found = library->m_hResource;
            break;
        }
    }
    AfxUnlockGlobals(CRIT_DYNLINKLIST);
    return found;
}

} // namespace

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (!state->m_bSystem && Holds(AfxGetResourceHandle(), lpszName, lpszType))
        return AfxGetResourceHandle();
    if (HINSTANCE library = SearchLibraries(lpszName, lpszType, FALSE))
        return library;
    if (Holds(state->m_appLangDLL, lpszName, lpszType))
        return state->m_appLangDLL;
    if (state->m_bSystem && Holds(AfxGetResourceHandle(), lpszName, lpszType))
        return AfxGetResourceHandle();
    if (HINSTANCE library = SearchLibraries(lpszName, lpszType, TRUE))
        return library;
    return AfxGetResourceHandle();
}

int AfxLoadString(UINT nID, LPSTR lpszBuf, UINT nMaxBuf)
{
    if (!lpszBuf || nMaxBuf == 0)
        return 0;
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), MAKEINTRESOURCEA(6));
    const int length = ::LoadStringA(module, nID, lpszBuf, static_cast<int>(nMaxBuf));
    if (length <= 0)
        lpszBuf[0] = 0;
    return length > 0 ? length : 0;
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
