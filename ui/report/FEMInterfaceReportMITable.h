#pragma once

#include "FEMInterfaceReportTable.h"

class CFEMInterfaceReportMIResults;

// A table inside the result group of the insulation-strength (field-line) computation.
class PELLWICK_API CFEMInterfaceReportMITable : public CFEMInterfaceReportTable
{
    DECLARE_SERIAL(CFEMInterfaceReportMITable)
public:
    explicit CFEMInterfaceReportMITable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMITable(const CFEMInterfaceReportMITable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMITable() override;

    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportMIResults* GetParent() const { return m_pResultGroup; }

protected:
    CFEMInterfaceReportMIResults* m_pResultGroup;
};
