#pragma once
#include "dlg/Dialog.h"

class CPropertySheet;


// One page of a property sheet or wizard; m_psp is handed to the sheet as it is.
class ORVFRAME_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    PROPSHEETPAGEA m_psp;

    void CancelToClose();
    void SetModified(BOOL bChanged = TRUE);
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);

    virtual BOOL OnApply();
    virtual void OnReset();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnQueryCancel();
    // 0: the next (previous) page, -1: stay, else the template id of the page to show.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The template as the sheet gets it: loaded through the resource chain.
    void PrepareTemplate();
    // The sheet's side of a page's window: attaches the object at initialisation.
    static INT_PTR CALLBACK PageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    CString m_strCaption;
    BOOL m_bFirstSetActive;
    UINT m_nIDTemplate;

protected:
    CPropertySheet* GetSheet() const;
    // A wizard jump to a page named by its template id.
    LRESULT MapWizardResult(LRESULT result);
    void CommonConstruct(LPCSTR lpszTemplateName, UINT nIDCaption);
};
