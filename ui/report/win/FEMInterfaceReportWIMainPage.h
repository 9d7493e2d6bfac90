#pragma once

#include "FEMInterfaceReportWIResults.h"
#include "ReportWIPages.h"
#include "ReportResultMainPageT.h"

// The page of a wedge result group: its caption, its option and the commands that fill it.
class PELLWICK_API CFEMInterfaceReportWIMainPage : public CReportResultMainPageT<CFEMInterfaceReportWIResults, ReportWIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWIMainPage)

public:
    CFEMInterfaceReportWIMainPage();
    ~CFEMInterfaceReportWIMainPage() override;

protected:
    BOOL ModeAllows() const override;
    BOOL OptionRowShown() const override;
    void EditSettings() override;
};
