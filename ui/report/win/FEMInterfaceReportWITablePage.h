#pragma once

#include "ReportResultTablePage.h"

class CFEMInterfaceReportWITable;

// The page of a wedge results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportWITablePage : public CReportResultTablePage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWITablePage)

public:
    CFEMInterfaceReportWITablePage();
    ~CFEMInterfaceReportWITablePage() override;

    CFEMInterfaceReportWITable* m_pItem;

protected:
    CFEMInterfaceReportTable* GetTable() const override;
};
