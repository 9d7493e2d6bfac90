/*
 * Carries command-state updates to one toolbar button: the button's style is read, the affected
 * bits are replaced and the result is written back, so unrelated bits survive.
 */
#include "bars/ToolCmdUI.h"

#include "bars/ToolBar.h"

void CToolCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    CToolBar* toolBar = static_cast<CToolBar*>(m_pOther);
    UINT style = toolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
    if (!bOn)
        style = (style | TBBS_DISABLED) & ~TBBS_PRESSED;
    toolBar->SetButtonStyle(static_cast<int>(m_nIndex), style);
}

void CToolCmdUI::SetCheck(int nCheck)
{
    CToolBar* toolBar = static_cast<CToolBar*>(m_pOther);
    UINT style = toolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
    if (nCheck == 1)
        style |= TBBS_CHECKED;
    else if (nCheck == 2)
        style |= TBBS_INDETERMINATE;
    // Even nCheck 0 adds TBBS_CHECKBOX, so a plain button becomes a check button here.
    toolBar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
}

void CToolCmdUI::SetText(LPCSTR)
{
    // Buttons show images; their text stays.
}
