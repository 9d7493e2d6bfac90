#pragma once

#include "OrvWinDlg.h"

// A page of the new-project wizard (project, task, units): it shows what the
// new project will take and sets the wizard's buttons for its place.
class CNewProjectPage : public CPropertyPage
{
public:
    CNewProjectPage(UINT nIDTemplate, BOOL bFirst, BOOL bLast);
    ~CNewProjectPage() override;

    BOOL OnSetActive() override;

private:
    BOOL m_bFirst;
    BOOL m_bLast;
};
