/*
 * Edits the wedge report's file settings and seven option flags. The report switch and path go
 * through working members and DoDataExchange, while the flags live in the check list and are read
 * from it directly in OnOK. m_bEnableReport can turn the report controls off as a whole, whatever
 * the switch says.
 */
#include "FEMInterfaceWedgeCompAdvancedPropPage.h"

#include "ComputeCheckList.h"
#include "ComputePageIcon.h"
#include "ComputeReportFile.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceWedgeCompAdvancedPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceWedgeCompAdvancedPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_CREATE_REPORT, OnCreateReport)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_BROWSE, OnFileBrowse)
END_MESSAGE_MAP()

CFEMInterfaceWedgeCompAdvancedPropPage::CFEMInterfaceWedgeCompAdvancedPropPage()
    : CPropertyPage(IDD_COMPUTE_WEDGE_ADVANCED), m_bEnableReport(1), m_bCreateReport(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_ADVANCED);
}

CFEMInterfaceWedgeCompAdvancedPropPage::~CFEMInterfaceWedgeCompAdvancedPropPage() {}

void CFEMInterfaceWedgeCompAdvancedPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_CREATE_REPORT, m_CreateCheck);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_REPORT_PATH, m_PathEdit);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_BROWSE, m_BrowseButton);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OPTIONS, m_OptionsList);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_REPORT_FRAME, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OPTIONS_FRAME, m_Frames[1]);
    DDX_CheckZelt(pDX, IDC_COMPUTE_WEDGE_CREATE_REPORT, m_bCreateReport);
    DDX_Text(pDX, IDC_COMPUTE_WEDGE_REPORT_PATH, m_strReportFile);
}

BOOL CFEMInterfaceWedgeCompAdvancedPropPage::OnInitDialog()
{
    // Loaded before the base call, whose transfer shows the members in the controls.
    m_bCreateReport = m_Data.m_nCreateReport;
    m_strReportFile = m_Data.m_strReportFile;
    CPropertyPage::OnInitDialog();
    m_BrowseButton.SetImage(IDB_COMPUTE_BROWSE, RGB(192, 192, 192));
    // Enabling must follow the base call, which attaches the controls.
    EnablePath();
    m_CreateCheck.EnableWindow(m_bEnableReport != 0);
    m_BrowseButton.EnableWindow(m_bEnableReport != 0);
    ComputeCheckList::SetUp(m_OptionsList);
    // Seven rows, started from the stored flags; a change in their number also needs a new mask in
    // OnOK.
    ComputeCheckList::AddRows(m_OptionsList,
                              {IDS_COMPUTE_WEDGE_OPTION0, IDS_COMPUTE_WEDGE_OPTION1, IDS_COMPUTE_WEDGE_OPTION2,
                               IDS_COMPUTE_WEDGE_OPTION3, IDS_COMPUTE_WEDGE_OPTION4, IDS_COMPUTE_WEDGE_OPTION5,
                               IDS_COMPUTE_WEDGE_OPTION6},
                              static_cast<DWORD>(m_Data.m_nOptions));
    return TRUE;
}

void CFEMInterfaceWedgeCompAdvancedPropPage::EnablePath()
{
    // Both flags must be nonzero: with the report switched on but m_bEnableReport at 0, the path
    // stays disabled.
    m_PathEdit.EnableWindow(m_bCreateReport != 0 && m_bEnableReport != 0);
}

void CFEMInterfaceWedgeCompAdvancedPropPage::OnCreateReport()
{
    if (!UpdateData(TRUE))
        return;
    EnablePath();
    // An empty path opens the file choice at once; a path already given is left alone.
    if (m_bCreateReport && m_strReportFile.IsEmpty())
        OnFileBrowse();
}

void CFEMInterfaceWedgeCompAdvancedPropPage::OnFileBrowse()
{
    // Saves what was typed before the members are passed on and written back to the controls.
    if (!UpdateData(TRUE))
        return;
    ComputeReportFile::Browse(m_strReportFile, m_bCreateReport, "Report_wedge.html", nullptr);
    EnablePath();
    UpdateData(FALSE);
}

void CFEMInterfaceWedgeCompAdvancedPropPage::OnOK()
{
    // 0x7F is binary 1111111, bits 0 to 6, for the seven options; the bit of an eighth row would
    // be cut off.
    m_Data.m_nOptions = static_cast<int>(ComputeCheckList::ReadBits(m_OptionsList) & 0x7F);
    // Written back even when the report controls are disabled; the members then still hold the
    // values loaded at the start.
    m_Data.m_nCreateReport = m_bCreateReport;
    m_Data.m_strReportFile = m_strReportFile;
    CPropertyPage::OnOK();
}
