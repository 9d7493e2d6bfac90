#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportMIResults;

// The page of a insulation-strength result group: its caption, its option and the commands that fill it.
class PELLWICK_API CFEMInterfaceReportMIMainPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMIMainPage)

public:
    CFEMInterfaceReportMIMainPage();
    ~CFEMInterfaceReportMIMainPage() override;

    CFEMInterfaceReportMIResults* m_pItem;
    CString m_strCaption;
    int m_nOptions;
    unsigned m_nReportMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnShowProperty();
    void OnSetProperty();
    void OnAddObject();
    void OnAddAuto();
    DECLARE_MESSAGE_MAP()

private:
    // The group is in a window and the report mode lets the commands work.
    BOOL CommandsWork() const;
    BOOL OptionRowShown() const;

    CZeltButton m_buttons[4];
    CZeltEdit m_editCaption;
    CZeltListCtrl m_listOptions;
    CZeltGroupBox m_groups[4];
};
