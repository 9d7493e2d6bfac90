/*
 * Makes the wedge table creatable by MFC serialization; the template base does the rest.
 */
#include "FEMInterfaceReportWITable.h"

#include "FEMInterfaceReportWIResults.h"

// Names the table class as base, since the templates between declare no runtime class.
IMPLEMENT_SERIAL(CFEMInterfaceReportWITable, CFEMInterfaceReportTable, 1)

CFEMInterfaceReportWITable::CFEMInterfaceReportWITable(CFEMInterfaceReportItem* pParent) : CReportResultTableT(pParent) {}

CFEMInterfaceReportWITable::CFEMInterfaceReportWITable(const CFEMInterfaceReportWITable* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultTableT(pSource, pParent)
{
}

CFEMInterfaceReportWITable::~CFEMInterfaceReportWITable() = default;
