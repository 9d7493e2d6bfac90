#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltGroupBox.h"

// Asks which automatic steps fill a result group.
class PELLWICK_API CFEMInterfaceReportAutoAddDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceReportAutoAddDlg)

public:
    explicit CFEMInterfaceReportAutoAddDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceReportAutoAddDlg() override;

    // Remove the present children; one picture per computation entry; a table.
    int m_bDeleteItems;
    int m_bAddPictures;
    int m_bAddTable;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnUpdateOK(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CZeltCheckBox m_chkDelete;
    CZeltCheckBox m_chkPictures;
    CZeltCheckBox m_chkTable;
    CZeltButton m_btnOK;
    CZeltButton m_btnCancel;
    CZeltButton m_btnHelp;
    CZeltGroupBox m_Group;
};
