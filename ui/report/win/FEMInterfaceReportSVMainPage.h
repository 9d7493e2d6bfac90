#pragma once

#include "FEMInterfaceReportSVResults.h"
#include "ReportSVPages.h"
#include "ReportResultMainPageT.h"

// The page of a stressed-volume result group: its caption, its option and the commands that fill it.
class PELLWICK_API CFEMInterfaceReportSVMainPage : public CReportResultMainPageT<CFEMInterfaceReportSVResults, ReportSVPages>
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVMainPage)

public:
    CFEMInterfaceReportSVMainPage();
    ~CFEMInterfaceReportSVMainPage() override;

protected:
    BOOL ModeAllows() const override;
    BOOL OptionRowShown() const override;
    void EditSettings() override;
};
