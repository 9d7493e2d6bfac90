/*
 * Declares the stressed-volume result picture by binding the shared picture template to its family
 * and result group.
 */
#pragma once

#include "ReportSVFamily.h"
#include "ReportResultPictureT.h"

class CFEMInterfaceReportSVResults;

// A picture inside the result group of the stressed-volume computation.
class PELLWICK_API CFEMInterfaceReportSVPicture : public CReportResultPictureT<CFEMInterfaceReportSVPicture, ReportSVFamily, CFEMInterfaceReportSVResults>
{
    DECLARE_SERIAL(CFEMInterfaceReportSVPicture)
public:
    // The default argument makes this the default constructor that MFC needs to create the item
    // from an archive.
    explicit CFEMInterfaceReportSVPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVPicture(const CFEMInterfaceReportSVPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVPicture() override;
};
