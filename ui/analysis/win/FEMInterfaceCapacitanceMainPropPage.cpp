/*
 * Lets the user check the electrodes for a capacitance computation and name a report file. The
 * caller fills m_Data and m_BoundData before the page opens; OnInitDialog turns them into rows,
 * and OnOK writes the checked rows and the report settings back to m_Data. The report controls
 * work on m_bCreateReport and m_strReportFile, which UpdateData exchanges with the window.
 * OnBrowse is the exception, as it stores a chosen path in m_Data at once.
 */
#include "FEMInterfaceCapacitanceMainPropPage.h"

#include "ComputeBoundLists.h"
#include "ComputeCheckList.h"
#include "ComputePageIcon.h"
#include "FEMInterfaceFunction.h"
#include "ZeltDDX.h"
#include "win/FileDialogEx.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceCapacitanceMainPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceCapacitanceMainPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_CAPACITANCE_REPORT, OnCreateReport)
    ON_BN_CLICKED(IDC_COMPUTE_CAPACITANCE_BROWSE, OnBrowse)
END_MESSAGE_MAP()

namespace
{
// An electrode: a fixed potential that is not the constant 0.
bool IsElectrode(const CFEMInterfaceBoundCondData& record)
{
    if (record.m_nKind != 1)
        return false;
    const CFEMInterfaceFunction* value = record.m_pValue1ord;
    // A record without a function is no electrode. Only type 1 with value 0.0 is ruled out; a
    // function of another type counts whatever GetValue returns.
    return value && !(value->GetType() == 1 && value->GetValue() == 0.0);
}
} // namespace

CFEMInterfaceCapacitanceMainPropPage::CFEMInterfaceCapacitanceMainPropPage()
    : CZeltPropertyPage(IDD_COMPUTE_CAPACITANCE), m_bCreateReport(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_CAPACITANCE);
}

CFEMInterfaceCapacitanceMainPropPage::~CFEMInterfaceCapacitanceMainPropPage() {}

void CFEMInterfaceCapacitanceMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_LIST, m_List);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_REPORT, m_ReportCheck);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_FILE, m_FileEdit);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_BROWSE, m_BrowseButton);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_CAPACITANCE_FRAME2, m_Frames[1]);
    DDX_CheckZelt(pDX, IDC_COMPUTE_CAPACITANCE_REPORT, m_bCreateReport);
    DDX_Text(pDX, IDC_COMPUTE_CAPACITANCE_FILE, m_strReportFile);
}

BOOL CFEMInterfaceCapacitanceMainPropPage::OnInitDialog()
{
    // These copies must come before the base call, whose data exchange puts them into the
    // controls. That exchange also attaches the control members, so m_BrowseButton and m_List can
    // be used only after it.
    m_bCreateReport = m_Data.m_nCreateReport;
    m_strReportFile = m_Data.m_strReportFile;
    CZeltPropertyPage::OnInitDialog();
    m_BrowseButton.SetImage(IDB_COMPUTE_BROWSE, RGB(192, 192, 192));
    m_FileEdit.EnableWindow(m_bCreateReport != 0);

    m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    CRect client;
    m_List.GetClientRect(&client);
    CString title;
    title.LoadString(IDS_COMPUTE_CAPACITANCE_ELECTRODES);
    m_List.InsertColumn(0, title, LVCFMT_LEFT, client.Width());
    // m_Images is a member because the list control refers to the image list for as long as it
    // shows the rows.
    if (m_Images.Create(IDB_COMPUTE_BOUND_ICONS, 16, 1, CLR_NONE))
        m_List.SetImageList(&m_Images, LVSIL_SMALL);

    for (const CFEMInterfaceBoundCondData* record : m_BoundData)
    {
        if (!record || !IsElectrode(*record))
            continue;
        CString name = record->m_strLabel;
        name.Trim();
        // Names are compared after trimming, so " A" and "A" share one row, made from the first
        // electrode record of that name.
        if (name.IsEmpty() || ComputeBoundLists::FindRow(m_List, name) >= 0)
            continue;
        const int row = m_List.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, m_List.GetItemCount(), name,
                                          LVIS_SELECTED, LVIS_SELECTED, 1, 0);
        bool selected = false;
        for (const CString& label : m_Data.m_Labels)
            selected = selected || label == record->m_strLabel;
        // The check state is set after insertion because it belongs to an existing row.
        m_List.SetCheck(row, selected ? TRUE : FALSE);
    }
    // Must follow the loop, as the number of rows decides whether room for a scroll bar is needed.
    ComputeCheckList::FitColumn(m_List);
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceCapacitanceMainPropPage::OnCreateReport()
{
    // Fetches the new state of the check box, on which the next lines depend.
    UpdateData(TRUE);
    m_FileEdit.EnableWindow(m_bCreateReport != 0);
    // A report needs a file name, so switching it on with an empty one opens the dialog;
    // cancelling there switches the report off again.
    if (m_bCreateReport && m_strReportFile.IsEmpty())
        OnBrowse();
}

void CFEMInterfaceCapacitanceMainPropPage::OnBrowse()
{
    CString filter;
    filter.LoadString(IDS_COMPUTE_REPORT_FILTER);
    CString title;
    title.LoadString(IDS_COMPUTE_REPORT_TITLE);
    const CString proposed = m_Data.m_strReportFile.IsEmpty() ? CString("CapReport.html") : m_Data.m_strReportFile;
    CFileDialogEx dialog(FALSE, "html", proposed, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, filter, this);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
    {
        m_Data.m_strReportFile = dialog.GetPathName();
        m_strReportFile = m_Data.m_strReportFile;
        // Set only here, so a path typed into the edit never counts as chosen in the dialog.
        m_strChosenFile = m_Data.m_strReportFile;
        m_bCreateReport = 1;
    }
    else
        m_bCreateReport = 0;
    m_FileEdit.EnableWindow(m_bCreateReport != 0);
    // Shows the new path and, after Cancel, removes the check mark.
    UpdateData(FALSE);
}

void CFEMInterfaceCapacitanceMainPropPage::OnOK()
{
    UpdateData(TRUE);
    m_Data.m_nCreateReport = m_bCreateReport;
    m_Data.m_strReportFile = m_strReportFile;
    // The labels are rebuilt from the rows, so a stored label that has no checked row is dropped.
    m_Data.m_Labels.clear();
    for (int row = 0; row < m_List.GetItemCount(); ++row)
        if (m_List.GetCheck(row))
            m_Data.m_Labels.push_back(m_List.GetItemText(row, 0));
    CZeltPropertyPage::OnOK();
}
