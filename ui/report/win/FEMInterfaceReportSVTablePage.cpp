#include "FEMInterfaceReportSVTablePage.h"

#include "FEMInterfaceReportSVTable.h"
#include "ReportColumnRows.h"
#include "ReportPageIcon.h"

#include "../../../resources/PellwickResource.h"

namespace
{
const UINT kPageIcon = 2173;
const ReportColumnRow kRows[] = {{62432, 0x2},
                                     {62433, 0x4},
                                     {62434, 0x8},
                                     {62435, 0x10}};
const int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVTablePage, CPropertyPage)

CFEMInterfaceReportSVTablePage::CFEMInterfaceReportSVTablePage()
    : CPropertyPage(IDD_REPORT_SV_TABLE_PAGE), m_nColumns(0), m_pItem(nullptr)
{
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportSVTablePage::~CFEMInterfaceReportSVTablePage() {}

void CFEMInterfaceReportSVTablePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_SV_TABLE_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_SV_TABLE_COLUMNS, m_listColumns);
    DDX_Control(pDX, IDC_REPORT_SV_TABLE_CAPTION_GROUP, m_groupCaption);
    DDX_Control(pDX, IDC_REPORT_SV_TABLE_COLUMNS_GROUP, m_groupColumns);
    DDX_Text(pDX, IDC_REPORT_SV_TABLE_CAPTION, m_strCaption);
}

BOOL CFEMInterfaceReportSVTablePage::OnInitDialog()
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

BOOL CFEMInterfaceReportSVTablePage::OnKillActive()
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
