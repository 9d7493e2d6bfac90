#pragma once
#include "wnd/CmdUI.h"

// The update state of one status-bar pane (m_pOther is the bar, m_nIndex the pane).
class ORVFRAME_API CStatusCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCSTR lpszText) override;
};
