#pragma once

#include "FEMInterfaceReportItem.h"

// A table of project records: materials (4097), named subdomains (4098) or
// named boundary conditions (4100), with a bit set of optional columns.
class PELLWICK_API CFEMInterfaceReportTable : public CFEMInterfaceReportItem
{
    DECLARE_SERIAL(CFEMInterfaceReportTable)
public:
    CFEMInterfaceReportTable();
    CFEMInterfaceReportTable(unsigned nType, CFEMInterfaceReportItem* pParent);
    CFEMInterfaceReportTable(const CFEMInterfaceReportTable* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportTable() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;

    CString m_strCaption;
    int m_nColumns;
};
