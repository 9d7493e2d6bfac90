#pragma once

#include "ReportResultTablePage.h"

class CFEMInterfaceReportMITable;

// The page of a insulation-strength results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportMITablePage : public CReportResultTablePage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMITablePage)

public:
    CFEMInterfaceReportMITablePage();
    ~CFEMInterfaceReportMITablePage() override;

    CFEMInterfaceReportMITable* m_pItem;

protected:
    CFEMInterfaceReportTable* GetTable() const override;
};
