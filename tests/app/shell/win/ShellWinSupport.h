#pragma once
// Helpers of the program's window tests: the English language library as the
// resource module and command states.
#include "LanguageLibrary.h"
#include "OrvWinDlg.h"

#include "wnd/TestCmdUI.h"

#include <string>

// Makes the English language libraries the resource modules while it lives: the
// program's as the resource module, the library's in the library's place in the
// resource chain (as the application does at start).
class EnglishResources
{
public:
    bool Loaded() const { return m_program.Loaded() && m_pellwick.Loaded(); }

private:
    harness::LanguageLibrary m_program{"OrvantaResENG.dll", harness::LanguageModule::asProgram};
    harness::LanguageLibrary m_pellwick{"PellwickResENG.dll", "Pellwick.dll", harness::LanguageModule::asProgram};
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
