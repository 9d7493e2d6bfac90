#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportTable;

// The page of a table item: its caption and the optional columns of its kind.
class PELLWICK_API CFEMInterfaceReportTablePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportTablePage)

public:
    CFEMInterfaceReportTablePage();
    ~CFEMInterfaceReportTablePage() override;

    CString m_strCaption;
    int m_nColumns;
    CFEMInterfaceReportTable* m_pItem;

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
