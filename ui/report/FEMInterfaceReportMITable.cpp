#include "FEMInterfaceReportMITable.h"

#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportMITablePage.h"
#endif

IMPLEMENT_SERIAL(CFEMInterfaceReportMITable, CFEMInterfaceReportTable, 1)

namespace {

CFEMInterfaceReportMIResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportMIResults)) ? static_cast<CFEMInterfaceReportMIResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportMITable::CFEMInterfaceReportMITable(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(REPORT_ITEM_MI_RESULTS | REPORT_ITEM_TABLE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption = GetItemLabel();
    m_nColumns = 829;
}

CFEMInterfaceReportMITable::CFEMInterfaceReportMITable(const CFEMInterfaceReportMITable* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
}

CFEMInterfaceReportMITable::~CFEMInterfaceReportMITable() = default;

CFEMInterfaceReportItem* CFEMInterfaceReportMITable::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportMITable(this, pParent);
}

CPropertyPage* CFEMInterfaceReportMITable::GetPropertyPage(CFEMInterfaceProjectData*)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportMITablePage;
    pPage->m_pItem = this;
    return pPage;
#else
    return nullptr;
#endif
}

CString CFEMInterfaceReportMITable::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_MI_TABLE);
    return label;
}

void CFEMInterfaceReportMITable::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportTable::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}
