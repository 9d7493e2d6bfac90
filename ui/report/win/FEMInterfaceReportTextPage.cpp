/*
 * Shows a text item's string in an edit control and stores it back when the page is left. The
 * string bypasses DDX: it is copied straight between the control and the item, so the page keeps
 * no copy of its own, and without an item both directions do nothing.
 */
#include "FEMInterfaceReportTextPage.h"

#include "FEMInterfaceReportText.h"

#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2153;
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportTextPage, CPropertyPage)

CFEMInterfaceReportTextPage::CFEMInterfaceReportTextPage() : CPropertyPage(IDD_REPORT_TEXT_PAGE), m_pItem(nullptr)
{
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(kPageIcon));
    if (hIcon != nullptr)
    {
        m_psp.dwFlags |= PSP_USEHICON;
        m_psp.hIcon = hIcon;
    }
}

CFEMInterfaceReportTextPage::~CFEMInterfaceReportTextPage() {}

void CFEMInterfaceReportTextPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_TEXT, m_editText);
    DDX_Control(pDX, IDC_REPORT_TEXT_GROUP, m_Group);
}

BOOL CFEMInterfaceReportTextPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_pItem != nullptr)
        m_editText.SetWindowText(m_pItem->m_strText);
    return TRUE;
}

BOOL CFEMInterfaceReportTextPage::OnKillActive()
{
    // A refusal by the base class keeps the page active and the item unchanged.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pItem != nullptr)
        m_editText.GetWindowText(m_pItem->m_strText);
    return TRUE;
}
