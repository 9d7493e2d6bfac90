#pragma once

#include "OrvWinDlg.h"
#include "PlumeriaExport.h"

#include <memory>
#include <vector>

// A page of the graph's sheets: its template in the graph library's language, its check
// boxes, edits, group boxes and statics the toolkit's controls.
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
    // The base's initialisation, then the toolkit's controls over the template's plain ones.
    BOOL OnInitDialog() override;

protected:
    BOOL m_bModified;

private:
    // Subclasses every check box, group box, edit and static not yet attached to a control.
    void AttachToolkitControls();
    std::vector<std::unique_ptr<CWnd>> m_toolkitControls;
};
