/*
 * Registers the page's MFC runtime class under CReportResultPicturePage; the page's behaviour
 * itself is inherited.
 */
#include "FEMInterfaceReportMIPicturePage.h"

#include "FEMInterfaceReportMIResults.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMIPicturePage, CReportResultPicturePage)

CFEMInterfaceReportMIPicturePage::CFEMInterfaceReportMIPicturePage() {}

CFEMInterfaceReportMIPicturePage::~CFEMInterfaceReportMIPicturePage() {}
