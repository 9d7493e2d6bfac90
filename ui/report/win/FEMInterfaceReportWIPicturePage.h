#pragma once

#include "FEMInterfaceReportWIPicture.h"
#include "ReportWIPages.h"
#include "ReportResultPicturePageT.h"

// The page of a wedge results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportWIPicturePage : public CReportResultPicturePageT<CFEMInterfaceReportWIPicture, ReportWIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWIPicturePage)

public:
    CFEMInterfaceReportWIPicturePage();
    ~CFEMInterfaceReportWIPicturePage() override;
};
