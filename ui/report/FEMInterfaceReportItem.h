#pragma once

#include "PellwickExport.h"
#include "OrvCore.h"
#include "FEMInterfaceReportTypes.h"

class CPropertyPage;
class CFEMInterfaceProjectData;

// One entry of a report template: a type code, an enabled flag and the group
// that holds it.
class PELLWICK_API CFEMInterfaceReportItem : public CObject
{
    DECLARE_SERIAL(CFEMInterfaceReportItem)
public:
    CFEMInterfaceReportItem();
    CFEMInterfaceReportItem(unsigned nType, CFEMInterfaceReportItem* pParent);
    CFEMInterfaceReportItem(const CFEMInterfaceReportItem* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportItem() override;

    // Loading refuses a type code that is none of the class's own.
    void Serialize(CArchive& ar) override;

    // A new deep copy held by pParent; the caller owns it.
    virtual CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent);
    virtual void Enable(int nEnable);
    // A new page bound to this item, owned by the caller; null when the item has none.
    virtual CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData);
    virtual CString GetItemLabel();
    virtual void Initialize(CFEMInterfaceProjectData* pProjectData);
    virtual void SetParentItem(CFEMInterfaceReportItem* pParent);

    unsigned GetType() const { return m_nType; }
    int IsEnabled() const { return m_nEnabled; }
    CFEMInterfaceReportItem* GetParentItem() const { return m_pParentItem; }

    // The class that carries a type code; null for an unknown code.
    static const CRuntimeClass* GetTypeClass(unsigned nType);

protected:
    unsigned m_nType;
    int m_nEnabled;
    CFEMInterfaceReportItem* m_pParentItem;

private:
    CFEMInterfaceReportItem(const CFEMInterfaceReportItem&) = delete;
    CFEMInterfaceReportItem& operator=(const CFEMInterfaceReportItem&) = delete;
};
