/*
 * Shows a project record in a property page and writes the two edited texts back to it.
 * OnInitDialog copies m_data into the controls, and SaveToRecord carries the texts the other way.
 * OK and the three wizard buttons each call SaveToRecord before handing over to the base class, so
 * m_data is current before the sheet moves on. The two times travel in one direction, from record
 * to screen.
 */
#include "FEMInterfaceProjectPropertyPropPage.h"

#include "SetupDialogControls.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceProjectPropertyPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceProjectPropertyPropPage, CPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceProjectPropertyPropPage::CFEMInterfaceProjectPropertyPropPage() : CPropertyPage(IDD_SETUP_PROJECT)
{
    SetPageIcon(this, IDI_SETUP_PAGE);
}

CFEMInterfaceProjectPropertyPropPage::~CFEMInterfaceProjectPropertyPropPage() {}

void CFEMInterfaceProjectPropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // These entries bind the members to their windows but move no text, which is why the texts are
    // set and fetched by hand.
    DDX_Control(pDX, IDC_SETUP_PROJECT_TEXT1, m_Text1Edit);
    DDX_Control(pDX, IDC_SETUP_PROJECT_TEXT2, m_Text2Edit);
    DDX_Control(pDX, IDC_SETUP_PROJECT_TEXT_GROUP, m_TextGroup);
    DDX_Control(pDX, IDC_SETUP_PROJECT_TIME_GROUP, m_TimeGroup);
}

BOOL CFEMInterfaceProjectPropertyPropPage::OnInitDialog()
{
    // The base call runs DoDataExchange and so attaches the controls; the members below have no
    // window before it.
    CPropertyPage::OnInitDialog();
    m_Text1Edit.SetWindowText(m_data.m_strText1);
    m_Text2Edit.SetWindowText(m_data.m_strText2);
    SetText(this, IDC_SETUP_PROJECT_CREATED, m_data.m_CreateTime.Format(LoadText(IDS_SETUP_CREATED_FORMAT)));
    SetText(this, IDC_SETUP_PROJECT_SAVED, m_data.m_SaveTime.Format(LoadText(IDS_SETUP_SAVED_FORMAT)));
    m_TextGroup.SetXPGroupStyle(CZeltGroupBox::ZGBS_ROUNDED);
    m_TimeGroup.SetXPGroupStyle(CZeltGroupBox::ZGBS_ROUNDED);
    UpdateData(FALSE);
    return TRUE;
}

int CFEMInterfaceProjectPropertyPropPage::SaveToRecord()
{
    // A failed transfer returns 0 before m_data is touched, so the record keeps its earlier texts.
    if (!UpdateData(TRUE))
        return 0;
    m_data.m_strText1 = GetText(this, IDC_SETUP_PROJECT_TEXT1);
    m_data.m_strText2 = GetText(this, IDC_SETUP_PROJECT_TEXT2);
    return 1;
}

void CFEMInterfaceProjectPropertyPropPage::OnOK()
{
    SaveToRecord();
    CPropertyPage::OnOK();
}

LRESULT CFEMInterfaceProjectPropertyPropPage::OnWizardBack()
{
    // A wizard sheet sends no apply notification and so does not reach OnOK; the wizard handlers
    // store the texts instead, also on the way back.
    SaveToRecord();
    return CPropertyPage::OnWizardBack();
}

LRESULT CFEMInterfaceProjectPropertyPropPage::OnWizardNext()
{
    SaveToRecord();
    return CPropertyPage::OnWizardNext();
}

BOOL CFEMInterfaceProjectPropertyPropPage::OnWizardFinish()
{
    SaveToRecord();
    return CPropertyPage::OnWizardFinish();
}
