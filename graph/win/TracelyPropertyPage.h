#pragma once

#include "OrvWinDlg.h"
#include "PlumeriaExport.h"

// A page of the graph's sheets: its template in the graph library's language.
class PLUMERIA_API CTracelyPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CTracelyPropertyPage)

public:
    CTracelyPropertyPage();
    explicit CTracelyPropertyPage(UINT nIDTemplate);
    ~CTracelyPropertyPage() override;

    virtual BOOL IsModified();
    virtual void SetModified(BOOL bModified);
    virtual void OnFirstHook();
    virtual void OnSecondHook();
    void OnOK() override;

protected:
    BOOL m_bModified;
};
