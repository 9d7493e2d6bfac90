#include "FEMInterfaceReportSVTablePage.h"

#include "FEMInterfaceReportSVTable.h"

#include "PellwickResource.h"

namespace
{
const ReportColumnRow kRows[] = {{62432, 0x2}, {62433, 0x4}, {62434, 0x8}, {62435, 0x10}};
const ReportResultTableIds kIds = {IDC_REPORT_SV_TABLE_CAPTION, IDC_REPORT_SV_TABLE_COLUMNS,
                                    IDC_REPORT_SV_TABLE_CAPTION_GROUP, IDC_REPORT_SV_TABLE_COLUMNS_GROUP};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVTablePage, CReportResultTablePage)

CFEMInterfaceReportSVTablePage::CFEMInterfaceReportSVTablePage()
    : CReportResultTablePage(IDD_REPORT_SV_TABLE_PAGE, kIds, kRows, sizeof(kRows) / sizeof(kRows[0])), m_pItem(nullptr)
{
}

CFEMInterfaceReportSVTablePage::~CFEMInterfaceReportSVTablePage() {}

CFEMInterfaceReportTable* CFEMInterfaceReportSVTablePage::GetTable() const
{
    return m_pItem;
}
