#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportMITable;

// The page of a insulation-strength results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportMITablePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMITablePage)

public:
    CFEMInterfaceReportMITablePage();
    ~CFEMInterfaceReportMITablePage() override;

    CString m_strCaption;
    int m_nColumns;
    CFEMInterfaceReportMITable* m_pItem;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CZeltEdit m_editCaption;
    CZeltListCtrl m_listColumns;
    CZeltGroupBox m_groupCaption;
    CZeltGroupBox m_groupColumns;
};
