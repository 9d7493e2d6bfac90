/*
 * Registers the stressed-volume result group with MFC serialization and passes construction and
 * copying to CReportResultGroupT.
 */
#include "FEMInterfaceReportSVResults.h"

// The class name is written to the archive, so renaming the class breaks stored templates.
IMPLEMENT_SERIAL(CFEMInterfaceReportSVResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportSVResults::CFEMInterfaceReportSVResults(CFEMInterfaceReportItem* pParent) : CReportResultGroupT(pParent) {}

CFEMInterfaceReportSVResults::CFEMInterfaceReportSVResults(const CFEMInterfaceReportSVResults* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultGroupT(pSource, pParent)
{
}

CFEMInterfaceReportSVResults::~CFEMInterfaceReportSVResults() = default;
