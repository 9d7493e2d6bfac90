/*
 * Registers the wedge result picture with MFC serialization and passes construction and copying to
 * CReportResultPictureT.
 */
#include "FEMInterfaceReportWIPicture.h"

#include "FEMInterfaceReportWIResults.h"

// The runtime chain goes straight to the figure class and leaves out the class template.
IMPLEMENT_SERIAL(CFEMInterfaceReportWIPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(CFEMInterfaceReportItem* pParent) : CReportResultPictureT(pParent) {}

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(const CFEMInterfaceReportWIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CReportResultPictureT(pSource, pParent)
{
}

CFEMInterfaceReportWIPicture::~CFEMInterfaceReportWIPicture() = default;
