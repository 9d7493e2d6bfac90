/*
 * Registers the stressed-volume result table with MFC serialization and passes construction and
 * copying to CReportResultTableT.
 */
#include "FEMInterfaceReportSVTable.h"

#include "FEMInterfaceReportSVResults.h"

// The runtime base is the table class, not the class template the item derives from.
IMPLEMENT_SERIAL(CFEMInterfaceReportSVTable, CFEMInterfaceReportTable, 1)

CFEMInterfaceReportSVTable::CFEMInterfaceReportSVTable(CFEMInterfaceReportItem* pParent) : CReportResultTableT(pParent) {}

CFEMInterfaceReportSVTable::CFEMInterfaceReportSVTable(const CFEMInterfaceReportSVTable* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultTableT(pSource, pParent)
{
}

CFEMInterfaceReportSVTable::~CFEMInterfaceReportSVTable() = default;
