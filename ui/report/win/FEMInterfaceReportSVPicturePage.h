#pragma once

#include "FEMInterfaceReportSVPicture.h"
#include "ReportSVPages.h"
#include "ReportResultPicturePageT.h"

// The page of a stressed-volume results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportSVPicturePage : public CReportResultPicturePageT<CFEMInterfaceReportSVPicture, ReportSVPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVPicturePage)

public:
    CFEMInterfaceReportSVPicturePage();
    ~CFEMInterfaceReportSVPicturePage() override;
};
