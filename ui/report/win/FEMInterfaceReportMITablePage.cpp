#include "FEMInterfaceReportMITablePage.h"

#include "FEMInterfaceReportMITable.h"
#include "ReportColumnRows.h"
#include "ReportPageIcon.h"

#include "../../../resources/PellwickResource.h"

namespace
{
const UINT kPageIcon = 2173;
const ReportColumnRow kRows[] = {{62390, 0x200},
                                     {62288, 0x1},
                                     {62289, 0x2},
                                     {62291, 0x8},
                                     {62389, 0x100},
                                     {62292, 0x10},
                                     {62293, 0x20},
                                     {62290, 0x4},
                                     {62294, 0x40},
                                     {62295, 0x80}};
const int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMITablePage, CPropertyPage)

CFEMInterfaceReportMITablePage::CFEMInterfaceReportMITablePage()
    : CPropertyPage(IDD_REPORT_MI_TABLE_PAGE), m_nColumns(0), m_pItem(nullptr)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportMITablePage::~CFEMInterfaceReportMITablePage() {}

void CFEMInterfaceReportMITablePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_MI_TABLE_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_MI_TABLE_COLUMNS, m_listColumns);
    DDX_Control(pDX, IDC_REPORT_MI_TABLE_CAPTION_GROUP, m_groupCaption);
    DDX_Control(pDX, IDC_REPORT_MI_TABLE_COLUMNS_GROUP, m_groupColumns);
    DDX_Text(pDX, IDC_REPORT_MI_TABLE_CAPTION, m_strCaption);
}

BOOL CFEMInterfaceReportMITablePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_pItem != nullptr)
    {
        m_strCaption = m_pItem->m_strCaption;
        m_nColumns = m_pItem->m_nColumns;
    }
    ReportColumnRows::Fill(m_listColumns, kRows, kRowCount, m_nColumns);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CFEMInterfaceReportMITablePage::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    m_nColumns = ReportColumnRows::Collect(m_listColumns, kRows, kRowCount);
    if (m_pItem != nullptr)
    {
        m_pItem->m_strCaption = m_strCaption;
        m_pItem->m_nColumns = m_nColumns;
    }
    return TRUE;
}
