/*
 * Declares the stressed-volume result table by binding the shared table template to its family and
 * result group.
 */
#pragma once

#include "ReportSVFamily.h"
#include "ReportResultTableT.h"

// The results header includes this one, so the group is declared here and completed in the source
// file.
class CFEMInterfaceReportSVResults;

// A table inside the result group of the stressed-volume computation.
class PELLWICK_API CFEMInterfaceReportSVTable : public CReportResultTableT<CFEMInterfaceReportSVTable, ReportSVFamily, CFEMInterfaceReportSVResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportSVTable)
public:
    explicit CFEMInterfaceReportSVTable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVTable(const CFEMInterfaceReportSVTable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVTable() override;
};
