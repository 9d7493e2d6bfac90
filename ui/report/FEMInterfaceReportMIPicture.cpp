/*
 * Registers the field-line result picture with MFC serialization and passes construction and
 * copying to CReportResultPictureT.
 */
#include "FEMInterfaceReportMIPicture.h"

#include "FEMInterfaceReportMIResults.h"

// The runtime base is the figure class, so IsKindOf does not see the class template.
IMPLEMENT_SERIAL(CFEMInterfaceReportMIPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(CFEMInterfaceReportItem* pParent) : CReportResultPictureT(pParent) {}

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(const CFEMInterfaceReportMIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultPictureT(pSource, pParent)
{
}

CFEMInterfaceReportMIPicture::~CFEMInterfaceReportMIPicture() = default;
