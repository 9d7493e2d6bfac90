/*
 * Declares the field-line result table by binding the shared table template to its family and
 * result group.
 */
#pragma once

#include "ReportMIFamily.h"
#include "ReportResultTableT.h"

// A forward declaration is enough here and avoids a cycle, as the results header includes this
// one.
class CFEMInterfaceReportMIResults;

// A table inside the result group of the insulation-strength (field-line) computation.
class PELLWICK_API CFEMInterfaceReportMITable : public CReportResultTableT<CFEMInterfaceReportMITable, ReportMIFamily, CFEMInterfaceReportMIResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportMITable)
public:
    explicit CFEMInterfaceReportMITable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMITable(const CFEMInterfaceReportMITable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMITable() override;
};
