#include "FEMInterfaceReportWIMainPage.h"

#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportWnd.h"
#include "ReportPageIcon.h"
#include "ReportResultMainPage.h"

#include "../../../resources/PellwickResource.h"

namespace
{
const UINT kPageIcon = 2111;
const ReportResultMainIds kIds = {IDC_REPORT_WI_MAIN_SHOW, IDC_REPORT_WI_MAIN_SET, IDC_REPORT_WI_MAIN_ADD, IDC_REPORT_WI_MAIN_AUTO, 62422, 2, 0x201000};

void AddPictures(CFEMInterfaceReportItemGroup* pGroup)
{
    static_cast<CFEMInterfaceReportWIResults*>(pGroup)->AddPictures();
}
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIMainPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportWIMainPage, CPropertyPage)
    ON_BN_CLICKED(IDC_REPORT_WI_MAIN_SHOW, OnShowProperty)
    ON_BN_CLICKED(IDC_REPORT_WI_MAIN_SET, OnSetProperty)
    ON_BN_CLICKED(IDC_REPORT_WI_MAIN_ADD, OnAddObject)
    ON_BN_CLICKED(IDC_REPORT_WI_MAIN_AUTO, OnAddAuto)
END_MESSAGE_MAP()

CFEMInterfaceReportWIMainPage::CFEMInterfaceReportWIMainPage()
    : CPropertyPage(IDD_REPORT_WI_MAIN_PAGE), m_pItem(nullptr), m_nOptions(0), m_nReportMode(0)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportWIMainPage::~CFEMInterfaceReportWIMainPage() {}

void CFEMInterfaceReportWIMainPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_SHOW, m_buttons[0]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_SET, m_buttons[1]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_ADD, m_buttons[2]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_AUTO, m_buttons[3]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_OPTIONS, m_listOptions);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_GROUP1, m_groups[0]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_GROUP2, m_groups[1]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_GROUP3, m_groups[2]);
    DDX_Control(pDX, IDC_REPORT_WI_MAIN_GROUP4, m_groups[3]);
    DDX_Text(pDX, IDC_REPORT_WI_MAIN_CAPTION, m_strCaption);
}

BOOL CFEMInterfaceReportWIMainPage::CommandsWork() const
{
    return m_pItem != nullptr && m_pItem->GetParentWnd() != nullptr && (m_nReportMode & 0xF) == 2;
}

BOOL CFEMInterfaceReportWIMainPage::OptionRowShown() const
{
    return (m_nReportMode & 0xF) == 2;
}

BOOL CFEMInterfaceReportWIMainPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_pItem != nullptr && m_pItem->GetParentWnd() != nullptr)
    {
        m_strCaption = m_pItem->m_strCaption;
        m_nOptions = m_pItem->m_nOptions;
        m_nReportMode = m_pItem->GetParentWnd()->GetReportMode();
    }
    ReportResultMainPage::Init(kIds, m_buttons, m_listOptions, CommandsWork(), OptionRowShown(), m_nOptions);
    // The computation sheet is not offered here yet.
    m_buttons[0].EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CFEMInterfaceReportWIMainPage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    m_nOptions = ReportResultMainPage::ReadOption(m_listOptions, OptionRowShown());
    if (m_pItem != nullptr)
    {
        m_pItem->m_strCaption = m_strCaption;
        m_pItem->m_nOptions = m_nOptions;
    }
    return TRUE;
}

void CFEMInterfaceReportWIMainPage::OnShowProperty() {}

void CFEMInterfaceReportWIMainPage::OnSetProperty()
{
    if (CommandsWork())
        m_pItem->ApplyCurrentProjectSettings();
}

void CFEMInterfaceReportWIMainPage::OnAddObject()
{
    if (CommandsWork())
        ReportResultMainPage::AddObject(this, kIds, m_pItem, m_nReportMode);
}

void CFEMInterfaceReportWIMainPage::OnAddAuto()
{
    if (CommandsWork())
        ReportResultMainPage::AddAuto(this, kIds, m_pItem, AddPictures);
}
