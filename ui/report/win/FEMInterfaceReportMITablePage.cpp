/*
 * Registers the page's MFC runtime class under CReportResultTablePage; its behaviour is inherited.
 */
#include "FEMInterfaceReportMITablePage.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMITablePage, CReportResultTablePage)

CFEMInterfaceReportMITablePage::CFEMInterfaceReportMITablePage() {}

CFEMInterfaceReportMITablePage::~CFEMInterfaceReportMITablePage() {}
