#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// A property page built from its template in the interface language, with a
// modified flag and the tolerant comparison of floating-point values.
class FENWRIGHT_API CZeltPropertyPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CZeltPropertyPage)
public:
    CZeltPropertyPage();
    explicit CZeltPropertyPage(UINT nIDTemplate);
    ~CZeltPropertyPage() override;

    void OnOK() override;
    virtual BOOL IsModified() const;
    virtual void SetModified(BOOL bModified);
    virtual void CheckModified();
    virtual void SaveInitialState();

    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    // 1 when the values count as equal (relative beyond magnitude 1), else 0.
    static int Compare(float a, float b);
    static int Compare(double a, double b);

    int m_bModified;
    LPVOID m_pTemplateResource;
    LPVOID m_pInitResource;

protected:
    DECLARE_MESSAGE_MAP()
};
