#pragma once
#include "dlg/PropertyPage.h"

#include <vector>

class CTabCtrl;

#ifndef ID_APPLY_NOW
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK   0x3023
#define ID_WIZNEXT   0x3024
#define ID_WIZFINISH 0x3025
#endif

// A property sheet or wizard over CPropertyPage objects; m_psh is handed to the
// system as it is. Modal sheets run in the framework's own modal loop.
class ORVFRAME_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    PROPSHEETHEADERA m_psh;

    // Modeless; dwStyle (UINT)-1: a popup with caption and system menu, or e.g. WS_CHILD | WS_VISIBLE.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // IDOK, IDCANCEL, or ID_WIZFINISH for a wizard that was finished.
    virtual INT_PTR DoModal();

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    void EnableStackedTabs(BOOL bStacked) { m_bStacked = bStacked; }
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCSTR lpszText);
    void PressButton(int nButton);
    void EndDialog(int nEndID);
    // A page's answer to the sheet's notification nCode (PSN_APPLY, PSN_RESET, PSN_WIZFINISH).
    void OnPageNotified(UINT nCode, BOOL bAccepted);

    // Called once the system sheet has made its tab control and first page.
    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL ContinueModal() override;

    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bStacked;
    BOOL m_bModeless;

protected:
    // Fills m_psh with the pages and flags and creates the modeless sheet window.
    BOOL CreateSheet(HWND hWndParent, DWORD dwStyle, DWORD dwExStyle);
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    // Called by the system while the sheet is made.
    static int CALLBACK SheetCallback(HWND hWnd, UINT message, LPARAM lParam);
    void OnSheetInitialized(HWND hWnd);

    std::vector<CPropertyPage*> m_pages;
    std::vector<HPROPSHEETPAGE> m_handles;
    DWORD m_dwCreateStyle;
    DWORD m_dwCreateExStyle;
    HWND m_hWndTop;
};
