#pragma once

#include "OrvWin.h"
#include "OrvantaCommandState.h"

// A command's state set on the framework's item of an update pass.
class COrvantaCmdUIState : public IOrvantaCommandState
{
public:
    explicit COrvantaCmdUIState(CCmdUI& cmdUI) : m_cmdUI(cmdUI) {}

    void Enable(int bOn) override { m_cmdUI.Enable(bOn ? TRUE : FALSE); }
    void SetCheck(int nCheck) override { m_cmdUI.SetCheck(nCheck); }

private:
    CCmdUI& m_cmdUI;
};
