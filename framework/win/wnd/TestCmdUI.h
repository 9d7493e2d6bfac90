#pragma once
#include "wnd/CmdUI.h"

// Collects what an update handler decides without touching any item: a command
// whose update handler disables it is not executed.
class ORVFRAME_API CTestCmdUI : public CCmdUI
{
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn = TRUE) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}

    BOOL m_bEnabled;
};
