/*
 * Registers the stressed-volume result picture with MFC serialization and passes construction and
 * copying to CReportResultPictureT.
 */
#include "FEMInterfaceReportSVPicture.h"

#include "FEMInterfaceReportSVResults.h"

// With the figure class as runtime base, IsKindOf accepts this item as a
// CFEMInterfaceReportFigure.
IMPLEMENT_SERIAL(CFEMInterfaceReportSVPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(CFEMInterfaceReportItem* pParent) : CReportResultPictureT(pParent) {}

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(const CFEMInterfaceReportSVPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultPictureT(pSource, pParent)
{
}

CFEMInterfaceReportSVPicture::~CFEMInterfaceReportSVPicture() = default;
