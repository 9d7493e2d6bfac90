#pragma once

#include "FEMInterfaceReportTable.h"

class CFEMInterfaceReportWIResults;

// A table inside the result group of the wedge computation.
class PELLWICK_API CFEMInterfaceReportWITable : public CFEMInterfaceReportTable
{
    DECLARE_SERIAL(CFEMInterfaceReportWITable)
public:
    explicit CFEMInterfaceReportWITable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWITable(const CFEMInterfaceReportWITable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWITable() override;

    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportWIResults* GetParent() const { return m_pResultGroup; }

protected:
    CFEMInterfaceReportWIResults* m_pResultGroup;
};
