#include "FEMInterfaceReportWITablePage.h"

#include "FEMInterfaceReportWITable.h"

#include "PellwickResource.h"

namespace
{
const ReportColumnRow kRows[] = {{62293, 0x2}, {62290, 0x4}};
const ReportResultTableIds kIds = {IDC_REPORT_WI_TABLE_CAPTION, IDC_REPORT_WI_TABLE_COLUMNS,
                                    IDC_REPORT_WI_TABLE_CAPTION_GROUP, IDC_REPORT_WI_TABLE_COLUMNS_GROUP};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWITablePage, CReportResultTablePage)

CFEMInterfaceReportWITablePage::CFEMInterfaceReportWITablePage()
    : CReportResultTablePage(IDD_REPORT_WI_TABLE_PAGE, kIds, kRows, sizeof(kRows) / sizeof(kRows[0])), m_pItem(nullptr)
{
}

CFEMInterfaceReportWITablePage::~CFEMInterfaceReportWITablePage() {}

CFEMInterfaceReportTable* CFEMInterfaceReportWITablePage::GetTable() const
{
    return m_pItem;
}
