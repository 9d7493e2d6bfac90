#pragma once

#include "PellwickExport.h"
#include "ZeltSubject.h"

class CFEMInterfaceReportItemList;
class CZeltObserver;

// The report window's side of its observer pair: one observer at most, the
// window's item list and the code of the event being told.
class PELLWICK_API CFEMInterfaceReportWndSubject : public CZeltSubject
{
public:
    CFEMInterfaceReportWndSubject();
    CFEMInterfaceReportWndSubject(const CFEMInterfaceReportWndSubject& source);
    CFEMInterfaceReportWndSubject& operator=(const CFEMInterfaceReportWndSubject& source);
    ~CFEMInterfaceReportWndSubject() override;

    void Attach(CZeltObserver* pObserver) override;
    void Detach(CZeltObserver* pObserver) override;
    void Notify() override;

    void Initialize(CFEMInterfaceReportItemList* pItemList);
    int GetReportItemCount() const;
    int GetReportItemList(CFEMInterfaceReportItemList* pTarget) const;
    unsigned GetNotificationCode() const { return m_nNotificationCode; }
    void SetNotificationCode(unsigned nCode) { m_nNotificationCode = nCode; }

private:
    CZeltObserver* m_pObserver;
    CFEMInterfaceReportItemList* m_pItemList;
    unsigned m_nNotificationCode;
};
