/*
 * Shows three program options as check rows and turns the checked rows back into option bits on
 * OK. The option bits are not consecutive row numbers, so kRowBits translates in both directions.
 * The caller fills m_dwOptions before the page opens and reads it after OnOK.
 */
#include "FEMInterfaceOptionsMainPage.h"

#include "ComputeCheckList.h"
#include "ComputePageIcon.h"
#include "FEMInterfaceOptionsExtraData.h"

#include "PellwickResource.h"

namespace
{
// The order must match the string IDs passed to AddRows, since the index is the row number.
const DWORD kRowBits[] = {CFEMInterfaceOptionsExtraData::OptionConsoleLog, CFEMInterfaceOptionsExtraData::OptionExtra1,
                          CFEMInterfaceOptionsExtraData::OptionExtra2};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceOptionsMainPage, CZeltPropertyPage)

CFEMInterfaceOptionsMainPage::CFEMInterfaceOptionsMainPage()
    : CZeltPropertyPage(IDD_COMPUTE_OPTIONS_MAIN), m_dwOptions(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_OPTIONS);
}

CFEMInterfaceOptionsMainPage::~CFEMInterfaceOptionsMainPage() {}

void CFEMInterfaceOptionsMainPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_OPTIONS_LIST, m_List);
    DDX_Control(pDX, IDC_COMPUTE_OPTIONS_FRAME, m_Frame);
}

BOOL CFEMInterfaceOptionsMainPage::OnInitDialog()
{
    CZeltPropertyPage::OnInitDialog();
    ComputeCheckList::SetUp(m_List);
    // Row i shows the i-th option bit.
    DWORD rows = 0;
    // With OptionConsoleLog and OptionExtra2 set, rows 0 and 2 match and rows becomes 1 | 4 = 5.
    for (int i = 0; i < 3; ++i)
        if (m_dwOptions & kRowBits[i])
            rows |= 1u << i;
    ComputeCheckList::AddRows(m_List, {IDS_COMPUTE_OPTIONS_CONSOLE, IDS_COMPUTE_OPTIONS_BIT4, IDS_COMPUTE_OPTIONS_BIT5},
                              rows);
    ComputeCheckList::FitColumn(m_List);
    return TRUE;
}

void CFEMInterfaceOptionsMainPage::OnOK()
{
    const DWORD rows = ComputeCheckList::ReadBits(m_List);
    // The value is rebuilt from zero, so bits without an entry in kRowBits are not kept.
    m_dwOptions = 0;
    for (int i = 0; i < 3; ++i)
        if (rows & (1u << i))
            m_dwOptions |= kRowBits[i];
    CZeltPropertyPage::OnOK();
}
