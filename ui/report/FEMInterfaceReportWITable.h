/*
 * Gives the wedge family its own table class, with the codes, label and column count coming from
 * the family through the template base.
 */
#pragma once

#include "ReportWIFamily.h"
#include "ReportResultTableT.h"

// A forward declaration, because the group's header includes this one.
class CFEMInterfaceReportWIResults;

// A table inside the result group of the wedge computation.
class PELLWICK_API CFEMInterfaceReportWITable : public CReportResultTableT<CFEMInterfaceReportWITable, ReportWIFamily, CFEMInterfaceReportWIResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportWITable)
public:
    explicit CFEMInterfaceReportWITable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWITable(const CFEMInterfaceReportWITable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWITable() override;
};
