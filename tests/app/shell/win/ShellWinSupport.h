#pragma once
// Helpers of the program's window tests: the English language library as the
// resource module and command states.
#include "OrvWinDlg.h"

#include "wnd/TestCmdUI.h"

#include <string>

// Makes the English language library the resource module while it lives.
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
    }
    ~EnglishResources()
    {
        AfxSetResourceHandle(m_previous);
        if (m_library)
            ::FreeLibrary(m_library);
    }
    bool Loaded() const { return m_library != nullptr; }
    EnglishResources(const EnglishResources&) = delete;
    EnglishResources& operator=(const EnglishResources&) = delete;

private:
    HMODULE m_library;
    HINSTANCE m_previous;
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
