/*
 * Registers the field-line result group with MFC serialization and passes construction and copying
 * to CReportResultGroupT.
 */
#include "FEMInterfaceReportMIResults.h"

// An archive holding another schema number for this class is refused on reading.
IMPLEMENT_SERIAL(CFEMInterfaceReportMIResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportMIResults::CFEMInterfaceReportMIResults(CFEMInterfaceReportItem* pParent) : CReportResultGroupT(pParent) {}

CFEMInterfaceReportMIResults::CFEMInterfaceReportMIResults(const CFEMInterfaceReportMIResults* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultGroupT(pSource, pParent)
{
}

CFEMInterfaceReportMIResults::~CFEMInterfaceReportMIResults() = default;
