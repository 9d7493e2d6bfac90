#pragma once

#include "FEMInterfaceReportMIResults.h"
#include "ReportMIPages.h"
#include "ReportResultMainPageT.h"

// The page of an insulation-strength result group: its caption, its option and the commands that fill it.
class PELLWICK_API CFEMInterfaceReportMIMainPage : public CReportResultMainPageT<CFEMInterfaceReportMIResults, ReportMIPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMIMainPage)

public:
    CFEMInterfaceReportMIMainPage();
    ~CFEMInterfaceReportMIMainPage() override;

protected:
    BOOL ModeAllows() const override;
    BOOL OptionRowShown() const override;
    void EditSettings() override;
};
