#pragma once

#include "FEMInterfaceReportTable.h"

class CFEMInterfaceReportSVResults;

// A table inside the result group of the stressed-volume computation.
class PELLWICK_API CFEMInterfaceReportSVTable : public CFEMInterfaceReportTable
{
    DECLARE_SERIAL(CFEMInterfaceReportSVTable)
public:
    explicit CFEMInterfaceReportSVTable(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVTable(const CFEMInterfaceReportSVTable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVTable() override;

    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override;

    CFEMInterfaceReportSVResults* GetParent() const { return m_pResultGroup; }

protected:
    CFEMInterfaceReportSVResults* m_pResultGroup;
};
