#pragma once

#include "ReportResultTablePage.h"

class CFEMInterfaceReportSVTable;

// The page of a stressed-volume results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportSVTablePage : public CReportResultTablePage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVTablePage)

public:
    CFEMInterfaceReportSVTablePage();
    ~CFEMInterfaceReportSVTablePage() override;

    CFEMInterfaceReportSVTable* m_pItem;

protected:
    CFEMInterfaceReportTable* GetTable() const override;
};
