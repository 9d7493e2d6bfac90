/*
 * Registers the page's MFC runtime class under CReportResultPicturePage; the page's behaviour
 * itself is inherited.
 */
#include "FEMInterfaceReportWIPicturePage.h"

#include "FEMInterfaceReportWIResults.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIPicturePage, CReportResultPicturePage)

CFEMInterfaceReportWIPicturePage::CFEMInterfaceReportWIPicturePage() {}

CFEMInterfaceReportWIPicturePage::~CFEMInterfaceReportWIPicturePage() {}
