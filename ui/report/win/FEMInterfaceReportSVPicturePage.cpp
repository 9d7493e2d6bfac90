/*
 * Registers the page's MFC runtime class under CReportResultPicturePage; the page's behaviour
 * itself is inherited.
 */
#include "FEMInterfaceReportSVPicturePage.h"

#include "FEMInterfaceReportSVResults.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVPicturePage, CReportResultPicturePage)

CFEMInterfaceReportSVPicturePage::CFEMInterfaceReportSVPicturePage() {}

CFEMInterfaceReportSVPicturePage::~CFEMInterfaceReportSVPicturePage() {}
