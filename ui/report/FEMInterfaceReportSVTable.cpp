#include "FEMInterfaceReportSVTable.h"

#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportSVTablePage.h"
#endif

IMPLEMENT_SERIAL(CFEMInterfaceReportSVTable, CFEMInterfaceReportTable, 1)

namespace {

CFEMInterfaceReportSVResults* ResultGroupOf(CFEMInterfaceReportItem* pParent)
{
    return pParent && pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportSVResults)) ? static_cast<CFEMInterfaceReportSVResults*>(pParent) : nullptr;
}

} // namespace

CFEMInterfaceReportSVTable::CFEMInterfaceReportSVTable(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(REPORT_ITEM_SV_RESULTS | REPORT_ITEM_TABLE, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
    m_strCaption = GetItemLabel();
    m_nColumns = 31;
}

CFEMInterfaceReportSVTable::CFEMInterfaceReportSVTable(const CFEMInterfaceReportSVTable* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportTable(pSource, pParent), m_pResultGroup(ResultGroupOf(pParent))
{
}

CFEMInterfaceReportSVTable::~CFEMInterfaceReportSVTable() = default;

CFEMInterfaceReportItem* CFEMInterfaceReportSVTable::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportSVTable(this, pParent);
}

CPropertyPage* CFEMInterfaceReportSVTable::GetPropertyPage(CFEMInterfaceProjectData*)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportSVTablePage;
    pPage->m_pItem = this;
    return pPage;
#else
    return nullptr;
#endif
}

CString CFEMInterfaceReportSVTable::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_SV_TABLE);
    return label;
}

void CFEMInterfaceReportSVTable::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportTable::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf(pParent);
}
