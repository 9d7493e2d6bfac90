#pragma once

#include "FEMInterfaceReportMIPicture.h"
#include "ReportMIPages.h"
#include "ReportResultPicturePageT.h"

// The page of an insulation-strength results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportMIPicturePage : public CReportResultPicturePageT<CFEMInterfaceReportMIPicture, ReportMIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMIPicturePage)

public:
    CFEMInterfaceReportMIPicturePage();
    ~CFEMInterfaceReportMIPicturePage() override;
};
