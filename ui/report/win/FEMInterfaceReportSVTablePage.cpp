/*
 * Registers the page's MFC runtime class under CReportResultTablePage; its behaviour is inherited.
 */
#include "FEMInterfaceReportSVTablePage.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVTablePage, CReportResultTablePage)

CFEMInterfaceReportSVTablePage::CFEMInterfaceReportSVTablePage() {}

CFEMInterfaceReportSVTablePage::~CFEMInterfaceReportSVTablePage() {}
