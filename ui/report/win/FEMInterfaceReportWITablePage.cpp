/*
 * Registers the page's MFC runtime class under CReportResultTablePage; its behaviour is inherited.
 */
#include "FEMInterfaceReportWITablePage.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWITablePage, CReportResultTablePage)

CFEMInterfaceReportWITablePage::CFEMInterfaceReportWITablePage() {}

CFEMInterfaceReportWITablePage::~CFEMInterfaceReportWITablePage() {}
