/*
 * Shows the option bits of the stressed-volume analysis as a list of check rows. OnInitDialog
 * builds the rows from m_Data.m_nOptions, and OnOK gathers the checks back into it, so the data
 * keeps its old bits when the page is cancelled.
 */
#include "FEMInterfaceStressedVolumeCompAdvancedPropPage.h"

#include "ComputeCheckList.h"
#include "ComputePageIcon.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceStressedVolumeCompAdvancedPropPage, CPropertyPage)

CFEMInterfaceStressedVolumeCompAdvancedPropPage::CFEMInterfaceStressedVolumeCompAdvancedPropPage()
    : CPropertyPage(IDD_COMPUTE_VOLUME_ADVANCED)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_ADVANCED);
}

CFEMInterfaceStressedVolumeCompAdvancedPropPage::~CFEMInterfaceStressedVolumeCompAdvancedPropPage() {}

void CFEMInterfaceStressedVolumeCompAdvancedPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_OPTIONS, m_OptionsList);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_OPTIONS_FRAME, m_Frame);
}

BOOL CFEMInterfaceStressedVolumeCompAdvancedPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The list is set up after the base call, whose exchange attaches m_OptionsList to its
    // control.
    ComputeCheckList::SetUp(m_OptionsList);
    ComputeCheckList::AddRows(m_OptionsList,
                              {IDS_COMPUTE_VOLUME_OPTION0, IDS_COMPUTE_VOLUME_OPTION1, IDS_COMPUTE_VOLUME_OPTION2,
                               IDS_COMPUTE_VOLUME_OPTION3, IDS_COMPUTE_VOLUME_OPTION4},
                              static_cast<DWORD>(m_Data.m_nOptions));
    return TRUE;
}

void CFEMInterfaceStressedVolumeCompAdvancedPropPage::OnOK()
{
    // The mask keeps the bits of the five rows only: 0x35 would be stored as 0x15. A sixth row
    // would need a wider mask.
    m_Data.m_nOptions = static_cast<int>(ComputeCheckList::ReadBits(m_OptionsList) & 0x1F);
    CPropertyPage::OnOK();
}
