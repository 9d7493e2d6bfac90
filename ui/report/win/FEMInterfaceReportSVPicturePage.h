#pragma once

#include "FEMInterfaceReportSVPicture.h"
#include "ReportResultPicturePageT.h"

// The page of a stressed-volume results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportSVPicturePage : public CReportResultPicturePageT<CFEMInterfaceReportSVPicture>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVPicturePage)

public:
    CFEMInterfaceReportSVPicturePage();
    ~CFEMInterfaceReportSVPicturePage() override;

protected:
    bool GetEntryLabels(std::vector<CString>& labels) const override;
};
