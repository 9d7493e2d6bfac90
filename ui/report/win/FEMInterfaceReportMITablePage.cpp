#include "FEMInterfaceReportMITablePage.h"

#include "FEMInterfaceReportMITable.h"

#include "PellwickResource.h"

namespace
{
const ReportColumnRow kRows[] = {{62390, 0x200}, {62288, 0x1}, {62289, 0x2}, {62291, 0x8}, {62389, 0x100}, {62292, 0x10}, {62293, 0x20}, {62290, 0x4}, {62294, 0x40}, {62295, 0x80}};
const ReportResultTableIds kIds = {IDC_REPORT_MI_TABLE_CAPTION, IDC_REPORT_MI_TABLE_COLUMNS,
                                    IDC_REPORT_MI_TABLE_CAPTION_GROUP, IDC_REPORT_MI_TABLE_COLUMNS_GROUP};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMITablePage, CReportResultTablePage)

CFEMInterfaceReportMITablePage::CFEMInterfaceReportMITablePage()
    : CReportResultTablePage(IDD_REPORT_MI_TABLE_PAGE, kIds, kRows, sizeof(kRows) / sizeof(kRows[0])), m_pItem(nullptr)
{
}

CFEMInterfaceReportMITablePage::~CFEMInterfaceReportMITablePage() {}

CFEMInterfaceReportTable* CFEMInterfaceReportMITablePage::GetTable() const
{
    return m_pItem;
}
