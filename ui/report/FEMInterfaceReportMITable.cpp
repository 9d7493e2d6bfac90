/*
 * Registers the field-line result table with MFC serialization and passes construction and copying
 * to CReportResultTableT.
 */
#include "FEMInterfaceReportMITable.h"

#include "FEMInterfaceReportMIResults.h"

// The runtime base is the table class, so IsKindOf accepts this item as a
// CFEMInterfaceReportTable.
IMPLEMENT_SERIAL(CFEMInterfaceReportMITable, CFEMInterfaceReportTable, 1)

CFEMInterfaceReportMITable::CFEMInterfaceReportMITable(CFEMInterfaceReportItem* pParent) : CReportResultTableT(pParent) {}

CFEMInterfaceReportMITable::CFEMInterfaceReportMITable(const CFEMInterfaceReportMITable* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultTableT(pSource, pParent)
{
}

CFEMInterfaceReportMITable::~CFEMInterfaceReportMITable() = default;
