#pragma once

#include "FEMInterfaceReportFigure.h"

class CFEMInterfaceReportWIResults;

// A picture inside the result group of the wedge computation, showing the named boundaries.
class PELLWICK_API CFEMInterfaceReportWIPicture : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportWIPicture)
public:
    explicit CFEMInterfaceReportWIPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWIPicture(const CFEMInterfaceReportWIPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWIPicture() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportWIResults* GetParent() const { return m_pResultGroup; }

    CStringList m_BoundNames;

protected:
    CFEMInterfaceReportWIResults* m_pResultGroup;
};
