#include "FEMInterfaceReportWITable.h"

#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportWITablePage.h"
#endif

IMPLEMENT_SERIAL(CFEMInterfaceReportWITable, CFEMInterfaceReportTable, 1)

namespace {

CFEMInterfaceReportWIResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportWIResults)) ? static_cast<CFEMInterfaceReportWIResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportWITable::CFEMInterfaceReportWITable(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(REPORT_ITEM_WI_RESULTS | REPORT_ITEM_TABLE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption = GetItemLabel();
    m_nColumns = 6;
}

CFEMInterfaceReportWITable::CFEMInterfaceReportWITable(const CFEMInterfaceReportWITable* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
}

CFEMInterfaceReportWITable::~CFEMInterfaceReportWITable() = default;

CFEMInterfaceReportItem* CFEMInterfaceReportWITable::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportWITable(this, pParent);
}

CPropertyPage* CFEMInterfaceReportWITable::GetPropertyPage(CFEMInterfaceProjectData*)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportWITablePage;
    pPage->m_pItem = this;
    return pPage;
#else
    return nullptr;
#endif
}

CString CFEMInterfaceReportWITable::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_WI_TABLE);
    return label;
}

void CFEMInterfaceReportWITable::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportTable::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}
