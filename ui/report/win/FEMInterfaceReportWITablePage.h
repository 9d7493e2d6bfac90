#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportWITable;

// The page of a wedge results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportWITablePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportWITablePage)

public:
    CFEMInterfaceReportWITablePage();
    ~CFEMInterfaceReportWITablePage() override;

    CString m_strCaption;
    int m_nColumns;
    CFEMInterfaceReportWITable* m_pItem;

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
