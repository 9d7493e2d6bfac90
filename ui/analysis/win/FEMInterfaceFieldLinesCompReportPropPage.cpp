/*
 * Runs a page that decides whether a report is written, to which file, and which columns its two
 * tables have. OnInitDialog copies m_Data into working members and then into the controls; OnOK
 * goes the other way. In between, the click handlers first fetch the control states with
 * UpdateData and then enable or disable what depends on them. The column choices live in the check
 * lists and are stored as bit masks.
 */
#include "FEMInterfaceFieldLinesCompReportPropPage.h"

#include "FieldLinesCompPageSupport.h"
#include "ZeltDDX.h"
#include "win/FileDialogEx.h"

#include "PellwickResource.h"

namespace
{
// These counts set both the number of rows in each list and the number of mask bits OnOK keeps, so
// they have to change together with the column texts.
const int kTotalColumns = 8;
const int kSingleColumns = 9;

// Full-row check list with one untitled column, narrowed for a vertical scroll bar.
void SetUpColumnList(CZeltListCtrl& list)
{
    FieldLinesCompPageSupport::SetUpList(list, "", LVS_EX_CHECKBOXES);
    CRect client;
    list.GetClientRect(&client);
    // Leaves room for a vertical scroll bar, so that its appearance does not force a horizontal
    // one: a client width of 200 with a 17 pixel bar gives a column of 183.
    list.SetColumnWidth(0, client.Width() - ::GetSystemMetrics(SM_CXVSCROLL));
}
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompReportPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceFieldLinesCompReportPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_CREATE_REPORT, OnFieldlinesCompReportCreateReport)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_REPORT_BROWSE, OnFieldlinesCompReportFileBrowse)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_TOTAL, OnFieldlinesCompReportTotal)
    ON_BN_CLICKED(IDC_ANALYSIS_FL_SINGLE, OnFieldlinesCompReportSingle)
END_MESSAGE_MAP()

CFEMInterfaceFieldLinesCompReportPropPage::CFEMInterfaceFieldLinesCompReportPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_REPORT), m_nCreateReport(0), m_nTotalTable(0), m_nSingleTable(0)
{
    FieldLinesCompPageSupport::UsePageIcon(*this, IDI_ANALYSIS_FL_REPORT);
}

CFEMInterfaceFieldLinesCompReportPropPage::~CFEMInterfaceFieldLinesCompReportPropPage() {}

void CFEMInterfaceFieldLinesCompReportPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_FL_CREATE_REPORT, m_checkCreate);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REPORT_FILE, m_editFile);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REPORT_BROWSE, m_btnBrowse);
    DDX_Control(pDX, IDC_ANALYSIS_FL_TOTAL, m_checkTotal);
    DDX_Control(pDX, IDC_ANALYSIS_FL_TOTAL_COLUMNS, m_listTotal);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SINGLE, m_checkSingle);
    DDX_Control(pDX, IDC_ANALYSIS_FL_SINGLE_COLUMNS, m_listSingle);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REPORT_GROUP1, m_groups[0]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REPORT_GROUP2, m_groups[1]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_REPORT_GROUP3, m_groups[2]);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_FL_CREATE_REPORT, m_nCreateReport);
    DDX_Text(pDX, IDC_ANALYSIS_FL_REPORT_FILE, m_strReportFile);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_FL_TOTAL, m_nTotalTable);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_FL_SINGLE, m_nSingleTable);
}

