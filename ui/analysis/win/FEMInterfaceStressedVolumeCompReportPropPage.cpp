/*
 * Edits whether a report is written and to which path. The settings travel from m_Data into two
 * working members, through DoDataExchange to the controls, and back into m_Data in OnOK. The path
 * edit is enabled just while the report switch is on.
 */
#include "FEMInterfaceStressedVolumeCompReportPropPage.h"

#include "ComputeCheckList.h"
#include "ComputePageIcon.h"
#include "ComputeReportFile.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceStressedVolumeCompReportPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceStressedVolumeCompReportPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_VOLUME_CREATE_REPORT, OnCreateReport)
    ON_BN_CLICKED(IDC_COMPUTE_VOLUME_BROWSE, OnFileBrowse)
END_MESSAGE_MAP()

CFEMInterfaceStressedVolumeCompReportPropPage::CFEMInterfaceStressedVolumeCompReportPropPage()
    : CPropertyPage(IDD_COMPUTE_VOLUME_REPORT), m_bCreateReport(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_REPORT);
}

CFEMInterfaceStressedVolumeCompReportPropPage::~CFEMInterfaceStressedVolumeCompReportPropPage() {}

void CFEMInterfaceStressedVolumeCompReportPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_CREATE_REPORT, m_CreateCheck);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_REPORT_PATH, m_PathEdit);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_BROWSE, m_BrowseButton);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_REPORT_LIST, m_TablesList);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_REPORT_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_REPORT_FRAME2, m_Frames[1]);
    DDX_CheckZelt(pDX, IDC_COMPUTE_VOLUME_CREATE_REPORT, m_bCreateReport);
    DDX_Text(pDX, IDC_COMPUTE_VOLUME_REPORT_PATH, m_strReportFile);
}

BOOL CFEMInterfaceStressedVolumeCompReportPropPage::OnInitDialog()
{
    // Both members must be loaded before the base call, because that call runs DoDataExchange and
    // shows whatever they hold.
    m_bCreateReport = m_Data.m_nCreateReport;
    m_strReportFile = m_Data.m_strReportFile;
    CPropertyPage::OnInitDialog();
    // The controls are attached during the base call, so they can be set up from here on.
    m_BrowseButton.SetImage(IDB_COMPUTE_BROWSE, RGB(192, 192, 192));
    m_PathEdit.EnableWindow(m_bCreateReport != 0);
    ComputeCheckList::SetUp(m_TablesList);
    return TRUE;
}

void CFEMInterfaceStressedVolumeCompReportPropPage::OnCreateReport()
{
    if (!UpdateData(TRUE))
        return;
    m_PathEdit.EnableWindow(m_bCreateReport != 0);
    // Switching the report on without a path leads straight to the file choice; an existing path
    // is kept.
    if (m_bCreateReport && m_strReportFile.IsEmpty())
        OnFileBrowse();
}

void CFEMInterfaceStressedVolumeCompReportPropPage::OnFileBrowse()
{
    // Takes over a path typed by hand, which the final UpdateData(FALSE) would otherwise overwrite
    // with the older member value.
    if (!UpdateData(TRUE))
        return;
    ComputeReportFile::Browse(m_strReportFile, m_bCreateReport, "Report_volume.html", nullptr);
    m_PathEdit.EnableWindow(m_bCreateReport != 0);
    UpdateData(FALSE);
}

void CFEMInterfaceStressedVolumeCompReportPropPage::OnOK()
{
    // No UpdateData is needed: MFC runs it in OnKillActive before the sheet calls OnOK.
    m_Data.m_nCreateReport = m_bCreateReport;
    m_Data.m_strReportFile = m_strReportFile;
    CPropertyPage::OnOK();
}
