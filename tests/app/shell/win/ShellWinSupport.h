#pragma once
// Helpers of the program's window tests: the English language library as the
// resource module and command states.
#include "OrvWinDlg.h"

#include "wnd/TestCmdUI.h"

#include <string>

// Makes the English language libraries the resource modules while it lives: the
// program's as the resource module, the library's in the library's place in the
// resource chain (as the application does at start).
class EnglishResources
{
public:
    EnglishResources()
    {
        char path[MAX_PATH] = {};
        ::GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string folder(path);
        folder = folder.substr(0, folder.find_last_of("\\/") + 1);
        m_library = ::LoadLibraryA((folder + "OrvantaResENG.dll").c_str());
        m_previous = AfxGetResourceHandle();
        if (m_library)
            AfxSetResourceHandle(m_library);
        m_pellwick = ::GetModuleHandleA("Pellwick.dll");
        m_pellwickLibrary = ::LoadLibraryA((folder + "PellwickResENG.dll").c_str());
        SwapPellwickResources(m_pellwick, m_pellwickLibrary);
    }
    ~EnglishResources()
    {
        SwapPellwickResources(m_pellwickLibrary, m_pellwick);
        if (m_pellwickLibrary)
            ::FreeLibrary(m_pellwickLibrary);
        AfxSetResourceHandle(m_previous);
        if (m_library)
            ::FreeLibrary(m_library);
    }
    bool Loaded() const { return m_library != nullptr && m_pellwickLibrary != nullptr; }
    EnglishResources(const EnglishResources&) = delete;
    EnglishResources& operator=(const EnglishResources&) = delete;

private:
    // The chain entry whose resources come from one module takes them from another.
    static void SwapPellwickResources(HINSTANCE from, HINSTANCE to)
    {
        if (!from || !to)
            return;
        AFX_MODULE_STATE* state = AfxGetModuleState();
        AfxLockGlobals(CRIT_DYNLINKLIST);
        for (CDynLinkLibrary* library = state->m_libraryList; library; library = library->m_pNextDLL)
            if (library->m_hResource == from)
                library->m_hResource = to;
        AfxUnlockGlobals(CRIT_DYNLINKLIST);
    }

    HMODULE m_library;
    HINSTANCE m_previous;
    HMODULE m_pellwick;
    HMODULE m_pellwickLibrary;
};

inline std::string Text(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return static_cast<LPCSTR>(text);
}

// Whether a command target enables a command (its update handler decides).
inline bool Enabled(CCmdTarget& target, UINT nID)
{
    CTestCmdUI state;
    state.m_nID = nID;
    target.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled != FALSE;
}

inline void Command(CCmdTarget& target, UINT nID)
{
    target.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}
