#pragma once

#include "FEMInterfaceReportFigure.h"

class CFEMInterfaceReportMIResults;

// A picture inside the result group of the insulation-strength (field-line) computation, showing the named boundaries.
class PELLWICK_API CFEMInterfaceReportMIPicture : public CFEMInterfaceReportFigure
{
    DECLARE_SERIAL(CFEMInterfaceReportMIPicture)
public:
    explicit CFEMInterfaceReportMIPicture(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMIPicture(const CFEMInterfaceReportMIPicture* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMIPicture() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportMIResults* GetParent() const { return m_pResultGroup; }

    CStringList m_BoundNames;

protected:
    CFEMInterfaceReportMIResults* m_pResultGroup;
};
