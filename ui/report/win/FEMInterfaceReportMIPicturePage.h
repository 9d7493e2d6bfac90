#pragma once

#include "FEMInterfaceReportMIPicture.h"
#include "ReportResultPicturePageT.h"

// The page of a insulation-strength results picture: caption, size, area and the boundaries shown.
class PELLWICK_API CFEMInterfaceReportMIPicturePage : public CReportResultPicturePageT<CFEMInterfaceReportMIPicture>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMIPicturePage)

public:
    CFEMInterfaceReportMIPicturePage();
    ~CFEMInterfaceReportMIPicturePage() override;

protected:
    bool GetEntryLabels(std::vector<CString>& labels) const override;
};
