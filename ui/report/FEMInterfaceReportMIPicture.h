/*
 * Declares the field-line result picture by binding the shared picture template to its family and
 * result group.
 */
#pragma once

#include "ReportMIFamily.h"
#include "ReportResultPictureT.h"

// Declared, not included: the results header includes this one, and including it back would form a
// cycle.
class CFEMInterfaceReportMIResults;

// A picture inside the result group of the insulation-strength (field-line) computation.
class PELLWICK_API CFEMInterfaceReportMIPicture : public CReportResultPictureT<CFEMInterfaceReportMIPicture, ReportMIFamily, CFEMInterfaceReportMIResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportMIPicture)
public:
    explicit CFEMInterfaceReportMIPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMIPicture(const CFEMInterfaceReportMIPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMIPicture() override;
};
