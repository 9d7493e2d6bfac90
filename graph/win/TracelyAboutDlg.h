#pragma once

#include "OrvWin.h"
#include "PlumeriaExport.h"
#include "ZeltStatic.h"
#include "ZeltURLLinkButton.h"

// The graph window's about box: the library's icon, name, version and build date
// and a link to the maker's web page, in the library's language.
class PLUMERIA_API CTracelyAboutDlg : public CDialog
{
public:
    explicit CTracelyAboutDlg(CWnd* pParent = nullptr);

    INT_PTR DoModal() override;

    // "Tracely v1.2  ( build 1.2.3.4, 2026.12.19 )" from the product version's
    // most and least significant parts and the build stamp's date part.
    static CString FormatVersion(DWORD dwHigh, DWORD dwLow, const CString& strStamp);
    // The library's build stamp, "year.month.day hours:minutes:seconds".
    static CString GetBuildStamp();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    HICON m_hIcon;
    CZeltStatic m_wndLine1;
    CZeltStatic m_wndLine2;
    CZeltURLLinkButton m_wndLink;
};
