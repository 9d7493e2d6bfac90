/*
 * Wraps one page's PROPSHEETPAGE record and turns the sheet's PSN_ notifications into virtual
 * calls on the page object. Before the system gets the record, PrepareTemplate finds the dialog
 * template through the resource chain and refreshes the record's pointers. When the page's window
 * is created, PageDlgProc takes the object from the record's lParam and attaches it to the window.
 * From then on OnNotify calls the handlers, translates their answers into the values the system
 * expects and reports the outcome to the owning CPropertySheet.
 */
#include "dlg/PropertyPage.h"

#include "app/ResourceChain.h"
#include "dlg/PropertySheet.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() : m_bFirstSetActive(TRUE), m_nIDTemplate(0)
{
    // Puts m_psp into a defined state without a template; the other constructors delegate here and
    // then fill the record again.
    CommonConstruct(nullptr, 0);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage()
{
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption) : CPropertyPage()
{
    Construct(lpszTemplateName, nIDCaption);
}

CPropertyPage::~CPropertyPage()
{
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}

void CPropertyPage::Construct(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption);
}

void CPropertyPage::CommonConstruct(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    std::memset(&m_psp, 0, sizeof m_psp);
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = 0;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = lpszTemplateName;
    m_psp.pfnDlgProc = &CPropertyPage::PageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    m_lpszTemplateName = lpszTemplateName;
    // A template given by number is a pointer with only its low word set, so MAKEINTRESOURCE(130)
    // yields 130. A template given by name yields 0, and a wizard jump cannot address that page.
    m_nIDTemplate = IS_INTRESOURCE(lpszTemplateName) ? LOWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName)) : 0;
    m_nIDHelp = m_nIDTemplate;
    // Without a caption string PSP_USETITLE stays off and the title comes from the dialog
    // template.
    if (nIDCaption && m_strCaption.LoadString(nIDCaption))
    {
        m_psp.pszTitle = m_strCaption;
        m_psp.dwFlags |= PSP_USETITLE;
    }
    m_bFirstSetActive = TRUE;
}

void CPropertyPage::PrepareTemplate()
{
    m_psp.pfnDlgProc = &CPropertyPage::PageDlgProc;
    m_psp.lParam = reinterpret_cast<LPARAM>(this);
    // The record only borrows the string's buffer, which an assignment to m_strCaption may have
    // moved since construction.
    if (!m_strCaption.IsEmpty() && (m_psp.dwFlags & PSP_USETITLE))
        m_psp.pszTitle = m_strCaption;
    if ((m_psp.dwFlags & PSP_USEICONID) && m_psp.pszIcon)
        m_psp.hInstance = AfxFindResourceHandle(m_psp.pszIcon, RT_GROUP_ICON);
    // A page prepared before stops here: pResource shares its storage with pszTemplate, so the
    // resource name is gone from the record after the first load.
    if (m_psp.dwFlags & PSP_DLGINDIRECT)
        return;
    // Resource pages come from whichever module of the chain holds them.
    HINSTANCE hInst = AfxFindResourceHandle(m_psp.pszTemplate, RT_DIALOG);
    HRSRC hResource = ::FindResourceA(hInst, m_psp.pszTemplate, RT_DIALOG);
    HGLOBAL hTemplate = hResource ? ::LoadResource(hInst, hResource) : nullptr;
    if (hTemplate)
    {
        m_psp.pResource = static_cast<LPCDLGTEMPLATEA>(::LockResource(hTemplate));
        m_psp.dwFlags |= PSP_DLGINDIRECT;
        // hInstance serves icon and template alike. A page with an icon id keeps the icon's
        // module, since the template is now passed as memory.
        if (!(m_psp.dwFlags & PSP_USEICONID))
            m_psp.hInstance = hInst;
    }
}

