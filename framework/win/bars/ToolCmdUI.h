#pragma once
#include "wnd/CmdUI.h"

// The update state of one toolbar button (m_pOther is the toolbar, m_nIndex the button).
class ORVFRAME_API CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetText(LPCSTR lpszText) override;
};
