/*
 * Registers the wedge result group with MFC serialization and passes construction and copying to
 * CReportResultGroupT.
 */
#include "FEMInterfaceReportWIResults.h"

// The runtime base is the item group, so IsKindOf accepts this as a CFEMInterfaceReportItemGroup.
IMPLEMENT_SERIAL(CFEMInterfaceReportWIResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportWIResults::CFEMInterfaceReportWIResults(CFEMInterfaceReportItem* pParent) : CReportResultGroupT(pParent) {}

CFEMInterfaceReportWIResults::CFEMInterfaceReportWIResults(const CFEMInterfaceReportWIResults* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultGroupT(pSource, pParent)
{
}

CFEMInterfaceReportWIResults::~CFEMInterfaceReportWIResults() = default;
