#pragma once

#include "OrvWinDlg.h"
#include "PlumeriaExport.h"

// The graph's modal sheet: button texts in the graph library's language; the
// page seen last is the active index after DoModal.
class PLUMERIA_API CTracelyPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CTracelyPropertySheet)

public:
    CTracelyPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CTracelyPropertySheet() override;

    // The sheet's own buttons get their texts in the library's language.
    void SetButtonTexts();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The page the user saw last (the start page after the sheet has closed).
    int GetLastActiveIndex() const { return (int)m_psh.nStartPage; }

private:
    BOOL m_bTextsSet;
};