INT_PTR CALLBACK CPropertyPage::PageDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // With WM_INITDIALOG the system passes the page record, whose lParam CommonConstruct set to
    // the object.
    const PROPSHEETPAGEA* psp = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    CPropertyPage* page = psp ? reinterpret_cast<CPropertyPage*>(psp->lParam) : nullptr;
    if (!page)
        return TRUE;
    if (!CWnd::FromHandlePermanent(hWnd))
        page->SubclassWindow(hWnd);
    // A CException must not unwind through the system code that called this procedure, so it ends
    // here.
    try
    {
        return page->HandleInitDialog(0, 0);
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
}

CPropertySheet* CPropertyPage::GetSheet() const
{
    // Null unless the parent window has a CPropertySheet permanently attached, so callers check
    // the result.
    return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CPropertyPage::CancelToClose()
{
    ::SendMessageA(::GetParent(m_hWnd), PSM_CANCELTOCLOSE, 0, 0);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    if (!m_hWnd)
        return;
    ::SendMessageA(::GetParent(m_hWnd), bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

LRESULT CPropertyPage::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(::GetParent(m_hWnd), PSM_QUERYSIBLINGS, wParam, lParam);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

// Empty on purpose: closing belongs to the sheet, and a page must not end its own window as a
// dialog would.
void CPropertyPage::OnOK()
{
}

void CPropertyPage::OnCancel()
{
}

BOOL CPropertyPage::OnSetActive()
{
    // CreateSheet sets the flag for each new window. The first activation only clears it; later
    // ones reload the controls from the members.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // Failed validation returns FALSE, which OnNotify turns into a refusal to leave the page.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

LRESULT CPropertyPage::MapWizardResult(LRESULT result)
{
    if (result == 0 || result == -1)
        return result;
    CPropertySheet* sheet = GetSheet();
    if (!sheet)
        return -1;
    // If a handler returns 130 and the page at index 2 has that template id, page 2 is activated
    // and the wizard is told to stay. An id without a page also ends in -1, so nothing moves.
    for (int i = 0; i < sheet->GetPageCount(); ++i)
    {
        if (sheet->GetPage(i)->m_nIDTemplate == static_cast<UINT>(result))
        {
            sheet->SetActivePage(i);
            break;
        }
    }
    // The jump is made; the sheet itself stays where the jump put it.
    return -1;
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    // Only the sheet's own notifications are handled below; those of the page's controls go to
    // CDialog.
    if (header->hwndFrom != ::GetParent(m_hWnd))
        return CDialog::OnNotify(wParam, lParam, pResult);
    LRESULT result = 0;
    switch (header->code)
    {
    case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        break;
    case PSN_KILLACTIVE:
        // The system reads nonzero as a refusal here, the reverse of the handler's TRUE, hence the
        // negation; cancel and finish work alike.
        result = !OnKillActive();
        break;
    case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        break;
    case PSN_RESET:
        OnReset();
        break;
    case PSN_QUERYCANCEL:
        result = !OnQueryCancel();
        break;
    case PSN_WIZBACK:
        result = MapWizardResult(OnWizardBack());
        break;
    case PSN_WIZNEXT:
        result = MapWizardResult(OnWizardNext());
        break;
    case PSN_WIZFINISH:
        result = !OnWizardFinish();
        break;
    case PSN_HELP:
        ::SendMessageA(m_hWnd, WM_COMMAND, ID_HELP, 0);
        break;
    default:
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    if (CPropertySheet* sheet = GetSheet())
    {
        // A reset cannot be refused and so always counts as accepted; apply and finish count only
        // when the handler agreed. Other codes pass FALSE, which the sheet ignores.
        const BOOL accepted = header->code == (UINT)PSN_RESET || (header->code == (UINT)PSN_APPLY && result == PSNRET_NOERROR) ||
                              (header->code == (UINT)PSN_WIZFINISH && result == 0);
        sheet->OnPageNotified(header->code, accepted);
    }
    // The sheet reads the answer from the dialog's result slot.
    ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, result);
    *pResult = result;
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // The sheet handles the dialog keys of its pages.
    return CWnd::PreTranslateMessage(pMsg);
}
