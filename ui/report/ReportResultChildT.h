#pragma once

#include "FEMInterfaceReportResultItems.h"
#include "ReportPageFactory.h"

// An item of class TItem inside the result group TGroup of one computation family, built on TBase (a figure or a
// table). It takes its result group from its parent, null when that is no TGroup.
template <class TItem, class TBase, class TGroup>
class CReportResultChildT : public TBase
{
public:
    CReportResultChildT(unsigned nType, CFEMInterfaceReportItem* pParent)
        : TBase(nType, pParent), m_pResultGroup(ResultGroupOf<TGroup>(pParent))
    {
    }
    CReportResultChildT(const CReportResultChildT* pSource, CFEMInterfaceReportItem* pParent)
        : TBase(pSource, pParent), m_pResultGroup(ResultGroupOf<TGroup>(pParent))
    {
    }

    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override
    {
        return new TItem(static_cast<const TItem*>(this), pParent);
    }
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override
    {
        return CReportPageFactory::CreatePage(*this, pProjectData);
    }
    // Also takes the result group from the new parent.
    void SetParentItem(CFEMInterfaceReportItem* pParent) override
    {
        TBase::SetParentItem(pParent);
        m_pResultGroup = ResultGroupOf<TGroup>(pParent);
    }

    TGroup* GetParent() const { return m_pResultGroup; }

protected:
    TGroup* m_pResultGroup;
};
