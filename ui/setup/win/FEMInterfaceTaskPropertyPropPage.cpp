/*
 * Lets the user choose the problem kind and the element order and keeps both in m_data.
 * OnInitDialog loads the controls from m_data; OK and the wizard's Back, Next and Finish all store
 * through SaveToRecord before the base class carries on.
 */
#include "FEMInterfaceTaskPropertyPropPage.h"

#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceTaskPropertyPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceTaskPropertyPropPage, CPropertyPage)
END_MESSAGE_MAP()

namespace
{
// Orders 2 to 4 pass unchanged and anything else becomes 2, so a stored 7 opens as 2.
int ValidOrder(int order) { return order >= 2 && order <= 4 ? order : 2; }
} // namespace

CFEMInterfaceTaskPropertyPropPage::CFEMInterfaceTaskPropertyPropPage()
    : CPropertyPage(IDD_SETUP_TASK), m_nElementOrder(2)
{
    SetPageIcon(this, IDI_SETUP_PAGE);
}

CFEMInterfaceTaskPropertyPropPage::~CFEMInterfaceTaskPropertyPropPage() {}

INT_PTR CFEMInterfaceTaskPropertyPropPage::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceTaskPropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUP_TASK_TYPE, m_TaskTypeCombo);
    DDX_Control(pDX, IDC_SETUP_TASK_ORDER2, m_Order2Radio);
    DDX_Control(pDX, IDC_SETUP_TASK_ORDER3, m_Order3Radio);
    DDX_Control(pDX, IDC_SETUP_TASK_ORDER4, m_Order4Radio);
    DDX_Control(pDX, IDC_SETUP_TASK_GROUP, m_OrderGroup);
    DDX_RadioZelt(pDX, IDC_SETUP_TASK_ORDER2, m_nElementOrder);
}

BOOL CFEMInterfaceTaskPropertyPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The position in the list is the stored task type, 0 for the first text to 2 for the last, so
    // the order here must stay and the combo must not sort.
    for (UINT text : {IDS_SETUP_TASK_PLANE, IDS_SETUP_TASK_AXISYMMETRIC, IDS_SETUP_TASK_MAGNETOSTATIC})
        m_TaskTypeCombo.AddString(LoadText(text));
    m_TaskTypeCombo.SetCurSel(m_data.m_nTaskType);
    m_data.m_nElementOrder = ValidOrder(m_data.m_nElementOrder);
    m_nElementOrder = m_data.m_nElementOrder;
    // The radio numbers are the element orders themselves, so m_nElementOrder needs no conversion.
    m_Order2Radio.SetRadioNumber(2);
    m_Order3Radio.SetRadioNumber(3);
    m_Order4Radio.SetRadioNumber(4);
    // Order 4 cannot be clicked, yet ValidOrder accepts it, so a record that already has it keeps
    // it.
    m_Order4Radio.EnableWindow(FALSE);
    m_OrderGroup.SetXPGroupStyle(CZeltGroupBox::ZGBS_ROUNDED);
    UpdateData(FALSE);
    return TRUE;
}

// Returns 0 and leaves m_data untouched if the exchange with the controls fails, otherwise 1.
int CFEMInterfaceTaskPropertyPropPage::SaveToRecord()
{
    if (!UpdateData(TRUE))
        return 0;
    // A kind the combo does not offer stays as it was.
    const int selection = m_TaskTypeCombo.GetCurSel();
    if (selection >= 0)
        m_data.m_nTaskType = selection;
    m_nElementOrder = ValidOrder(m_nElementOrder);
    m_data.m_nElementOrder = m_nElementOrder;
    return 1;
}

void CFEMInterfaceTaskPropertyPropPage::OnOK()
{
    SaveToRecord();
    CPropertyPage::OnOK();
}

// Going back stores the choices too, just as going forward does.
LRESULT CFEMInterfaceTaskPropertyPropPage::OnWizardBack()
{
    SaveToRecord();
    return CPropertyPage::OnWizardBack();
}

LRESULT CFEMInterfaceTaskPropertyPropPage::OnWizardNext()
{
    SaveToRecord();
    return CPropertyPage::OnWizardNext();
}

BOOL CFEMInterfaceTaskPropertyPropPage::OnWizardFinish()
{
    SaveToRecord();
    return CPropertyPage::OnWizardFinish();
}
