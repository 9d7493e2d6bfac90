#pragma once

#include "OrvWinDlg.h"

#include "ZeltURLLinkButton.h"

// The about box: version, build date, texts and two links.
class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

    // The text of the version line for a product version (high and low double word).
    static CString FormatVersion(DWORD dwHigh, DWORD dwLow);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CZeltURLLinkButton m_wndLink1;
    CZeltURLLinkButton m_wndLink2;
};
