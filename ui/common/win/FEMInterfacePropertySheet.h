#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"

// The library's modal property sheet: button texts from the language library,
// an optional disabled Cancel, idle updates for every page, full-colour tab
// icons and a compact tool-window mode sized to the active page's template.
class PELLWICK_API CFEMInterfacePropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CFEMInterfacePropertySheet)

public:
    explicit CFEMInterfacePropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CFEMInterfacePropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CFEMInterfacePropertySheet() override;

    // Both take effect the next time the sheet is shown.
    void EnableCancel();
    void DisableCancel();

    BOOL OnInitDialog() override;

    // Read when the window initialises: 0 disables Cancel; nonzero selects the compact mode.
    int m_bEnableCancel;
    int m_bCompact;

protected:
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetTabImages();
    void SetButtonTexts(int dx, int dy);
    void FitToActivePage();

    // The tab control's icons; the sheet keeps them until it ends.
    CImageList m_TabImages;
};
