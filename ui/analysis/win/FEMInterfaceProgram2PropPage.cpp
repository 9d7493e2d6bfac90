/*
 * Offers saving and loading of results as two check rows. Unlike a page with a translation table,
 * it uses the row bits directly as m_nResultsOptions, which the caller sets before opening and
 * reads after OnOK.
 */
#include "FEMInterfaceProgram2PropPage.h"

#include "ComputeCheckList.h"
#include "ComputePageIcon.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceProgram2PropPage, CZeltPropertyPage)

CFEMInterfaceProgram2PropPage::CFEMInterfaceProgram2PropPage()
    : CZeltPropertyPage(IDD_COMPUTE_PROGRAM2), m_nResultsOptions(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_OPTIONS);
}

CFEMInterfaceProgram2PropPage::~CFEMInterfaceProgram2PropPage() {}

void CFEMInterfaceProgram2PropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM2_LIST, m_List);
}

BOOL CFEMInterfaceProgram2PropPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    ComputeCheckList::SetUp(m_List);
    // Row order is tied to the flag values, so rows cannot be reordered alone.
    ComputeCheckList::AddRows(m_List, {IDS_COMPUTE_PROGRAM2_SAVE, IDS_COMPUTE_PROGRAM2_LOAD},
                              static_cast<DWORD>(m_nResultsOptions));
    return TRUE;
}

void CFEMInterfaceProgram2PropPage::OnOK()
{
    // The mask keeps just the two known flags.
    m_nResultsOptions = static_cast<int>(ComputeCheckList::ReadBits(m_List) & (SaveResults | LoadResults));
    CZeltPropertyPage::OnOK();
}
