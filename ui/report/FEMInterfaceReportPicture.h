#pragma once

#include "FEMInterfaceReportFigure.h"

// A picture of the field view (17, 18, 20) or of the mesh view (24). Display
// options: bits 0x1, 0x2, 0x4 the field view's switches, 0x8 the mesh view's.
class PELLWICK_API CFEMInterfaceReportPicture : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportPicture)
public:
    CFEMInterfaceReportPicture();
    CFEMInterfaceReportPicture(unsigned nType, CFEMInterfaceReportItem* pParent);
    CFEMInterfaceReportPicture(const CFEMInterfaceReportPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportPicture() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;

    int m_nOptions;
};
