#pragma once

#include "OrvWinDlg.h"
#include "ZeltPropertyWizard.h"

// The new-project wizard: the toolkit's wizard, whose Back and Next first tell
// the page being left, as the system does, so that each page keeps what was
// entered on it (a page that answers -1 is not left).
class CNewProjectWizard : public CZeltPropertyWizard
{
public:
    explicit CNewProjectWizard(UINT nIDCaption, CWnd* pParentWnd = nullptr);
    ~CNewProjectWizard() override;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The active page's answer to a wizard notification; -1 keeps the page.
    LRESULT AskActivePage(UINT nCode);
};
