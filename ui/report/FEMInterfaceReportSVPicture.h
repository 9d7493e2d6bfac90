#pragma once

#include "FEMInterfaceReportFigure.h"

class CFEMInterfaceReportSVResults;

// A picture inside the result group of the stressed-volume computation, showing the named boundaries.
class PELLWICK_API CFEMInterfaceReportSVPicture : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportSVPicture)
public:
    explicit CFEMInterfaceReportSVPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVPicture(const CFEMInterfaceReportSVPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVPicture() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportSVResults* GetParent() const { return m_pResultGroup; }

    CStringList m_BoundNames;

protected:
    CFEMInterfaceReportSVResults* m_pResultGroup;
};