BOOL CFEMInterfaceFieldLinesCompReportPropPage::OnInitDialog()
{
    // The members are loaded before the base call because it runs DoDataExchange, which shows them
    // in the controls.
    m_nCreateReport = m_Data.m_nCreateReport;
    m_nTotalTable = m_Data.m_nTotalTable;
    m_nSingleTable = m_Data.m_nSingleTable;
    m_strReportFile = m_Data.m_strReportFile;
    CPropertyPage::OnInitDialog();
    m_btnBrowse.SetImage(IDB_ANALYSIS_FL_BROWSE, RGB(0xC0, 0xC0, 0xC0));
    m_editFile.EnableWindow(m_nCreateReport != 0);
    m_listTotal.EnableWindow(m_nTotalTable != 0);
    m_listSingle.EnableWindow(m_nSingleTable != 0);
    SetUpColumnList(m_listTotal);
    SetUpColumnList(m_listSingle);
    FieldLinesCompPageSupport::AddCheckRows(m_listTotal, IDS_ANALYSIS_FL_TOTAL_COLUMN0, kTotalColumns,
                                            m_Data.m_nTotalColumns);
    FieldLinesCompPageSupport::AddCheckRows(m_listSingle, IDS_ANALYSIS_FL_SINGLE_COLUMN0, kSingleColumns,
                                            m_Data.m_nSingleColumns);
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceFieldLinesCompReportPropPage::OnOK()
{
    UpdateData(TRUE);
    // Keeps one bit per column: (1 << 8) - 1 is 255 for bits 0 to 7, and the nine columns below
    // give 511 for bits 0 to 8. The masks are stored even if their table is switched off, so the
    // choice is not lost.
    m_Data.m_nTotalColumns = FieldLinesCompPageSupport::CheckedRows(m_listTotal) & ((1 << kTotalColumns) - 1);
    m_Data.m_nSingleColumns = FieldLinesCompPageSupport::CheckedRows(m_listSingle) & ((1 << kSingleColumns) - 1);
    m_Data.m_nCreateReport = m_nCreateReport;
    m_Data.m_nTotalTable = m_nTotalTable;
    m_Data.m_nSingleTable = m_nSingleTable;
    m_Data.m_strReportFile = m_strReportFile;
    CPropertyPage::OnOK();
}

void CFEMInterfaceFieldLinesCompReportPropPage::OnFieldlinesCompReportCreateReport()
{
    // The click has changed only the check box, so the member has to be refreshed before it is
    // tested.
    UpdateData(TRUE);
    m_editFile.EnableWindow(m_nCreateReport != 0);
    // A report needs a file name, so switching it on without one opens the file dialog at once;
    // cancelling that dialog switches the report off again.
    if (m_nCreateReport && m_strReportFile.IsEmpty())
        OnFieldlinesCompReportFileBrowse();
}

// The outcome of the dialog also decides whether a report is created: accepting a file switches it
// on, cancelling switches it off but keeps the path.
void CFEMInterfaceFieldLinesCompReportPropPage::OnFieldlinesCompReportFileBrowse()
{
    // Fetches a typed path and the other check boxes first, as the UpdateData(FALSE) at the end
    // would otherwise overwrite them with old values.
    UpdateData(TRUE);
    CString filter;
    filter.LoadString(IDS_ANALYSIS_FL_REPORT_FILTER);
    CString title;
    title.LoadString(IDS_ANALYSIS_FL_REPORT_TITLE);
    const CString initial = m_strReportFile.IsEmpty() ? CString("Report.html") : m_strReportFile;
    // FALSE makes this a save dialog, and Windows asks before an existing file is chosen.
    CFileDialogEx dlg(FALSE, "html", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    // Only the pointer is stored, so title has to live until DoModal returns.
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() == IDOK)
    {
        m_strReportFile = dlg.GetPathName();
        m_nCreateReport = 1;
    }
    else
        m_nCreateReport = 0;
    m_editFile.EnableWindow(m_nCreateReport != 0);
    UpdateData(FALSE);
}

// Disabling the list does not clear its ticks, so they are back in use when the table is switched
// on again.
void CFEMInterfaceFieldLinesCompReportPropPage::OnFieldlinesCompReportTotal()
{
    UpdateData(TRUE);
    m_listTotal.EnableWindow(m_nTotalTable != 0);
}

void CFEMInterfaceFieldLinesCompReportPropPage::OnFieldlinesCompReportSingle()
{
    UpdateData(TRUE);
    m_listSingle.EnableWindow(m_nSingleTable != 0);
}
