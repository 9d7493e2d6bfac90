/*
 * Declares the wedge result picture by binding the shared picture template to its family and
 * result group.
 */
#pragma once

#include "ReportWIFamily.h"
#include "ReportResultPictureT.h"

class CFEMInterfaceReportWIResults;

// A picture inside the result group of the wedge computation.
class PELLWICK_API CFEMInterfaceReportWIPicture : public CReportResultPictureT<CFEMInterfaceReportWIPicture, ReportWIFamily, CFEMInterfaceReportWIResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportWIPicture)
public:
    // A null parent is allowed because MFC creates the item without arguments when reading an
    // archive.
    explicit CFEMInterfaceReportWIPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWIPicture(const CFEMInterfaceReportWIPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWIPicture() override;
};
