#pragma once

#include "FEMInterfaceReportTable.h"
#include "ReportResultChildT.h"

// A table of class TTable inside the result group TGroup of one computation family (codes, texts and the new
// table's column set in TFamily::kIds).
template <class TTable, class TFamily, class TGroup>
class CReportResultTableT : public CReportResultChildT<TTable, CFEMInterfaceReportTable, TGroup>
{
public:
    explicit CReportResultTableT(CFEMInterfaceReportItem* pParent)
        : CReportResultChildT<TTable, CFEMInterfaceReportTable, TGroup>(TFamily::kIds.group | REPORT_ITEM_TABLE, pParent)
    {
        this->m_strCaption = GetItemLabel();
        this->m_nColumns = TFamily::kIds.tableColumns;
    }
    CReportResultTableT(const CReportResultTableT* pSource, CFEMInterfaceReportItem* pParent)
        : CReportResultChildT<TTable, CFEMInterfaceReportTable, TGroup>(pSource, pParent)
    {
    }

    CString GetItemLabel() override { return LoadReportLabel(TFamily::kIds.tableLabel); }
};
