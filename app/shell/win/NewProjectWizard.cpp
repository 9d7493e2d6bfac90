/*
 * Makes Back and Next ask the page being left before the toolkit's wizard acts on the click.
 * OnCommand turns the button into a notification code, AskActivePage sends it, and an answer of -1
 * swallows the click.
 */
#include "NewProjectWizard.h"

CNewProjectWizard::CNewProjectWizard(UINT nIDCaption, CWnd* pParentWnd) : CZeltPropertyWizard(nIDCaption, pParentWnd)
{
}

CNewProjectWizard::~CNewProjectWizard()
{
}

BOOL CNewProjectWizard::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bButtonsAutoMode && HIWORD(wParam) == BN_CLICKED)
    {
        const UINT code = LOWORD(wParam) == ID_WIZBACK ? PSN_WIZBACK : LOWORD(wParam) == ID_WIZNEXT ? PSN_WIZNEXT : 0;
        if (code && AskActivePage(code) == -1)
            return TRUE;
    }
    return CZeltPropertyWizard::OnCommand(wParam, lParam);
}

LRESULT CNewProjectWizard::AskActivePage(UINT nCode)
{
    CPropertyPage* page = GetActivePage();
    // Without a page window there is nobody to ask, and 0 lets the move go on.
    if (!page || !AfxGetSafeHwnd(page))
        return 0;
    PSHNOTIFY notify = {};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = 0;
    notify.hdr.code = nCode;
    page->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
    // A dialog procedure leaves its answer to a notification in DWLP_MSGRESULT, so it is read from
    // there and not from what SendMessage returns.
    return ::GetWindowLongPtr(AfxGetSafeHwnd(page), DWLP_MSGRESULT);
}
