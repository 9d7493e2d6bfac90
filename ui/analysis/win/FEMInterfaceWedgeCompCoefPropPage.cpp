/*
 * Edits a single choice out of five radio buttons, carried from m_Data.m_nMethod to m_nClass and
 * back on OK.
 */
#include "FEMInterfaceWedgeCompCoefPropPage.h"

#include "ComputePageIcon.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The position in this table is the number given to the button, and so the value stored.
const int kClassButtons[] = {IDC_COMPUTE_WEDGE_CLASS0, IDC_COMPUTE_WEDGE_CLASS1, IDC_COMPUTE_WEDGE_CLASS2,
                             IDC_COMPUTE_WEDGE_CLASS3, IDC_COMPUTE_WEDGE_CLASS4};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceWedgeCompCoefPropPage, CPropertyPage)

CFEMInterfaceWedgeCompCoefPropPage::CFEMInterfaceWedgeCompCoefPropPage()
    : CPropertyPage(IDD_COMPUTE_WEDGE_COEF), m_nClass(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_COEF);
}

CFEMInterfaceWedgeCompCoefPropPage::~CFEMInterfaceWedgeCompCoefPropPage() {}

void CFEMInterfaceWedgeCompCoefPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kClassButtons[i], m_ClassButtons[i]);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_CLASS_FRAME, m_Frame);
    // The buttons get their numbers 0 to 4 before DDX_RadioZelt shows m_nClass.
    if (!pDX->m_bSaveAndValidate)
        for (int i = 0; i < 5; ++i)
            m_ClassButtons[i].SetRadioNumber(i);
    DDX_RadioZelt(pDX, IDC_COMPUTE_WEDGE_CLASS0, m_nClass);
}

BOOL CFEMInterfaceWedgeCompCoefPropPage::OnInitDialog()
{
    // Set before the base call, which selects the button for it.
    m_nClass = m_Data.m_nMethod;
    return CPropertyPage::OnInitDialog();
}

void CFEMInterfaceWedgeCompCoefPropPage::OnOK()
{
    m_Data.m_nMethod = m_nClass;
    CPropertyPage::OnOK();
}
