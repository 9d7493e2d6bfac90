/*
 * Passes a report window's events to one observer and gives access to the window's item list. The
 * observer and the list are borrowed pointers that are not deleted here, so both must outlive
 * their use. Until Initialize sets a list, the item queries answer 0.
 */
#include "FEMInterfaceReportWndSubject.h"

#include "FEMInterfaceReportItemList.h"
#include "ZeltObserver.h"

CFEMInterfaceReportWndSubject::CFEMInterfaceReportWndSubject()
    : m_pObserver(nullptr), m_pItemList(nullptr), m_nNotificationCode(0)
{
}

// The copy shares the source's observer and list; neither is duplicated.
CFEMInterfaceReportWndSubject::CFEMInterfaceReportWndSubject(const CFEMInterfaceReportWndSubject& source)
    : CZeltSubject(source), m_pObserver(source.m_pObserver), m_pItemList(source.m_pItemList),
      m_nNotificationCode(source.m_nNotificationCode)
{
}

CFEMInterfaceReportWndSubject& CFEMInterfaceReportWndSubject::operator=(const CFEMInterfaceReportWndSubject& source)
{
    CZeltSubject::operator=(source);
    m_pObserver = source.m_pObserver;
    m_pItemList = source.m_pItemList;
    m_nNotificationCode = source.m_nNotificationCode;
    return *this;
}

CFEMInterfaceReportWndSubject::~CFEMInterfaceReportWndSubject() {}

void CFEMInterfaceReportWndSubject::Attach(CZeltObserver* pObserver)
{
    // A later observer replaces the earlier one; null leaves the present one attached.
    if (pObserver != nullptr)
        m_pObserver = pObserver;
}

void CFEMInterfaceReportWndSubject::Detach(CZeltObserver* pObserver)
{
    // Ignores an observer that has already been replaced, so it can't remove its successor.
    if (pObserver == m_pObserver)
        m_pObserver = nullptr;
}

void CFEMInterfaceReportWndSubject::Notify()
{
    if (m_pObserver != nullptr)
        m_pObserver->Update(this);
}

void CFEMInterfaceReportWndSubject::Initialize(CFEMInterfaceReportItemList* pItemList)
{
    m_pItemList = pItemList;
}

int CFEMInterfaceReportWndSubject::GetReportItemCount() const
{
    return m_pItemList != nullptr ? m_pItemList->GetItemCount() : 0;
}

int CFEMInterfaceReportWndSubject::GetReportItemList(CFEMInterfaceReportItemList* pTarget) const
{
    if (m_pItemList == nullptr)
        return 0;
    return m_pItemList->GetCopy(pTarget);
}
